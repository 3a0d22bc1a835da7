/*
 * Finds sprite pools in the scene, sprites within a pool's list, and the sprite name that an
 * item's name implies.
 */
#include "stage/sprites.h"

#include <algorithm>

#include "core/unicode.h"
#include "stage/log.h"
#include "stage/name.h"
#include "stage/scene_node.h"
#include "store/texts.h"

namespace tessavel::inline StageLib::inline Components {

Option<Sprites> SpriteManager::GetSprites(const std::string& spritePoolName) {
  // The true includes inactive nodes, so a pool may sit on a hidden one.
  const auto sprites = SceneNodeMd::FindObjectOfType<SpritePool>(true, spritePoolName).Map(&SpritePool::Sprites);
  Dg::LogIfError(sprites);
  return ResultMd::ToOption(sprites);
}

std::string SpriteManager::GetSpriteName(std::string_view itemName) {
  static const unicode::Pattern pattern("[a-zA-Z0-9]+_");
  // Differs from the function of the same name below: "A-B_1" gives "B" here, since the hyphen
  // breaks the run, but "A-B" there.
  return StringMd::Replace(pattern.Find(itemName), "_", "");
}

Result<Sprite> SpriteManageMd::GetSprite(const Sprites& sprites, const std::string& spriteNameDto) {
  // Among sprites with equal names the first wins.
  const auto sprite = std::ranges::find(sprites, spriteNameDto, &Sprite::name);
  if (sprite == sprites.end()) return CreateErrMsg(ModuleName, "GetSprite", Quote(spriteNameDto) + " is not found");
  return *sprite;
}

std::string SpriteManageMd::GetSpriteName(std::string_view transformNameDto) {
  return StringMd::ValueOrEmpty(NameMd::GetTypeName(transformNameDto));
}

}  // namespace tessavel::inline StageLib::inline Components
