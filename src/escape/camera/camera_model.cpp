/*
 * Builds camera values and derives new ones from them; a camera passed in is never changed. Moves
 * and turns go through the transform's plain data and back into a Camera. ZoomTo and MoveHome
 * first set the pose and then the zoom status, because the status may take its home pose from the
 * camera's transform.
 */
#include "escape/camera/camera_model.h"

namespace tessavel::CameraMd {
namespace {

using ZoomStatusMd::Home;
using ZoomStatusMd::Zoomed;
using ZoomStatusMd::ZoomStatusU;

Result<NameMd::Name> _createName(const CameraDto& dto) { return NameMd::Create(DefaultCamera, dto.Name); }

// Only name, layer and zoom status can be refused; the active flag and the transform are built
// without a check.
Result<Camera> Validate(const CameraDto& dto) {
  TRY_LET(name, _createName(dto));
  TRY_LET(layer, LayerMd::Create(dto.Layer));
  TRY_LET(zoomStatus, ZoomStatusMd::Create(dto.ZoomStatus));
  return Camera{name, layer, ActiveMd::Create(dto.Active), TransformMd::Create(dto.Transform), zoomStatus};
}

Camera WithPose(const TransformMd::TransformDto& pose, const Camera& camera) {
  return With(camera, &Camera::Transform, TransformMd::Create(pose));
}

ZoomStatusU _updateZoomStatus(const Option<NameMd::Name>& targetNameOp, const ZoomStatusU& status,
                              const TransformMd::Transform& pose) {
  // Both states carry the parent name and the home pose, so one lambda serves either. A camera
  // zoomed on one target and given another changes only the target and keeps its home pose.
  return Match(status, [&](const auto& old) -> ZoomStatusU {
    if (targetNameOp.IsSome()) return Zoomed{old.ParentName, targetNameOp, old.HomePosition, old.HomeAngles};
    // Leaving a zoom restores the stored home and ignores pose. Only a camera already at home
    // reaches the last line: with home at x 0 and pose at x 3, its home becomes x 3.
    if (Is<Zoomed>(status)) return Home{old.ParentName, old.HomePosition, old.HomeAngles};
    return Home{old.ParentName, pose.Position, pose.Angles};
  });
}

}  // namespace

Result<Camera> Create(const CameraDto& dto) { return Validate(dto).WrapErr(ModuleName, "Create"); }

CameraDto Value(const Camera& camera) {
  return {camera.Name.Value, camera.Layer.Value, camera.Active.Value, TransformMd::Value(camera.Transform),
          ZoomStatusMd::Value(camera.ZoomStatus)};
}

Camera MoveTo(Vector3Dto position, const Camera& camera) {
  return WithPose(TransformMd::MoveTo(position, TransformMd::Value(camera.Transform)), camera);
}

Camera RotateTo(Vector3Dto angles, const Camera& camera) {
  return WithPose(TransformMd::RotateTo(angles, TransformMd::Value(camera.Transform)), camera);
}

Result<Camera> UpdateZoomStatus(const Option<NameMd::Name>& targetNameOp, const Camera& camera) {
  return With(camera, &Camera::ZoomStatus, _updateZoomStatus(targetNameOp, camera.ZoomStatus, camera.Transform));
}

Result<Camera> ZoomTo(const NameMd::Name& targetName, Vector3Dto zoomPosition, Vector3Dto zoomAngles,
                      const Camera& camera) {
  return UpdateZoomStatus(Some{targetName}, RotateTo(zoomAngles, MoveTo(zoomPosition, camera)));
}

Result<Camera> MoveHome(Vector3Dto homePosition, Vector3Dto homeAngles, const Camera& camera) {
  // The inner calls must come first: a camera at home would otherwise record the pose it is
  // leaving as its home.
  return UpdateZoomStatus(None{}, RotateTo(homeAngles, MoveTo(homePosition, camera)));
}

Option<NameMd::Name> GetZoomTargetName(const Camera& camera) {
  const auto* zoomed = std::get_if<Zoomed>(&camera.ZoomStatus);
  return zoomed ? zoomed->TargetNameOp : None{};
}

}  // namespace tessavel::CameraMd
