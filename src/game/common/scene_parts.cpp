/*
 * Plays sounds, hooks up button clicks and checks references for scene components, and copes with
 * an empty sound name, a missing button or a null reference.
 */
#include "game/common/scene_parts.h"

#include "engine/widgets.h"
#include "game/level/constants.h"
#include "stage/audio.h"
#include "stage/log.h"
#include "stage/scene_node.h"

namespace tessavel {

void PlayEffect(const std::string& soundName) {
  if (!soundName.empty()) AudioManager::PlaySound(Params::AudioPlayerName, soundName, AudioPlayer::EffectsSource);
}

void ListenToButton(engine::Component& view, std::function<void()> listener) {
  engine::Button* button = OrNull(SceneNodeMd::GetComponent<engine::Button>(view.GetNode()));
  if (button) button->OnClick().AddListener(std::move(listener));
}

bool IsSet(const void* reference, const engine::Component& view, std::string_view fieldName) {
  // A null "_thrust" on a component named "Engine" logs "Engine._thrust is not set".
  return Required(reference, view.Name() + "." + std::string(fieldName) + " is not set") != nullptr;
}

}  // namespace tessavel
