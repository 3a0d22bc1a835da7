/*
 * Answers whether the item bar has an empty slot, puts an item on one and clears an item from one.
 * A call needs the save context and the bar's slot nodes, and loads the slots' records from the
 * store afresh. Adding and deleting then pick one slot, have ButtonItemCtrlPr work out a step for
 * it, and pass that step to SaveThenView with the same nodes.
 */
#include "escape/inventory/button_item_ctrl_view.h"

#include <algorithm>

#include "escape/inventory/button_item_ctrl.h"
#include "escape/inventory/names.h"
#include "stage/sprites.h"

namespace tessavel::ButtonItemCtrlVw {
namespace {

using ButtonItemMd::ButtonItem;

struct Slot {
  ButtonItem Btn;
  ImageMd::Image Image;
};

/// The first slot that holds the item; for the empty name, the first empty slot.
Result<Slot> FindSlot(const SaveContext& context, const Nodes& btnItemTfs, const std::string& itemNameDto) {
  const auto holdsIt = [&](const ButtonItem& btn) { return NameMd::ValueOrEmpty(btn.ItemNameOp) == itemNameDto; };
  // All slots are loaded before the search, so one that fails to load ends the call even if
  // another slot holds the item.
  TRY_LET(btns, ButtonItemCtrlPr::Load(context, inventory::NodeNames(btnItemTfs)));
  TRY_LET(btn, ButtonItemCtrlPr::GetButtonItemByPredicate(holdsIt, btns));
  TRY_LET(image, ImagePr::Load(context, btn.ImageName.Value));
  return Slot{btn, image};
}

}  // namespace

Result<bool> HasEmptyBtn(const SaveContextDto& contextDto, const std::string& btnItemCtrlNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "HasEmptyBtn"));
  // A bar without slots gives false, since any_of finds nothing in it; a slot that cannot be
  // loaded gives an error instead.
  return ButtonItemCtrlPr::GetBtnItemTfs(btnItemCtrlNameDto)
      .Map(inventory::NodeNames)
      .Bind(std::bind_front(ButtonItemCtrlPr::Load, context))
      .Map([](const ButtonItemCtrlPr::Slots& btns) { return std::ranges::any_of(btns, ButtonItemMd::IsEmpty); })
      .WrapErr(ModuleName, "HasEmptyBtn");
}

Result<Unit> FindEmptyBtnAndAddItem(const SaveContextDto& contextDto, const std::string& itemNameDto,
                                    const Sprites& sprites, const std::string& btnItemCtrlNameDto) {
  // Marks errors that arise once the bar's nodes are found; a failure to find them carries the
  // outer function's name.
  constexpr std::string_view inner = "_findEmptyBtnAndAddItem";
  TRY_LET(btnItemTfs,
          ButtonItemCtrlPr::GetBtnItemTfs(btnItemCtrlNameDto).WrapErr(ModuleName, "FindEmptyBtnAndAddItem"));
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, inner));
  TRY_LET(slot, FindSlot(context, btnItemTfs, "").WrapErr(ModuleName, inner));
  // The sprite is looked up before anything is written, so an item without one leaves the bar as
  // it was.
  TRY_LET(sprite,
          SpriteManageMd::GetSprite(sprites, SpriteManageMd::GetSpriteName(itemNameDto)).WrapErr(ModuleName, inner));
  TRY_LET(step, ButtonItemCtrlPr::AddItem(slot.Btn, slot.Image, itemNameDto, sprite));
  return SaveThenView(context, step, btnItemTfs).ToUnit();
}

Result<Unit> FindItemBtnAndDeleteItem(const SaveContextDto& contextDto, const std::string& btnItemCtrlNameDto,
                                      const std::string& itemNameDto, Color normalColor,
                                      const std::string& normalSpriteNameDto) {
  constexpr std::string_view inner = "_findItemBtnAndDeleteItem";
  TRY_LET(btnItemTfs,
          ButtonItemCtrlPr::GetBtnItemTfs(btnItemCtrlNameDto).WrapErr(ModuleName, "FindItemBtnAndDeleteItem"));
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, inner));
  TRY_LET(slot, FindSlot(context, btnItemTfs, itemNameDto).WrapErr(ModuleName, inner));
  TRY_LET(step, ButtonItemCtrlPr::DeleteItem(slot.Btn, slot.Image, normalColor, normalSpriteNameDto));
  return SaveThenView(context, step, btnItemTfs).ToUnit();
}

}  // namespace tessavel::ButtonItemCtrlVw
