/*
 * Keeps SVG files as mipmapped textures, found by file, repetition and size. Get rounds the wanted
 * size up to one of a few steps, takes an entry at least that large or has Load draw one, and
 * stamps it with the frame number. Trim belongs at the end of a frame: it drops entries, which
 * ends the references Get gave out to them, and then moves the number on.
 */
#include "platform/render/gl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/render/gl/bitmap.h"

namespace tessavel::platform {
namespace {

constexpr float MinSize = 64, MaxSize = 1024;
// Counts the texels of the full size alone; the smaller levels add about a third.
constexpr size_t TexelBudget = 1'200'000;

using Texels = std::vector<glm::u8vec4>;

Texels Halve(std::span<const glm::u8vec4> texels, glm::ivec2 size, glm::ivec2 half) {
  Texels result(static_cast<size_t>(half.x) * half.y);
  const auto at = [&](int x, int y) {
    return glm::uvec4(texels[std::min(y, size.y - 1) * size.x + std::min(x, size.x - 1)]);
  };
  for (int y = 0; y < half.y; ++y) {
    // For odd sides the halves start at rounded positions: 5 rows give 2, which read rows 0 and 1,
    // then 2 and 3.
    for (int x = 0, top = y * size.y / half.y; x < half.x; ++x) {
      const int left = x * size.x / half.x;
      result[y * half.x + x] =
          (at(left, top) + at(left + 1, top) + at(left, top + 1) + at(left + 1, top + 1) + 2u) / 4u;
    }
  }
  return result;
}

}  // namespace

const PictureTexture& PictureCache::Get(const std::string& file, float pixels, bool repeat) {
  auto size = std::bit_ceil(static_cast<unsigned>(std::min(std::max(MinSize, pixels), MaxSize)));
  // Large pictures also come at three quarters: 300 pixels round up to 512, then down to 384.
  // Repeated ones keep the powers of two.
  if (!repeat && size >= 512 && pixels <= size * 0.75f) size = size * 3 / 4;
  const Key key{file, repeat, static_cast<int>(size)};
  // Keys sort by file, repetition and then size, so this finds the smallest entry that is large
  // enough.
  auto found = entries_.lower_bound(key);
  if (found == entries_.end() || found->first.File != file || found->first.Repeat != repeat) {
    found = entries_.emplace(key, Entry{Load(key), 0}).first;
  }
  found->second.LastUse = frame_;
  return found->second.Image;
}

PictureTexture PictureCache::Load(const Key& key) const {
  const std::string svg = assets_.Read(key.File).value_or("");
  Bitmap bitmap;
  if (SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    bitmap.reset(IMG_LoadSizedSVG_RW(source, key.Size, key.Size));
    SDL_RWclose(source);
  }
  if (!bitmap || bitmap->w < 1 || bitmap->h < 1) throw std::runtime_error("Cannot read the picture " + key.File);

  // The shorter side is rounded up, which can leave a last row or column half empty: a seam, once it is tiled.
  const auto texel = [&](int x, int y) {
    return static_cast<const glm::u8vec4*>(bitmap->pixels)[y * bitmap->pitch / 4 + x];
  };
  glm::ivec2 size(bitmap->w, bitmap->h);
  if (size.x > 1 && texel(size.x - 2, size.y / 2).a == 255 && texel(size.x - 1, size.y / 2).a < 255) --size.x;
  if (size.y > 1 && texel(size.x / 2, size.y - 2).a == 255 && texel(size.x / 2, size.y - 1).a < 255) --size.y;

  // In place, since a picture takes megabytes. No texel is written before it has been read.
  std::span texels(static_cast<glm::u8vec4*>(bitmap->pixels), static_cast<size_t>(size.x) * size.y);
  bool opaque = true;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::uvec4 t = texel(x, y);
      // Multiplies the colour by alpha and rounds: 100 at alpha 128 becomes 50. Putting 255 in
      // alpha's place leaves alpha itself as it was.
      texels[y * size.x + x] = (glm::uvec4(t.r, t.g, t.b, 255) * t.a + 127u) / 255u;
      opaque = opaque && t.a > 180;
    }
  }

  // Enough levels to reach a single texel: 384 takes 9, from 384 through 3 to 1.
  const int levels = std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
  PictureTexture picture{gl::MakeTexture(GL_RGBA8, size, levels), size, opaque};
  if (key.Repeat) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
  }
  Texels smaller;
  for (int level = 0; level < levels; ++level) {
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    const glm::ivec2 half = glm::max(size / 2, 1);
    // Halve reads the old texels before `smaller` lets go of them, and the span then moves to the
    // new ones.
    texels = smaller = Halve(texels, size, half);
    size = half;
  }
  return picture;
}

void PictureCache::Trim() {
  // Once a picture has been drawn larger, that one serves for all.
  for (auto entry = entries_.begin(); entry != entries_.end();) {
    const auto next = std::next(entry);
    const bool outgrown =
        next != entries_.end() && next->first.File == entry->first.File && next->first.Repeat == entry->first.Repeat;
    if (outgrown) entries_.erase(entry);
    entry = next;
  }

  size_t total = 0;
  const auto texels = [](const Entry& entry) { return static_cast<size_t>(entry.Image.Size.x) * entry.Image.Size.y; };
  for (const auto& [key, entry] : entries_) total += texels(entry);
  while (total > TexelBudget) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.LastUse; });
    // If even the least recently used entry is from this frame, all are, so nothing more goes,
    // even over the budget.
    if (oldest->second.LastUse == frame_) break;
    total -= texels(oldest->second);
    entries_.erase(oldest);
  }
  ++frame_;
}

}  // namespace tessavel::platform
