#pragma once

#include "escape/inventory/button_item.h"

/// Works on all slots of the item bar at once. They are the active children of the bar's node, and each has its item's
/// image as its first child.
namespace tessavel::ButtonItemCtrlPr {

using ButtonItemMd::ButtonItem;
using ImageMd::Image;

/// The slots' records, in the order of their nodes.
using Slots = Array<ButtonItem>;
/// Works on the slots' nodes.
using BarView = DataMd::ViewAction<const Nodes&>;

inline constexpr std::string_view ModuleName = "ButtonItemCtrlPr";
inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
inline const BarView NoView = DataMd::GetNoView<const Nodes&>();

struct MsgAddItem {
  ButtonItem EmptyBtn;
  Image EmptyBtnImage;
  std::string ItemNameDto;
  Array<Sprite> Sprites;
};
RECORD(MsgAddItem, EmptyBtn, EmptyBtnImage, ItemNameDto, Sprites);

struct MsgDeleteItem {
  ButtonItem PressedBtn;
  Image PressedBtnImage;
  Color NormalColor;
  std::string NormalSpriteNameDto;
};
RECORD(MsgDeleteItem, PressedBtn, PressedBtnImage, NormalColor, NormalSpriteNameDto);

using Msg = std::variant<MsgAddItem, MsgDeleteItem>;

struct VmSetItem {
  Image ItemImg;
  Sprite ItemSprite;
};
RECORD(VmSetItem, ItemImg, ItemSprite);

/// The emptied slot takes its look from its node's own image widget, not from these records.
struct VmRemoveItem {
  ButtonItem BtnItem;
  ImageMd::Image Image;
};
RECORD(VmRemoveItem, BtnItem, Image);

struct VmSelectItem {
  ButtonItem SelectedItemBtn;
  Color SelectedColor;
  Color UnselectedColor;
};
RECORD(VmSelectItem, SelectedItemBtn, SelectedColor, UnselectedColor);

struct VmSelectPart {
  ButtonItem SelectedItemBtn;
  Color SelectedColor;
  Color UnselectedColor;
};
RECORD(VmSelectPart, SelectedItemBtn, SelectedColor, UnselectedColor);

struct VmUnselect {
  Color UnselectedColor;
};
RECORD(VmUnselect, UnselectedColor);

struct VmOpenItemPanel {
  Option<NameMd::Name> HolderItemNameOp;
  Node* ItemPanelTf;
  ButtonItem SelectedItemBtn;
  Node* TemplatePoolTf;
};
RECORD(VmOpenItemPanel, HolderItemNameOp, ItemPanelTf, SelectedItemBtn, TemplatePoolTf);

struct VmCloseItemPanel {
  Node* ItemPanelTf;
  Node* TemplatePoolTf;
};
RECORD(VmCloseItemPanel, ItemPanelTf, TemplatePoolTf);

using VwMsg =
    std::variant<VmSetItem, VmRemoveItem, VmSelectItem, VmSelectPart, VmUnselect, VmOpenItemPanel, VmCloseItemPanel>;

struct Recoloring {
  ButtonItem PressedBtn;  ///< as it was passed in
  Slots OtherBtns;
  DataMd::SaveAction Save;
};

/// A slot that was filled or cleared.
struct SlotTransition : ButtonItemPr::SlotChange {
  BarView View;
};

struct AddedItem : SlotTransition {
  Sprite ItemSprite;
};

struct BarTransition {
  std::int32_t Index;  ///< where the changed record was written
  Slots Btns;
  DataMd::SaveAction Save;
  BarView View;
};

Result<Nodes> GetBtnItemTfs(const std::string& btnItemCtrlNameDto);
/// Reports every slot that fails.
Result<Slots> Load(const SaveContext& context, const std::vector<std::string>& nameDtos);
Result<ButtonItem> GetButtonItemByPredicate(const std::function<bool(const ButtonItem&)>& predicate,
                                            const Slots& btnItems);
/// The pressed slot takes `selectedColor`, unless it is empty, and is saved first.
Recoloring UpdateButtonItems(Color selectedColor, Color normalColor, const ButtonItem& pressedBtn, const Slots& btns);

/// On success it writes the changed record into `btns` itself: a cleared slot at its own position, and a filled one at
/// the first empty position, whichever slot's that is.
Result<BarTransition> Update(const Msg& msg, const Slots& btns);

Result<AddedItem> AddItem(const ButtonItem& emptyBtn, const Image& btnImage, const std::string& itemNameDto,
                          const Sprite& sprite);
Result<SlotTransition> DeleteItem(const ButtonItem& deleteBtn, const Image& deleteBtnImage, Color normalColor,
                                  const std::string& normalSpriteNameDto);

/// What cannot be found in the scene is passed over.
void View(const VwMsg& msg, const Nodes& btnItemTfs);

}  // namespace tessavel::ButtonItemCtrlPr
