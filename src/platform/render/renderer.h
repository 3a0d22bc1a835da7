#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/overlay.h"
#include "platform/render/surface.h"

namespace tessavel::engine {
class AssetSource;
class Scene;
}

namespace tessavel::platform {

/// The part of a surface that shows the game, in real pixels from the top left. The rest is black.
struct Viewport {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const Viewport&) const = default;
};

/// Draws scenes on a surface, which must outlive it. It notices by itself when it is given another scene.
/// A missing font or picture and a failure of GL throw std::runtime_error, one line long.
class Renderer {
 public:
  /// `assets` holds the pictures and must outlive it too.
  Renderer(Surface& surface, const engine::AssetSource& assets);
  ~Renderer();

  /// Draws and presents a frame, unless it would look like the last one. Returns whether it drew.
  bool Draw(const engine::Scene& scene, Viewport viewport, const Overlay& overlay = {});
  /// Makes the next Draw draw, as is needed when the window has been uncovered.
  void Invalidate();
  /// Draws a frame that fills the surface and writes it to `file`.
  void SavePng(const engine::Scene& scene, const std::filesystem::path& file, const Overlay& overlay = {});

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tessavel::platform
