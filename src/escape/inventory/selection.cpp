/*
 * Computes what selecting or unselecting a slot does to a hand, and returns it as one value with
 * the next hand, the panel state, a save and a view. Each controller first turns the slot into a
 * change of its own hand, then gives that to the shared Select, which adds the slots' part.
 * Nothing is saved or drawn here; that happens when the caller runs the returned actions.
 */
#include "escape/inventory/selection.h"

namespace tessavel {
namespace {

using ButtonItemCtrlPr::Slots;
using ButtonItemCtrlPr::VmSelectItem;
using ButtonItemCtrlPr::VmSelectPart;
using ButtonItemMd::ButtonItem;
using inventory::Selection;

/// `select` is a VmSelectItem or a VmSelectPart.
void _viewBtns(const auto& select, bool isItemPanelOpen, Node& itemPanelTf, Node& templatePoolTf,
               const Nodes& btnItemTfs) {
  using namespace ButtonItemCtrlPr;
  const ButtonItem& pressedBtn = select.SelectedItemBtn;
  // An empty slot is drawn as unselected, whichever hand it was pressed for. Both branches are
  // wrapped in VwMsg because the conditional needs one common type.
  View(IsEmpty(pressedBtn) ? VwMsg(VmUnselect{select.UnselectedColor}) : VwMsg(select), btnItemTfs);
  if (isItemPanelOpen) {
    View(VmOpenItemPanel{pressedBtn.ItemNameOp, &itemPanelTf, pressedBtn, &templatePoolTf}, btnItemTfs);
  } else {
    View(VmCloseItemPanel{&itemPanelTf, &templatePoolTf}, btnItemTfs);
  }
}

/// Joins a hand's change with the colours of the slots. `heldBeforeOp` is what opens the panel by being pressed again.
template <class Hand>
Selection<Hand> Select(const auto& select, const Slots& btnItems, const Option<NameMd::Name>& heldBeforeOp,
                       const Change<Hand>& hand) {
  const auto slots = ButtonItemCtrlPr::UpdateButtonItems(select.SelectedColor, select.UnselectedColor,
                                                         select.SelectedItemBtn, btnItems);
  // With A held, pressing the slot of A opens the panel and pressing that of B closes it. The
  // IsSome test covers an empty slot pressed with an empty hand: both sides are none then, and
  // equality alone would open the panel.
  const bool isItemPanelOpen = heldBeforeOp.IsSome() && heldBeforeOp == slots.PressedBtn.ItemNameOp;
  // The view runs after this function has returned, so it holds copies and no references to the
  // arguments.
  const auto view = [select, isItemPanelOpen](Node& itemPanelTf, Node& templatePoolTf, const Nodes& btnItemTfs) {
    _viewBtns(select, isItemPanelOpen, itemPanelTf, templatePoolTf, btnItemTfs);
  };
  return {hand.Next, isItemPanelOpen, SaveInOrder({slots.Save, hand.Save}), {view}};
}

}  // namespace

namespace ItemHolderCtrlPr {
namespace {

Result<Change<ItemHolder>> _setItemFromBtn(const ButtonItem& pressedBtn, const ItemHolder& itemHolder) {
  // This test must come before SomeValue, which needs a slot that has an item.
  if (IsEmpty(pressedBtn)) return ItemHolderPr::DeleteItem(itemHolder);
  return ItemHolderPr::SetItem(pressedBtn.ItemNameOp.SomeValue().Value, pressedBtn.Name.Value, itemHolder);
}

}  // namespace

Result<Selection<ItemHolder>> SelectBtn(Color selectedColor, Color normalColor, const ButtonItem& pressedBtn,
                                        const Slots& btnItems, const ItemHolder& itemHolder) {
  TRY_LET(hand, _setItemFromBtn(pressedBtn, itemHolder).WrapErr(ModuleName, "SelectBtn"));
  // The held name is taken from the hand as it was before the press. The next hand already has the
  // pressed item, so comparing with that would open the panel on the first press.
  return Select(VmSelectItem{pressedBtn, selectedColor, normalColor}, btnItems, itemHolder.ItemNameOp, hand);
}

Selection<ItemHolder> UnselectBtn(Color normalColor, const ButtonItem& pressedBtn, const Slots& btnItems,
                                  const ItemHolder& itemHolder) {
  // The normal colour stands in for the selected one too, so the pressed slot is not highlighted.
  // Passing none as the name held before keeps the panel closed.
  return Select(VmSelectItem{pressedBtn, normalColor, normalColor}, btnItems, None{},
                ItemHolderPr::DeleteItem(itemHolder));
}

}  // namespace ItemHolderCtrlPr

namespace PartCombinerCtrlPr {
namespace {

Result<Change<PartCombiner>> _setPartFromBtn(const GetMissPartsFun& getMissingPartNameDtos,
                                             const ButtonItem& pressedBtn, const PartCombiner& partCombiner) {
  if (IsEmpty(pressedBtn)) return PartCombinerPr::DeletePart(partCombiner);
  const std::string& partName = pressedBtn.ItemNameOp.SomeValue().Value;
  // The missing parts are looked up only for a filled slot. If that fails, no change is made and
  // the caller gets the error instead of a selection.
  TRY_LET(missing, getMissingPartNameDtos(partName).WrapErr(ModuleName, "_setPartFromBtn"));
  return PartCombinerPr::SetPart(partName, pressedBtn.Name.Value, missing, partCombiner);
}

}  // namespace

Result<Selection<PartCombiner>> SelectBtn(const GetMissPartsFun& getMissingPartNameDtos, Color selectedColor,
                                          Color normalColor, const ButtonItem& pressedBtn, const Slots& btnItems,
                                          const PartCombiner& partCombiner) {
  TRY_LET(hand, _setPartFromBtn(getMissingPartNameDtos, pressedBtn, partCombiner).WrapErr(ModuleName, "SelectBtn"));
  // As with items, the name held before the press decides about the panel, so a second press of
  // the same part opens it.
  return Select(VmSelectPart{pressedBtn, selectedColor, normalColor}, btnItems, partCombiner.PartNameOp, hand);
}

Selection<PartCombiner> UnselectBtn(Color normalColor, const ButtonItem& pressedBtn, const Slots& btnItems,
                                    const PartCombiner& partCombiner) {
  return Select(VmSelectPart{pressedBtn, normalColor, normalColor}, btnItems, None{},
                PartCombinerPr::DeletePart(partCombiner));
}

}  // namespace PartCombinerCtrlPr

}  // namespace tessavel
