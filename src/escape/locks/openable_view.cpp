/*
 * Carries out what the scene asks of door panels and drawers, working from the stored state. The
 * usual path checks the save context, loads the model with the loader of its furniture's kind,
 * lets the presenter decide, then saves the outcome and shows it on the node. The two ways of
 * unlocking share their first and last steps, LoadUnlockable and Open; between these the presenter
 * raises the caller's busy flag. Failures travel back as results, and the first one ends the call.
 */
#include "escape/locks/openable_view.h"

#include <fmt/format.h>

#include "escape/camera/camera_presenter.h"
#include "escape/inventory/item_holder.h"
#include "escape/locks/furniture_registry.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

using OpenableMd::Openable;
using OpenableParentTyp::Registry;

template <class T>
Result<Openable<T>> Load(const SaveContext& context, const std::string& name, const std::string& parentName) {
  // The parent's name gives the kind, and the kind gives the loader. A parent name that the
  // registry cannot place therefore fails before the store is read.
  TRY_LET(load, Registry<T>::GetParentDefault(parentName).Bind(Registry<T>::GetLoader));
  return load(context, name);
}

template <class T>
Result<Openable<T>> Load(const SaveContext& context, const Node& transform) {
  // Later code reads transform.Parent()->Name() without a check of its own. It relies on this load
  // having run first and having returned early for a node without a parent.
  TRY_LET(parent, TransformMd::GetParent(transform));
  return Load<T>(context, transform.Name(), parent->Name());
}

/// Empty at home.
Result<std::string> LoadZoomTarget(const SaveContext& context, const std::string& camName) {
  // A camera that does not load is an error, which is a different outcome from a camera without a
  // zoom target.
  TRY_LET(camera, CameraPr::Load(context, camName));
  return CameraPr::GetZoomTargetNameDtoOp(camera).ValueOr("");
}

std::string WrongZoomText(const std::string& zoomTarget, const Node& transform) {
  return "zoomTargetName " + zoomTarget + " must be " + transform.Parent()->Name();
}

/// What both ways of unlocking begin with.
template <class T>
struct Unlockable {
  SaveContext Context;
  Openable<T> Model;
  LockHolderMd::LockHolder Lock;
};

template <class T>
Result<Unlockable<T>> LoadUnlockable(const SaveContextDto& contextDto, const Node& transform, bool busy,
                                     std::string_view funName) {
  // Tested before anything is loaded, so repeated clicks during a move cost no reads. The
  // presenter tests the flag again in its own rule.
  if (busy) return CreateErrMsg(T::VwName, funName, fmt::format("{} {} is updating", T::Noun, transform.Name()));
  TRY_LET(context, CheckSaveContext(contextDto, T::VwName, funName));
  TRY_LET(model, Load<T>(context, transform).WrapErr(T::VwName, funName));
  // An openable without a lock holder is not turned away here. It asks for the lock with an empty
  // name, and the outcome of that load decides whether the unlock goes on.
  TRY_LET(lock, LockHolderPr::Load(context, NameMd::ValueOrEmpty(model.LockHolderNameOp)).WrapErr(T::VwName, funName));
  return Unlockable<T>{context, model, lock};
}

template <class T>
auto Open(const SaveContext& context, const typename OpenablePr<T>::Opening& opening, Node& transform, float duration)
    -> Result<typename OpenableVw<T>::Opened> {
  // Busy is already raised when a real opening arrives here, and only the end of the move or a
  // failing save lowers it. A step that can fail belongs before the presenter's call, not between
  // that call and this one.
  TRY_LET(model, SaveThenView(context, opening, transform, duration));
  return std::pair(model, opening.ItemName);
}

}  // namespace

