/*
 * Keeps the on/off state of switches and lamps in the store and shows it on their nodes. The model
 * part validates records, the presenter part loads, saves and updates them, and the view part ties
 * both to a stage node. Start must have run once for a node before its state can be read or
 * turned, because it makes the record the other calls load.
 */
#include "escape/counters/activatable.h"

#include "escape/locks/lock_holder.h"
#include "stage/log.h"
#include "stage/posed_element.h"

namespace tessavel {

namespace ActivatableMd {
namespace {

// The prefix chooses the default whose type the name is created for: "Inactivatable_Lamp1" goes
// with DefaultInactivatable, "Activatable_Door" with DefaultActivatable.
Result<NameMd::Name> CreateName(const std::string& nameDto) {
  if (nameDto.starts_with("Inactivatable_")) return NameMd::Create(DefaultInactivatable, nameDto);
  return NameMd::Create(DefaultActivatable, nameDto);
}

// Name, layer and parent name can each be refused, and the first failure is the one returned.
Result<Activatable> Validate(const ActivatableDto& actDto) {
  TRY_LET(name, CreateName(actDto.Name));
  TRY_LET(layer, LayerMd::Create(actDto.Layer));
  TRY_LET(parentName, NameMd::CreateNameWithDto(actDto.ParentName));
  return Activatable{name, layer, ActiveMd::Create(actDto.Active), TransformMd::Create(actDto.Transform), parentName};
}

}  // namespace

Result<Activatable> Create(const ActivatableDto& actDto) { return Validate(actDto).WrapErr(ModuleName, "Create"); }

ActivatableDto Value(const Activatable& activatable) {
  return {activatable.Name.Value, activatable.Layer.Value, activatable.Active.Value,
          TransformMd::Value(activatable.Transform), activatable.ParentName.Value};
}

// Returns a changed copy; `self` stays as it was, which lets Update log the old and the new model
// together.
Activatable SetActive(ActiveMd::Active active, const Activatable& self) {
  return With(self, &Activatable::Active, active);
}

}  // namespace ActivatableMd

namespace ActivatablePr {

Result<Activatable> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                           const TransformMd::TransformDto& tfDto, const std::string& parentNameDto) {
  return ActivatableMd::Create({nameDto, layerDto, activeDto, tfDto, parentNameDto});
}

Result<Activatable> Load(const SaveContext& context, const std::string& nameDto) {
  // Refuses a name of another kind before the store is asked for it.
  TRY(NameMd::CheckNames(ActivatableMd::Kinds, nameDto));
  return LoadElement<ActivatableMd::ActivatableDto>(ModuleName, context, nameDto, ActivatableMd::Create);
}

Result<Unit> Save(const SaveContext& context, const Activatable& model) { return SaveElement(context, model); }

void View(const Activatable& model, Node& transform) { ViewMd::ViewActive(model, transform); }

void AnimView(Completion completed, float duration, const Activatable& model, Node& transform) {
  AnimViewThenActive(std::move(completed), duration, model, transform);
}

Activatable Update(Msg msg, const Activatable& model) {
  // Without this check, a value outside the enum would count as "not ToActive" below and switch
  // the element off.
  if (msg != Msg::ToActive && msg != Msg::ToInactive) Unreachable();
  return LogMd::LogUpdate(ModuleName, msg, model, ActivatableMd::SetActive({msg == Msg::ToActive}, model));
}

// Touches neither store nor node: it pairs the new model with the View that is to show it, and the
// caller carries both out.
Transition<Activatable, Node&> TurnOnOrOff(Msg msg, const Activatable& model) {
  return TransitionTo(Update(msg, model), View);
}

}  // namespace ActivatablePr

namespace ActivatableVw {
Result<Activatable> Start(const SaveContextDto& contextDto, Node& transform, bool initActive,
                          const std::string& parentName, const StartOver<Activatable>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // Runs when a first record is needed, and reads name, layer and pose from the node at that
  // moment.
  const auto create = [&] {
    return ActivatablePr::Create(transform.Name(), transform.Layer(), initActive,
                                 TransformMd::ValueFromStage(transform), parentName);
  };
  return LoadOrCreate(context, transform.Name(), ActivatablePr::Load, create, startOver)
      .TeeMap([&](const Activatable& model) { ActivatablePr::View(model, transform); });
}

Result<Activatable> StartInactivatable(const SaveContextDto& contextDto, Node& transform,
                                       const StartOver<Activatable>& startOver) {
  // A record needs a parent name that passes validation, so lamps share one fixed placeholder.
  return Start(contextDto, transform, true, std::string(ParentNameOfInactivatable), startOver);
}

Activatable WithActive(bool active, const Activatable& model) {
  return ActivatableMd::SetActive(ActiveMd::Create(active), model);
}

// Answers from the record, not from the node, so no node is needed.
Result<bool> GetActive(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetActive"));
  TRY_LET(model, ActivatablePr::Load(context, nameDto));
  return model.Active.Value;
}

// Does not test whether the switch stands as asked already; turning on one that is on takes the
// same path.
Result<Activatable> TurnOnOrOff(const SaveContextDto& contextDto, Node& transform, bool toActive) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_turnOnOrOff"));
  TRY_LET(model, ActivatablePr::Load(context, transform.Name()));
  const auto msg = toActive ? ActivatablePr::Msg::ToActive : ActivatablePr::Msg::ToInactive;
  return SaveThenView(context, ActivatablePr::TurnOnOrOff(msg, model), transform);
}

}  // namespace ActivatableVw

}  // namespace tessavel
