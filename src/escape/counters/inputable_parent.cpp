/*
 * Keeps a panel that names its counters, its keys and one lock holder, along with its own pose and
 * active flag. It holds only the names, so those other elements are not loaded here. Start loads
 * or creates the panel and shows it, Hide clears the active flag, saves and shows, SetTransform
 * saves the node's pose, and GetPanel only reads. Each of these checks the save context first and
 * finds the panel by name.
 */
#include "escape/counters/inputable_parent.h"

#include "escape/locks/lock_holder.h"
#include "stage/log.h"
#include "stage/name_list.h"
#include "stage/posed_element.h"

namespace tessavel {

namespace InputableParentMd {
namespace {

// Serves both lists, so counters and keys follow the same name rules and pass the same error
// label.
Result<Array<NameMd::Name>> _createNames(const Array<std::string>& nameDtos) {
  return NameMd::CreateNames(nameDtos, {ModuleName, "_CreateNames"});
}

// The check is left to LockHolderMd, so a change to its naming rule applies here too.
Result<NameMd::Name> _createLockHolderName(const std::string& nameDto) { return LockHolderMd::CreateName(nameDto); }

// The checks run in order and the first failure ends them, so a bad counter name hides a bad key
// name after it. The active flag and the pose have no failing check.
Result<InputableParent> Validate(const InputableParentDto& dto) {
  TRY_LET(name, NameMd::CreateNameWithDto(dto.Name));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  TRY_LET(counterNames, _createNames(dto.CounterNames));
  TRY_LET(keyCodeNames, _createNames(dto.KeyCodeNames));
  TRY_LET(lockHolderName, _createLockHolderName(dto.LockHolderName));
  // Filled by position: counterNames and keyCodeNames have the same type, so the compiler would
  // not notice a swap.
  return InputableParent{
      name,         layer,         ActiveMd::Create(dto.Active), TransformMd::Create(dto.Transform), counterNames,
      keyCodeNames, lockHolderName};
}

}  // namespace

Result<InputableParent> Create(const InputableParentDto& parentDto) {
  return Validate(parentDto).WrapErr(ModuleName, "Create");
}

// The reverse of Create. The order has to match InputableParentDto, where the two name lists also
// share a type.
InputableParentDto Value(const InputableParent& inputableParent) {
  return {inputableParent.Name.Value,
          inputableParent.Layer.Value,
          inputableParent.Active.Value,
          TransformMd::Value(inputableParent.Transform),
          NameMd::Values(inputableParent.CounterNames),
          NameMd::Values(inputableParent.KeyCodeNames),
          inputableParent.LockHolderName.Value};
}

InputableParent SetActive(ActiveMd::Active active, const InputableParent& self) {
  return With(self, &InputableParent::Active, active);
}

}  // namespace InputableParentMd

namespace InputableParentPr {

Result<InputableParent> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                               const TransformMd::TransformDto& tfDto, const Array<std::string>& counterNameDtos,
                               const Array<std::string>& keyCodeNameDtos, const std::string& lockHolderNameDto) {
  return InputableParentMd::Create(
      {nameDto, layerDto, activeDto, tfDto, counterNameDtos, keyCodeNameDtos, lockHolderNameDto});
}

Result<InputableParent> Load(const SaveContext& context, const std::string& nameDto) {
  // Checked against InputableParentMd::Kinds, where the buttons and the dial pass one fixed kind.
  // A failure returns before the load.
  TRY(NameMd::CheckNames(InputableParentMd::Kinds, nameDto));
  return LoadElement<InputableParentMd::InputableParentDto>(ModuleName, context, nameDto, InputableParentMd::Create);
}

Result<Unit> Save(const SaveContext& context, const InputableParent& model) { return SaveElement(context, model); }

void View(const InputableParent& model, Node& transform) { ViewMd::View(model, transform); }

InputableParent Update(Msg msg, const InputableParent& model) {
  // Hide is the one message handled. A new Msg value needs its own branch, or it ends in
  // Unreachable.
  if (msg != Msg::Hide) Unreachable();
  return LogMd::LogUpdate(ModuleName, msg, model, InputableParentMd::SetActive({false}, model));
}

// Builds the hidden panel and pairs it with View; saving and showing are left to the caller.
Transition<InputableParent, Node&> Hide(const InputableParent& inputableParent) {
  return TransitionTo(Update(Msg::Hide, inputableParent), View);
}

Change<InputableParent> SetTransform(const InputableParent& inputableParent, const Node& transform) {
  // As with the dial, the pose is taken straight from the node without a message, so Update has no
  // part in it.
  return RecordPose(inputableParent, transform);
}

}  // namespace InputableParentPr

namespace InputableParentVw {

Result<InputableParent> Start(const SaveContextDto& contextDto, Node& transform,
                              const Array<std::string>& counterNameDtos, const Array<std::string>& keyCodeNameDtos,
                              const std::string& lockHolderNameDto, const StartOver<InputableParent>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The name lists and the lock holder's name are read only in here, so they matter for a new
  // panel and not for a loaded one.
  const auto create = [&] {
    return InputableParentPr::Create(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                                     TransformMd::ValueFromStage(transform), counterNameDtos, keyCodeNameDtos,
                                     lockHolderNameDto);
  };
  // A loaded panel brings its stored active flag and pose, and View puts them on the node, so a
  // panel that was hidden and saved earlier is hidden again.
  return LoadOrCreate(context, transform.Name(), InputableParentPr::Load, create, startOver)
      .TeeMap([&](const InputableParent& panel) { InputableParentPr::View(panel, transform); });
}

Result<InputableParent> GetPanel(const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetPanel"));
  // Works from a name alone; no node is needed and nothing is written.
  return InputableParentPr::Load(context, nameDto);
}

Result<InputableParent> Hide(const SaveContextDto& contextDto, Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Hide"));
  TRY_LET(panel, InputableParentPr::Load(context, transform.Name()));
  // A failed load has already returned above, so the node is then left as it was.
  return SaveThenView(context, InputableParentPr::Hide(panel), transform);
}

Result<InputableParent> SetTransform(const SaveContextDto& contextDto, const Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  TRY_LET(panel, InputableParentPr::Load(context, transform.Name()));
  // Stores the pose without calling View, since the node is already there.
  return Commit(context, InputableParentPr::SetTransform(panel, transform));
}

}  // namespace InputableParentVw

}  // namespace tessavel
