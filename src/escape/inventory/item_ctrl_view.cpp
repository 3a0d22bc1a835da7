/*
 * Handles a press on a slot of the item bar by loading the stored state, choosing one outcome,
 * saving it and drawing it last. LoadBar gathers the slots and both hands into a Bar, while Look
 * carries the colours and sprites. _selectOrCombine then picks one of four branches: empty the
 * hands, select an item, select a part, or combine two parts. Each branch runs its save actions
 * and returns a Saved, whose view has not run yet. SelectOrCombine runs that view on the scene and
 * returns the Press.
 */
#include "escape/inventory/item_ctrl_view.h"

#include "escape/inventory/item_ctrl.h"
#include "escape/inventory/names.h"
#include "stage/tree.h"

namespace tessavel::ItemCtrlVw {
namespace {

using ButtonItemMd::ButtonItem;

// The function name put into errors from the context check, the loading and the wrapped steps of a
// press, whichever helper they arise in.
constexpr std::string_view Inner = "_selectOrCombine";

/// What the store holds when a slot is pressed.
struct Bar {
  SaveContext Context;
  ButtonItem PressedBtn;
  ItemCtrlPr::Slots Btns;
  ItemHolderMd::ItemHolder Hand;
  PartCombinerMd::PartCombiner PartHand;
};

/// How the slots look.
struct Look {
  Color Selected;
  Color PartSelected;
  Color Normal;
  // A reference, like the sprites below, so a Look must not outlive the arguments of
  // SelectOrCombine.
  const std::string& NormalSpriteName;
  const Sprites& ItemSprites;
};

/// A press that is stored, and not yet drawn.
struct Saved {
  Press Outcome;
  inventory::PressView View;
};

template <class T>
Result<T> Wrapped(const Result<T>& result) {
  return result.WrapErr(ModuleName, Inner);
}

// Only siblings whose own active flag is set count as slots, so the size of the bar follows the
// scene and not a fixed number.
Result<Nodes> SlotNodes(const Node& pressedBtnTf) {
  return TransformMd::FindSiblingsByPredicate(&Node::ActiveSelf, pressedBtnTf);
}

Result<Bar> LoadBar(const SaveContext& context, const Node& pressedBtnTf, const std::string& itemHolderNameDto,
                    const std::string& partCombinerNameDto) {
  const auto loadSlot = std::bind_front(ButtonItemPr::Load, context);
  TRY_LET(pressedBtn, loadSlot(pressedBtnTf.Name()));
  // The scene decides which slots there are and in what order; what they contain comes from the
  // store, looked up by node name.
  TRY_LET(names, SlotNodes(pressedBtnTf).Map(inventory::NodeNames));
  TRY_LET(btns,
          TryEach<ButtonItem>(names, loadSlot, {.MdlName = ModuleName, .FunName = Inner, .Text = ToString<EMsg>}));
  TRY_LET(hand, ItemHolderPr::Load(context, itemHolderNameDto));
  TRY_LET(partHand, PartCombinerPr::Load(context, partCombinerNameDto));
  return Bar{context, pressedBtn, btns, hand, partHand};
}

// Running SaveAct stores the emptied hands, while ViewAct is only passed on. The empty button name
// in the outcome tells the caller that no slot is selected.
Result<Saved> EmptyHands(const Bar& bar, const Look& look) {
  TRY_LET(state, ItemCtrlPr::UnselectItemAndPart(bar.PressedBtn, bar.Btns, bar.Hand, bar.PartHand, look.Normal));
  TRY(state.SaveAct.Value(bar.Context));
  return Saved{{"", false, false}, state.ViewAct};
}

Result<Saved> Combine(const Bar& bar, const Look& look) {
  TRY_LET(pressedBtnImg, Wrapped(ImagePr::Load(bar.Context, bar.PressedBtn.ImageName.Value)));
  // The part hand remembers the slot that its part came from. That slot, not the pressed one,
  // receives the finished item, so its name goes into the outcome.
  TRY_LET(openedBtn, Wrapped(ButtonItemPr::Load(bar.Context, PartCombinerPr::GetBtnItemNameDto(bar.PartHand))));
  TRY_LET(openedBtnImg, Wrapped(ImagePr::Load(bar.Context, openedBtn.ImageName.Value)));
  TRY_LET(step, ItemCtrlPr::CombineParts(PartItemTyp::CombineParts, bar.Context, bar.PressedBtn, pressedBtnImg,
                                         openedBtn, openedBtnImg, bar.Btns, bar.Hand, bar.PartHand, look.Selected,
                                         look.Normal, look.NormalSpriteName, look.ItemSprites));
  TRY(step.Save.Value(bar.Context));
  return Saved{{step.OpenedBtnName, true, step.IsItemPanelOpen}, step.View};
}

/// Saves the selection into one hand, once the emptying of the other is saved.
Result<Saved> SaveSelection(const Bar& bar, const ItemCtrlPr::ItemCtrl& unselect, const ItemCtrlPr::ItemCtrl& select) {
  TRY(select.SaveAct.Value(bar.Context));
  return Saved{{bar.PressedBtn.Name.Value, false, select.IsItemPanelOpen},
               ViewInOrder(unselect.ViewAct, select.ViewAct)};
}

// Both steps are worked out before the first save action runs, so if either one fails, neither
// hand's change is saved.
Result<Saved> SelectPart(const Bar& bar, const Look& look) {
  const auto getMissingParts = std::bind_front(PartItemTyp::GetMissingParts, bar.Context);
  TRY_LET(unselect, Wrapped(ItemCtrlPr::UnselectItem(bar.PressedBtn, bar.Btns, bar.Hand, look.Normal)));
  TRY_LET(select, Wrapped(ItemCtrlPr::SelectPart(getMissingParts, bar.PressedBtn, bar.Btns, bar.PartHand,
                                                 look.PartSelected, look.Normal)));
  TRY(unselect.SaveAct.Value(bar.Context));
  return SaveSelection(bar, unselect, select);
}

// Mirrors SelectPart with the hands exchanged: the part hand is emptied here and the item goes
// into the other hand.
Result<Saved> SelectItem(const Bar& bar, const Look& look) {
  TRY_LET(unselect, Wrapped(ItemCtrlPr::UnselectPart(bar.PressedBtn, bar.Btns, bar.PartHand, look.Normal)));
  TRY(Wrapped(unselect.SaveAct.Value(bar.Context)));
  TRY_LET(select, Wrapped(ItemCtrlPr::SelectItem(bar.PressedBtn, bar.Btns, bar.Hand, look.Selected, look.Normal)));
  return SaveSelection(bar, unselect, select);
}

Result<Saved> _selectOrCombine(const Bar& bar, const Look& look, const Node& itemPanelTf) {
  // Has to come first, because SomeValue below needs an item name and an empty slot has none.
  if (IsEmpty(bar.PressedBtn)) return EmptyHands(bar, look);
  const NameMd::Name& itemName = bar.PressedBtn.ItemNameOp.SomeValue();
  if (!PartItemTyp::IsPart(itemName.Value)) return SelectItem(bar, look);
  // With a ScrewdriverGrip in the part hand and the panel open, a press on a ScrewdriverEdge
  // combines them. With the panel closed, the same press goes on to SelectPart and selects the
  // edge instead.
  if (itemPanelTf.ActiveSelf() && PartCombinerPr::CanCombine(bar.PartHand, itemName)) return Combine(bar, look);
  return SelectPart(bar, look);
}

}  // namespace

Result<Press> SelectOrCombine(const SaveContextDto& contextDto, const Node& pressedBtnTf,
                              const std::string& itemHolderNameDto, const std::string& partCombinerNameDto,
                              Color selectedColor, Color partSelectedColor, Color normalColor,
                              const std::string& normalSpriteNameDto, Node& itemPanelTf, Node& templatePoolTf,
                              const Sprites& sprites) {
  const Look look{selectedColor, partSelectedColor, normalColor, normalSpriteNameDto, sprites};
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, Inner));
  TRY_LET(bar, Wrapped(LoadBar(context, pressedBtnTf, itemHolderNameDto, partCombinerNameDto)));
  TRY_LET(saved, _selectOrCombine(bar, look, itemPanelTf));
  // The stored records hold no nodes, so the view needs the slots looked up in the scene once
  // more.
  TRY_LET(btnItemTfs, SlotNodes(pressedBtnTf).WrapErr(ModuleName, "SelectOrCombine"));
  saved.View.Value(itemPanelTf, templatePoolTf, btnItemTfs);
  return saved.Outcome;
}

}  // namespace tessavel::ItemCtrlVw
