/*
 * Keeps which sprite an image shows, and whether it is shown, in a saved record and applies both
 * to a scene node. ImageMd checks raw fields and builds the record; ImagePr changes it through
 * messages and draws it through view messages. ImageVw joins these with a lookup in the caller's
 * sprites, since the record holds a sprite's name and not the sprite. Both Start and ShowSprite
 * finish that lookup before they touch the node.
 */
#include "stage/ui/image.h"

#include "engine/widgets.h"
#include "stage/log.h"
#include "stage/sprites.h"
#include "stage/view.h"
#include "store/texts.h"

namespace tessavel::inline StageLib::inline Components::inline UI {

namespace ImageMd {
namespace {

// Checks run in the order name, layer, parent name, sprite name, and the first failure is the one
// reported. The sprite name has its own check, CreateSpriteName, unlike the parent name.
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

// The values are matched to ImageDto by position. ParentName and SpriteName are both strings, so
// swapping them would still compile and would store each under the other's field.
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
        // The widget is optional: without one the sprite is skipped silently and no error reaches
        // the caller.
        if (auto* widget = transform.GetComponent<engine::Image>()) widget->SetSprite(sprite.Value);
      },
      [&](const VmActiveAndSprite& both) {
        // Reuses the two single cases by calling View again, active flag first, then sprite.
        View(VmActive{both.ValueImage}, transform);
        View(VmSprite{both.ValueSprite}, transform);
      });
}

// The model stays unchanged; the message yields a new image. What the caller receives is the
// return value of LogUpdate, so the logging call is part of the data path.
Image Update(const Msg& msg, const Image& model) {
  const Image next = Match(msg, [&](const MsgSetSprite& set) { return ImageMd::SetSpriteName(set.SpriteName, model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next, LogMd::ShortUpdateFormat);
}

}  // namespace ImagePr

// The parent name and the empty sprite name go only into `create`, so they matter when a record is
// made and are not compared with one that was loaded.
Result<Unit> ImageVw::Start(const SaveContextDto& contextDto, Node& transform, const std::string& parentNameDto,
                            const std::string& emptySpriteNameDto, const Sprites& sprites,
                            const StartOver<ImageMd::Image>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    return ImagePr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(), parentNameDto,
                           emptySpriteNameDto);
  };
  TRY_LET(image,
          LoadOrCreate(context, transform.Name(), ImagePr::Load, create, startOver).WrapErr(ModuleName, "Start"));

  // The record's name carries the "Sprite_" prefix, while the lookup uses the body name taken from
  // it. A name that yields no body is looked up as empty text.
  const auto sprite =
      SpriteManageMd::GetSprite(sprites, StringMd::ValueOrEmpty(NameMd::GetSpriteBodyName(image.SpriteName.Value)));
  // Returns before the view, so a missing sprite also leaves the active flag of the node
  // unapplied.
  if (sprite.IsError()) return CreateErrMsg(ModuleName, "Start", "Sprite not found");
  ImagePr::View(ImagePr::VmActiveAndSprite{image, sprite.ResultValue()}, transform);
  return Unit{};
}

// Works on the given image alone: it neither loads nor saves a record and touches no node.
Result<ImageMd::Image> ImageVw::WithSprite(const std::string& spriteNameDto, const ImageMd::Image& image) {
  TRY_LET(spriteName, NameMd::CreateSpriteName(spriteNameDto));
  return ImagePr::Update(ImagePr::MsgSetSprite{spriteName}, image);
}

Result<std::string> ImageVw::GetSpriteName(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetSpriteName"));
  return ImagePr::Load(context, nameDto).Map([](const ImageMd::Image& image) { return image.SpriteName.Value; });
}

Result<Unit> ImageVw::ShowSprite(const SaveContextDto& contextDto, Node& transform, const std::string& spriteNameDto,
                                 const Sprites& sprites) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "ShowSprite"));
  TRY_LET(spriteName, NameMd::CreateSpriteName(spriteNameDto));
  TRY_LET(image, ImagePr::Load(context, transform.Name()));
  const ImageMd::Image next = ImagePr::Update(ImagePr::MsgSetSprite{spriteName}, image);
  // The lookup comes before the save so that an unknown sprite name cannot get into the record.
  const auto sprite =
      SpriteManageMd::GetSprite(sprites, StringMd::ValueOrEmpty(NameMd::GetSpriteBodyName(next.SpriteName.Value)));
  if (sprite.IsError()) return CreateErrMsg(ModuleName, "ShowSprite", "Sprite not found");
  // Saving precedes the view: if it fails, the node still shows what it showed before.
  TRY(ImagePr::Save(context, transform.Name(), next));
  // The stored active flag is applied too, so an image recorded as inactive stays hidden after its
  // sprite changes.
  ImagePr::View(ImagePr::VmActiveAndSprite{next, sprite.ResultValue()}, transform);
  return Unit{};
}

}  // namespace tessavel::inline StageLib::inline Components::inline UI
