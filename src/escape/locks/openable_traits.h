#pragma once

#include "escape/inventory/kinds.h"
#include "escape/locks/furniture_kinds.h"
#include "escape/locks/open_status.h"
#include "stage/transform.h"

// Door panels and drawers are one element, the openable. These two structs hold all that tells them apart.

namespace tessavel {

/// The lock of an openable. Its name begins with the matching one of `TypeNames`.
enum Locking { NoLock, ItemLock, PassLock };

struct DoorPanelTraits {
  using Opened = OpenStatusMd::Rotated;
  static constexpr auto& Displace = TransformMd::Rotate;
  static constexpr auto& Reverse = TransformMd::ReverseTurn;

  struct MsgToOpened {
    OpenStatusMd::Rotated Rotated;
    RECORD_TEMPLATE(MsgToOpened, "MsgToOpened", Rotated);
  };

  static constexpr std::string_view TypeNames[] = {"DoorPanel", "DoorPanelLock", "DoorPanelPassLock"};
  static constexpr std::string_view DtoName = "DoorPanelDto";
  static constexpr std::string_view MdName = "DoorPanelMd", PrName = "DoorPanelPr", VwName = "DoorPanelVw";
  static constexpr std::string_view UnlockRuleName = "_unlockAndOpenDoorPanel";
  static constexpr std::string_view Noun = "doorPanel";

  static constexpr OpenableParentTyp::Role ParentRole = OpenableParentTyp::IDoorPanelParent;
  static constexpr PartItemTyp::Kind VirtualKey = PartItemTyp::DefaultKeyDoor;
  /// A wrong item at a locked door is an ordinary try of play, an info line; at a drawer it stays an error line.
  static constexpr bool WrongItemIsWarning = true;
  /// A drawer's code opens it only if its pass holder and the camera load from the store; a door's checks neither.
  static constexpr bool PassUnlockNeedsHolderAndCamera = false;
};

struct DrawerTraits {
  using Opened = OpenStatusMd::Slided;
  static constexpr auto& Displace = TransformMd::Move;
  static Vec3 Reverse(Vec3 delta) { return -delta; }

  struct MsgToOpened {
    OpenStatusMd::Slided Slided;
    RECORD_TEMPLATE(MsgToOpened, "MsgToOpened", Slided);
  };

  static constexpr std::string_view TypeNames[] = {"Drawer", "DrawerLock", "DrawerPassLock"};
  static constexpr std::string_view DtoName = "DrawerDto";
  static constexpr std::string_view MdName = "DrawerMd", PrName = "DrawerPr", VwName = "DrawerVw";
  static constexpr std::string_view UnlockRuleName = "_unlockAndOpenDrawer";
  static constexpr std::string_view Noun = "drawer";

  static constexpr OpenableParentTyp::Role ParentRole = OpenableParentTyp::IDrawerParent;
  static constexpr PartItemTyp::Kind VirtualKey = PartItemTyp::DefaultKeyDrawer;
  static constexpr bool WrongItemIsWarning = false;
  static constexpr bool PassUnlockNeedsHolderAndCamera = true;
};

}  // namespace tessavel
