#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace tessavel::platform {

struct PixelSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// Something to draw on, with its OpenGL ES 3.0 context, which is current on the thread that opened it. It keeps SDL's
/// video subsystem running while it lives. Only one may be open at a time.
class Surface {
 public:
  /// A resizable window, `size` in screen units. Throws std::runtime_error, one line long, without a display or GL.
  static std::unique_ptr<Surface> OpenWindow(const std::string& title, PixelSize size);
  /// A surface that nobody sees and that needs no display. Throws std::runtime_error without GL.
  static std::unique_ptr<Surface> OpenOffscreen(PixelSize size);

  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  /// The size in real pixels, which on a dense screen exceeds the window's size.
  PixelSize Size() const;
  SDL_Window* Window() const { return window_; }
  /// Shows what was drawn. It does not wait for the screen's refresh: the caller paces the frames.
  void Present();
  /// Waits until the driver has drawn all that it was asked to, for timing a frame.
  void Finish();

 private:
  Surface() = default;
  void Open(const std::string& title, PixelSize size, unsigned flags);

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace tessavel::platform