template <class T>
auto OpenableVw<T>::Start(const SaveContextDto& contextDto, Node& transform, const std::string& parentNameDto,
                          const Option<std::string>& lockHolderNameDtoOp, const StartOver<Model>& startOver)
    -> Result<Model> {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // The kind comes from the name passed in, not from the node's parent. Later calls that take the
  // node look at its actual parent, so the two names have to agree.
  TRY_LET(kind, Registry<T>::GetParentDefault(parentNameDto));
  TRY_LET(loader, Registry<T>::GetLoader(kind));
  TRY_LET(creator, Registry<T>::GetCreator(kind));
  // Kept as a function so that the node's layer, active state and pose are read only if a new
  // model is wanted.
  const auto create = [&] {
    return creator(transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                   TransformMd::ValueFromStage(transform), parentNameDto, lockHolderNameDtoOp.ValueOr(""));
  };
  TRY_LET(model, LoadOrCreate(context, transform.Name(), loader, create, startOver));
  // Runs for a loaded model as well as a new one. This is what brings the node from its place in
  // the scene to its stored pose.
  OpenablePr<T>::View(model, transform);
  return model;
}

template <class T>
auto OpenableVw<T>::WithOpened(const Model& shut, const AxisMd::AxisDto& openAxisDto, float distance) -> Result<Model> {
  // The presenter's step toggles, so the model passed in must be closed: an opened one would come
  // back closed. Only the next model is taken, and the step's save and view actions are dropped
  // unused.
  TRY_LET(step,
          OpenablePr<T>::OpenOrClose(shut, AxisMd::Create(openAxisDto), distance).WrapErr(ModuleName, "WithOpened"));
  return step.Next;
}

template <class T>
auto OpenableVw<T>::OpenOrClose(const SaveContextDto& contextDto, const std::string& camNameDto, Node& transform,
                                const AxisMd::AxisDto& axisDto, float distance) -> Result<Model> {
  constexpr std::string_view funName = "_openOrClose";
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, funName));
  TRY_LET(model, Load<T>(context, transform).WrapErr(ModuleName, funName));
  TRY_LET(target, LoadZoomTarget(context, camNameDto).WrapErr(ModuleName, funName));
  // The wrong zoom is an error here, while UnlockAndOpen gives the same text as a warning.
  if (target != transform.Parent()->Name()) return CreateErrMsg(ModuleName, funName, WrongZoomText(target, transform));
  TRY_LET(step, OpenablePr<T>::OpenOrClose(model, AxisMd::Create(axisDto), distance));
  return SaveThenView(context, step, transform);
}

template <class T>
auto OpenableVw<T>::Close(const SaveContextDto& contextDto, Node& transform) -> Result<Model> {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_close"));
  // Only the load's error gets this method's name, as the presenter's Close has no failure of its
  // own.
  TRY_LET(step, Load<T>(context, transform).WrapErr(ModuleName, "_close").Bind(OpenablePr<T>::Close));
  return SaveThenView(context, step, transform);
}

template <class T>
auto OpenableVw<T>::UnlockAndOpen(const SaveContextDto& contextDto, const std::string& camNameDto,
                                  const std::string& itemHolderNameDto, Node& transform, bool& busy,
                                  const AxisMd::AxisDto& openAxisDto, float distance, float duration,
                                  const Option<Completion>& completeOp) -> Result<Opened> {
  constexpr std::string_view funName = "_unlockAndOpen";
  // The model, lock, hand and camera are all loaded before any rule is judged. A missing record is
  // thus reported as an error even when the zoom is wrong or the hand is empty.
  TRY_LET(it, LoadUnlockable<T>(contextDto, transform, busy, funName));
  TRY_LET(hand, ItemHolderPr::Load(it.Context, itemHolderNameDto).WrapErr(ModuleName, funName));
  TRY_LET(target, LoadZoomTarget(it.Context, camNameDto).WrapErr(ModuleName, funName));
  // Gathers the refusals into one result, so that the warnings among them can be treated alike
  // below.
  const auto decide = [&]() -> Result<typename OpenablePr<T>::Opening> {
    if (target != transform.Parent()->Name())
      return CreateWarnMsg(ModuleName, funName, WrongZoomText(target, transform));
    // Asked before the lock is looked at, so an empty hand is refused even when the lock is
    // already unlocked.
    if (hand.ItemNameOp.IsNone()) return CreateWarnMsg(ModuleName, funName, "No item");
    return OpenablePr<T>::UnlockAndOpen(hand, it.Model, busy, it.Lock, AxisMd::Create(openAxisDto), distance,
                                        completeOp);
  };
  const auto opening = decide();
  // Warnings are wrapped with this method's name and remain warnings; errors pass on unchanged
  // through Bind. A wrong item at a locked panel takes the first way, and at a locked drawer the
  // second.
  if (opening.IsError() && opening.ErrorValue().IsWarningMsg()) {
    return CreateWarnMsg(ModuleName, funName, opening.ErrorValue());
  }
  return opening.Bind([&](const auto& step) { return Open<T>(it.Context, step, transform, duration); });
}

