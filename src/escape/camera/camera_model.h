#pragma once

#include "escape/camera/zoom_status.h"
#include "stage/transform.h"

/// The camera element keeps the player's view: its pose, and what it is zoomed on.
namespace tessavel::CameraMd {

using Vector3Md::Vector3Dto;

inline constexpr std::string_view ModuleName = "CameraMd";

struct CameraDto {
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  ZoomStatusMd::ZoomStatusDto ZoomStatus;
};
RECORD(CameraDto, Name, Layer, Active, Transform, ZoomStatus);

struct Camera {
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;  ///< where the camera stands, or where its move will end
  ZoomStatusMd::ZoomStatusU ZoomStatus;
};
RECORD(Camera, Name, Layer, Active, Transform, ZoomStatus);

inline const Camera DefaultCamera{NameMd::DefaultName, LayerMd::DefaultLayer, ActiveMd::DefaultActive,
                                  TransformMd::DefaultTransform, ZoomStatusMd::DefaultZoomStatus};

Result<Camera> Create(const CameraDto& dto);
CameraDto Value(const Camera& camera);

Camera MoveTo(Vector3Dto position, const Camera& camera);
/// Keeps the angles as the scene would report them, from 0 to 360.
Camera RotateTo(Vector3Dto angles, const Camera& camera);

// These three never fail.

/// With a target: zoomed on it. Without: home. The home pose is kept, except that a camera which is at home already
/// and gets no target makes its current pose the home pose.
Result<Camera> UpdateZoomStatus(const Option<NameMd::Name>& targetNameOp, const Camera& camera);
Result<Camera> ZoomTo(const NameMd::Name& targetName, Vector3Dto zoomPosition, Vector3Dto zoomAngles,
                      const Camera& camera);
/// The given pose becomes the home pose only if the camera is at home. A zoomed camera moves there, but keeps its own.
Result<Camera> MoveHome(Vector3Dto homePosition, Vector3Dto homeAngles, const Camera& camera);

/// Some exactly while the camera is zoomed.
Option<NameMd::Name> GetZoomTargetName(const Camera& camera);

}  // namespace tessavel::CameraMd
