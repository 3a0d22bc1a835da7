/*
 * Shows and hides switches and lock lamps, and brings them back to their recorded state at the
 * start. Taps, events, switch parents and lamps all end in TurnOnOrOff, which changes the node and
 * then picks the sound. Records are found by node name, so renaming a node cuts it off from its
 * record. When a record starts over, the heal functions work out its state from the locks and
 * keypads, which have records of their own.
 */
#include "game/switches/switches.h"

#include "engine/camera.h"
#include "escape/counters/activatable.h"
#include "escape/locks/lock_holder.h"
#include "game/camera/zoom_worker.h"
#include "game/common/scene_parts.h"
#include "game/common/starting_over.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "game/panels/keypad.h"
#include "game/switches/switch_parents.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "stage/tree.h"

namespace tessavel {
namespace {

// An empty sound name goes to the scene's player even if another one is given. The result of the
// given player is dropped, so a failure there is not reported here.
void PlayOnSound(const std::string& activateSound, AudioPlayer* audioPlayer) {
  if (!audioPlayer || activateSound.empty()) return PlayEffect(activateSound);
  static_cast<void>(audioPlayer->Play(AudioPlayer::EffectsSource, activateSound, AudioPlayer::StoredVolume, true));
}

void PlayOffSound(const std::string& activateSound, const std::string& inactivateSound) {
  // The silent clip stops whatever sounds, so it is played only over this switch's own sound.
  const bool mutes = inactivateSound == Params::MuteSound;
  // With "Hum" as the on sound and the silent clip as the off sound, the clip plays while "Hum" is
  // playing and is skipped while "Door" is. Any other off sound plays whatever is sounding.
  if (!mutes || AudioManager::GetPlayingClipName(Params::AudioPlayerName) == activateSound) PlayEffect(inactivateSound);
}

/// Whether what turns the switch on has done so, as the other records show: the lock of a switch parent above it
/// stands open, as that parent turned it on when the lock opened; or a keypad that is replaced by it is solved.
bool WasTurnedOn(const Node& transform) {
  // A locked parent settles the answer alone, and keypads are asked only where there is none. A
  // lock that cannot be read counts as locked, so a failed read does not turn the switch on.
  if (const std::optional<LockedSwitchParent> above = LockedSwitchParentAbove(transform)) {
    return !LockHolderVw::IsLocked(Params::Context(), above->Lock->Name()).ValueOr(true);
  }
  // Hidden keypads must be included, since a solved keypad that gives way to its switch is hidden
  // itself.
  return std::ranges::any_of(SceneNodeMd::FindObjectsOfType<KeyParentView>(true), [&](KeyParentView* keypad) {
    return keypad->SwitchName() == transform.Name() && KeyParentView::IsUnlocked(keypad->GetNode());
  });
}

}  // namespace

bool ActivatableView::TurnOnOrOff(Node& transform, bool toActive, const std::string& activateSound,
                                  const std::string& inactivateSound, AudioPlayer* audioPlayer, bool save) {
  // With saving, the one call has to see to both record and node; without it, only the node
  // changes, and a later Restore goes by the old record.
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
  // Away from the target nothing changes and nothing sounds. TurnOnOrOff returns true in every
  // case, so the result is exactly the zoom check.
  return ZoomWorkerView::IsZoomed(camTf, zoomWorkerView) &&
         TurnOnOrOff(transform, toActive, activateSound, inactivateSound, audioPlayer, save);
}

void ActivatableView::Restore() {
  // Healing can only turn a fresh record on. A switch with _initActive false below a lock that
  // already stands open comes out on; without this it would stay hidden, as the open lock ignores
  // further taps.
  const auto heal = [this](const ActivatableMd::Activatable& fresh) {
    return WasTurnedOn(GetNode()) ? ActivatableVw::WithActive(true, fresh) : fresh;
  };
  Dg::LogByKind(TransformMd::GetParent(GetNode()).Bind([&](const Node* parent) {
    return ActivatableVw::Start(Params::Context(), GetNode(), _initActive, parent->Name(),
                                StartingOver<ActivatableMd::Activatable>(*this, heal));
  }));
}

void ActivatableView::OnTapped(const engine::Tap& tap) {
  const ZoomWorkerView* zoomTarget = ZoomWorkerView::FindZoomWorkerViewFromDescendants(GetNode(), true);
  // A tap passes false whatever the state, so it cannot turn a switch on. The sounds set for
  // events are not used here.
  if (zoomTarget) TurnOnOrOffIfZoomed(GetNode(), false, tap.camera.GetNode(), *zoomTarget);
}

void ActivatableView::TurnFromEvent(bool toActive, bool save) {
  TurnOnOrOff(GetNode(), toActive, _activateSoundFromEvent, _inactivateSoundFromEvent, nullptr, save);
}

bool InactivatableView::TurnOff(Node& inactivatableTf) { return ActivatableView::TurnOnOrOff(inactivatableTf, false); }

void InactivatableView::OnStart() {
  // A lamp that starts over is out where its lock stands open.
  const auto heal = [this](const ActivatableMd::Activatable& lit) {
    // What follows the prefix in the lamp's name is the name of its lock. The prefix is tested
    // first, so a node named otherwise stays lit and no lock is asked. An unreadable lock counts
    // as locked, which leaves the lamp on.
    const bool open =
        Name().starts_with(LockHolderVw::LampPrefix) &&
        !LockHolderVw::IsLocked(Params::Context(), Name().substr(LockHolderVw::LampPrefix.size())).ValueOr(true);
    return open ? ActivatableVw::WithActive(false, lit) : lit;
  };
  Dg::LogByKind(ActivatableVw::StartInactivatable(Params::Context(), GetNode(),
                                                  StartingOver<ActivatableMd::Activatable>(*this, heal)));
}

}  // namespace tessavel
