#pragma once

#include "escape/inventory/kinds.h"
#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// A part lies in a room like an item, and becomes one when the parts that it misses are combined with it. An operation
/// that is given a part takes the kind from it.
namespace PartMd {

inline constexpr std::string_view ModuleName = "PartMd";

struct PartDto {
  std::string DefType;  ///< written, and never read back
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  std::string ParentName;
  Array<std::string> MissingPartNames;
  std::string CompletedItemName;
};
RECORD(PartDto, DefType, Name, Layer, Active, Transform, ParentName, MissingPartNames, CompletedItemName);

struct Part {
  PartItemTyp::Kind DefType;
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  NameMd::Name ParentName;  ///< "None_Parent" if it had none
  Array<NameMd::Name> MissingPartNames;
  NameMd::Name CompletedItemName;
};
RECORD(Part, DefType, Name, Layer, Active, Transform, ParentName, MissingPartNames, CompletedItemName);

Part DefaultPart(PartItemTyp::Kind defType = {});
/// Does not hold the name against the kind; only loading does.
Result<Part> Create(PartItemTyp::Kind defType, const PartDto& partDto);
PartDto Value(const Part& part);
Part SetActive(ActiveMd::Active active, const Part& self);
Part SetParentName(const NameMd::Name& parentName, const Part& self);
Part SetTransform(const TransformMd::Transform& transform, const Part& self);

}  // namespace PartMd

namespace PartPr {

using PartMd::Part;

inline constexpr std::string_view ModuleName = "PartPr";

struct MsgPickedUp {
  TransformMd::Transform Transform;
  NameMd::Name ParentName;
};
RECORD(MsgPickedUp, Transform, ParentName);

using Msg = std::variant<MsgPickedUp>;

Result<Part> Create(PartItemTyp::Kind defType, const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                    const TransformMd::TransformDto& tfDto, const std::string& parentNameDto,
                    const Array<std::string>& missingPartNameDtos, const std::string& completedItemNameDto);
Result<Part> Load(PartItemTyp::Kind defType, const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const Part& model);
/// Sets only the active flag.
void View(const Part& model, Node& transform);
// These two never fail.
Result<Part> Update(const Msg& msg, const Part& model);
Result<Transition<Part, Node&>> Picked(const TransformMd::Transform& partTf, const NameMd::Name& parentName,
                                       const Part& part);
Change<Part> SetTransform(const Part& part, const Node& transform);
Array<std::string> GetMissingPartNames(const Part& part);

}  // namespace PartPr

namespace PartVw {

using PartMd::Part;

inline constexpr std::string_view ModuleName = "PartVw";

/// Gives the node its stored pose, parent and active flag. The first start stores them, with the missing parts and the
/// item that they complete, which by default has the node's own name.
Result<Unit> Start(PartItemTyp::Kind defType, const SaveContextDto& contextDto, Node& transform,
                   const Array<std::string>& missingPartNameDtos, const Option<std::string>& completedItemNameDtoOp,
                   const StartOver<Part>& startOver);
/// The part as picked up, hidden where it is: for one that starts over while another record holds it.
Part Hidden(const Part& part);
/// The stored part.
Result<Part> GetPart(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const std::string& nameDto);
/// Records where the node lies and hides it. It is moved under the pool first, and stays there even if the pick fails.
Result<Part> Picked(PartItemTyp::Kind defType, const SaveContextDto& contextDto, Node& transform,
                    const Option<Node*>& poolTfOp);
/// Records the node's pose, after the furniture that carries it has moved.
Result<Unit> SetTransform(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const Node& transform);

}  // namespace PartVw

}  // namespace tessavel
