/*
 * Joins the camera's node in the scene to its saved model. Start loads or creates the model and
 * sets the node from it; later calls use the node's name to load the camera again, so they work
 * from the saved state and not from where the node stands. Zoom, GoHome and MoveHome each pass
 * RunMove a function that asks the presenter for a move, and RunMove then saves and shows it.
 * GetZoomParam picks the pose for a zoom from the home view and the zoom settings.
 */
#include "escape/camera/camera_view.h"

#include <cmath>

namespace tessavel::CameraVw {
namespace {

constexpr float DegreesPerRadian = 57.29578F;

// The offset runs along the target's own axes, so it turns with the target: (0, 0, -2) puts the
// camera 2 units behind it. The angle offset changes pitch and yaw only; its z is ignored and the
// target's roll is kept.
Result<ZoomParam> _getZoomParamWithOffset(const Node& targetTf, Vec3 zoomPosOffset, Vec3 zoomAngOffset) {
  const Vec3 position = targetTf.Position() + targetTf.Right() * zoomPosOffset.x + targetTf.Up() * zoomPosOffset.y +
                        targetTf.Forward() * zoomPosOffset.z;
  return ZoomParam{targetTf.Name(), position, targetTf.EulerAngles() + Vec3(zoomAngOffset.x, zoomAngOffset.y, 0)};
}

Result<ZoomParam> _getZoomParamWithRate(Vec3 camPos, Vec3 camAng, const Node& targetTf, float zoomRate) {
  const Vec3 way = targetTf.Position() - camPos;
  // Always downward, also for a target above the camera.
  const float pitch = std::atan2(std::abs(way.y), std::sqrt(way.x * way.x + way.z * way.z)) * DegreesPerRadian;
  // The camera goes part of the way and keeps its yaw and roll. From (0, 2, 0) to a target at (0,
  // 0, 4), a rate of 0.75 ends at (0, 0.5, 3) with a pitch of about 26.6 degrees. Below a rate of
  // 1 the slope towards the target is the same from the end point as from the start.
  return ZoomParam{targetTf.Name(), camPos + way * zoomRate, {pitch, camAng.y, camAng.z}};
}

Result<Camera> CreateAtHome(const Node& camTf) {
  const TransformMd::TransformDto pose = TransformMd::ValueFromStage(camTf);
  // The node's current pose goes in twice, as the transform and as the home pose.
  return CameraPr::Create(camTf.Name(), camTf.Layer(), camTf.ActiveSelf(), pose,
                          {ZoomStatusMd::ZoomStatusE::Home, camTf.Name(), "", pose.Position, pose.Angles});
}

Result<Camera> Load(const SaveContextDto& contextDto, std::string_view funName, const Node& camTf) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, funName));
  return CameraPr::Load(context, camTf.Name());
}

}  // namespace

Result<Camera> Start(const SaveContextDto& contextDto, Node& camTf, const StartOver<Camera>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  TRY_LET(camera, LoadOrCreate(
                      context, camTf.Name(), CameraPr::Load, [&] { return CreateAtHome(camTf); }, startOver));
  // The node is set from the model in either case, so a loaded pose replaces the one that the
  // scene gave it.
  CameraPr::View(camera, camTf);
  return camera;
}

Result<ZoomParam> GetZoomParam(Vec3 camPos, Vec3 camAng, const Node& targetTf, const ZoomSettings& settings) {
  const Vec3 homeForward = engine::FromEuler(camAng) * engine::kForward;
  const float angle = engine::SignedAngle(homeForward, {settings.zoomVec.x, 0, settings.zoomVec.z}, engine::kUp);
  // Both bounds are exclusive: with a range of 45, an angle of 44 uses the offsets and 45 uses the
  // rate. A range of 0 leaves the rate for every angle.
  if (-settings.offsetZoomRange < angle && angle < settings.offsetZoomRange) {
    return _getZoomParamWithOffset(targetTf, settings.zoomPosOffset, settings.zoomAngOffset);
  }
  return _getZoomParamWithRate(camPos, camAng, targetTf, settings.zoomRate);
}

// Changes the saved model only. The node is const here and serves to name the camera.
Result<Camera> _setHome(const SaveContextDto& contextDto, const Node& camTf) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "_setHome"));
  TRY_LET(change, CameraPr::Load(context, camTf.Name()).Bind(CameraPr::_setHome));
  return Commit(context, change);
}

