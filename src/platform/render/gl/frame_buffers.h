#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/surface.h"

namespace tessavel::platform {

/// Where a frame is put together. Solids are drawn with several samples to a pixel, for smooth edges; what is flat on
/// the screen smooths its own edges and goes on the resolved picture, which is much cheaper.
class FrameBuffers {
 public:
  explicit FrameBuffers(PixelSize size);

  PixelSize Size() const { return size_; }

  /// Sets aside the memory for the samples now, not on their first use.
  void Prepare();
  /// Until Show, all clearing and drawing leaves the picture as it is outside this part of it, which counts from 0
  /// to 1.
  void Confine(glm::vec2 low, glm::vec2 high) const;
  /// Directs drawing to the samples, cleared to `color`.
  void BeginSamples(glm::vec4 color);
  void ClearDepth();
  /// Replaces the picture by the samples and directs drawing to it.
  void Resolve();
  /// Directs drawing to the picture, cleared to `color`.
  void BeginPicture(glm::vec4 color);

  /// Copies the picture to the surface, `corner` pixels from its top left.
  void Show(glm::ivec2 corner, PixelSize surface) const;
  void SavePng(const std::filesystem::path& file) const;

 private:
  struct Target {
    explicit Target(PixelSize size);
    gl::Texture Color;
    gl::Framebuffer Frame;
  };
  struct Samples {
    explicit Samples(PixelSize size);
    gl::Renderbuffer Color;
    gl::Renderbuffer Depth;
    gl::Framebuffer Frame;
  };

  void Begin(GLuint frame, glm::vec4 color) const;
  void Copy(GLuint from, GLuint to, glm::ivec2 corner) const;

  PixelSize size_;
  Target picture_;
  std::optional<Samples> samples_;
};

}  // namespace tessavel::platform
