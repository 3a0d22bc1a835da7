#pragma once

#include <string>
#include <vector>

#include "core/result.h"
#include "engine/audio.h"
#include "engine/widgets.h"

namespace tessavel::inline StageLib::inline Components {

namespace AudioMd {

inline constexpr std::string_view ModuleName = "AudioMd";
inline constexpr float DefaultBgmVol = 0.5F;

/// Music and effects. An enumerator's name is its key in the preferences.
BOOST_DEFINE_ENUM_CLASS(VolumeType, BGM, SFX)

/// DefaultBgmVol until one is stored.
float GetVolume(VolumeType volType);
/// Stops whatever the source was playing. A clip that is no one-shot loops.
void Play(engine::AudioSource& source, const engine::AudioClip& clip, float volume, bool isOneshot);

}  // namespace AudioMd

/// Takes the changes of a control, such as a slider.
template <class T>
class IChangeable {
 public:
  virtual ~IChangeable() = default;
  virtual Result<Unit, std::string> OnChanged(const std::string& name, T value) = 0;
};

/// Holds a scene's clips and starts its music. The first audio source on its node plays the music, the second effects.
class AudioPlayer : public engine::Component, public IChangeable<float> {
 public:
  static constexpr int ExecutionOrder = -8;
  static constexpr int MusicSource = 0;
  static constexpr int EffectsSource = 1;
  /// As a volume: the one stored for the source.
  static constexpr float StoredVolume = -1;

  /// Plays even when the player is muted.
  Result<Unit, std::string> Play(int sourceIndex, const std::string& clipName, float volume, bool isOneShot);
  /// Stores the volume "BGM" or "SFX" and lets it be heard: the music starts again, or the sample effect plays.
  Result<Unit, std::string> OnChanged(const std::string& volType, float value) override;

  bool Mute() const { return mute; }
  const std::string& PlayingClipName() const { return playingClipName; }

 private:
  void OnLoaded() override;
  void OnStart() override;

  std::vector<engine::AudioClip> audioClips;
  std::string bgmName;
  bool bgmOneshot = false;
  std::string sfxName;
  bool mute = false;
  std::string playingClipName;

  SCENE_MEMBERS(AudioPlayer, Component, audioClips, bgmName, bgmOneshot, sfxName, mute)
};

/// Reaches an AudioPlayer by its node's name. A missing player is an error line; a missing clip is just silence.
namespace AudioManager {

/// Plays a clip once on the source of index `count`, unless the player is muted. Tells whether the player was found.
bool PlaySound(const std::string& playerName, const std::string& soundName, int count);
std::string GetPlayingClipName(const std::string& playerName);

}  // namespace AudioManager

/// Shows a stored volume on its node's slider, and sends the slider's changes to an IChangeable.
class SliderCtrl : public engine::Component {
 public:
  void Reload();
  void OnChanged(float value);

 private:
  void OnLoaded() override;
  void OnStart() override;

  std::string changeableSceneNodeName;
  std::string changeableValueName;
  bool initialPropagate = false;  ///< whether the target hears of the stored value at the start
  engine::Slider* slider = nullptr;

  SCENE_MEMBERS(SliderCtrl, Component, changeableSceneNodeName, changeableValueName, initialPropagate, Reload)
};

}  // namespace tessavel::inline StageLib::inline Components
