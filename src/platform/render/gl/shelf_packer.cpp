/*
 * Places rectangles side by side on shelves stacked along y, choosing the lowest shelf that fits.
 */
#include "platform/render/gl/shelf_packer.h"

namespace tessavel::platform {

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.Height >= size.y && shelf.Next.x + size.x <= size_.x;
    if (fits && (best == nullptr || shelf.Height < best->Height)) best = &shelf;
  }
  const int height = size.y + size.y / 8;
  // For a height of 16, a shelf above 25 wastes too much: one of 18 is opened if there is room,
  // else the taller one serves.
  if ((best == nullptr || best->Height > size.y * 3 / 2 + 1) && used_ + height <= size_.y && size.x <= size_.x) {
    best = &shelves_.emplace_back(Shelf{{0, used_}, height});
    used_ += height;
  }
  if (best == nullptr) return std::nullopt;
  const glm::ivec2 corner = best->Next;
  best->Next.x += size.x;
  return corner;
}

void ShelfPacker::Clear() {
  used_ = 0;
  shelves_.clear();
}

}  // namespace tessavel::platform
