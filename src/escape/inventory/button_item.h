#pragma once

#include "stage/ui/image.h"

namespace tessavel {

/// One slot of the item bar.
namespace ButtonItemMd {

inline constexpr std::string_view ModuleName = "ButtonItemMd";

struct ButtonItemDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  std::string ItemName;  ///< empty for none
  ColorMd::ColorDto Color;
  std::string ImageName;
};
RECORD(ButtonItemDto, Name, Layer, Active, ItemName, Color, ImageName);

struct ButtonItem {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  Option<NameMd::Name> ItemNameOp;  ///< the item or part that lies on it
  engine::Color Color;
  NameMd::Name ImageName;  ///< the image element that shows the item's sprite
};
RECORD(ButtonItem, Name, Layer, Active, ItemNameOp, Color, ImageName);

inline const ButtonItem DefaultButtonItem{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive, None{},
                                          {1, 1, 1, 1},        NameMd::DefaultName};

Result<ButtonItem> Create(const ButtonItemDto& btnItemDto);
ButtonItemDto Value(const ButtonItem& btnItem);
ButtonItem SetItemName(const NameMd::Name& itemName, const ButtonItem& self);
ButtonItem DeleteItemName(const ButtonItem& self);
inline Option<NameMd::Name> GetItemName(const ButtonItem& self) { return self.ItemNameOp; }
inline bool IsEmpty(const ButtonItem& self) { return self.ItemNameOp.IsNone(); }
ButtonItem SetColor(Color color, const ButtonItem& self);
ButtonItem SetActive(ActiveMd::Active active, const ButtonItem& self);

}  // namespace ButtonItemMd

/// Its operations give no view action: the item bar decides when a slot is drawn.
namespace ButtonItemPr {

using ButtonItemMd::ButtonItem;

inline constexpr std::string_view ModuleName = "ButtonItemPr";

struct MsgSetItem {
  NameMd::Name itemName;
};
RECORD(MsgSetItem, itemName);

struct MsgDeleteItem {};
RECORD(MsgDeleteItem);

struct MsgSetColor {
  Color color;
};
RECORD(MsgSetColor, color);

using Msg = std::variant<MsgSetItem, MsgDeleteItem, MsgSetColor>;

struct VmActive {
  ButtonItemMd::ButtonItem ButtonItem;
};
RECORD(VmActive, ButtonItem);

struct VmColor {
  engine::Color Color;
};
RECORD(VmColor, Color);

struct VmActiveAndColor {
  ButtonItemMd::ButtonItem ButtonItem;
  engine::Color Color;
};
RECORD(VmActiveAndColor, ButtonItem, Color);

using VwMsg = std::variant<VmActive, VmColor, VmActiveAndColor>;

/// A slot that changed together with its image. The image is saved only after the slot was.
struct SlotChange {
  ButtonItem Next;
  ImageMd::Image Image;
  DataMd::SaveAction Save;
};

Result<ButtonItem> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                          const std::string& itemNameDto, ColorMd::ColorDto colorDto, const std::string& imgNameDto);
Result<ButtonItem> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const ButtonItem& model);
ButtonItem Update(const Msg& msg, const ButtonItem& model);
/// Replaces whatever the slot held.
Result<SlotChange> SetItem(const ButtonItem& btnItem, const ImageMd::Image& btnImg, const std::string& itemNameDto,
                           const Sprite& itemSprite);
Result<SlotChange> DeleteItem(const ButtonItem& btnItem, const ImageMd::Image& btnImg, Color normalColor,
                              const std::string& normalSpriteNameDto);
Change<ButtonItem> SetColor(const ButtonItem& btnItem, Color btnColor);
/// A node without a button widget takes no colour.
void View(const VwMsg& msg, Node& transform);

}  // namespace ButtonItemPr

namespace ButtonItemVw {

inline constexpr std::string_view ModuleName = "ButtonItemVw";

/// Gives the node its stored active flag and colour; the slot's image shows its own sprite. The last three arguments
/// count only at the first start.
Result<ButtonItemMd::ButtonItem> Start(const SaveContextDto& contextDto, Node& transform,
                                       const std::string& emptyItemName, const std::string& itemImgNameDto,
                                       Color unselectedBtnColor, const StartOver<ButtonItemMd::ButtonItem>& startOver);
/// The slot holding the item of that name: for one that starts over.
Result<ButtonItemMd::ButtonItem> WithItem(const std::string& itemNameDto, const ButtonItemMd::ButtonItem& slot);
/// The empty text for an empty slot.
Result<std::string> GetItemNameDto(const SaveContextDto& contextDto, const std::string& btnNameDto);

}  // namespace ButtonItemVw

}  // namespace tessavel
