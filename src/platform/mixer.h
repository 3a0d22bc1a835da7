#pragma once

#include <filesystem>
#include <memory>

#include "engine/services.h"

namespace tessavel::platform {

/// Sound through SDL_mixer. The device is opened when it is first needed; without one, everything is silent. A clip
/// that is cut short fades for a moment, so that it does not click. Only one mixer may live at a time.
///
/// Short clips stay in memory once played. A long one, the music, is streamed from its file, and only one at a time.
class Mixer : public engine::SoundOutput {
 public:
  /// Clips' paths start from `folder`.
  explicit Mixer(std::filesystem::path folder);
  ~Mixer() override;

  void Load(const engine::AudioClip& clip) override;
  void Play(Voice voice, const engine::AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;

  /// Call once a frame: starts a long clip that had to wait for the last one to fade.
  void Update();

 private:
  class Device;

  /// Null if there is none.
  Device* OpenDevice();

  std::filesystem::path folder_;
  bool tried_ = false;
  std::unique_ptr<Device> device_;
};

}  // namespace tessavel::platform
