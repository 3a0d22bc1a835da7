#pragma once

#include "core/option.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

/// A list of sprites that code finds by its node's name.
class SpritePool : public engine::Component {
 public:
  tessavel::Sprites Sprites() const { return sprites; }

 private:
  tessavel::Sprites sprites;

  SCENE_MEMBERS(SpritePool, Component, sprites)
};

namespace SpriteManager {

/// None, and an error line, when no pool has that name.
Option<Sprites> GetSprites(const std::string& spritePoolName);
/// The first run of ASCII letters and digits that "_" follows, or the empty text.
std::string GetSpriteName(std::string_view itemName);

}  // namespace SpriteManager

namespace SpriteManageMd {

inline constexpr std::string_view ModuleName = "SpriteManageMd";

Result<Sprite> GetSprite(const Sprites& sprites, const std::string& spriteNameDto);
/// An item's sprite is named after its type: what stands before the first "_", or the empty text.
std::string GetSpriteName(std::string_view transformNameDto);

}  // namespace SpriteManageMd

}  // namespace tessavel::inline StageLib::inline Components
