#pragma once

#include "escape/locks/openable_view.h"
#include "game/level/constants.h"
#include "game/level/tables.h"

// All that tells the components of a door panel from those of a drawer.

namespace tessavel {

class ZoomWorkerView;

struct OpenableSounds {
  const char* Open;
  const char* Close;
};

/// What a scene file calls the fields.
struct OpenableFields {
  const char* Axis;
  const char* Amount;
  const char* Time;
  const char* OpenSound;
  const char* CloseSound;
  const char* ForceCloseSound;
  const char* LockedSound;
  /// A door's is "_canWorkAfterUnlocked" and a drawer's "canWorkAfterUnlocked", as scene files name them both.
  const char* CanWorkAfterPassUnlocked;
};

/// A door panel's amount is the angle by which it opens.
struct DoorPanelRig : DoorPanelTraits {
  using Vw = DoorPanelVw;

  static constexpr const char* ViewName = "DoorPanelView";
  static constexpr OpenableFields Fields{"_doorOpenAxis",    "_doorRotateAngle",     "_doorRotateTime",
                                         "_doorOpenSound",   "_doorCloseSound",      "_doorForceCloseSound",
                                         "_doorLockedSound", "_canWorkAfterUnlocked"};

  static constexpr AxisMd::AxisE AxisKind = AxisMd::AxisE::Y;
  static constexpr Vec3 DefaultAxis = engine::kUp;
  static constexpr auto& Amounts = Params::RotateAngle;
  static constexpr float DefaultAmount = Params::DoorRotateDegree;
  static constexpr float DefaultTime = Params::DoorRotateDuration;
  static constexpr OpenableSounds PlainSounds{Params::DoorRoomOpenSound, Params::DoorRoomCloseSound};
  static constexpr OpenableSounds LockSounds{Params::DoorOpenSound, Params::DoorCloseSound};

  static Option<float> Distance(const Node&, float angle) { return Some{angle}; }
  /// Of a code-locked panel, which may be its own. Null after an error line.
  static const ZoomWorkerView* FindPassLockZoomTarget(Node& panel);
  static void LogNotOpened(const OpenStatusMd::OpenStatusU& status);
};

/// A drawer's amount is the share of its size by which it slides out.
struct DrawerRig : DrawerTraits {
  using Vw = DrawerVw;

  static constexpr const char* ViewName = "DrawerView";
  static constexpr OpenableFields Fields{"_drawerOpenAxis",    "_drawerSlideRate",    "_drawerSlideTime",
                                         "_drawerOpenSound",   "_drawerCloseSound",   "_drawerForceCloseSound",
                                         "_drawerLockedSound", "canWorkAfterUnlocked"};

  static constexpr AxisMd::AxisE AxisKind = AxisMd::AxisE::Z;
  static constexpr Vec3 DefaultAxis{0, 0, -1};
  static constexpr auto& Amounts = Params::SlideRate;
  static constexpr float DefaultAmount = Params::DrawerSlideRate;
  static constexpr float DefaultTime = Params::DrawerSlideDuration;
  static constexpr OpenableSounds PlainSounds{Params::DrawerOpenSound, Params::DrawerCloseSound};
  static constexpr OpenableSounds LockSounds = PlainSounds;

  /// The size is that of the drawer's first mesh along the world's z axis, whichever way the drawer faces. None, after
  /// an error line, without a mesh.
  static Option<float> Distance(const Node& drawer, float slideRate);
  /// Of a code-locked drawer. Null after an error line.
  static const ZoomWorkerView* FindPassLockZoomTarget(Node& drawer);
  static void LogNotOpened(const OpenStatusMd::OpenStatusU& status);
};

}  // namespace tessavel
