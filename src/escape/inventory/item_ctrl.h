#pragma once

#include "escape/inventory/combining.h"

/// Works out what a press on a slot changes, and puts the saves and views of the hands and the bar in order.
namespace tessavel::ItemCtrlPr {

using ButtonItemCtrlPr::Slots;
using ButtonItemMd::ButtonItem;
using inventory::PressView;
using ItemHolderMd::ItemHolder;
using PartCombinerCtrlPr::CombineFun;
using PartCombinerCtrlPr::GetMissPartsFun;
using PartCombinerMd::PartCombiner;

inline constexpr std::string_view ModuleName = "ItemCtrlPr";
inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
inline const PressView NoView = DataMd::GetNoView<Node&, Node&, const Nodes&>();

/// The state of one press. It has the hands that its operation involves.
struct ItemCtrl {
  Option<ItemHolder> ItemHolderOp;
  Option<PartCombiner> PartCombinerOp;
  bool Combined = false;         ///< stays false
  bool IsItemPanelOpen = false;  ///< after MsgCombine: whether a finished item came out
  DataMd::SaveAction SaveAct = NoSave;
  PressView ViewAct = NoView;
};
RECORD(ItemCtrl, ItemHolderOp, PartCombinerOp, Combined, IsItemPanelOpen, SaveAct, ViewAct);

struct MsgSelectItem {
  Color SelectedColor;
  Color NormalColor;
  ButtonItem PressedBtn;
  Slots Btns;
};
RECORD(MsgSelectItem, SelectedColor, NormalColor, PressedBtn, Btns);

struct MsgSelectPart {
  GetMissPartsFun GetMissingParts;
  Color SelectedColor;
  Color NormalColor;
  ButtonItem PressedBtn;
  Slots Btns;
};
RECORD(MsgSelectPart, GetMissingParts, SelectedColor, NormalColor, PressedBtn, Btns);

struct MsgUnselectItem {
  Color NormalColor;
  ButtonItem PressedBtn;
  Slots Btns;
};
RECORD(MsgUnselectItem, NormalColor, PressedBtn, Btns);

struct MsgUnselectPart {
  Color NormalColor;
  ButtonItem PressedBtn;
  Slots Btns;
};
RECORD(MsgUnselectPart, NormalColor, PressedBtn, Btns);

/// Changes the two hands only; CombineParts adds the slots.
struct MsgCombine {
  CombineFun CombinerFun;
  Option<EncryptMd::EncParam> EncParamOp;
  Option<PathMd::Path> PathOp;
  ButtonItem PressedBtn;
  ButtonItem OpenedBtn;  ///< the slot of the part in the part hand
};
RECORD(MsgCombine, CombinerFun, EncParamOp, PathOp, PressedBtn, OpenedBtn);

using Msg = std::variant<MsgSelectItem, MsgSelectPart, MsgUnselectItem, MsgUnselectPart, MsgCombine>;

struct Combining {
  std::string OpenedBtnName;
  bool IsItemPanelOpen;
  DataMd::SaveAction Save;
  PressView View;
};

/// Fails if the model lacks a hand that the message needs.
Result<ItemCtrl> Update(const Msg& msg, const ItemCtrl& model);

Result<ItemCtrl> SelectItem(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                            Color selectedColor, Color normalColor);
Result<ItemCtrl> SelectPart(const GetMissPartsFun& getMissingParts, const ButtonItem& pressedBtn, const Slots& btns,
                            const PartCombiner& partCombiner, Color selectedColor, Color normalColor);
Result<ItemCtrl> UnselectItem(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                              Color normalColor);
Result<ItemCtrl> UnselectPart(const ButtonItem& pressedBtn, const Slots& btns, const PartCombiner& partCombiner,
                              Color normalColor);
/// The part hand is saved and shown first.
Result<ItemCtrl> UnselectItemAndPart(const ButtonItem& pressedBtn, const Slots& btns, const ItemHolder& itemHolder,
                                     const PartCombiner& partCombiner, Color normalColor);

/// Clears the pressed slot, puts the finished item on the opened one, selects it and shows it in the item panel. Fails
/// if no finished item comes out. It changes `btns` in place.
Result<Combining> CombineParts(const CombineFun& combineFun, const SaveContext& context, const ButtonItem& pressedBtn,
                               const ImageMd::Image& pressedBtnImg, const ButtonItem& openedBtn,
                               const ImageMd::Image& openedBtnImg, const Slots& btns, const ItemHolder& itemHolder,
                               const PartCombiner& partCombiner, Color selectedColor, Color normalColor,
                               const std::string& normalSpriteNameDto, const Sprites& sprites);

}  // namespace tessavel::ItemCtrlPr
