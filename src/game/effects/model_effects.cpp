/*
 * Runs timed effects on models, each as a task that a static PlayAction starts. PlayAction refuses
 * while _isPlaying is set, and looks up the switch before it starts the task, so a missing part
 * leaves the flag clear. The task sets the flag, switches the model, waits or moves it frame by
 * frame, and clears the flag at the end.
 */
#include "game/effects/model_effects.h"

#include <cmath>

#include "game/common/scene_parts.h"
#include "game/level/constants.h"
#include "game/switches/switches.h"
#include "stage/log.h"
#include "stage/scene_node.h"

namespace tessavel {
namespace {

/// The switch on the model that a field of `effect` names, or null after an error line.
ActivatableView* SwitchOf(const Node* model, const engine::Component& effect, std::string_view fieldName) {
  if (!IsSet(model, effect, fieldName)) return nullptr;
  return OrNull(SceneNodeMd::GetComponent<ActivatableView>(*model));
}

}  // namespace

void PropellerView::OnStart() {
  _initAngles = GetNode().EulerAngles();
  if (_propeller) _propeller->SetActive(true);
}

bool PropellerView::PlayAction(PropellerView& view) {
  if (view._isPlaying) return false;
  ActivatableView* rotating = SwitchOf(view._propellerRotating, view, "_propellerRotating");
  if (rotating) view.StartTask(view.Spin(*rotating));
  return rotating != nullptr;
}

engine::Task PropellerView::Spin(ActivatableView& rotating) {
  if (_propeller) _propeller->SetActive(false);
  rotating.TurnOnOrOffFromEvent(_save);
  _isPlaying = true;

  Node& model = rotating.GetNode();
  const engine::Quat turn = engine::FromEuler(_rotateAxis * _rotateAngle);
  // Time ends the loop, but the turn is fixed per frame, so the total angle depends on the frame
  // rate. At 60 frames a second, 5 seconds of 11 degrees make about 3300 degrees.
  for (float elapsed = 0; elapsed < _rotateTime; elapsed += Params::DeltaTime()) {
    model.SetRotation(model.Rotation() * turn);
    co_await engine::NextFrame{};
  }

  // The same call as before the loop, which toggles the switch back.
  rotating.TurnOnOrOffFromEvent(_save);
  if (_propeller) _propeller->SetActive(true);
  _isPlaying = false;
  if (!_save) model.SetEulerAngles(_initAngles);
}

bool ScaleView::PlayAction(ScaleView& view) {
  if (view._isPlaying || view._done) return false;
  ActivatableView* scaling = SwitchOf(view._scalableScaling, view, "_scalableScaling");
  if (scaling) view.StartTask(view.Grow(*scaling));
  return scaling != nullptr;
}

engine::Task ScaleView::Grow(ActivatableView& scaling) {
  if (_scalable) _scalable->SetActive(false);
  scaling.TurnOnFromEvent(true);
  _isPlaying = true;

  Node& model = scaling.GetNode();
  // Counts steps, not time: 5 seconds at an _fps of 30 give 150 steps of 0.5 / 150 each, so a
  // scale of 1 ends near 1.5 at any real frame rate. A time of zero gives no steps, and so no
  // division by zero.
  const float count = std::ceil(_scaleTime * static_cast<float>(_fps));
  for (std::int64_t step = 0; static_cast<float>(step) < count; ++step) {
    model.SetLocalScale(model.LocalScale() + _scaleAxis * _scaleRate / count);
    co_await engine::NextFrame{};
  }

  if (_resetAfterPlay) {
    if (_scalable) model.SetWorldScale(_scalable->WorldScale());
    scaling.TurnOffFromEvent(true);
    if (_scalable) _scalable->SetActive(true);
  } else {
    _done = true;
    // _isPlaying is still set here, so a listener that tries to play this effect again gets false.
    _completedAction.Invoke();
  }
  _isPlaying = false;
}

bool ThrustView::PlayAction(ThrustView& view) {
  if (view._isPlaying) return false;
  ActivatableView* thrust = view._thrust ? SwitchOf(view._thrust, view, "_thrust") : nullptr;
  // A model left out is fine, and the task then only waits. One that is set but has no switch is
  // an error.
  if (view._thrust && !thrust) return false;
  view.StartTask(view.Thrust(thrust));
  return true;
}

engine::Task ThrustView::Thrust(ActivatableView* thrust) {
  if (thrust) thrust->TurnOnOrOffFromEvent(false);
  _isPlaying = true;
  for (float elapsed = 0; elapsed < _thrustTime; elapsed += Params::DeltaTime()) co_await engine::NextFrame{};
  if (thrust) thrust->TurnOnOrOffFromEvent(false);
  _isPlaying = false;
}

}  // namespace tessavel
