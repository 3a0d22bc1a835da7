#pragma once

#include <map>
#include <string>

#include "engine/assets.h"
#include "platform/render/gl/objects.h"

namespace tessavel::platform {

struct PictureTexture {
  gl::Texture Texture;  ///< premultiplied, top row first
  glm::ivec2 Size;
  bool Opaque;
};

/// SVG files as textures, each drawn as large as it is needed.
class PictureCache {
 public:
  explicit PictureCache(const engine::AssetSource& assets) : assets_(assets) {}

  /// The picture for a place where its longer side covers about `pixels`. It lives until Trim. Throws if unreadable.
  const PictureTexture& Get(const std::string& file, float pixels, bool repeat = false);
  /// Between frames: drops the pictures that have gone unused for longest, if they take too much memory.
  void Trim();

 private:
  struct Key {
    std::string File;
    bool Repeat;
    int Size;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    PictureTexture Image;
    uint64_t LastUse;
  };

  PictureTexture Load(const Key& key) const;

  const engine::AssetSource& assets_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace tessavel::platform
