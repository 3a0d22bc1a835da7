/*
 * Turns a press on the item bar into the next state of the item hand and the part hand, with the
 * saves and views that go with it. The public functions that take one hand wrap their arguments in
 * a message, Update picks the matching Apply, and a hand which that one needs but the model lacks
 * is an error. This code runs no save or view itself; it chains them in order for the caller.
 * CombineParts does change the slot array it is given, as its clear, fill and select steps build
 * on each other.
 */
#include "escape/inventory/item_ctrl.h"

namespace tessavel::ItemCtrlPr {
namespace {

using inventory::Selection;

// Only the hand that the step worked on is replaced; the other is carried over from the model, and
// stays None if the caller gave none.
ItemCtrl After(const Selection<ItemHolder>& step, const ItemCtrl& model) {
  return {Some{step.Next}, model.PartCombinerOp, false, step.IsItemPanelOpen, step.Save, step.View};
}

ItemCtrl After(const Selection<PartCombiner>& step, const ItemCtrl& model) {
  return {model.ItemHolderOp, Some{step.Next}, false, step.IsItemPanelOpen, step.Save, step.View};
}

Result<ItemCtrl> Apply(const MsgSelectItem& msg, const ItemCtrl& model) {
  TRY_LET(hand, OptionMd::ToResult(model.ItemHolderOp));
  TRY_LET(step, ItemHolderCtrlPr::SelectBtn(msg.SelectedColor, msg.NormalColor, msg.PressedBtn, msg.Btns, hand));
  return After(step, model);
}

Result<ItemCtrl> Apply(const MsgSelectPart& msg, const ItemCtrl& model) {
  TRY_LET(partHand, OptionMd::ToResult(model.PartCombinerOp));
  TRY_LET(step, PartCombinerCtrlPr::SelectBtn(msg.GetMissingParts, msg.SelectedColor, msg.NormalColor, msg.PressedBtn,
                                              msg.Btns, partHand));
  return After(step, model);
}

Result<ItemCtrl> Apply(const MsgUnselectItem& msg, const ItemCtrl& model) {
  TRY_LET(hand, OptionMd::ToResult(model.ItemHolderOp));
  return After(ItemHolderCtrlPr::UnselectBtn(msg.NormalColor, msg.PressedBtn, msg.Btns, hand), model);
}

Result<ItemCtrl> Apply(const MsgUnselectPart& msg, const ItemCtrl& model) {
  TRY_LET(partHand, OptionMd::ToResult(model.PartCombinerOp));
  return After(PartCombinerCtrlPr::UnselectBtn(msg.NormalColor, msg.PressedBtn, msg.Btns, partHand), model);
}

Result<ItemCtrl> Apply(const MsgCombine& msg, const ItemCtrl& model) {
  TRY_LET(partHand, OptionMd::ToResult(model.PartCombinerOp));
  TRY_LET(combined,
          PartCombinerCtrlPr::Combine(msg.CombinerFun, {msg.EncParamOp, msg.PathOp}, msg.PressedBtn, partHand));
  TRY_LET(hand, OptionMd::ToResult(model.ItemHolderOp));
  const bool completed = combined.CompletedItemNameOp.IsSome();
  // A finished item goes into the hand together with the name of the opened slot. With none
  // finished, the hand gets MsgDeleteItem and the panel flag is false.
  ItemHolderPr::Msg handMsg = ItemHolderPr::MsgDeleteItem{};
  if (completed) handMsg = ItemHolderPr::MsgSetItem{combined.CompletedItemNameOp.SomeValue(), msg.OpenedBtn.Name};
  const ItemHolder next = ItemHolderPr::Update(handMsg, hand);
  // For a finished item the order is the held part, the emptied part hand, then the item hand. No
  // view is set, since CombineParts puts the views together.
  return ItemCtrl{Some{next}, Some{combined.Combiner}, false, completed,
                  SaveInOrder({combined.Save, SaveActionOf(next)})};
}

PressView OnSlots(const ButtonItemCtrlPr::BarView& view) {
  // Fits a view that needs only the slots into the form with two more nodes, which it ignores. The
  // view is copied, since it runs after OnSlots has returned.
  return {[view](Node&, Node&, const Nodes& btnItemTfs) { view.Value(btnItemTfs); }};
}

}  // namespace

Result<ItemCtrl> Update(const Msg& msg, const ItemCtrl& model) {
  // Overload resolution finds the Apply for the message's type, so a new message type needs its
  // own Apply to compile.
  return Match(msg, [&](const auto& known) { return Apply(known, model); });
}

Result<ItemCtrl> SelectItem(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                            Color selectedColor, Color normalColor) {
  return Update(MsgSelectItem{selectedColor, normalColor, pressedBtn, btns}, {Some{itemHolder}, None{}});
}

Result<ItemCtrl> SelectPart(const GetMissPartsFun& getMissingParts, const ButtonItem& pressedBtn, const Slots& btns,
                            const PartCombiner& partCombiner, Color selectedColor, Color normalColor) {
  return Update(MsgSelectPart{getMissingParts, selectedColor, normalColor, pressedBtn, btns},
                {None{}, Some{partCombiner}});
}

Result<ItemCtrl> UnselectItem(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                              Color normalColor) {
  return Update(MsgUnselectItem{normalColor, pressedBtn, btns}, {Some{itemHolder}, None{}});
}

Result<ItemCtrl> UnselectPart(const ButtonItem& pressedBtn, const Slots& btns, const PartCombiner& partCombiner,
                              Color normalColor) {
  return Update(MsgUnselectPart{normalColor, pressedBtn, btns}, {None{}, Some{partCombiner}});
}

Result<ItemCtrl> UnselectItemAndPart(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                                     const PartCombiner& partCombiner, Color normalColor) {
  // Both steps start from the same `btns`. The part's comes first, in the saves and views too, so
  // where both touch the same thing the item's step has the last word.
  TRY_LET(part, UnselectPart(pressedBtn, btns, partCombiner, normalColor).WrapErr(ModuleName, "UnselectItemAndPart"));
  TRY_LET(item, UnselectItem(pressedBtn, btns, itemHolder, normalColor).WrapErr(ModuleName, "UnselectItemAndPart"));
  return ItemCtrl{.ItemHolderOp = item.ItemHolderOp,
                  .PartCombinerOp = item.PartCombinerOp,
                  .SaveAct = SaveInOrder({part.SaveAct, item.SaveAct}),
                  .ViewAct = ViewInOrder(part.ViewAct, item.ViewAct)};
}

Result<Combining> CombineParts(const CombineFun& combineFun, const SaveContext& context, const ButtonItem& pressedBtn,
                               const ImageMd::Image& pressedBtnImg, const ButtonItem& openedBtn,
                               const ImageMd::Image& openedBtnImg, const Slots& btns, const ItemHolder& itemHolder,
                               const PartCombiner& partCombiner, Color selectedColor, Color normalColor,
                               const std::string& normalSpriteNameDto, const Sprites& sprites) {
  const auto wrapped = [](const auto& result) { return result.WrapErr(ModuleName, "CombineParts"); };
  const MsgCombine combine{combineFun, context.EncParamOp, context.PathOp, pressedBtn, openedBtn};
  TRY_LET(combined, wrapped(Update(combine, {Some{itemHolder}, Some{partCombiner}})));

  // The next three steps work on one array. Selecting saves every slot again, so with a copy it would bring the
  // consumed part back.
  const ButtonItemCtrlPr::MsgDeleteItem clear{pressedBtn, pressedBtnImg, normalColor, normalSpriteNameDto};
  // Clearing comes before filling, so there is at least one empty position to fill: in a full bar
  // of 4 with the pressed part at index 2, the new item goes to index 2.
  TRY_LET(deleted, wrapped(ButtonItemCtrlPr::Update(clear, btns)));

  TRY_LET(itemName, wrapped(OptionMd::ToResult(combined.ItemHolderOp.Bind(ItemHolderMd::GetItemNameOp))));
  const ButtonItemCtrlPr::MsgAddItem fill{openedBtn, openedBtnImg, itemName.Value, sprites};
  TRY_LET(added, wrapped(ButtonItemCtrlPr::Update(fill, btns)));
  if (added.Index < 0 || added.Index >= std::ssize(btns)) {
    return CreateErrMsg(ModuleName, "CombineParts", "btn index is out of range");
  }

  // Starts from `combined`, whose item hand already holds the finished item, and from the filled
  // record in `btns`, so both must be ready by now.
  TRY_LET(selected, Update(MsgSelectItem{selectedColor, normalColor, btns[added.Index], btns}, combined));
  // The selection's save comes last, because it was worked out from the array with both changes in
  // it. The part name returned is read from the part hand as it was passed in.
  return Combining{PartCombinerPr::GetBtnItemNameDto(partCombiner), selected.IsItemPanelOpen,
                   SaveInOrder({deleted.Save, added.Save, combined.SaveAct, selected.SaveAct}),
                   ViewInOrder(OnSlots(ViewInOrder(deleted.View, added.View)), selected.ViewAct)};
}

}  // namespace tessavel::ItemCtrlPr
