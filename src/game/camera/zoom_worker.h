#pragma once

#include <tuple>

#include "game/level/home_poses.h"

namespace tessavel {

enum class ZoomResult {
  Zooming,        ///< the camera is on its way
  AlreadyZoomed,  ///< it shows the target already, or no move runs
  ZoomError,      ///< the request failed, and the log says why
};
BOOST_DESCRIBE_ENUM(ZoomResult, Zooming, AlreadyZoomed, ZoomError)

/// Makes its node a zoom target. The static operations are all of the scene's camera navigation; `camTf` is the main
/// camera's node. They log their failures, and a move is refused while another runs.
class ZoomWorkerView : public engine::Component {
 public:
  /// What a tap handler asks before it acts. True if the camera is zoomed on `view` already; otherwise this tap only
  /// zooms there. A null `view` is the error line "ZoomWorkerView not found".
  ///
  ///     if (!ZoomWorkerView::MayAct(tap.camera.GetNode(), GetNode().GetComponent<ZoomWorkerView>())) return;
  static bool MayAct(Node& camTf, const ZoomWorkerView* view);

  /// True from the moment that the camera sets off towards `view`.
  static bool IsZoomed(const Node& camTf, const ZoomWorkerView& view);
  /// Zooms on `view`, unless the camera is there already.
  static ZoomResult Zoomed(Node& camTf, const ZoomWorkerView& view);

  /// Zooms out to the nearest target above the present one, which may have been hidden since. Without one, goes home.
  static ZoomResult GoParent(Node& camTf, float goHomeDuration);
  static ZoomResult GoHome(Node& camTf, float goHomeDuration);

  /// Turns to the neighbouring home pose.
  static bool MoveHome(bool viewRight, Node& camTf, float duration);
  /// The same in any direction; Forward walks into the other room. False if a part of the scene is missing, but true
  /// for a move that the camera refused.
  static bool MoveToNextHome(Params::Direction direction, Node& camTf, float duration);

  // Both look at inactive nodes too, and give null in silence.
  static ZoomWorkerView* FindZoomWorkerViewFromAncestors(Node& transform, bool includeSelf);
  /// The node's own comes first whatever `includeSelf` says.
  static ZoomWorkerView* FindZoomWorkerViewFromDescendants(Node& transform, bool includeSelf);

  std::tuple<Vec3, Vec3, Vec3, float, float> ZoomParams() const {
    return {_zoomVec, _zoomPosOffset, _zoomAngOffset, _zoomRate, _zoomTime};
  }

 private:
  void OnCreate() override;
  /// GoParent and GoHome, which read the camera's target once for the whole move.
  static ZoomResult _zoomOut(Node& camTf, float goHomeDuration, bool stopAtParent);
  /// Zoomed, for a caller that knows the camera is elsewhere.
  static ZoomResult _zoomOn(Node& camTf, const ZoomWorkerView& view);

  // See CameraVw::ZoomSettings. What the scene leaves at zero gets its default in OnCreate.
  Vec3 _zoomVec{0};
  float _offsetZoomRange = 0;
  Vec3 _zoomPosOffset{0};
  Vec3 _zoomAngOffset{0};
  float _zoomRate = 0;
  float _zoomTime = 0;

  SCENE_MEMBERS(ZoomWorkerView, Component, _zoomVec, _offsetZoomRange, _zoomPosOffset, _zoomAngOffset, _zoomRate,
                _zoomTime)
};

}  // namespace tessavel
