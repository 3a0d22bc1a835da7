#pragma once

#include "escape/locks/openable_traits.h"

namespace tessavel {

/// A door panel, which swings, or a drawer, which slides. `T` is DoorPanelTraits or DrawerTraits.
namespace OpenableMd {

template <class T>
struct OpenableDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  std::string ParentName;  ///< the furniture
  OpenStatusMd::OpenStatusDto OpenStatus;
  std::string LockHolderName;  ///< empty without a lock
  RECORD_TEMPLATE(OpenableDto, T::DtoName, Name, Layer, Active, Transform, ParentName, OpenStatus, LockHolderName);
};

/// The model, with a lock or without. With another `Tag` it only lends its name to name checks.
template <class T, Locking Tag = NoLock>
struct Openable {
  NameMd::Name Name = NameMd::DefaultName;
  LayerMd::Layer Layer = LayerMd::DefaultLayer;
  ActiveMd::Active Active = ActiveMd::DefaultActive;
  TransformMd::Transform Transform = TransformMd::DefaultTransform;
  NameMd::Name ParentName = NameMd::DefaultName;
  OpenStatusMd::OpenStatusU OpenStatus = OpenStatusMd::DefaultOpenStatus;
  Option<NameMd::Name> LockHolderNameOp;
  RECORD_TEMPLATE(Openable, T::TypeNames[Tag], Name, Layer, Active, Transform, ParentName, OpenStatus,
                  LockHolderNameOp);
};

/// The name must fit the sort of lock that the record names, and the parent's name the furniture kind.
template <class T>
Result<Openable<T>> Create(const OpenableParentTyp::Kind& parentDefault, const OpenableDto<T>& dto);

template <class T>
OpenableDto<T> Value(const Openable<T>& openable);

/// Acts only on a closed one. A panel turns about its own axes; a drawer moves along the world's.
template <class T>
Openable<T> Open(const typename T::Opened& opened, const Openable<T>& openable);

/// Acts only on an open one, and undoes the opening that its status records, whatever axis `closed` has.
template <class T>
Openable<T> Close(const OpenStatusMd::Closed& closed, const Openable<T>& openable);

}  // namespace OpenableMd

namespace DoorPanelMd {

inline constexpr std::string_view ModuleName = DoorPanelTraits::MdName;

/// Only lends its name to name checks.
template <Locking Tag>
struct LockedPanel {
  NameMd::Name Name = NameMd::DefaultName;
  LayerMd::Layer Layer = LayerMd::DefaultLayer;
  ActiveMd::Active Active = ActiveMd::DefaultActive;
  TransformMd::Transform Transform = TransformMd::DefaultTransform;
  NameMd::Name ParentName = NameMd::DefaultName;
  OpenStatusMd::OpenStatusU OpenStatus = OpenStatusMd::DefaultOpenStatus;
  NameMd::Name LockHolderName = NameMd::DefaultName;
  RECORD_TEMPLATE(LockedPanel, DoorPanelTraits::TypeNames[Tag], Name, Layer, Active, Transform, ParentName, OpenStatus,
                  LockHolderName);
};

using DoorPanelDto = OpenableMd::OpenableDto<DoorPanelTraits>;
using DoorPanel = OpenableMd::Openable<DoorPanelTraits>;
using DoorPanelLock = LockedPanel<ItemLock>;
using DoorPanelPassLock = LockedPanel<PassLock>;
using IDoorPanel = std::variant<DoorPanel, DoorPanelLock, DoorPanelPassLock>;

inline const DoorPanel DefaultDoorPanel;
inline const DoorPanelLock DefaultDoorPanelLock;
inline const DoorPanelPassLock DefaultDoorPanelPassLock;

inline constexpr auto& Create = OpenableMd::Create<DoorPanelTraits>;
inline constexpr auto& Value = OpenableMd::Value<DoorPanelTraits>;
inline constexpr auto& RotateOpen = OpenableMd::Open<DoorPanelTraits>;
inline constexpr auto& RotateClose = OpenableMd::Close<DoorPanelTraits>;

}  // namespace DoorPanelMd

namespace DrawerMd {

inline constexpr std::string_view ModuleName = DrawerTraits::MdName;

using DrawerDto = OpenableMd::OpenableDto<DrawerTraits>;
using Drawer = OpenableMd::Openable<DrawerTraits>;
using DrawerLock = OpenableMd::Openable<DrawerTraits, ItemLock>;
using DrawerPassLock = OpenableMd::Openable<DrawerTraits, PassLock>;
using IDrawer = std::variant<Drawer, DrawerLock, DrawerPassLock>;

inline const Drawer DefaultDrawer;
inline const DrawerLock DefaultDrawerLock;
inline const DrawerPassLock DefaultDrawerPassLock;

inline constexpr auto& Create = OpenableMd::Create<DrawerTraits>;
inline constexpr auto& Value = OpenableMd::Value<DrawerTraits>;
inline constexpr auto& SlideOpen = OpenableMd::Open<DrawerTraits>;
inline constexpr auto& SlideClose = OpenableMd::Close<DrawerTraits>;

}  // namespace DrawerMd

}  // namespace tessavel
