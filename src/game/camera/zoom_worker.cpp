/*
 * Moves the main camera between zoom targets and home poses, and reports how each request went. A
 * request gathers the camera's busy flag and the move buttons through FindControls and hands them
 * to a ZoomCtrlVw call; the zooms then read the flag again to tell whether the camera is moving.
 * Zooming in sets a keypad's dark pressed-key colour and zooming out resets it, so the two paths
 * have to stay paired. OnCreate fills in the settings that _zoomOn later passes on.
 */
#include "game/camera/zoom_worker.h"

#include <optional>

#include "escape/camera/zoom_ctrl_view.h"
#include "game/camera/main_camera.h"
#include "game/common/scene_parts.h"
#include "game/level/constants.h"
#include "game/level/home_poses.h"
#include "game/level/save_context.h"
#include "game/panels/keypad.h"
#include "stage/log.h"
#include "stage/tree.h"
#include "stage/ui/button.h"

namespace tessavel {
namespace {

constexpr float DefaultOffsetZoomRange = 45;

// A key darkens under the finger only while a press on it counts.
constexpr Color ZoomedKeyColor{0.5F, 0.5F, 0.5F, 1};
constexpr Color DistantKeyColor{1, 1, 1, 1};

/// What every move needs of the scene besides the camera's node.
struct Controls {
  // Refers to the camera view's own flag, so that Progress sees what a move call has just done to
  // it. A copy would still hold the value from before the move. The view has to outlive this
  // struct.
  bool& busy;
  Nodes buttons;

