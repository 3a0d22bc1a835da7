#pragma once

#include <cstdint>

#include "engine/assets.h"
#include "engine/component.h"

namespace tessavel::engine {

/// Sounds one clip at a time, wherever its node is. It plays only while live, and falls silent when that ends.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// `volume` is clamped to 0..1.
  void PlayOneShot(const AudioClip& clip, float volume) { Play(clip, volume, false); }
  void PlayLooped(const AudioClip& clip, float volume) { Play(clip, volume, true); }
  void Stop();
  bool IsPlaying() const;

 private:
  void OnDisable() override { Stop(); }
  void Play(const AudioClip& clip, float volume, bool loop);

  std::uint64_t voice_;
  bool sounding_ = false;
};

/// Marks the camera that hears the scene. Sound has no place, so its flag changes nothing that is heard.
class AudioListener : public Component {};

}  // namespace tessavel::engine
