/*
 * Turns presses of the navigation buttons into camera moves made by ZoomWorkerView, and starts the
 * buttons' stored state. StartButton connects the press, sets the look of a new game and then
 * loads the record. If that record starts over, AsTheCameraIs fits it to the camera's stored zoom
 * target. A press looks the camera up by name and moves nothing if it is not found.
 */
#include "game/camera/navigation_buttons.h"

#include "escape/camera/camera_view.h"
#include "game/camera/main_camera.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/ui/button.h"

namespace tessavel {
namespace {

Node* FindCamera() { return CameraView::GetCameraTransform(Params::CameraName); }

/// A navigation button that starts over is shown as the camera's zoom mode has it. Where the camera cannot be read
/// either, it is shown as in a new game, at home.
ButtonMd::Button AsTheCameraIs(const Node& transform, const ButtonMd::Button& fresh) {
  const Node* controller = transform.Parent();
  // ShownIn describes only the children of this controller, so a button placed elsewhere keeps its
  // fresh state.
  if (!controller || controller->Name() != Params::ButtonMoveCtrlName) return fresh;
  const std::vector<Node*>& buttons = controller->Children();
  // The position among the siblings selects the entry in ShownIn. The back button, as third child,
  // has index 2 and becomes active if the camera has a zoom target and that entry is Zoomed.
  const auto index = static_cast<std::size_t>(std::ranges::find(buttons, &transform) - buttons.begin());
  const Node* camTf = CameraVw::GetTransform(Params::CameraName).ValueOr(nullptr);
  if (index >= std::size(ButtonCtrlVw::ShownIn) || !camTf) return fresh;
  const auto target = CameraVw::GetZoomTargetNameDto(Params::Context(), *camTf);
  if (target.IsError()) return fresh;
  const auto mode = target.ResultValue().IsSome() ? ButtonCtrlVw::ZoomMode::Zoomed : ButtonCtrlVw::ZoomMode::Home;
  return ButtonVw::WithActive(ButtonCtrlVw::ShownIn[index] == mode, fresh);
}

template <class View>
void StartButton(View& view, bool shownInNewGame) {
  // The handler holds the view by reference, so it must not be called once the view is gone.
  ListenToButton(view, [&view] { view.OnPressed(); });
  // Comes before ButtonVw::Start, which is thus given a node that already looks as it does in a
  // new game.
  if (!shownInNewGame) view.GetNode().SetActive(false);
  const auto heal = [&view](const ButtonMd::Button& fresh) { return AsTheCameraIs(view.GetNode(), fresh); };
  Dg::LogByKind(ButtonVw::Start(Params::Context(), view.GetNode(), StartingOver<ButtonMd::Button>(view, heal)));
}

}  // namespace

void ButtonBackView::OnStart() { StartButton(*this, false); }

void ButtonBackView::OnPressed() {
  if (Node* camTf = FindCamera()) ZoomWorkerView::GoParent(*camTf, Params::CameraMoveDuration);
}

void ButtonHomeView::OnStart() { StartButton(*this, false); }

void ButtonHomeView::OnPressed() {
  if (Node* camTf = FindCamera()) ZoomWorkerView::GoHome(*camTf, Params::CameraMoveDuration);
}

void TurnButton::OnStart() { StartButton(*this, true); }

void TurnButton::OnPressed() {
  // A press that the debounce refuses ends here, before the camera is looked up. The back and home
  // buttons have no such gate.
  if (!Accept()) return;
  if (Node* camTf = FindCamera()) ZoomWorkerView::MoveHome(_viewRight, *camTf, Params::CameraMoveDuration);
}

}  // namespace tessavel
