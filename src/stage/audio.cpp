/*
 * Plays a scene's clips and ties their volumes to the preferences. A slider's change goes from
 * SliderCtrl through IChangeable to AudioPlayer::OnChanged, which stores the value and then plays
 * at it. AudioManager reaches the same Play by node name. The stored volume is the shared state:
 * Play reads it when given a negative volume, and SliderCtrl::Reload reads it to place the slider.
 */
#include "stage/audio.h"

#include <fmt/core.h>
#include <algorithm>

#include "stage/log.h"
#include "stage/prefs_store.h"
#include "stage/scene_node.h"

namespace tessavel::inline StageLib::inline Components {

namespace {

using AudioMd::VolumeType;
using TextError = ResultMd::Error<std::string>;

// The one default serves every key, effects included.
float VolumeUnder(const std::string& key) { return PrefsStoreMd::Store().GetFloat(key, AudioMd::DefaultBgmVol); }

/// For OnLoaded: refuses a scene in which the node lacks a `T`.
template <class T>
T* Required(const Node& node) {
  const Result<T*> component = SceneNodeMd::GetComponent<T>(node);
  // OnLoaded returns nothing, so the failed lookup leaves it as an exception.
  if (component.IsError()) throw std::invalid_argument(component.ErrorValue().Message);
  return component.ResultValue();
}

AudioPlayer* FindPlayer(const std::string& playerName) {
  const auto player = SceneNodeMd::FindObjectOfType<AudioPlayer>(true, playerName);
  return Dg::LogIfError(player) ? nullptr : player.ResultValue();
}

}  // namespace

float AudioMd::GetVolume(VolumeType volType) {
  if (volType != VolumeType::BGM && volType != VolumeType::SFX) Unreachable();
  return VolumeUnder(ToString(volType));
}

void AudioMd::Play(engine::AudioSource& source, const engine::AudioClip& clip, float volume, bool isOneshot) {
  if (source.IsPlaying()) source.Stop();
  isOneshot ? source.PlayOneShot(clip, volume) : source.PlayLooped(clip, volume);
}

Result<Unit, std::string> AudioPlayer::Play(int sourceIndex, const std::string& clipName, float volume,
                                            bool isOneShot) {
  const auto sources = GetNode().GetComponents<engine::AudioSource>();
  if (sourceIndex < 0 || sourceIndex >= std::ssize(sources)) {
    return TextError{fmt::format("sources[{0}] is not found!", sourceIndex)};
  }
  // Any negative volume means the stored one, not just StoredVolume. Every source but the first
  // takes the effects volume.
  if (volume < 0) volume = AudioMd::GetVolume(sourceIndex == MusicSource ? VolumeType::BGM : VolumeType::SFX);
  const auto clip = std::ranges::find(audioClips, clipName, &engine::AudioClip::name);
  if (clip == audioClips.end()) return TextError{clipName + " is not found!"};

  // Set only once source and clip are both found, so a failed call leaves the earlier name.
  // Nothing here clears it when the clip ends.
  playingClipName = clip->name;
  engine::Current().Sound().Load(*clip);
  AudioMd::Play(*sources[sourceIndex], *clip, volume, isOneShot);
  return Unit{};
}

Result<Unit, std::string> AudioPlayer::OnChanged(const std::string& volType, float value) {
  if (mute) return Unit{};
  if (volType != "BGM" && volType != "SFX") Unreachable();
  PrefsStoreMd::Store().Set(volType, value);
  // The value is stored by now, so a sample that cannot be played does not make the change fail.
  std::ignore = volType == "BGM" ? Play(MusicSource, bgmName, value, false) : Play(EffectsSource, sfxName, value, true);
  return Unit{};
}

// Only the presence of a source is checked. The pointer is not kept, since Play fetches the
// sources anew on each call.
void AudioPlayer::OnLoaded() { Required<engine::AudioSource>(GetNode()); }

void AudioPlayer::OnStart() {
  if (!mute) std::ignore = Play(MusicSource, bgmName, StoredVolume, bgmOneshot);
}

bool AudioManager::PlaySound(const std::string& playerName, const std::string& soundName, int count) {
  AudioPlayer* player = FindPlayer(playerName);
  if (player && !player->Mute()) std::ignore = player->Play(count, soundName, AudioPlayer::StoredVolume, true);
  // Still true when the player is muted or Play failed.
  return player != nullptr;
}

std::string AudioManager::GetPlayingClipName(const std::string& playerName) {
  const AudioPlayer* player = FindPlayer(playerName);
  return player ? player->PlayingClipName() : "";
}

void SliderCtrl::Reload() { slider->SetValue(VolumeUnder(changeableValueName)); }

void SliderCtrl::OnChanged(float value) {
  // The target is looked up on every change. A missing node and a node without an IChangeable both
  // end in the one error check below.
  const auto target = SceneNodeMd::FindActive(changeableSceneNodeName).Bind([](const Node* node) {
    return SceneNodeMd::GetComponent<IChangeable<float>>(*node);
  });
  if (!Dg::LogIfError(target)) std::ignore = target.ResultValue()->OnChanged(changeableValueName, value);
}

void SliderCtrl::OnLoaded() { slider = Required<engine::Slider>(GetNode()); }

void SliderCtrl::OnStart() {
  // The order decides who hears of the stored value: set before the listener is added, it moves
  // only the slider; set afterwards, it can reach OnChanged and so the target.
  if (!initialPropagate) Reload();
  slider->OnValueChanged().AddListener([this](float value) { OnChanged(value); });
  if (initialPropagate) Reload();
}

}  // namespace tessavel::inline StageLib::inline Components
