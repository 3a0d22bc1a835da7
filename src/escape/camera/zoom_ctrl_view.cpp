/*
 * Sends the camera home, to a new home pose or to a target, then sets the navigation buttons to
 * match. Each function wraps one kind of move in a lambda and hands it to RunMove, which calls it
 * with the stored camera. The buttons come second on purpose: TRY returns on a failed move, so
 * their mode is not switched for a move that was refused.
 */
#include "escape/camera/zoom_ctrl_view.h"

#include "stage/ui/button.h"

namespace tessavel::ZoomCtrlVw {

using ButtonCtrlVw::SetButtonsZoomMode;
using ButtonCtrlVw::ZoomMode;
using CameraMd::Camera;
using CameraVw::detail::RunMove;

Result<Unit> GoHomeAndUpdateBtns(const SaveContextDto& contextDto, bool& camFlags, Node& camTf, float duration,
                                 const Option<Completion>& completedOp, const Nodes& btnTfs) {
  const auto ask = [&](const Camera& camera) { return CameraPr::GoHome(completedOp, camFlags, camera); };
  TRY(RunMove(contextDto, ModuleName, "GoHomeAndUpdateBtns", camTf, duration, ask));
  return SetButtonsZoomMode(contextDto, ZoomMode::Home, btnTfs);
}

Result<Unit> MoveHomeAndUpdateBtns(const SaveContextDto& contextDto, bool& camFlags, Vec3 position, Vec3 angles,
                                   Node& camTf, float duration, const Option<Completion>& completedOp,
                                   const Nodes& btnTfs) {
  const auto ask = [&](const Camera& camera) {
    return CameraPr::MoveHome(completedOp, position, angles, camFlags, camera);
  };
  TRY(RunMove(contextDto, ModuleName, "MoveHomeAndUpdateBtns", camTf, duration, ask));
  return SetButtonsZoomMode(contextDto, ZoomMode::Home, btnTfs);
}

Result<Unit> ZoomAndUpdateBtns(const SaveContextDto& contextDto, Node& camTf, bool& camFlags, const Node& targetTf,
                               const CameraVw::ZoomSettings& settings, float zoomTime,
                               const Option<Completion>& completedOp, const Nodes& btnTfs) {
  // ZoomFromHome works from the stored home pose, so going straight from target A to target B ends
  // in the same pose as going home first and then to B.
  const auto ask = [&](const Camera& camera) {
    return CameraVw::detail::ZoomFromHome(camera, camFlags, targetTf, settings, completedOp);
  };
  TRY(RunMove(contextDto, ModuleName, "ZoomAndUpdateBtns", camTf, zoomTime, ask));
  return SetButtonsZoomMode(contextDto, ZoomMode::Zoomed, btnTfs);
}

}  // namespace tessavel::ZoomCtrlVw
