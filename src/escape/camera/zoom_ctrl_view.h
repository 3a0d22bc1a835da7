#pragma once

#include "escape/camera/camera_view.h"

/// The game's camera moves. Each saves the destination, starts the move, and switches the navigation buttons `btnTfs`
/// at once, while the camera still travels. If a button fails, the move goes on all the same.
namespace tessavel::ZoomCtrlVw {

inline constexpr std::string_view ModuleName = "ZoomCtrlVw";

Result<Unit> GoHomeAndUpdateBtns(const SaveContextDto& contextDto, bool& camFlags, Node& camTf, float duration,
                                 const Option<Completion>& completedOp, const Nodes& btnTfs);

/// A zoomed camera keeps its old home pose: call CameraVw::_setHome first to make this one the home pose.
Result<Unit> MoveHomeAndUpdateBtns(const SaveContextDto& contextDto, bool& camFlags, Vec3 position, Vec3 angles,
                                   Node& camTf, float duration, const Option<Completion>& completedOp,
                                   const Nodes& btnTfs);

/// Moves even when the camera is zoomed on the target already.
Result<Unit> ZoomAndUpdateBtns(const SaveContextDto& contextDto, Node& camTf, bool& camFlags, const Node& targetTf,
                               const CameraVw::ZoomSettings& settings, float zoomTime,
                               const Option<Completion>& completedOp, const Nodes& btnTfs);

}  // namespace tessavel::ZoomCtrlVw
