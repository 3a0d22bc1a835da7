#pragma once

#include "escape/camera/camera_presenter.h"

/// `camTf` is the camera's node; its name is the element's key in the store.
namespace tessavel::CameraVw {

using CameraMd::Camera;

inline constexpr std::string_view ModuleName = "CameraVw";

/// How a target wants to be looked at.
struct ZoomSettings {
  Vec3 zoomVec;           ///< the direction it is meant to be seen along; only x and z count
  float offsetZoomRange;  ///< a home view that is less than this many degrees off `zoomVec` gets the offset pose
  Vec3 zoomPosOffset;     ///< offset pose: along the target's right, up and forward
  Vec3 zoomAngOffset;     ///< offset pose: added to the target's pitch and yaw
  float zoomRate;         ///< rate pose: the share of the way from home to the target
};

struct ZoomParam {
  std::string TargetName;
  Vec3 Position;
  Vec3 Angles;  ///< not brought into 0 to 360
};

/// Places the node as its record says. The first start makes that record, at home with the node's pose as the home
/// pose; a record that cannot be read is replaced with what `startOver` makes of that one.
Result<Camera> Start(const SaveContextDto& contextDto, Node& camTf, const StartOver<Camera>& startOver);

/// Where a camera with this home pose goes to look at the target. Never fails.
Result<ZoomParam> GetZoomParam(Vec3 camPos, Vec3 camAng, const Node& targetTf, const ZoomSettings& settings);

/// Stores the camera as at home without moving its node, whether or not a move runs.
Result<Camera> _setHome(const SaveContextDto& contextDto, const Node& camTf);

Option<Node*> GetTransform(const std::string& name);
Result<Option<std::string>> GetZoomTargetNameDto(const SaveContextDto& contextDto, const Node& camTf);
/// None at home, and when the scene has no node of the target's name. A hidden target is found.
Result<Option<Node*>> GetZoomTargetTransform(const SaveContextDto& contextDto, const Node& camTf);
Result<CameraPr::HomePose> GetHomePositionAndAngles(const SaveContextDto& contextDto, const Node& camTf);

// The moves of ZoomCtrlVw without the navigation buttons.

/// Does nothing when the camera is zoomed on the target already.
Result<Unit> Zoom(const SaveContextDto& contextDto, Node& camTf, bool& camFlags, const Node& targetTf,
                  const ZoomSettings& settings, float zoomTime, const Option<Completion>& completedOp);
Result<Unit> GoHome(const SaveContextDto& contextDto, bool& camFlags, Node& camTf, float zoomTime,
                    const Option<Completion>& completedOp);
Result<Unit> MoveHome(const SaveContextDto& contextDto, bool& camFlags, Vec3 position, Vec3 angles, Node& camTf,
                      float zoomTime, const Option<Completion>& completedOp);

/// What this module shares with ZoomCtrlVw.
namespace detail {

using AskPresenter = std::function<Result<CameraPr::Move>(const Camera&)>;

/// Checks the save context as the named operation, loads the camera, asks for the move, saves it and starts it.
Result<Unit> RunMove(const SaveContextDto& contextDto, std::string_view moduleName, std::string_view funName,
                     Node& camTf, float duration, const AskPresenter& ask);

/// The zoom pose always comes from the stored home pose, also when the camera is zoomed on something else.
Result<CameraPr::Move> ZoomFromHome(const Camera& camera, bool& camFlags, const Node& targetTf,
                                    const ZoomSettings& settings, const Option<Completion>& completedOp);

}  // namespace detail

}  // namespace tessavel::CameraVw
