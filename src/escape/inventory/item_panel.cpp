/*
 * Moves display objects between the template pool and the item panel, so that the panel shows at
 * most the one held item. _setItemToItemPanel first returns the current object to the pool, then
 * lets _setItem fetch the matching one, and opens or closes the panel by the result.
 * _closeItemPanel only does the returning and closing.
 */
#include "escape/inventory/item_panel.h"

#include "stage/tree.h"

namespace tessavel::ItemPanelCtrlPr {
namespace {

void SetActiveWithChildren(Node& display, bool active) {
  display.SetActive(active);
  for (Node* child : TransformMd::GetChildren(display)) child->SetActive(active);
}

/// Also undoes the turns that the player gave the display object.
void _putAwayCurItem(Node& itemPanelTf, Node& templatePoolTf) {
  Node* display = TransformMd::GetChild(ItemTf, itemPanelTf).ValueOr(nullptr);
  if (!display) return;
  SetActiveWithChildren(*display, false);
  display->SetEulerAngles(Vec3(0));
  // The first child carries a turn of its own; front() needs the check for a display without
  // children.
  if (!display->Children().empty()) display->Children().front()->SetEulerAngles(Vec3(0));
  display->SetParent(&templatePoolTf);
}

}  // namespace

Result<bool> _setItem(const Option<NameMd::Name>& holderItemNameOp, const ButtonItemMd::ButtonItem& selectedBtn,
                      Node& itemPanelTf, Node& templatePoolTf) {
  // None is tested separately because two empty options would compare equal.
  if (holderItemNameOp.IsNone() || holderItemNameOp != selectedBtn.ItemNameOp) return false;
  TRY_LET(kind, OptionMd::ToResult(NameMd::GetTypeName(holderItemNameOp.SomeValue().Value)));
  // A held "ScrewdriverGrip_1" has the kind "ScrewdriverGrip" and is shown by
  // "ScrewdriverGrip_Pool".
  const auto isOfKind = [&](const Node& node) { return node.Name() == kind + "_Pool"; };
  TRY_LET(display, TransformMd::FindChildByPredicate(isOfKind, templatePoolTf));
  SetActiveWithChildren(*display, true);
  display->SetParent(&itemPanelTf);
  return true;
}

Result<Unit> _setItemToItemPanel(const Option<NameMd::Name>& holderItemNameOp,
                                 const ButtonItemMd::ButtonItem& selectedBtn, Node& itemPanelTf, Node& templatePoolTf) {
  // Must come first: if the same item is shown again, its display is found only once it is back in
  // the pool.
  _putAwayCurItem(itemPanelTf, templatePoolTf);
  TRY_LET(movedIn, _setItem(holderItemNameOp, selectedBtn, itemPanelTf, templatePoolTf));
  itemPanelTf.SetActive(movedIn);
  return Unit{};
}

Result<Unit> _closeItemPanel(Node& itemPanelTf, Node& templatePoolTf) {
  _putAwayCurItem(itemPanelTf, templatePoolTf);
  itemPanelTf.SetActive(false);
  return Unit{};
}

}  // namespace tessavel::ItemPanelCtrlPr