  ZoomResult Progress() const { return busy ? ZoomResult::Zooming : ZoomResult::AlreadyZoomed; }
};

/// None after an error line.
std::optional<Controls> FindControls(CameraView* camView) {
  if (!camView) return std::nullopt;
  const Result<Nodes> buttons = ButtonCtrlVw::GetButtonTransforms(Params::ButtonMoveCtrlName);
  if (Dg::LogIfError(buttons)) return std::nullopt;
  return Controls{camView->flags, buttons.ResultValue()};
}

/// Does nothing to a target that is no keypad. False for one that is named like a keypad and lacks the component.
bool SetPressedKeyColor(Color color, const Node& target) {
  // A target named "KeyParent_1" goes on to the lookup, while one named "Door" returns true here,
  // so that _zoomOn does not report an error for an ordinary target.
  if (!target.Name().starts_with("KeyParent_")) return true;
  const KeyParentView* keypad = KeyParentView::GetKeyParentView(target.Name());
  return keypad && KeyParentView::SetButtonKeysPressedColor(color, *keypad);
}

}  // namespace

bool ZoomWorkerView::MayAct(Node& camTf, const ZoomWorkerView* view) {
  // The null test has to come first, because the view is dereferenced right after it. Zoomed does
  // more than answer: it starts the move if the camera is elsewhere.
  return Required(view, "ZoomWorkerView not found") && Zoomed(camTf, *view) == ZoomResult::AlreadyZoomed;
}

bool ZoomWorkerView::IsZoomed(const Node& camTf, const ZoomWorkerView& view) {
  const std::string targetName = CameraView::GetZoomTargetName(CameraView::GetCameraView(camTf.Name()));
  // Without the test for an empty name, a view with no name would count as zoomed whenever the
  // camera has no target.
  return !targetName.empty() && targetName == view.Name();
}

ZoomResult ZoomWorkerView::Zoomed(Node& camTf, const ZoomWorkerView& view) {
  if (IsZoomed(camTf, view)) return ZoomResult::AlreadyZoomed;
  return _zoomOn(camTf, view);
}

ZoomResult ZoomWorkerView::_zoomOn(Node& camTf, const ZoomWorkerView& view) {
  const std::optional<Controls> controls = FindControls(CameraView::On(camTf));
  if (!controls) return ZoomResult::ZoomError;

  const CameraVw::ZoomSettings settings{view._zoomVec, view._offsetZoomRange, view._zoomPosOffset, view._zoomAngOffset,
                                        view._zoomRate};
  const Result<Unit> move = ZoomCtrlVw::ZoomAndUpdateBtns(Params::Context(), camTf, controls->busy, view.GetNode(),
                                                          settings, view._zoomTime, None{}, controls->buttons);
  // A warning from the move passes, and the flag then decides the result. The key colour is set
  // only after a tolerated move, so a failed one leaves the keys as they were.
  if (!Tolerated(move) || !SetPressedKeyColor(ZoomedKeyColor, view.GetNode())) return ZoomResult::ZoomError;
  return controls->Progress();
}

ZoomResult ZoomWorkerView::GoParent(Node& camTf, float goHomeDuration) { return _zoomOut(camTf, goHomeDuration, true); }

ZoomResult ZoomWorkerView::GoHome(Node& camTf, float goHomeDuration) { return _zoomOut(camTf, goHomeDuration, false); }

ZoomResult ZoomWorkerView::_zoomOut(Node& camTf, float goHomeDuration, bool stopAtParent) {
  CameraView* camView = CameraView::On(camTf);
  // Read before any move starts, since the colour reset and the search for a parent both need the
  // target that the camera is leaving.
  Node* target = CameraView::GetZoomTargetTransform(camView);
  // Comes before the lookup of the controls, so the keys are reset even if that lookup fails. The
  // result is dropped: a keypad that lacks its component does not stop the zoom out.
  if (target) SetPressedKeyColor(DistantKeyColor, *target);
  const std::optional<Controls> controls = FindControls(camView);
  if (!controls) return ZoomResult::ZoomError;

  // The search leaves out the target itself; otherwise it would find the present view and never
  // get further up. GoHome passes false for stopAtParent, which gives null here and leads to the
  // home branch.
  const ZoomWorkerView* parent =
      stopAtParent && target ? ZoomWorkerView::FindZoomWorkerViewFromAncestors(*target, false) : nullptr;
  if (parent) {
    // What IsZoomed would read again: the target is the one just read.
    if (parent->Name() != target->Name()) _zoomOn(camTf, *parent);
  } else if (!Tolerated(ZoomCtrlVw::GoHomeAndUpdateBtns(Params::Context(), controls->busy, camTf, goHomeDuration,
                                                        None{}, controls->buttons))) {
    return ZoomResult::ZoomError;
  }
  return controls->Progress();
}

bool ZoomWorkerView::MoveHome(bool viewRight, Node& camTf, float duration) {
  return MoveToNextHome(viewRight ? Params::Direction::Right : Params::Direction::Left, camTf, duration);
}

bool ZoomWorkerView::MoveToNextHome(Params::Direction direction, Node& camTf, float duration) {
  const std::optional<Controls> controls = FindControls(CameraView::On(camTf));
  if (!controls) return false;
  // One index picks both the position and the angles, so the two home lists must keep the same
  // order.
  const int index = Params::NextHomeIdx(camTf.Position(), camTf.EulerAngles(), direction);
  Dg::LogByKind(ZoomCtrlVw::MoveHomeAndUpdateBtns(Params::Context(), controls->busy, Params::HomePositions.at(index),
                                                  Params::HomeAngles.at(index), camTf, duration, None{},
                                                  controls->buttons));
  return true;
}

ZoomWorkerView* ZoomWorkerView::FindZoomWorkerViewFromAncestors(Node& transform, bool includeSelf) {
  return TransformMd::FindComponentFromAncestors<ZoomWorkerView>(false, includeSelf, transform).ValueOr(nullptr);
}

ZoomWorkerView* ZoomWorkerView::FindZoomWorkerViewFromDescendants(Node& transform, bool /*includeSelf*/) {
  return TransformMd::FindComponentFromDescendants<ZoomWorkerView>(true, transform).ValueOr(nullptr);
}

void ZoomWorkerView::OnCreate() {
  // The direction is taken once, at creation. Turning the node later does not change it.
  if (IsZero(_zoomVec)) _zoomVec = GetNode().Forward();
  if (_offsetZoomRange <= 0) _offsetZoomRange = DefaultOffsetZoomRange;
  if (IsZero(_zoomPosOffset)) _zoomPosOffset = {0, Params::CameraHeight, -1};
  // Zero stands for "not set", so a scene cannot ask for an offset of exactly zero. An angle
  // offset of {0, 0, 0} becomes {CameraPitch, 0, 0}, while {0, 10, 0} is kept and gets no pitch
  // added.
  if (IsZero(_zoomAngOffset)) _zoomAngOffset = {Params::CameraPitch, 0, 0};
  if (_zoomRate <= 0) _zoomRate = Params::CameraZoomRate;
  if (_zoomTime <= 0) _zoomTime = Params::CameraMoveDuration;
}

}  // namespace tessavel
