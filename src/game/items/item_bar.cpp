/*
 * Moves things between the scene's hand and its item bar, by way of views that read and write
 * records under the save context. Picking up takes two calls, ItemBarHasRoom and then
 * AddToItemBar. A lock or square that takes an item goes through UseUpHeldItem, on which UseUpKey
 * builds.
 */
#include "game/items/item_bar.h"

#include "escape/inventory/button_item_ctrl_view.h"
#include "escape/inventory/item.h"
#include "escape/inventory/item_holder.h"
#include "game/common/scene_parts.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/sprites.h"

namespace tessavel {

Option<Sprites> GetItemSprites() {
  Option<Sprites> itemSprites = SpriteManager::GetSprites(Params::PoolSpriteName);
  if (itemSprites.IsNone()) Dg::LogError("itemSprites is null");
  return itemSprites;
}

bool ItemBarHasRoom() {
  const auto hasRoom = ButtonItemCtrlVw::HasEmptyBtn(Params::Context(), Params::ButtonItemCtrlName);
  // A bar that cannot be read counts as full, so nothing is picked up on a guess.
  if (Dg::LogIfError(hasRoom)) return false;
  if (!hasRoom.ResultValue()) Dg::Log("The item bar is full");
  return hasRoom.ResultValue();
}

bool AddToItemBar(const std::string& itemName) {
  // Fetched before the bar is touched: without sprites no slot is filled and no sound plays.
  const auto itemSprites = GetItemSprites();
  if (itemSprites.IsNone()) return false;
  const auto added = ButtonItemCtrlVw::FindEmptyBtnAndAddItem(Params::Context(), itemName, itemSprites.SomeValue(),
                                                              Params::ButtonItemCtrlName);
  if (Dg::LogIfError(added)) return false;
  PlayEffect(Params::GetItemSound);
  return true;
}

bool UseUpHeldItem(const std::string& itemHolderName, const std::string& itemName) {
  // If the hand cannot be emptied, the slot keeps its item, so a failure here changes nothing in
  // the bar.
  if (Dg::LogIfError(ItemHolderVw::DeleteItem(Params::Context(), itemHolderName))) return false;
  return !Dg::LogIfError(ButtonItemCtrlVw::FindItemBtnAndDeleteItem(
      Params::Context(), Params::ButtonItemCtrlName, itemName, Params::UnselectedColor, Params::EmptySpriteName));
}

bool UseUpKey(const std::string& itemHolderName, const std::string& itemName) {
  // The key's record is marked last, so a failure in the hand or the bar leaves it unmarked.
  if (!UseUpHeldItem(itemHolderName, itemName)) return false;
  const Option<PartItemTyp::Kind> kind = PartItemTyp::KindOf(itemName);
  return kind.IsSome() && !Dg::LogIfError(ItemVw::Used(kind.SomeValue(), Params::Context(), itemName, 1));
}

}  // namespace tessavel
