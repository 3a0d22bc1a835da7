#pragma once

#include "escape/locks/lock_status.h"
#include "stage/element.h"
#include "stage/view.h"

namespace tessavel {

/// A switch parent: a node that owns one switch. One named "ActivatableParentLock_…" is guarded by an item lock. The
/// record never changes; the lock's state is its lock holder's.
namespace ActivatableParentMd {

inline constexpr std::string_view ModuleName = "ActivatableParentMd";

/// The kinds whose records this module keeps: a name begins with one of them.
inline const NameMd::TypeNames Kinds = {"ActivatableParent", "ActivatableParentLock"};

struct ActivatableParentDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  std::string ChildName;
  std::string LockHolderName;  ///< empty for a parent without a lock
};
RECORD(ActivatableParentDto, Name, Layer, Active, Transform, ChildName, LockHolderName);

struct ActivatableParent {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  NameMd::Name ChildName;
  Option<NameMd::Name> LockHolderNameOp;
};
RECORD(ActivatableParent, Name, Layer, Active, Transform, ChildName, LockHolderNameOp);

/// Only names a locked parent's type: those are held as ActivatableParent too.
struct ActivatableParentLock {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  NameMd::Name ChildName;
  NameMd::Name LockHolderName;
};
RECORD(ActivatableParentLock, Name, Layer, Active, Transform, ChildName, LockHolderName);

template <class T>
concept IActivatableParent = requires(T model, NameMd::Name name, ActiveMd::Active active) {
  name = model.Name;
  model.Active = active;
  model.ChildName = name;
};
static_assert(IActivatableParent<ActivatableParent> && IActivatableParent<ActivatableParentLock>);

inline const ActivatableParent DefaultActivatableParent{NameMd::DefaultName,     LayerMd::DefaultLayer,
                                                        ActiveMd::DefaultActive, TransformMd::DefaultTransform,
                                                        NameMd::DefaultName,     None{}};
inline const ActivatableParentLock DefaultActivatableParentLock{NameMd::DefaultName,     LayerMd::DefaultLayer,
                                                                ActiveMd::DefaultActive, TransformMd::DefaultTransform,
                                                                NameMd::DefaultName,     NameMd::DefaultName};

Result<ActivatableParent> Create(const ActivatableParentDto& actPrtDto);
ActivatableParentDto Value(const ActivatableParent& actPrt);

}  // namespace ActivatableParentMd

namespace ActivatableParentPr {

using ActivatableParentMd::ActivatableParent;

inline constexpr std::string_view ModuleName = "ActivatableParentPr";

Result<ActivatableParent> Create(const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                                 const TransformMd::TransformDto& tfDto, const std::string& childNameDto,
                                 const std::string& lockHolderNameDto);
Result<ActivatableParent> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const ActivatableParent& model);
void View(const ActivatableParent& model, Node& transform);

}  // namespace ActivatableParentPr

namespace ActivatableParentVw {

using ActivatableParentMd::ActivatableParent;

inline constexpr std::string_view ModuleName = "ActivatableParentVw";

/// The parent, and the name of the item that its lock was given.
using ParentAndItem = std::pair<ActivatableParent, std::string>;

/// Shows or hides the node as its record says. The names count only at the first start.
Result<ActivatableParent> Start(const SaveContextDto& contextDto, Node& transform, const std::string& childName,
                                const Option<std::string>& lockHolderNameOp,
                                const StartOver<ActivatableParent>& startOver);

/// Opens the lock with the item in hand, while the camera is zoomed on `zoomTargetNameDto`. A camera that is elsewhere,
/// an empty hand and a wrong item are warnings. A lock that is open already takes any item. The item stays in the hand,
/// and the scene as it is.
Result<ParentAndItem> Unlock(const SaveContextDto& contextDto, const std::string& cameraNameDto,
                             const std::string& itemHolderNameDto, const Node& transform,
                             const std::string& zoomTargetNameDto, const Option<Completion>& completedOp);
/// The same without camera or hand, with the item name "KeyDoorRoom_" followed by the node's name.
Result<ParentAndItem> PassUnlock(const SaveContextDto& contextDto, const Node& transform,
                                 const Option<Completion>& completedOp);
Result<LockStatusMd::LockStatusU> GetLockStatus(const SaveContextDto& contextDto, const std::string& selfName);
/// The stored parent.
Result<ActivatableParent> GetParent(const SaveContextDto& contextDto, const std::string& nameDto);

}  // namespace ActivatableParentVw

}  // namespace tessavel
