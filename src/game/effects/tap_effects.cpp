/*
 * Answers taps with a sound or a particle object, provided the camera's zoom target is on the
 * effect's list. A tap that passes the debounce reaches OnTapped, which compares the target's name
 * through PlaysAt and then plays.
 */
#include "game/effects/tap_effects.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/camera.h"
#include "game/camera/main_camera.h"
#include "game/level/constants.h"
#include "stage/audio.h"
#include "stage/log.h"
#include "stage/scene_node.h"

namespace tessavel {
namespace {

std::string ZoomTargetName(const engine::Tap& tap) {
  return CameraView::GetZoomTargetName(CameraView::On(tap.camera.GetNode()));
}

}  // namespace

bool TapEffect::PlaySound() const {
  return AudioManager::PlaySound(Params::AudioPlayerName, _soundName, AudioPlayer::EffectsSource);
}

bool TapEffect::PlaysAt(const std::string& zoomTargetName) const {
  // The whole name has to match, and an empty list matches nothing, so such an effect stays silent
  // on taps.
  return std::ranges::find(_zoomTargets, zoomTargetName) != _zoomTargets.end();
}

void ParticleParentView::OnTapped(const engine::Tap& tap) {
  if (_isPlaying) return;
  const std::string zoomTargetName = ZoomTargetName(tap);
  if (!PlaysAt(zoomTargetName))
    return Dg::Log(fmt::format("{} not in {}", zoomTargetName, fmt::join(_zoomTargets, " ")));
  const Result<ParticleView*> particle = SceneNodeMd::FindObjectOfType<ParticleView>(true, _particleName);
  if (particle.IsError()) return Dg::Log(_particleName + " not found");
  StartTask(Show(particle.ResultValue()->GetNode()));
  // Does not wait for the task, so the sound accompanies the particle rather than following it.
  PlaySound();
}

engine::Task ParticleParentView::Show(Node& particle) {
  particle.SetActive(true);
  _isPlaying = true;
  co_await engine::Seconds{_playTime};
  particle.SetActive(false);
  _isPlaying = false;
}

void SoundView::OnTapped(const engine::Tap& tap) {
  if (!_playedFromZoomReceiver && PlaysAt(ZoomTargetName(tap))) PlaySound();
}

}  // namespace tessavel