template <class T>
auto OpenableVw<T>::PassUnlockAndOpen(const SaveContextDto& contextDto, const std::string& camNameDto,
                                      const std::string& passHolderNameDto, Node& transform, bool& busy,
                                      const AxisMd::AxisDto& openAxisDto, float distance, float duration,
                                      const Option<Completion>& completeOp) -> Result<Opened> {
  constexpr std::string_view funName = "_passUnlockAndOpen";
  TRY_LET(it, LoadUnlockable<T>(contextDto, transform, busy, funName));
  // The loaded values are not used; only the success of the loads counts. They come before the
  // presenter's call, so a failure leaves busy as it was.
  if (T::PassUnlockNeedsHolderAndCamera) {
    TRY(PassHolderPr::Load(it.Context, passHolderNameDto).WrapErr(ModuleName, funName));
    TRY(CameraPr::Load(it.Context, camNameDto).WrapErr(ModuleName, funName));
  }
  // Once the code has unlocked the lock, the key's name no longer matters. If the lock is still
  // locked, the virtual key has to be the very item the lock names.
  TRY_LET(opening, OpenablePr<T>::PassUnlockAndOpen(T::VirtualKey, it.Model, busy, it.Lock, AxisMd::Create(openAxisDto),
                                                    distance, completeOp));
  return Open<T>(it.Context, opening, transform, duration);
}

template <class T>
auto OpenableVw<T>::SetTransform(const SaveContextDto& contextDto, const Node& transform) -> Result<Model> {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  TRY_LET(model, Load<T>(context, transform).WrapErr(ModuleName, "SetTransform"));
  // The pose was read from the node itself, so the change is stored and nothing needs to be shown.
  return Commit(context, OpenablePr<T>::SetTransform(model, transform));
}

template <class T>
auto OpenableVw<T>::GetOpenable(const SaveContextDto& contextDto, const std::string& nameDto,
                                const std::string& parentNameDto) -> Result<Model> {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetOpenable"));
  // Works from names alone, so no node is needed.
  return Load<T>(context, nameDto, parentNameDto);
}

template <class T>
Result<LockOpenStatus> OpenableVw<T>::GetLockOpenStatus(const SaveContextDto& contextDto, const std::string& nameDto,
                                                        const std::string& parentNameDto) {
  constexpr std::string_view funName = "GetLockOpenStatus";
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, funName));
  TRY_LET(model, Load<T>(context, nameDto, parentNameDto).WrapErr(ModuleName, funName));
  // A missing lock name ends the call here, before any lock is loaded, unlike in LoadUnlockable.
  TRY_LET(lockName, OptionMd::ToResult(model.LockHolderNameOp).WrapErr(ModuleName, funName));
  TRY_LET(lock, LockHolderPr::Load(context, lockName.Value).WrapErr(ModuleName, funName));
  return OpenablePr<T>::GetLockOpenStatus(model, lock);
}

// The member bodies are compiled here for these two types only, matching the extern lines in the
// header.
template struct OpenableVw<DoorPanelTraits>;
template struct OpenableVw<DrawerTraits>;

}  // namespace tessavel
