#include "game/camera/navigation_buttons.h"

#include "game/camera/main_camera.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/ui/button.h"

namespace tessavel {
namespace {

Node* FindCamera() { return CameraView::GetCameraTransform(Params::CameraName); }

template <class View>
void StartButton(View& view, bool shownInNewGame) {
  ListenToButton(view, [&view] { view.OnPressed(); });
  if (!shownInNewGame) view.GetNode().SetActive(false);
  Dg::LogByKind(ButtonVw::Start(Params::Context(), view.GetNode()));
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
  if (!Accept()) return;
  if (Node* camTf = FindCamera()) ZoomWorkerView::MoveHome(_viewRight, *camTf, Params::CameraMoveDuration);
}

}  // namespace tessavel
