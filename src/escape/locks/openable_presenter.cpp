/*
 * Decides how a door panel or drawer opens, closes and unlocks, and hands back the next model
 * together with the actions that save and show it. Changes of the open status go through Update,
 * which also logs them. The two ways of unlocking differ only in the item name they offer; they
 * meet in OpenWith, which checks the rule before the caller's busy flag is touched. Deciding
 * stores and moves nothing by itself, so the caller has to run the returned actions.
 */
#include "escape/locks/openable_presenter.h"

#include "escape/inventory/item_holder.h"
#include "stage/log.h"
#include "stage/posed_element.h"

namespace tessavel {
namespace {

/// Why the openable cannot be opened with that item now, if it cannot.
template <class T>
Result<Unit> CheckUnlockRule(const OpenableMd::Openable<T>& model, bool busy,
                             const LockHolderMd::LockHolder& lockHolder, const std::string& itemNameDto) {
  // The first type name serves for all three kinds of lock, so a DoorPanelPassLock is reported as
  // "DoorPanel is updating." too.
  const std::string typeName(T::TypeNames[NoLock]);
  if (busy) return CreateErrMsg(T::PrName, T::UnlockRuleName, typeName + " is updating.");
  if (Is<typename T::Opened>(model.OpenStatus)) {
    return CreateErrMsg(T::PrName, T::UnlockRuleName, typeName + " is already opened.");
  }
  // An unlocked lock takes whatever name is offered. The lock's own item is compared only while it
  // is locked.
  if (!LockHolderPr::IsLocked(lockHolder)) return Unit{};
  if (LockStatusMd::LockItemName(lockHolder.LockStatus).Value == itemNameDto) return Unit{};
  const std::string refusal = "Can not unlock with the item " + itemNameDto;
  return T::WrongItemIsWarning ? CreateWarnMsg(T::PrName, T::UnlockRuleName, refusal)
                               : CreateErrMsg(T::PrName, T::UnlockRuleName, refusal);
}

}  // namespace

template <class T>
auto OpenablePr<T>::Create(const OpenableParentTyp::Kind& parentDefault, const std::string& nameDto,
                           std::int32_t layerDto, bool activeDto, const TransformMd::TransformDto& tfDto,
                           const std::string& parentNameDto, const std::string& lockHolderNameDto,
                           const OpenStatusMd::OpenStatusDto& openStatDto) -> Result<Model> {
  return OpenableMd::Create<T>(parentDefault,
                               {nameDto, layerDto, activeDto, tfDto, parentNameDto, openStatDto, lockHolderNameDto});
}

template <class T>
auto OpenablePr<T>::Load(const OpenableParentTyp::Kind& parentDefault, const SaveContext& context,
                         const std::string& nameDto) -> Result<Model> {
  // The name may carry any of the three type names, since one loader serves openables with and
  // without a lock. A misnamed one is refused before the store is read.
  TRY(NameMd::CheckNames(NameMd::TypeNames(std::begin(T::TypeNames), std::end(T::TypeNames)), nameDto));
  // The stored record does not carry the furniture's kind, so the kind is bound in front and
  // LoadElement sees a function of the record alone.
  return LoadElement<OpenableMd::OpenableDto<T>>(T::PrName, context, nameDto,
                                                 std::bind_front(OpenableMd::Create<T>, parentDefault));
}

template <class T>
Result<Unit> OpenablePr<T>::Save(const SaveContext& context, const Model& model) {
  return SaveElement(context, model);
}

template <class T>
void OpenablePr<T>::View(const Model& model, Node& transform) {
  ViewMd::View(model, transform);
}

template <class T>
void OpenablePr<T>::AnimView(Completion completed, float duration, const Model& model, Node& transform) {
  AnimViewThenActive(std::move(completed), duration, model, transform);
}

template <class T>
auto OpenablePr<T>::Update(const Msg& msg, const Model& model) -> Model {
  const Model next = Match(
      msg,
      [&](const MsgToOpened& open) {
        // The only member is called Rotated for a panel and Slided for a drawer. Unpacking it by
        // position lets one body serve both.
        const auto& [opened] = open;
        return OpenableMd::Open(opened, model);
      },
      [&](const MsgToClosed& close) { return OpenableMd::Close(close.Closed, model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

template <class T>
LockOpenStatus OpenablePr<T>::GetLockOpenStatus(const Model& model, const LockHolder& lockHolder) {
  return {model.OpenStatus, lockHolder.LockStatus};
}

template <class T>
auto OpenablePr<T>::OpenOrClose(const Model& model, const AxisMd::AxisU& axis, float distance)
    -> Result<Transition<Model, Node&>> {
  // Every status but Closed gets the closing message, which makes this a toggle. The distance
  // counts only for opening: a closed panel called with 90 gets a message of 90, while one that is
  // not closed gets 0 whatever was passed.
  const Msg msg = Is<OpenStatusMd::Closed>(model.OpenStatus) ? Msg(MsgToOpened{{model.ParentName, axis, distance}})
                                                             : Msg(MsgToClosed{{model.ParentName, axis, 0}});
  return TransitionTo(Update(msg, model), View);
}

template <class T>
auto OpenablePr<T>::Close(const Model& model) -> Result<Transition<Model, Node&>> {
  const auto* opened = std::get_if<typename T::Opened>(&model.OpenStatus);
  // The caller gives no axis here, so the closing message takes the one kept in the opened status.
  // A model that is not opened passes through without an update or a log line.
  return TransitionTo(opened ? Update(MsgToClosed{{model.ParentName, opened->Axis, 0}}, model) : model, View);
}

template <class T>
auto OpenablePr<T>::UnlockAndOpen(const ItemHolderMd::ItemHolder& itemHolder, const Model& model, bool& busy,
                                  const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                                  const Option<Completion>& completedOp) -> Result<Opening> {
  // An empty hand is not refused at this level: it still opens an unlocked lock. Callers that
  // insist on an item must check for it first.
  const std::string itemName = NameMd::ValueOrEmpty(itemHolder.ItemNameOp);
  return OpenWith(itemName, model, busy, lockHolder, openAxis, distance, completedOp);
}

template <class T>
auto OpenablePr<T>::PassUnlockAndOpen(PartItemTyp::Kind defKeyDoor, const Model& model, bool& busy,
                                      const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                                      const Option<Completion>& completedOp) -> Result<Opening> {
  // The key's name is made from the openable's own name and then meets the same comparison as a
  // held item.
  const std::string keyName = PartItemTyp::VirtualKeyName(defKeyDoor, model.Name.Value);
  return OpenWith(keyName, model, busy, lockHolder, openAxis, distance, completedOp);
}

template <class T>
auto OpenablePr<T>::OpenWith(const std::string& itemNameDto, const Model& model, bool& busy,
                             const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                             const Option<Completion>& completedOp) -> Result<Opening> {
  // A refusal returns here, before busy is raised, so a failed try never blocks the next one.
  TRY(CheckUnlockRule(model, busy, lockHolder, itemNameDto));
  const Model next = Update(MsgToOpened{{model.Name, openAxis, distance}}, model);
  // If the update did not lead to the opened status, the result carries no save and no move. Busy
  // stays down, as no arrival would come to lower it.
  if (!Is<typename T::Opened>(next.OpenStatus)) return Opening{{next, NoSave, NoViewAnim}, itemNameDto};

  // The flag is held by reference until the move ends, so the caller's bool must outlive the move.
  return Opening{BeginBusyMove(next, busy, completedOp, AnimView), itemNameDto};
}

template <class T>
auto OpenablePr<T>::SetTransform(const Model& model, const Node& transform) -> Change<Model> {
  return RecordPose(model, transform);
}

// The template bodies live in this file and the header declares these instances extern, so a
// further traits type needs its own line here and there.
template struct OpenablePr<DoorPanelTraits>;
template struct OpenablePr<DrawerTraits>;

}  // namespace tessavel