Option<Node*> GetTransform(const std::string& name) { return CameraPr::GetTransform(name); }

// An error means that the camera could not be loaded; a success holding None means that it is not
// zoomed.
Result<Option<std::string>> GetZoomTargetNameDto(const SaveContextDto& contextDto, const Node& camTf) {
  return Load(contextDto, "GetZoomTargetNameDto", camTf).Map(CameraPr::GetZoomTargetNameDtoOp);
}

Result<Option<Node*>> GetZoomTargetTransform(const SaveContextDto& contextDto, const Node& camTf) {
  return Load(contextDto, "GetZoomTargetTransform", camTf).Map(CameraPr::GetZoomTargetTransform);
}

Result<CameraPr::HomePose> GetHomePositionAndAngles(const SaveContextDto& contextDto, const Node& camTf) {
  return Load(contextDto, "GetHomePositionAndAngles", camTf).Map(CameraPr::GetHomePositionAndAngles);
}

Result<Unit> Zoom(const SaveContextDto& contextDto, Node& camTf, bool& camFlags, const Node& targetTf,
                  const ZoomSettings& settings, float zoomTime, const Option<Completion>& completedOp) {
  static const DataMd::SaveAction NoSave = DataMd::GetNoSave();
  static const auto NoView = DataMd::GetNoView<Node&, float>();
  const auto ask = [&](const Camera& camera) -> Result<CameraPr::Move> {
    // Zooming again on the current target leaves the camera as it is. This branch neither reads
    // nor raises camFlags, and completedOp is not handed on. A camera at home has None here, which
    // equals no name, so it goes on to ZoomFromHome.
    if (CameraPr::GetZoomTargetNameDtoOp(camera) == Some{targetTf.Name()}) {
      return CameraPr::Move{camera, NoSave, NoView};
    }
    return detail::ZoomFromHome(camera, camFlags, targetTf, settings, completedOp);
  };
  return detail::RunMove(contextDto, ModuleName, "_zoom", camTf, zoomTime, ask);
}

Result<Unit> GoHome(const SaveContextDto& contextDto, bool& camFlags, Node& camTf, float zoomTime,
                    const Option<Completion>& completedOp) {
  // The captures are references, which is enough because RunMove calls ask before it returns.
  // camFlags itself is also used by the move, so it must live until the animation ends.
  const auto ask = [&](const Camera& camera) { return CameraPr::GoHome(completedOp, camFlags, camera); };
  return detail::RunMove(contextDto, ModuleName, "_goHome", camTf, zoomTime, ask);
}

Result<Unit> MoveHome(const SaveContextDto& contextDto, bool& camFlags, Vec3 position, Vec3 angles, Node& camTf,
                      float zoomTime, const Option<Completion>& completedOp) {
  const auto ask = [&](const Camera& camera) {
    return CameraPr::MoveHome(completedOp, position, angles, camFlags, camera);
  };
  return detail::RunMove(contextDto, ModuleName, "_moveHome", camTf, zoomTime, ask);
}

namespace detail {

Result<Unit> RunMove(const SaveContextDto& contextDto, std::string_view moduleName, std::string_view funName,
                     Node& camTf, float duration, const AskPresenter& ask) {
  TRY_LET(context, CheckSaveContext(contextDto, moduleName, funName));
  // The presenter raises the busy flag inside ask, after the context check and the load, so a
  // failure in either of those leaves the flag alone.
  TRY_LET(move, CameraPr::Load(context, camTf.Name()).Bind(ask));
  return SaveThenView(context, move, camTf, duration).ToUnit();
}

Result<CameraPr::Move> ZoomFromHome(const Camera& camera, bool& camFlags, const Node& targetTf,
                                    const ZoomSettings& settings, const Option<Completion>& completedOp) {
  // Measured from home even when the camera is zoomed on another target, so the result does not
  // depend on the zooms before it. From the current pose, a rate of 0.5 would start each zoom at
  // the point where the last one stopped.
  const CameraPr::HomePose home = CameraPr::GetHomePositionAndAngles(camera);
  TRY_LET(zoom, GetZoomParam(home.Position, home.Angles, targetTf, settings));
  return CameraPr::Zoom(camera, camFlags, zoom.TargetName, zoom.Position, zoom.Angles, completedOp);
}

}  // namespace detail

}  // namespace tessavel::CameraVw
