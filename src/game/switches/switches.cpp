#include "game/switches/switches.h"

#include "engine/camera.h"
#include "escape/counters/activatable.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

void PlayOnSound(const std::string& activateSound, AudioPlayer* audioPlayer) {
  if (!audioPlayer || activateSound.empty()) return PlayEffect(activateSound);
  static_cast<void>(audioPlayer->Play(AudioPlayer::EffectsSource, activateSound, AudioPlayer::StoredVolume, true));
}

void PlayOffSound(const std::string& activateSound, const std::string& inactivateSound) {
  // The silent clip stops whatever sounds, so it is played only over this switch's own sound.
  const bool mutes = inactivateSound == Params::MuteSound;
  if (!mutes || AudioManager::GetPlayingClipName(Params::AudioPlayerName) == activateSound) PlayEffect(inactivateSound);
}

}  // namespace

bool ActivatableView::TurnOnOrOff(Node& transform, bool toActive, const std::string& activateSound,
                                  const std::string& inactivateSound, AudioPlayer* audioPlayer, bool save) {
  if (save) {
    Dg::LogByKind(ActivatableVw::TurnOnOrOff(Params::Context(), transform, toActive));
  } else {
    transform.SetActive(toActive);
  }
  if (toActive) {
    PlayOnSound(activateSound, audioPlayer);
  } else {
    PlayOffSound(activateSound, inactivateSound);
  }
  return true;
}

bool ActivatableView::TurnOnOrOffIfZoomed(Node& transform, bool toActive, const Node& camTf,
                                          const ZoomWorkerView& zoomWorkerView, const std::string& activateSound,
                                          const std::string& inactivateSound, AudioPlayer* audioPlayer, bool save) {
  return ZoomWorkerView::IsZoomed(camTf, zoomWorkerView) &&
         TurnOnOrOff(transform, toActive, activateSound, inactivateSound, audioPlayer, save);
}

void ActivatableView::Restore() {
  Dg::LogByKind(TransformMd::GetParent(GetNode()).Bind([this](const Node* parent) {
    return ActivatableVw::Start(Params::Context(), GetNode(), _initActive, parent->Name());
  }));
}

void ActivatableView::OnTapped(const engine::Tap& tap) {
  const ZoomWorkerView* zoomTarget = ZoomWorkerView::FindZoomWorkerViewFromDescendants(GetNode(), true);
  if (zoomTarget) TurnOnOrOffIfZoomed(GetNode(), false, tap.camera.GetNode(), *zoomTarget);
}

void ActivatableView::TurnFromEvent(bool toActive, bool save) {
  TurnOnOrOff(GetNode(), toActive, _activateSoundFromEvent, _inactivateSoundFromEvent, nullptr, save);
}

bool InactivatableView::TurnOff(Node& inactivatableTf) { return ActivatableView::TurnOnOrOff(inactivatableTf, false); }

void InactivatableView::OnStart() { Dg::LogByKind(ActivatableVw::StartInactivatable(Params::Context(), GetNode())); }

}  // namespace tessavel
