/*
 * Starts the camera element and lets other code reach its node, its view and its zoom target, with
 * failures logged and given as null. The field of view is fitted at creation, and the stored
 * camera is loaded at start. Only a camera that starts over goes on to switch the navigation
 * buttons, so that they agree with the home pose.
 */
#include "game/camera/main_camera.h"

#include "escape/camera/camera_view.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/camera_ui.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/ui/button.h"

namespace tessavel {

Node* CameraView::GetCameraTransform(const std::string& cameraName) {
  // A failed lookup and a null node both become null here, so that one message covers both.
  return Required(CameraVw::GetTransform(cameraName).ValueOr(nullptr), cameraName + " not found");
}

CameraView* CameraView::GetCameraView(const std::string& cameraName) {
  const Node* camTf = GetCameraTransform(cameraName);
  return camTf ? On(*camTf) : nullptr;
}

CameraView* CameraView::On(const Node& camTf) { return OrNull(SceneNodeMd::GetComponent<CameraView>(camTf)); }

Node* CameraView::GetZoomTargetTransform(const CameraView* camView) {
  if (!camView) return nullptr;
  const Result<Option<Node*>> targetOp = CameraVw::GetZoomTargetTransform(Params::Context(), camView->GetNode());
  // The value may be read only once an error is ruled out. Null thus means either a camera at home
  // or a failed read, and only the log tells them apart.
  return Dg::LogIfError(targetOp) ? nullptr : targetOp.ResultValue().ValueOr(nullptr);
}

std::string CameraView::GetZoomTargetName(const CameraView* camView) {
  const Node* target = GetZoomTargetTransform(camView);
  return target ? target->Name() : "";
}

void CameraView::OnCreate() {
  engine::Camera* camera = engine::Camera::Main(GetScene());
  if (!camera) return Dg::LogError("Main Camera not found");
  CameraModule::FitFieldOfView(_width, _height, *camera);
}

void CameraView::OnStart() {
  bool startsOver = false;
  // Passes the home camera on unchanged; it is there to let this method know that the camera
  // started over. The flag is set during Start, so it has to be tested after that call, as the
  // order of the condition below ensures.
  const auto atHome = [&](const CameraMd::Camera& home) {
    startsOver = true;
    return home;
  };
  if (Dg::LogByKind(CameraVw::Start(Params::Context(), GetNode(), StartingOver<CameraMd::Camera>(*this, atHome))) ||
      !startsOver) {
    return;
  }
  // A camera that starts over is at home, and so are the navigation buttons whose records can be read. One that
  // cannot be read starts over as the camera is, when its turn comes; a scene without them has none to switch.
  const Nodes buttons = ButtonCtrlVw::GetButtonTransforms(Params::ButtonMoveCtrlName).ValueOr({});
  // Buttons and entries of ShownIn are paired by position alone, so the order of the controller's
  // children matters. Children beyond the end of the table are left as they are.
  for (std::size_t i = 0; i < buttons.size() && i < std::size(ButtonCtrlVw::ShownIn); ++i) {
    if (ButtonVw::GetActive(Params::Context(), buttons[i]->Name()).IsError()) continue;
    const auto show =
        ButtonCtrlVw::ShownIn[i] == ButtonCtrlVw::ZoomMode::Home ? ButtonVw::Activate : ButtonVw::Inactivate;
    Dg::LogByKind(show(Params::Context(), *buttons[i]));
  }
}

void CameraRecord::OnStart() { Dg::Log("RecordCamera is on"); }

}  // namespace tessavel
