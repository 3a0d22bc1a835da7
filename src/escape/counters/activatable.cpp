#include "escape/counters/activatable.h"

#include "escape/locks/lock_holder.h"
#include "stage/log.h"
#include "stage/posed_element.h"

namespace tessavel {

namespace ActivatableMd {
namespace {

Result<NameMd::Name> CreateName(const std::string& nameDto) {
  if (nameDto.starts_with("Inactivatable_")) return NameMd::Create(DefaultInactivatable, nameDto);
  return NameMd::Create(DefaultActivatable, nameDto);
}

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
  TRY(NameMd::CheckNames({"Activatable", "Inactivatable"}, nameDto));
  return LoadElement<ActivatableMd::ActivatableDto>(ModuleName, context, nameDto, ActivatableMd::Create);
}

Result<Unit> Save(const SaveContext& context, const Activatable& model) { return SaveElement(context, model); }

void View(const Activatable& model, Node& transform) { ViewMd::ViewActive(model, transform); }

void AnimView(Completion completed, float duration, const Activatable& model, Node& transform) {
  AnimViewThenActive(std::move(completed), duration, model, transform);
}

Activatable Update(Msg msg, const Activatable& model) {
  if (msg != Msg::ToActive && msg != Msg::ToInactive) Unreachable();
  return LogMd::LogUpdate(ModuleName, msg, model, ActivatableMd::SetActive({msg == Msg::ToActive}, model));
}

Transition<Activatable, Node&> TurnOnOrOff(Msg msg, const Activatable& model) {
  return TransitionTo(Update(msg, model), View);
}

}  // namespace ActivatablePr

namespace ActivatableVw {
namespace {

/// What a switch parent records of the lock that keeps it, read in part.
struct LockedParentDto {
  std::string Name;
  std::string LockHolderName;  ///< empty for a parent without a lock
};
RECORD(LockedParentDto, Name, LockHolderName);

/// A switch that starts over is on where a switch parent above it is kept by a lock that stands open: that parent
/// turned it on as its lock opened, and nothing would turn it on again.
Result<Activatable> TakeBack(const SaveContext& context, const Node& transform, const Activatable& fresh) {
  for (const Node* above = transform.Parent(); above; above = above->Parent()) {
    if (!above->Name().starts_with("ActivatableParent")) continue;
    const Option<LockedParentDto> parent = ReadableRecord<LockedParentDto>(context, above->Name());
    if (parent.IsNone() || parent.SomeValue().LockHolderName.empty()) continue;
    const Option<LockHolderMd::LockHolderDto> lock =
        ReadableRecord<LockHolderMd::LockHolderDto>(context, parent.SomeValue().LockHolderName);
    const bool open = lock.IsSome() && lock.SomeValue().LockStatus.LockStatE == LockStatusMd::LockStatE::Unlocked;
    return open ? ActivatableMd::SetActive(ActiveMd::Create(true), fresh) : fresh;
  }
  return fresh;
}

}  // namespace

Result<Activatable> Start(const SaveContextDto& contextDto, Node& transform, bool initActive,
                          const std::string& parentName) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  const auto create = [&] {
    return ActivatablePr::Create(transform.Name(), transform.Layer(), initActive,
                                 TransformMd::ValueFromStage(transform), parentName);
  };
  const auto takeBack = [&](const SaveContext&, const Activatable& fresh) {
    return TakeBack(context, transform, fresh);
  };
  return LoadOrCreate(context, transform.Name(), ActivatablePr::Load, create, takeBack)
      .TeeMap([&](const Activatable& model) { ActivatablePr::View(model, transform); });
}

Result<Activatable> StartInactivatable(const SaveContextDto& contextDto, Node& transform) {
  return Start(contextDto, transform, true, std::string(ParentNameOfInactivatable));
}

Result<bool> GetActive(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetActive"));
  TRY_LET(model, ActivatablePr::Load(context, nameDto));
  return model.Active.Value;
}

Result<Activatable> TurnOnOrOff(const SaveContextDto& contextDto, Node& transform, bool toActive) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_turnOnOrOff"));
  TRY_LET(model, ActivatablePr::Load(context, transform.Name()));
  const auto msg = toActive ? ActivatablePr::Msg::ToActive : ActivatablePr::Msg::ToInactive;
  return SaveThenView(context, ActivatablePr::TurnOnOrOff(msg, model), transform);
}

}  // namespace ActivatableVw

}  // namespace tessavel
