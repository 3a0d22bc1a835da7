/*
 * Folds a picture into one number: the background, then each camera pass with its canvases, then
 * the overlays. The order of the values counts as well as the values. Addresses of cameras,
 * canvases and labels go in too, so results can be compared only within one run.
 */
#include "platform/render/fingerprint.h"

#include <boost/container_hash/hash.hpp>
#include <string_view>

namespace tessavel::platform {
namespace {

class Fingerprint {
 public:
  std::size_t Value() const { return value_; }

  /// For plain values without padding.
  template <typename... Plain>
  void AddBytes(const Plain&... values) {
    (AddText({reinterpret_cast<const char*>(&values), sizeof values}), ...);
  }

  void Add(const std::vector<engine::DrawnCanvas>& canvases) {
    // The count marks where a list ends, so a canvas that moves from one list to the next changes
    // the hash.
    AddBytes(canvases.size());
    for (const auto& [canvas, size, widgets] : canvases) {
      AddBytes(canvas, size);
      if (canvas->Mode() == engine::CanvasMode::World) AddBytes(canvas->ToWorld());
      for (const auto& [area, angle, color, label, sprite, radius, border, borderColor] : widgets) {
        // The label's address also tells a label from a sprite whose path is the same text.
        AddBytes(area, angle, color, label, radius, border, borderColor);
        AddText(label != nullptr ? label->Text() : sprite != nullptr ? sprite->path : std::string_view());
      }
    }
  }

 private:
  void AddText(std::string_view text) { boost::hash_combine(value_, std::hash<std::string_view>()(text)); }

  std::size_t value_ = 0;
};

}  // namespace

std::size_t FingerprintOf(const engine::Picture& picture) {
  Fingerprint print;
  print.AddBytes(picture.background);
  for (const engine::CameraPass& pass : picture.passes) {
    print.AddBytes(pass.camera, pass.camera->ViewMatrix(), pass.camera->ProjectionMatrix());
    print.Add(pass.backdrops);
    print.Add(pass.world_canvases);
  }
  print.Add(picture.overlays);
  return print.Value();
}

}  // namespace tessavel::platform
