#pragma once

#include "escape/locks/lock_holder.h"
#include "escape/locks/openable_model.h"
#include "stage/view.h"

namespace tessavel {

using LockOpenStatus = std::pair<OpenStatusMd::OpenStatusU, LockStatusMd::LockStatusU>;

/// The presenter of door panels and drawers. A `distance` is degrees for a panel, and a length for a drawer.
template <class T>
struct OpenablePr {
  using Model = OpenableMd::Openable<T>;
  using LockHolder = LockHolderMd::LockHolder;

  static constexpr std::string_view ModuleName = T::PrName;
  static inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
  static inline const DataMd::ViewAction<Node&, float> NoViewAnim = DataMd::GetNoView<Node&, float>();

  using MsgToOpened = typename T::MsgToOpened;
  struct MsgToClosed {
    OpenStatusMd::Closed Closed;
    RECORD_TEMPLATE(MsgToClosed, "MsgToClosed", Closed);
  };
  using Msg = std::variant<MsgToOpened, MsgToClosed>;

  /// What an unlock gives. Its view action takes the duration of the move.
  struct Opening : Transition<Model, Node&, float> {
    std::string ItemName;
  };

  static Result<Model> Create(const OpenableParentTyp::Kind& parentDefault, const std::string& nameDto,
                              std::int32_t layerDto, bool activeDto, const TransformMd::TransformDto& tfDto,
                              const std::string& parentNameDto, const std::string& lockHolderNameDto,
                              const OpenStatusMd::OpenStatusDto& openStatDto);
  static Result<Model> Load(const OpenableParentTyp::Kind& parentDefault, const SaveContext& context,
                            const std::string& nameDto);
  static Result<Unit> Save(const SaveContext& context, const Model& model);
  static void View(const Model& model, Node& transform);
  /// Sets the active flag on arrival, just before `completed`.
  static void AnimView(Completion completed, float duration, const Model& model, Node& transform);
  static Model Update(const Msg& msg, const Model& model);
  static LockOpenStatus GetLockOpenStatus(const Model& model, const LockHolder& lockHolder);

  // These two never fail, and save and show the model even when it has not changed.
  static Result<Transition<Model, Node&>> OpenOrClose(const Model& model, const AxisMd::AxisU& axis, float distance);
  static Result<Transition<Model, Node&>> Close(const Model& model);

  /// Opens if the lock is unlocked, or if the hand holds its item. The lock itself is left as it is.
  ///
  /// Refuses while `busy` is set. An opening sets it at once; the end of the move lowers it again, before
  /// `completedOp` runs, and so does a save action that fails.
  static Result<Opening> UnlockAndOpen(const ItemHolderMd::ItemHolder& itemHolder, const Model& model, bool& busy,
                                       const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                                       const Option<Completion>& completedOp);
  /// The same with the openable's virtual key of that kind in place of a held item.
  static Result<Opening> PassUnlockAndOpen(PartItemTyp::Kind defKeyDoor, const Model& model, bool& busy,
                                           const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                                           const Option<Completion>& completedOp);

  /// Takes over the node's pose, and leaves the status alone.
  static Change<Model> SetTransform(const Model& model, const Node& transform);

 private:
  static Result<Opening> OpenWith(const std::string& itemNameDto, const Model& model, bool& busy,
                                  const LockHolder& lockHolder, const AxisMd::AxisU& openAxis, float distance,
                                  const Option<Completion>& completedOp);
};

extern template struct OpenablePr<DoorPanelTraits>;
extern template struct OpenablePr<DrawerTraits>;

struct DoorPanelPr : OpenablePr<DoorPanelTraits> {
  static constexpr auto& UnlockAndOpenDoorPanel = UnlockAndOpen;
  static constexpr auto& PassUnlockAndOpenDoorPanel = PassUnlockAndOpen;
};

struct DrawerPr : OpenablePr<DrawerTraits> {
  static constexpr auto& UnlockAndOpenDrawer = UnlockAndOpen;
  static constexpr auto& PassUnlockAndOpenDrawer = PassUnlockAndOpen;
};

}  // namespace tessavel
