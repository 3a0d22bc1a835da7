/*
 * Draws a frame off screen and then copies it to the surface. BeginSamples directs drawing to
 * multisampled buffers, Resolve merges them into the picture, a texture that takes further
 * drawing, and Show blits that to the default frame buffer; BeginPicture starts on the picture at
 * once. Resolve needs the samples, so Prepare or BeginSamples must have run before it.
 */
#include "platform/render/gl/frame_buffers.h"

#include <SDL_image.h>

#include <glm/common.hpp>
#include <stdexcept>
#include <vector>

#include "platform/render/gl/bitmap.h"

namespace tessavel::platform {
namespace {

constexpr int SampleCount = 4;  // every driver for OpenGL ES 3.0 has these

void RequireComplete() {
  // Checks whichever frame buffer is bound, so the constructors bind theirs first.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot make a frame buffer of this size");
  }
}

}  // namespace

FrameBuffers::Target::Target(PixelSize size) : Color(gl::MakeTexture(GL_RGBA8, {size.Width, size.Height})) {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Color, 0);
  RequireComplete();
}

FrameBuffers::Samples::Samples(PixelSize size) {
  glBindFramebuffer(GL_FRAMEBUFFER, Frame);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, size.Width, size.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  RequireComplete();
}

FrameBuffers::FrameBuffers(PixelSize size) : size_(size), picture_(size) {}

void FrameBuffers::Begin(GLuint frame, glm::vec4 color) const {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glViewport(0, 0, size_.Width, size_.Height);
  glClearColor(color.r, color.g, color.b, color.a);
  // glClear obeys the depth mask, which blended drawing leaves shut.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FrameBuffers::Copy(GLuint from, GLuint to, glm::ivec2 corner) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size_.Width, size_.Height, corner.x, corner.y, corner.x + size_.Width,
                    corner.y + size_.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Whatever is drawn next lands on the picture, unless the caller binds another, as Show does.
  glBindFramebuffer(GL_FRAMEBUFFER, picture_.Frame);
}

void FrameBuffers::Prepare() {
  if (!samples_) samples_.emplace(size_);
}

void FrameBuffers::Confine(glm::vec2 low, glm::vec2 high) const {
  const glm::vec2 size(size_.Width, size_.Height);
  // The margin of at least 2 pixels leaves room around the part. With a width of 100, low 0.25 and
  // high 0.5 give columns 23 up to 53.
  const glm::ivec2 first(glm::clamp(low * size - 2.f, glm::vec2(0), size));
  const glm::ivec2 end(glm::clamp(high * size + 3.f, glm::vec2(0), size));
  (end - first == glm::ivec2(size) ? glDisable : glEnable)(GL_SCISSOR_TEST);
  glScissor(first.x, first.y, end.x - first.x, end.y - first.y);
}

void FrameBuffers::BeginSamples(glm::vec4 color) {
  Prepare();
  Begin(samples_->Frame, color);
}

void FrameBuffers::BeginPicture(glm::vec4 color) { Begin(picture_.Frame, color); }

void FrameBuffers::ClearDepth() {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void FrameBuffers::Resolve() { Copy(samples_->Frame, picture_.Frame, {0, 0}); }

void FrameBuffers::Show(glm::ivec2 corner, PixelSize surface) const {
  // Blits and clears obey the scissor box, so a confined frame would reach the surface only in
  // part.
  glDisable(GL_SCISSOR_TEST);
  if (surface != size_) Begin(0, {0, 0, 0, 1});
  // GL counts rows from the bottom: a picture 500 high, 20 below the top of a surface of 600,
  // starts at row 80.
  Copy(picture_.Frame, 0, {corner.x, surface.Height - size_.Height - corner.y});
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameBuffers::SavePng(const std::filesystem::path& file) const {
  const auto [width, height] = size_;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_.Frame);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  // glReadPixels gives the bottom row first, so the rows are written in reverse. Without a bitmap
  // the loop is skipped and the check below throws.
  for (int y = 0; bitmap && y < height; ++y) {
    SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGBA32, &pixels[(height - 1 - y) * width], width * 4,
                      SDL_PIXELFORMAT_RGB24, static_cast<uint8_t*>(bitmap->pixels) + y * bitmap->pitch, bitmap->pitch);
  }
  if (!bitmap || IMG_SavePNG(bitmap.get(), file.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace tessavel::platform
