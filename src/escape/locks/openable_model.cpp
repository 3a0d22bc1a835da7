/*
 * Builds, opens and closes door panels and drawers with one set of templates, where the traits
 * type T supplies the names and the way a pose is displaced. Opening adds a displacement to the
 * pose and records it in the status; closing reads it from there and applies its reverse. Pose and
 * status must therefore change together.
 */
#include "escape/locks/openable_model.h"

#include "core/validate.h"
#include "escape/locks/lock_holder.h"

namespace tessavel::OpenableMd {
namespace {

// The lock's name alone tells the sort of lock. A name that is neither empty nor a code lock's
// counts as an item lock here and is checked later, in Validate.
Locking LockingOf(const std::string& lockHolderName) {
  if (lockHolderName.empty()) return NoLock;
  return LockHolderMd::IsPassLockName(lockHolderName) ? PassLock : ItemLock;
}

template <class T>
Result<Openable<T>> Validate(const OpenableParentTyp::Kind& parentDefault, const OpenableDto<T>& dto) {
  // The expected type name depends on the lock, so a panel that names a code lock must itself be
  // named as a code-locked panel.
  TRY_LET(name, NameMd::CreateName(T::TypeNames[LockingOf(dto.LockHolderName)], dto.Name));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  TRY_LET(parentName, NameMd::CreateName(parentDefault.Name, dto.ParentName));
  TRY_LET(status, OpenStatusMd::Create(dto.OpenStatus));
  TRY_LET(lockOp, CreateUnlessEmpty(dto.LockHolderName, LockHolderMd::CreateName));
  return Openable<T>{name,   layer, ActiveMd::Create(dto.Active), TransformMd::Create(dto.Transform), parentName,
                     status, lockOp};
}

// Axis times distance: the axis vector (0, 1, 0) and 90 give (0, 90, 0), which are degrees for a
// panel and a length for a drawer.
Vec3 Delta(const auto& opened) { return AxisMd::AxisVec(opened.Axis) * opened.Distance; }

template <class T>
Openable<T> Displaced(Vec3 delta, const OpenStatusMd::OpenStatusU& status, Openable<T> openable) {
  const TransformMd::TransformDto pose = T::Displace(Vector3Md::Value(delta), TransformMd::Value(openable.Transform));
  openable.Transform = TransformMd::Create(pose);
  openable.OpenStatus = status;
  return openable;
}

}  // namespace

template <class T>
Result<Openable<T>> Create(const OpenableParentTyp::Kind& parentDefault, const OpenableDto<T>& dto) {
  return Validate(parentDefault, dto).WrapErr(T::MdName, "Create");
}

template <class T>
OpenableDto<T> Value(const Openable<T>& openable) {
  return {openable.Name.Value,
          openable.Layer.Value,
          openable.Active.Value,
          TransformMd::Value(openable.Transform),
          openable.ParentName.Value,
          OpenStatusMd::Value(openable.OpenStatus),
          NameMd::ValueOrEmpty(openable.LockHolderNameOp)};
}

template <class T>
Openable<T> Open(const typename T::Opened& opened, const Openable<T>& openable) {
  // Without this test a second opening would displace the pose again, while the status would
  // record only the last displacement.
  if (!Is<OpenStatusMd::Closed>(openable.OpenStatus)) return openable;
  return Displaced(Delta(opened), opened, openable);
}

template <class T>
Openable<T> Close(const OpenStatusMd::Closed& closed, const Openable<T>& openable) {
  const auto* opened = std::get_if<typename T::Opened>(&openable.OpenStatus);
  // A status of the other sort, such as Slided on a door panel, is neither T::Opened nor Closed,
  // so Open and Close both leave it alone.
  return opened ? Displaced(T::Reverse(Delta(*opened)), closed, openable) : openable;
}

using DoorPanelMd::DoorPanel;
// The template bodies are visible only in this source, so each traits type needs its four
// instantiations here to link.
template Result<DoorPanel> Create(const OpenableParentTyp::Kind&, const DoorPanelMd::DoorPanelDto&);
template DoorPanelMd::DoorPanelDto Value(const DoorPanel&);
template DoorPanel Open(const OpenStatusMd::Rotated&, const DoorPanel&);
template DoorPanel Close(const OpenStatusMd::Closed&, const DoorPanel&);

using DrawerMd::Drawer;
template Result<Drawer> Create(const OpenableParentTyp::Kind&, const DrawerMd::DrawerDto&);
template DrawerMd::DrawerDto Value(const Drawer&);
template Drawer Open(const OpenStatusMd::Slided&, const Drawer&);
template Drawer Close(const OpenStatusMd::Closed&, const Drawer&);

}  // namespace tessavel::OpenableMd
