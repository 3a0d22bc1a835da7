/*
 * Runs the item bar as a whole: finds slots, puts items on them or takes them off, recolours them
 * and draws the outcome. Update chooses the slot's index and returns the slots with a save and a
 * view action; the view action, when run, sends a message to View, which finds the nodes by name
 * and draws. Records and nodes are thus matched by name, not by position. Errors before the save
 * are returned as Results, while errors in drawing end in the log, since View returns nothing.
 */
#include "escape/inventory/button_item_ctrl.h"

#include <algorithm>

#include "core/validate.h"
#include "engine/widgets.h"
#include "escape/inventory/item_panel.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/sprites.h"
#include "stage/tree.h"

namespace tessavel::ButtonItemCtrlPr {
namespace {

// Gives the first match: for the slots lamp, empty, empty and the predicate IsEmpty the result is
// 1. No match, or an empty list, gives None.
Option<std::int32_t> _getBtnIdxOpByPredicate(const std::function<bool(const ButtonItem&)>& predicate,
                                             const Slots& btns) {
  const auto found = std::ranges::find_if(btns, predicate);
  if (found == btns.end()) return None{};
  return Some{static_cast<std::int32_t>(found - btns.begin())};
}

BarView Sending(const VwMsg& msg) {
  // The message is captured by value because the action runs later, when the caller's message is
  // gone.
  return {[msg](const Nodes& btnItemTfs) { View(msg, btnItemTfs); }};
}

// The assignment goes through the reference to the caller's slots, so they show the new record
// before the save has run. The index must be valid; both callers take it from a search in the same
// slots.
BarTransition WriteAt(std::int32_t index, const SlotTransition& step, const Slots& btns) {
  btns[index] = step.Next;
  return {index, btns, step.Save, step.View};
}

// The changed record is built from msg.EmptyBtn but written at the first empty index, and the
// names are not compared. The caller must therefore pass the first empty slot of btns. A missing
// sprite or a full bar returns before the slots are touched.
Result<BarTransition> _addItem(const MsgAddItem& msg, const Slots& btns) {
  const auto add = [&](const Sprite& sprite) {
    return AddItem(msg.EmptyBtn, msg.EmptyBtnImage, msg.ItemNameDto, sprite);
  };
  const auto sprite = SpriteManageMd::GetSprite(msg.Sprites.Items(), SpriteManageMd::GetSpriteName(msg.ItemNameDto));
  TRY_LET(added, sprite.Bind(add).WrapErr(ModuleName, "_addItem"));
  const auto indexOp = _getBtnIdxOpByPredicate(ButtonItemMd::IsEmpty, btns);
  if (indexOp.IsNone()) return CreateErrMsg(ModuleName, "_addItem", "No empty button found");
  return WriteAt(indexOp.SomeValue(), added, btns);
}

Result<BarTransition> _deleteItem(const MsgDeleteItem& msg, const Slots& btns) {
  TRY_LET(deleted, DeleteItem(msg.PressedBtn, msg.PressedBtnImage, msg.NormalColor, msg.NormalSpriteNameDto)
                       .WrapErr(ModuleName, "_deleteItem"));
  // Matched by name, since the record in the message may differ from the stored one in other
  // fields. What is written back derives from the message's record, so that one should be current.
  const auto indexOp =
      _getBtnIdxOpByPredicate([&](const ButtonItem& btn) { return btn.Name == msg.PressedBtn.Name; }, btns);
  if (indexOp.IsNone()) return CreateErrMsg(ModuleName, "_deleteItem", "Button not found");
  return WriteAt(indexOp.SomeValue(), deleted, btns);
}

// The caller's name is passed in so that the error tells which drawing step failed. The node
// returned is borrowed from the list.
Result<Node*> FindSlotNode(const NameMd::Name& name, const Nodes& btnItemTfs, std::string_view funName) {
  const auto found = std::ranges::find(btnItemTfs, name.Value, &Node::Name);
  if (found == btnItemTfs.end()) return CreateErrMsg(ModuleName, funName, "Button not found");
  return *found;
}

Result<Unit> ShowImage(const Image& image, const Sprite& sprite, const Node& slot) {
  // The image must be the slot's first child; another order of children in the scene would draw on
  // the wrong node.
  TRY_LET(imageNode, TransformMd::GetChild(0, slot));
  ImagePr::View(ImagePr::VmActiveAndSprite{image, sprite}, *imageNode);
  return Unit{};
}

void _viewSetBtnsColor(Color color, const Nodes& btnItemTfs) {
  for (Node* slot : btnItemTfs) ButtonItemPr::View(ButtonItemPr::VmColor{color}, *slot);
}

Result<Unit> _viewSetItem(const VmSetItem& msg, const Nodes& btnItemTfs) {
  // The message carries no slot, so the image's parent name leads to it.
  TRY_LET(slot, FindSlotNode(msg.ItemImg.ParentName, btnItemTfs, "_viewSetItem"));
  return ShowImage(msg.ItemImg, msg.ItemSprite, *slot);
}

Result<Unit> _viewUseItem(const VmRemoveItem& msg, const Nodes& btnItemTfs) {
  TRY_LET(slot, FindSlotNode(msg.BtnItem.Name, btnItemTfs, "_viewUseItem"));
  const auto* background = slot->GetComponent<engine::Image>();
  if (!background) {
    // Logged here and returned as success, so Trace has nothing more to report; the slot's picture
    // and colour stay as they were.
    Dg::LogError("ButtonItemCtrlPr._viewUseItem: Button image not found");
    return Unit{};
  }
  // An emptied slot takes its look from its own background image, sprite first and then colour,
  // not from the message.
  TRY(ShowImage(msg.Image, background->GetSprite(), *slot));
  _viewSetBtnsColor(background->GetColor(), {slot});
  return Unit{};
}

Result<Unit> _viewSelectItemOrPart(const auto& msg, const Nodes& btnItemTfs) {
  // The whole bar is reset before the chosen slot is painted; the other way round, the reset would
  // cover the selection. If the chosen slot is not found, the bar stays unselected.
  _viewSetBtnsColor(msg.UnselectedColor, btnItemTfs);
  TRY_LET(slot, FindSlotNode(msg.SelectedItemBtn.Name, btnItemTfs, "_viewSelectItemOrPart"));
  _viewSetBtnsColor(msg.SelectedColor, {slot});
  return Unit{};
}

Result<Unit> _viewOpenItemPanel(const VmOpenItemPanel& msg) {
  Dg::Log("ButtonItemCtrlPr.View: VmOpenItemPanel", msg.HolderItemNameOp, msg.ItemPanelTf, msg.SelectedItemBtn,
          msg.TemplatePoolTf);
  // Both node pointers are dereferenced, so the message must carry a panel and a template pool.
  return ItemPanelCtrlPr::_setItemToItemPanel(msg.HolderItemNameOp, msg.SelectedItemBtn, *msg.ItemPanelTf,
                                              *msg.TemplatePoolTf);
}

Result<Unit> _viewCloseItemPanel(const VmCloseItemPanel& msg) {
  return ItemPanelCtrlPr::_closeItemPanel(*msg.ItemPanelTf, *msg.TemplatePoolTf);
}

void Trace(std::string_view label, const Result<Unit>& drawn) { std::ignore = LogMd::LogError(label, drawn); }

}  // namespace

Result<Nodes> GetBtnItemTfs(const std::string& btnItemCtrlNameDto) {
  TRY(NameMd::CheckName("ButtonItemCtrl", btnItemCtrlNameDto));
  TRY_LET(bar, SceneNodeMd::FindActive(btnItemCtrlNameDto));
  // Slots that are switched off are left out, so View neither finds nor recolours them when given
  // this list.
  return TransformMd::FindChildrenByPredicate(&Node::ActiveSelf, *bar);
}

Result<Slots> Load(const SaveContext& context, const std::vector<std::string>& nameDtos) {
  return Catching(ModuleName, "Load", [&] {
    return TryEach<ButtonItem>(nameDtos, std::bind_front(ButtonItemPr::Load, context),
                               {ModuleName, "Load", EMsgMd::Kind::ExnMsg});
  });
}

// The caller's predicate runs inside Catching, together with the search. The lambda names its
// return type because its two returns differ in type.
Result<ButtonItem> GetButtonItemByPredicate(const std::function<bool(const ButtonItem&)>& predicate,
                                            const Slots& btnItems) {
  return Catching(ModuleName, "GetButtonItemByPredicate", [&]() -> Result<ButtonItem> {
    const auto indexOp = _getBtnIdxOpByPredicate(predicate, btnItems);
    if (indexOp.IsNone()) return CreateErrMsg(ModuleName, "GetButtonItemByPredicate", "ButtonItem not found");
    return btnItems[indexOp.SomeValue()];
  });
}

// With four slots and the second pressed, this gives three others, in bar order, and four saves,
// the pressed slot's first. An empty pressed slot contributes NoSave and so keeps its stored
// colour. The pressed record is returned as it came; its selected colour is in the save alone.
Recoloring UpdateButtonItems(Color selectedColor, Color normalColor, const ButtonItem& pressedBtn, const Slots& btns) {
  std::vector saves{IsEmpty(pressedBtn) ? NoSave : ButtonItemPr::SetColor(pressedBtn, selectedColor).Save};
  std::vector<ButtonItem> others;
  for (const ButtonItem& btn : btns) {
    if (btn.Name == pressedBtn.Name) continue;
    const auto [next, save] = ButtonItemPr::SetColor(btn, normalColor);
    others.push_back(next);
    saves.push_back(save);
  }
  return {pressedBtn, others, SaveInOrder(std::move(saves))};
}

Result<BarTransition> Update(const Msg& msg, const Slots& btns) {
  return Match(
      msg, [&](const MsgAddItem& add) { return _addItem(add, btns); },
      [&](const MsgDeleteItem& remove) { return _deleteItem(remove, btns); });
}

Result<AddedItem> AddItem(const ButtonItem& emptyBtn, const Image& btnImage, const std::string& itemNameDto,
                          const Sprite& sprite) {
  TRY_LET(change, ButtonItemPr::SetItem(emptyBtn, btnImage, itemNameDto, sprite));
  // The sprite is needed beyond its name: the view message draws it, and AddedItem hands it back
  // to the caller.
  return AddedItem{{change, Sending(VmSetItem{change.Image, sprite})}, sprite};
}

Result<SlotTransition> DeleteItem(const ButtonItem& deleteBtn, const Image& deleteBtnImage, Color normalColor,
                                  const std::string& normalSpriteNameDto) {
  TRY_LET(change, ButtonItemPr::DeleteItem(deleteBtn, deleteBtnImage, normalColor, normalSpriteNameDto));
  // The normal colour and sprite name go into the records only; the view message omits them
  // because drawing reads the background.
  return SlotTransition{change, Sending(VmRemoveItem{change.Next, change.Image})};
}

// Selecting an item and selecting a part are drawn alike and differ only in the log label. The two
// panel messages bring their own nodes and ignore btnItemTfs.
void View(const VwMsg& msg, const Nodes& btnItemTfs) {
  Match(
      msg, [&](const VmSetItem& vm) { Trace("ButtonItemCtrlPr._viewSetItem", _viewSetItem(vm, btnItemTfs)); },
      [&](const VmRemoveItem& vm) { Trace("ButtonItemCtrlPr._viewUseItem", _viewUseItem(vm, btnItemTfs)); },
      [&](const VmSelectItem& vm) { Trace("ButtonItemCtrlPr._viewSelectItem", _viewSelectItemOrPart(vm, btnItemTfs)); },
      [&](const VmSelectPart& vm) { Trace("ButtonItemCtrlPr._viewSelectPart", _viewSelectItemOrPart(vm, btnItemTfs)); },
      [&](const VmUnselect& vm) { _viewSetBtnsColor(vm.UnselectedColor, btnItemTfs); },
      [](const VmOpenItemPanel& vm) { Trace("ButtonItemCtrlPr._viewOpenItemPanel", _viewOpenItemPanel(vm)); },
      [](const VmCloseItemPanel& vm) { Trace("ButtonItemCtrlPr._viewCloseItemPanel", _viewCloseItemPanel(vm)); });
}

}  // namespace tessavel::ButtonItemCtrlPr
