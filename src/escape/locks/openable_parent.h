#pragma once

#include "escape/locks/furniture_kinds.h"
#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// A piece of furniture: its kind, its pose, and the names of its door panels and drawers. Those do not consult this
/// record; they go by the name of their parent node.
namespace OpenableParentMd {

inline constexpr std::string_view ModuleName = "OpenableParentMd";

struct OpenableParentDto {
  std::string DefType;  ///< the kind's name; written, never read
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  Array<std::string> DoorPanelNames;
  Array<std::string> DrawerNames;
};
RECORD(OpenableParentDto, DefType, Name, Layer, Active, Transform, DoorPanelNames, DrawerNames);

struct OpenableParent {
  OpenableParentTyp::Kind DefType;
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  Array<NameMd::Name> DoorPanelNames;
  Array<NameMd::Name> DrawerNames;
};
RECORD(OpenableParent, DefType, Name, Layer, Active, Transform, DoorPanelNames, DrawerNames);

/// Of no kind.
OpenableParent DefaultOpenableParent();

/// The error for a list of names tells of every bad name in it.
Result<OpenableParent> Create(const OpenableParentTyp::Kind& defType, const OpenableParentDto& opPrtDto);
OpenableParentDto Value(const OpenableParent& openableParent);
OpenableParent SetActive(ActiveMd::Active active, const OpenableParent& self);

}  // namespace OpenableParentMd

namespace OpenableParentPr {

using OpenableParentMd::OpenableParent;

inline constexpr std::string_view ModuleName = "OpenableParentPr";

Result<OpenableParent> Create(const OpenableParentTyp::Kind& defType, const std::string& nameDto, std::int32_t layerDto,
                              bool activeDto, const TransformMd::TransformDto& tfDto,
                              const Array<std::string>& doorPanelNameDtos, const Array<std::string>& drawerNameDtos,
                              const StartOver<OpenableParentMd::OpenableParent>& startOver);
Result<OpenableParent> Load(const OpenableParentTyp::Kind& defType, const SaveContext& context,
                            const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const OpenableParent& model);
void View(const OpenableParent& model, Node& transform);
Change<OpenableParent> SetTransform(const OpenableParent& openableParent, const Node& transform);

}  // namespace OpenableParentPr

namespace OpenableParentVw {

inline constexpr std::string_view ModuleName = "OpenableParentVw";

/// Gives the node its stored pose and active flag. The first start stores them, with the two lists of names.
Result<Unit> Start(const OpenableParentTyp::Kind& defType, const SaveContextDto& contextDto, Node& transform,
                   const Array<std::string>& doorPanelNameDtos, const Array<std::string>& drawerNameDtos,
                   const StartOver<OpenableParentMd::OpenableParent>& startOver);
/// Records the node's pose.
Result<Unit> SetTransform(const OpenableParentTyp::Kind& defType, const SaveContextDto& contextDto,
                          const Node& transform);

}  // namespace OpenableParentVw

}  // namespace tessavel
