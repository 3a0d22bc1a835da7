#pragma once

#include "stage/element.h"
#include "stage/values.h"

namespace tessavel::inline StageLib::inline Components::inline UI {

/// The image element keeps which sprite an image shows, by name, and whether it is shown.
namespace ImageMd {

inline constexpr std::string_view ModuleName = "ImageMd";

struct ImageDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  std::string ParentName;
  std::string SpriteName;
};
RECORD(ImageDto, Name, Layer, Active, ParentName, SpriteName);

struct Image {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  NameMd::Name ParentName;
  NameMd::Name SpriteName;  ///< "Sprite_" and the sprite's own name
};
RECORD(Image, Name, Layer, Active, ParentName, SpriteName);

inline const Image DefaultImage{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                NameMd::DefaultName, NameMd::DefaultName};

Result<NameMd::Name> CreateName(const ImageDto& imgDto);
Result<Image> Create(const ImageDto& imgDto);
ImageDto Value(const Image& img);
Image SetActive(ActiveMd::Active active, const Image& self);
Image SetSpriteName(const NameMd::Name& spriteName, const Image& self);

}  // namespace ImageMd

namespace ImagePr {

using ImageMd::Image;

inline constexpr std::string_view ModuleName = "ImagePr";

struct MsgSetSprite {
  NameMd::Name SpriteName;
};
RECORD(MsgSetSprite, SpriteName);

using Msg = std::variant<MsgSetSprite>;

struct VmActive {
  Image Value;
};
RECORD(VmActive, Value);

struct VmSprite {
  Sprite Value;
};
RECORD(VmSprite, Value);

struct VmActiveAndSprite {
  Image ValueImage;
  Sprite ValueSprite;
};
RECORD(VmActiveAndSprite, ValueImage, ValueSprite);

using ViewMsg = std::variant<VmActive, VmSprite, VmActiveAndSprite>;

Result<Image> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                     const std::string& parentNameDto, const std::string& spriteNameDto);
Result<Image> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const std::string& nameDto, const Image& image);
/// A node without an image widget takes only the active flag.
void View(const ViewMsg& msg, Node& transform);
Image Update(const Msg& msg, const Image& model);

}  // namespace ImagePr

namespace ImageVw {

inline constexpr std::string_view ModuleName = "ImageVw";

/// Shows the one of `sprites` that the node's record names. The first start makes that record, with the empty sprite.
Result<Unit> Start(const SaveContextDto& contextDto, Node& transform, const std::string& parentNameDto,
                   const std::string& emptySpriteNameDto, const Sprites& sprites,
                   const StartOver<ImageMd::Image>& startOver);
/// The image with another sprite: for one that starts over.
Result<ImageMd::Image> WithSprite(const std::string& spriteNameDto, const ImageMd::Image& image);
/// The sprite name that the image's record holds, in its "Sprite_" form.
Result<std::string> GetSpriteName(const SaveContextDto& contextDto, const std::string& nameDto);
/// Stores that the image shows the sprite of that name, and shows it; one that `sprites` lacks changes nothing.
Result<Unit> ShowSprite(const SaveContextDto& contextDto, Node& transform, const std::string& spriteNameDto,
                        const Sprites& sprites);

}  // namespace ImageVw

}  // namespace tessavel::inline StageLib::inline Components::inline UI
