/*
 * Opens a window or a hidden surface through SDL, with an OpenGL ES 3.0 context, and takes it down
 * again. Both ways in start the video subsystem and then share Open. Each step stores what it
 * obtained in the object at once, so if a later one throws, the destructor undoes just the steps
 * that succeeded.
 */
#include "platform/render/surface.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tessavel::platform {
namespace {

// SDL keeps only its latest error, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

std::unique_ptr<Surface> Surface::OpenWindow(const std::string& title, PixelSize size) {
  std::unique_ptr<Surface> surface(new Surface);
  surface->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!surface->videoStarted_) Fail("No display");
  // Without a display SDL falls back on a driver that shows nothing. That will do only when it was asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    throw std::runtime_error("No display: neither X11 nor Wayland can be reached");
  }
  surface->Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  return surface;
}

std::unique_ptr<Surface> Surface::OpenOffscreen(PixelSize size) {
  std::unique_ptr<Surface> surface(new Surface);
  // The override wins over a driver named in the environment. It is reset right after the start,
  // so that a window opened later chooses its driver afresh.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  surface->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!surface->videoStarted_) Fail("No offscreen video driver");
  surface->Open("", size, SDL_WINDOW_HIDDEN);
  return surface;
}

void Surface::Open(const std::string& title, PixelSize size, unsigned flags) {
#ifdef __SANITIZE_ADDRESS__
  // Mesa never frees the settings that it reads here, and is unloaded before a suppression could name it.
  const __lsan::ScopedDisabler driversOwnLeaks;
#endif
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // depth lives in the renderer's own buffers
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.Width, size.Height,
                             SDL_WINDOW_OPENGL | flags);
  if (window_ == nullptr) Fail("Cannot open a window for OpenGL ES 3.0");
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) Fail("OpenGL ES 3.0 is not available");
  SDL_GL_SetSwapInterval(0);
}

Surface::~Surface() {
  // Goes backwards through the opening, since the context depends on the window and both on the
  // subsystem.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Surface::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.Width, &size.Height);
  return size;
}

void Surface::Present() { SDL_GL_SwapWindow(window_); }

void Surface::Finish() { glFinish(); }

}  // namespace tessavel::platform
