#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace tessavel::platform {

/// Hands out rectangles of a texture, side by side on shelves. None is given back but by starting again.
class ShelfPacker {
 public:
  explicit ShelfPacker(glm::ivec2 size) : size_(size) {}

  /// The corner of a free rectangle, or nothing when the texture is full.
  std::optional<glm::ivec2> Take(glm::ivec2 size);
  void Clear();

 private:
  struct Shelf {
    glm::ivec2 Next;
    int Height;
  };

  glm::ivec2 size_;
  int used_ = 0;
  std::vector<Shelf> shelves_;
};

}  // namespace tessavel::platform
