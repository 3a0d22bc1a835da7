#include "stage/ui/image.h"

#include "engine/widgets.h"
#include "stage/log.h"
#include "stage/sprites.h"
#include "stage/view.h"
#include "store/texts.h"

namespace tessavel::inline StageLib::inline Components::inline UI {

namespace ImageMd {
namespace {

Result<Image> Validate(const ImageDto& imgDto) {
  TRY_LET(name, CreateName(imgDto));
  TRY_LET(layer, LayerMd::Create(imgDto.Layer));
  TRY_LET(parentName, NameMd::CreateNameWithDto(imgDto.ParentName));
  TRY_LET(spriteName, NameMd::CreateSpriteName(imgDto.SpriteName));
  return Image{name, layer, ActiveMd::Create(imgDto.Active), parentName, spriteName};
}

}  // namespace

Result<NameMd::Name> CreateName(const ImageDto& imgDto) { return NameMd::Create(DefaultImage, imgDto.Name); }

Result<Image> Create(const ImageDto& imgDto) { return Validate(imgDto).WrapErr(ModuleName, "Create"); }

ImageDto Value(const Image& img) {
  return {img.Name.Value, img.Layer.Value, img.Active.Value, img.ParentName.Value, img.SpriteName.Value};
}

Image SetActive(ActiveMd::Active active, const Image& self) { return With(self, &Image::Active, active); }

Image SetSpriteName(const NameMd::Name& spriteName, const Image& self) {
  return With(self, &Image::SpriteName, spriteName);
}

}  // namespace ImageMd

namespace ImagePr {

Result<Image> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                     const std::string& parentNameDto, const std::string& spriteNameDto) {
  return ImageMd::Create({nameDto, layerDto, activeDto, parentNameDto, spriteNameDto});
}

Result<Image> Load(const SaveContext& context, const std::string& nameDto) {
  return LoadElement<ImageMd::ImageDto>(ModuleName, context, nameDto, ImageMd::Create);
}

Result<Unit> Save(const SaveContext& context, const std::string& nameDto, const Image& image) {
  return DataMd::SaveAsJson(context, nameDto, ImageMd::Value(image));
}

void View(const ViewMsg& msg, Node& transform) {
  Match(
      msg, [&](const VmActive& active) { ViewMd::ViewActive(active.Value, transform); },
      [&](const VmSprite& sprite) {
        if (auto* widget = transform.GetComponent<engine::Image>()) widget->SetSprite(sprite.Value);
      },
      [&](const VmActiveAndSprite& both) {
        View(VmActive{both.ValueImage}, transform);
        View(VmSprite{both.ValueSprite}, transform);
      });
}

Image Update(const Msg& msg, const Image& model) {
  const Image next = Match(msg, [&](const MsgSetSprite& set) { return ImageMd::SetSpriteName(set.SpriteName, model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next, LogMd::ShortUpdateFormat);
}

}  // namespace ImagePr

namespace {

/// What a slot records of the item that it holds, read in part.
struct SlotDto {
  std::string Name;
  std::string ItemName;
};
RECORD(SlotDto, Name, ItemName);

/// An image that starts over shows the item that its slot holds, if the slot's record can be read.
Result<ImageMd::Image> TakeBack(const SaveContext& context, const ImageMd::Image& empty) {
  const std::string item = ReadableRecord<SlotDto>(context, empty.ParentName.Value).Map(&SlotDto::ItemName).ValueOr("");
  if (item.empty()) return empty;
  TRY_LET(spriteName, NameMd::CreateSpriteName(SpriteManageMd::GetSpriteName(item)));
  return ImagePr::Update(ImagePr::MsgSetSprite{spriteName}, empty);
}

}  // namespace

Result<Unit> ImageVw::Start(const SaveContextDto& contextDto, Node& transform, const std::string& parentNameDto,
                            const std::string& emptySpriteNameDto, const Sprites& sprites) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    return ImagePr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(), parentNameDto,
                           emptySpriteNameDto);
  };
  TRY_LET(image, LoadOrCreate(context, transform.Name(), ImagePr::Load, create, TakeBack).WrapErr(ModuleName, "Start"));

  const auto sprite =
      SpriteManageMd::GetSprite(sprites, StringMd::ValueOrEmpty(NameMd::GetSpriteBodyName(image.SpriteName.Value)));
  if (sprite.IsError()) return CreateErrMsg(ModuleName, "Start", "Sprite not found");
  ImagePr::View(ImagePr::VmActiveAndSprite{image, sprite.ResultValue()}, transform);
  return Unit{};
}

}  // namespace tessavel::inline StageLib::inline Components::inline UI
