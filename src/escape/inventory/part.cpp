/*
 * Keeps the stored state of a part that can be picked up: its kind, place, active flag, missing
 * partners and the item it completes. PartMd checks the stored fields and makes changed copies,
 * PartPr turns a pickup into a new state paired with a view, and PartVw checks the save context
 * for callers and connects both to the scene. Start has to have stored a part before GetPart or
 * SetTransform can load it. The handling shared with other pickups comes from the inventory
 * helpers, which receive this type's functions as arguments.
 */
#include "escape/inventory/part.h"

#include "escape/inventory/names.h"
#include "escape/inventory/pickup.h"
#include "stage/log.h"

namespace tessavel {

using PartItemTyp::Kind;

namespace PartMd {
namespace {

// The kind comes from the caller. The DefType text in the record is not compared with it, so a
// caller must pass the kind that the part was stored with.
Result<Part> Validate(Kind defType, const PartDto& partDto) {
  TRY_LET(name, NameMd::CreateNameWithDto(partDto.Name));
  TRY_LET(missingPartNames, NameMd::CreateNames(partDto.MissingPartNames, {ModuleName, "_createMissingPartNames"}));
  TRY_LET(layer, LayerMd::Create(partDto.Layer));
  // An empty parent text is replaced before the check, so it does not count as an error. Value
  // later writes "None_Parent" for such a part, not the empty text.
  TRY_LET(parentName, NameMd::CreateNameWithDto(partDto.ParentName.empty() ? "None_Parent" : partDto.ParentName));
  TRY_LET(completedItemName, NameMd::CreateNameWithDto(partDto.CompletedItemName));
  // Neither the flag nor the pose can be invalid, so these two need no early return.
  const auto active = ActiveMd::Create(partDto.Active);
  const auto pose = TransformMd::Create(partDto.Transform);
  return Part{defType, name, layer, active, pose, parentName, missingPartNames, completedItemName};
}

}  // namespace

Part DefaultPart(Kind defType) {
  return {.DefType = defType,
          .Name = NameMd::DefaultName,
          .Layer = LayerMd::DefaultLayer,
          .Active = ActiveMd::DefaultActive,
          .Transform = TransformMd::DefaultTransform,
          .ParentName = NameMd::DefaultName,
          .MissingPartNames = {},
          .CompletedItemName = NameMd::DefaultName};
}

Result<Part> Create(Kind defType, const PartDto& partDto) {
  return Validate(defType, partDto).WrapErr(ModuleName, "Create");
}

// Writes the kind as its name, for example "PcMouse", though reading the record back relies on the
// caller's kind.
PartDto Value(const Part& part) {
  return {.DefType = KindName(part.DefType),
          .Name = part.Name.Value,
          .Layer = part.Layer.Value,
          .Active = part.Active.Value,
          .Transform = TransformMd::Value(part.Transform),
          .ParentName = part.ParentName.Value,
          .MissingPartNames = NameMd::Values(part.MissingPartNames),
          .CompletedItemName = part.CompletedItemName.Value};
}

// Like the two setters below, returns a changed copy; `self` keeps its old value.
Part SetActive(ActiveMd::Active active, const Part& self) { return With(self, &Part::Active, active); }

Part SetParentName(const NameMd::Name& parentName, const Part& self) {
  return With(self, &Part::ParentName, parentName);
}

Part SetTransform(const TransformMd::Transform& transform, const Part& self) {
  return With(self, &Part::Transform, transform);
}

}  // namespace PartMd

namespace PartPr {

Result<Part> Create(Kind defType, const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                    const TransformMd::TransformDto& tfDto, const std::string& parentNameDto,
                    const Array<std::string>& missingPartNameDtos, const std::string& completedItemNameDto) {
  return PartMd::Create(defType, {KindName(defType), nameDto, layerDto, activeDto, tfDto, parentNameDto,
                                  missingPartNameDtos, completedItemNameDto});
}

Result<Part> Load(Kind defType, const SaveContext& context, const std::string& nameDto) {
  return inventory::LoadOfKind(ModuleName, defType, context, nameDto, PartMd::Create);
}

Result<Unit> Save(const SaveContext& context, const Part& model) { return SaveElement(context, model); }

void View(const Part& model, Node& transform) { ViewMd::ViewActive(model, transform); }

// Applies the pose and parent carried by the message to a copy of the model. The single message
// has no failing path here, but callers still have to unpack a Result.
Result<Part> Update(const Msg& msg, const Part& model) {
  const Part next = Match(msg, [&](const MsgPickedUp& picked) {
    return inventory::AtPlace({picked.Transform, picked.ParentName}, false, model);
  });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

// Only pairs the new state with View. Nothing is saved or shown until the transition is carried
// out.
Result<Transition<Part, Node&>> Picked(const TransformMd::Transform& partTf, const NameMd::Name& parentName,
                                       const Part& part) {
  TRY_LET(next, Update(MsgPickedUp{partTf, parentName}, part));
  return TransitionTo(next, View);
}

// Reads the pose from the node and returns a change; the caller has to commit it.
Change<Part> SetTransform(const Part& part, const Node& transform) { return RecordPose(part, transform); }

Array<std::string> GetMissingPartNames(const Part& part) { return NameMd::Values(part.MissingPartNames); }

}  // namespace PartPr

namespace PartVw {

Result<Unit> Start(Kind defType, const SaveContextDto& contextDto, Node& transform,
                   const Array<std::string>& missingPartNameDtos, const Option<std::string>& completedItemNameDtoOp,
                   const StartOver<Part>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // Describes the part as it stands in the scene, for the case that a new record is needed. It
  // refers to the arguments of Start, so it must not be kept after the call.
  const auto create = [&] {
    // The recorded flag is ActiveInHierarchy, not the node's own flag. Without a completed item
    // name, the part's own name is used, as that field must hold a valid name.
    return PartPr::Create(defType, transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                          TransformMd::ValueFromStage(transform), inventory::ParentNameOf(transform),
                          missingPartNameDtos, completedItemNameDtoOp.ValueOr(transform.Name()));
  };
  return inventory::StartPickup(defType, context, transform, PartPr::Load, create, startOver);
}

// Changes only the flag in a copy; the record and the scene stay as they are.
Part Hidden(const Part& part) { return PartMd::SetActive(ActiveMd::Create(false), part); }

Result<Part> GetPart(Kind defType, const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetPart"));
  return PartPr::Load(defType, context, nameDto);
}

// The loading and the change are passed in as functions, so MovePickup can serve this type with
// PartPr::Picked deciding the new state. The pool is optional.
Result<Part> Picked(Kind defType, const SaveContextDto& contextDto, Node& transform, const Option<Node*>& poolTfOp) {
  return inventory::MovePickup<Part>(ModuleName, "Picked", defType, contextDto, transform, poolTfOp, PartPr::Load,
                                     PartPr::Picked);
}

// Stores where the node is now, under the node's name. The node itself is only read, and the
// updated part is dropped, leaving the caller just success or failure.
Result<Unit> SetTransform(Kind defType, const SaveContextDto& contextDto, const Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  TRY_LET(part, PartPr::Load(defType, context, transform.Name()));
  return Commit(context, PartPr::SetTransform(part, transform)).ToUnit();
}

}  // namespace PartVw

}  // namespace tessavel
