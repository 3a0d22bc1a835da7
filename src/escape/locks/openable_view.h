#pragma once

#include "escape/locks/openable_presenter.h"

namespace tessavel {

/// What the scene does with a door panel or a drawer. The node's parent is its furniture, whose name gives the kind.
/// A `distance` is degrees for a panel, and a length for a drawer.
template <class T>
struct OpenableVw {
  using Model = OpenableMd::Openable<T>;
  /// The opened model, and the name of the item or virtual key that was offered.
  using Opened = std::pair<Model, std::string>;

  static constexpr std::string_view ModuleName = T::VwName;
  static inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();
  static inline const DataMd::ViewAction<Node&> NoView = DataMd::GetNoView<Node&>();

  /// Gives the node its stored pose and active flag. The first start stores it as closed, where it stands.
  static Result<Model> Start(const SaveContextDto& contextDto, Node& transform, const std::string& parentNameDto,
                             const Option<std::string>& lockHolderNameDtoOp, const StartOver<Model>& startOver);

  /// Acts at once, and only while the camera is zoomed on the furniture. It does not ask the lock.
  static Result<Model> OpenOrClose(const SaveContextDto& contextDto, const std::string& camNameDto, Node& transform,
                                   const AxisMd::AxisDto& axisDto, float distance);
  /// Acts at once, wherever the camera is.
  static Result<Model> Close(const SaveContextDto& contextDto, Node& transform);

  /// Needs the camera on the furniture and an item in the hand, which must fit unless the lock is unlocked already.
  /// The open pose is stored at once, and the node moves there over `duration`; `busy` is set until it arrives.
  static Result<Opened> UnlockAndOpen(const SaveContextDto& contextDto, const std::string& camNameDto,
                                      const std::string& itemHolderNameDto, Node& transform, bool& busy,
                                      const AxisMd::AxisDto& openAxisDto, float distance, float duration,
                                      const Option<Completion>& completeOp);
  /// The same move after a code has opened the lock, wherever the camera is. A drawer needs the camera and the pass
  /// holder to be in the store; a panel ignores both names.
  static Result<Opened> PassUnlockAndOpen(const SaveContextDto& contextDto, const std::string& camNameDto,
                                          const std::string& passHolderNameDto, Node& transform, bool& busy,
                                          const AxisMd::AxisDto& openAxisDto, float distance, float duration,
                                          const Option<Completion>& completeOp);

  /// The model opened from where it stands shut, for one that starts over: nothing is stored or moved.
  static Result<Model> WithOpened(const Model& shut, const AxisMd::AxisDto& openAxisDto, float distance);

  /// Records the node's pose.
  static Result<Model> SetTransform(const SaveContextDto& contextDto, const Node& transform);
  /// The stored door panel or drawer.
  static Result<Model> GetOpenable(const SaveContextDto& contextDto, const std::string& nameDto,
                                   const std::string& parentNameDto);
  /// Fails for an openable without a lock.
  static Result<LockOpenStatus> GetLockOpenStatus(const SaveContextDto& contextDto, const std::string& nameDto,
                                                  const std::string& parentNameDto);
};

extern template struct OpenableVw<DoorPanelTraits>;
extern template struct OpenableVw<DrawerTraits>;

using DoorPanelVw = OpenableVw<DoorPanelTraits>;
using DrawerVw = OpenableVw<DrawerTraits>;

}  // namespace tessavel
