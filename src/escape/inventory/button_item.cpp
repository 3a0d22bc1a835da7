/*
 * Turns a bar slot's item and colour changes into new records, save actions and, on request,
 * drawing. ButtonItemMd validates and copies the record, ButtonItemPr applies messages to it, and
 * ButtonItemVw offers the calls that begin with a save context. Putting an item on a slot or
 * taking it off also changes the slot's image element, so both records travel together in a
 * SlotChange with one ordered save. Nothing is stored until the caller runs that save, and drawing
 * is a separate call to View.
 */
#include "escape/inventory/button_item.h"

#include "engine/widgets.h"
#include "escape/inventory/names.h"
#include "stage/log.h"
#include "stage/view.h"

namespace tessavel {

namespace ButtonItemMd {
namespace {

Result<ButtonItem> Validate(const ButtonItemDto& btnItemDto) {
  TRY_LET(name, NameMd::Create(DefaultButtonItem, btnItemDto.Name));
  TRY_LET(layer, LayerMd::Create(btnItemDto.Layer));
  TRY_LET(itemNameOp, inventory::CreateItemNameOp(btnItemDto.ItemName));
  // Checked against the image element's default, not the slot's, because this name refers to an
  // ImageMd record.
  TRY_LET(imageName, NameMd::Create(ImageMd::DefaultImage, btnItemDto.ImageName));
  TRY_LET(color, ColorMd::Create(btnItemDto.Color));
  return ButtonItem{name, layer, ActiveMd::Create(btnItemDto.Active), itemNameOp, color, imageName};
}

}  // namespace

Result<ButtonItem> Create(const ButtonItemDto& btnItemDto) {
  return Validate(btnItemDto).WrapErr(ModuleName, "Create");
}

ButtonItemDto Value(const ButtonItem& btnItem) {
  // A slot without an item is written as the empty text, the form in which the DTO expresses
  // "none".
  return {.Name = btnItem.Name.Value,
          .Layer = btnItem.Layer.Value,
          .Active = btnItem.Active.Value,
          .ItemName = NameMd::ValueOrEmpty(btnItem.ItemNameOp),
          .Color = ColorMd::Value(btnItem.Color),
          .ImageName = btnItem.ImageName.Value};
}

ButtonItem SetItemName(const NameMd::Name& itemName, const ButtonItem& self) {
  return With(self, &ButtonItem::ItemNameOp, Some{itemName});
}

ButtonItem DeleteItemName(const ButtonItem& self) { return With(self, &ButtonItem::ItemNameOp, None{}); }

ButtonItem SetColor(Color color, const ButtonItem& self) { return With(self, &ButtonItem::Color, color); }

ButtonItem SetActive(ActiveMd::Active active, const ButtonItem& self) {
  return With(self, &ButtonItem::Active, active);
}

}  // namespace ButtonItemMd

namespace ButtonItemPr {
namespace {

// Shared end of SetItem and DeleteItem: it gives the image the new sprite name and joins both
// saves, slot first. A sprite name that is refused returns an error instead of a SlotChange, so
// the caller gets no save for half of the pair.
Result<SlotChange> WithSprite(const ButtonItem& next, const ImageMd::Image& btnImg, const std::string& spriteNameDto) {
  TRY_LET(spriteName, NameMd::CreateSpriteName(spriteNameDto));
  const ImageMd::Image image = ImagePr::Update(ImagePr::MsgSetSprite{spriteName}, btnImg);
  return SlotChange{next, image, SaveInOrder({SaveActionOf(next), SaveActionOf(image)})};
}

void Paint(engine::Button& button, Color color) {
  engine::ColorBlock colors = button.Colors();
  // One colour for four states, so that pointing at, pressing or selecting the button does not
  // change its look. The block is a copy; the fields not named here keep their values, and
  // SetColors must hand it back to take effect.
  colors.normal = colors.highlighted = colors.pressed = colors.selected = color;
  button.SetColors(colors);
}

}  // namespace

Result<ButtonItem> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                          const std::string& itemNameDto, ColorMd::ColorDto colorDto, const std::string& imgNameDto) {
  return ButtonItemMd::Create({nameDto, layerDto, activeDto, itemNameDto, colorDto, imgNameDto});
}

Result<ButtonItem> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("ButtonItem", nameDto));
  return LoadElement<ButtonItemMd::ButtonItemDto>(ModuleName, context, nameDto, ButtonItemMd::Create);
}

