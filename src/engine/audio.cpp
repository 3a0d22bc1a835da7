/*
 * Steers the engine's sound output for each AudioSource by a voice number of its own.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"

namespace tessavel::engine {
namespace {

SoundOutput::Voice NextVoice() {
  static SoundOutput::Voice last = 0;
  return ++last;
}

}  // namespace

AudioSource::AudioSource() : voice_(NextVoice()) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Stop() {
  // Clearing the flag in the same step makes a repeated Stop harmless. A source that has not
  // played never reaches for its scene here, even in its destructor.
  if (std::exchange(sounding_, false)) GetScene().GetEngine().Sound().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return sounding_ && GetScene().GetEngine().Sound().IsPlaying(voice_); }

void AudioSource::Play(const AudioClip& clip, float volume, bool loop) {
  if (!clip || !IsLive()) return;
  sounding_ = true;
  // Written so that NaN, which fails the comparison, also becomes 0.
  GetScene().GetEngine().Sound().Play(voice_, clip, volume > 0 ? std::min(volume, 1.0f) : 0, loop);
}

}  // namespace tessavel::engine