Result<Unit> Save(const SaveContext& context, const ButtonItem& model) { return SaveElement(context, model); }

ButtonItem Update(const Msg& msg, const ButtonItem& model) {
  const ButtonItem next = Match(
      msg, [&](const MsgSetItem& set) { return ButtonItemMd::SetItemName(set.itemName, model); },
      [&](MsgDeleteItem) { return ButtonItemMd::DeleteItemName(model); },
      [&](const MsgSetColor& set) { return ButtonItemMd::SetColor(set.color, model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next, LogMd::ShortUpdateFormat);
}

// Only the sprite's name enters the records; whoever draws the slot needs the sprite itself. The
// slot's colour is left as it was.
Result<SlotChange> SetItem(const ButtonItem& btnItem, const ImageMd::Image& btnImg, const std::string& itemNameDto,
                           const Sprite& itemSprite) {
  TRY_LET(itemName, NameMd::CreateNameWithDto(itemNameDto).WrapErr(ModuleName, "SetItem"));
  return WithSprite(Update(MsgSetItem{itemName}, btnItem), btnImg, itemSprite.name).WrapErr(ModuleName, "SetItem");
}

Result<SlotChange> DeleteItem(const ButtonItem& btnItem, const ImageMd::Image& btnImg, Color normalColor,
                              const std::string& normalSpriteNameDto) {
  // The inner update runs first: the item goes, then the colour is reset on the result. Each step
  // is logged as its own message.
  const ButtonItem next = Update(MsgSetColor{normalColor}, Update(MsgDeleteItem{}, btnItem));
  return WithSprite(next, btnImg, normalSpriteNameDto).WrapErr(ModuleName, "DeleteItem");
}

Change<ButtonItem> SetColor(const ButtonItem& btnItem, Color btnColor) {
  return ChangeTo(Update(MsgSetColor{btnColor}, btnItem));
}

// The combined message is split into its two parts and sent through this same function, so the
// flag and the colour are each drawn in one place.
void View(const VwMsg& msg, Node& transform) {
  Match(
      msg, [&](const VmActive& active) { ViewMd::ViewActive(active.ButtonItem, transform); },
      [&](const VmColor& color) {
        if (auto* button = transform.GetComponent<engine::Button>()) Paint(*button, color.Color);
      },
      [&](const VmActiveAndColor& both) {
        View(VmActive{both.ButtonItem}, transform);
        View(VmColor{both.Color}, transform);
      });
}

}  // namespace ButtonItemPr

namespace ButtonItemVw {
Result<ButtonItemMd::ButtonItem> Start(const SaveContextDto& contextDto, Node& transform,
                                       const std::string& emptyItemName, const std::string& itemImgNameDto,
                                       Color unselectedBtnColor, const StartOver<ButtonItemMd::ButtonItem>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    // The flag comes from ActiveInHierarchy, so a hidden ancestor counts as well as the node's own
    // setting when the slot is first created.
    return ButtonItemPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(), emptyItemName,
                                ColorMd::Value(unselectedBtnColor), itemImgNameDto);
  };
  TRY_LET(slot, LoadOrCreate(context, transform.Name(), ButtonItemPr::Load, create, startOver));
  // Draws slot.Color rather than unselectedBtnColor: for a slot that was loaded, the stored
  // colour, perhaps the selected one, must win.
  ButtonItemPr::View(ButtonItemPr::VmActiveAndColor{slot, slot.Color}, transform);
  return slot;
}

// Returns a changed copy without logging or saving it; the caller passes it on.
Result<ButtonItemMd::ButtonItem> WithItem(const std::string& itemNameDto, const ButtonItemMd::ButtonItem& slot) {
  TRY_LET(itemName, NameMd::CreateNameWithDto(itemNameDto).WrapErr(ModuleName, "WithItem"));
  return ButtonItemMd::SetItemName(itemName, slot);
}

Result<std::string> GetItemNameDto(const SaveContextDto& contextDto, const std::string& btnNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetItemNameDto"));
  // A slot that cannot be loaded stays an error, so callers can tell it from an empty slot, which
  // succeeds with the empty text.
  return ButtonItemPr::Load(context, btnNameDto).Map(ButtonItemMd::GetItemName).Map(NameMd::ValueOrEmpty);
}

}  // namespace ButtonItemVw

}  // namespace tessavel
