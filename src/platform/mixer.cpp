/*
 * Plays a voice's clip through SDL_mixer, on a channel if its file is short or as the music stream
 * if it is long. Mixer opens the device on the first Load or Play and passes calls to Device,
 * which keeps the loaded clips and knows which voice holds what. A stream that replaces another
 * waits in stream_ until the old one has faded, and a later Update starts it.
 */
#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/log.h"

namespace tessavel::platform {
namespace {

constexpr int kRate = 32000;  // that of the game's clips, which then need no converting
// At 32000 frames a second, 512 last 16 milliseconds.
constexpr int kBufferFrames = 512;
constexpr int kFadeMilliseconds = 80;
constexpr std::uintmax_t kLongClipBytes = 1 << 20;
/// Two voices need few; the rest are for clips that are fading.
constexpr int kChannels = 16;

/// Holds one of the two, or neither if the file could not be read.
struct Samples {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

}  // namespace

class Mixer::Device {
 public:
  static std::unique_ptr<Device> Open() {
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
      engine::LogInfo(fmt::format("Playing in silence: {}", Mix_GetError()));
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::make_unique<Device>();
  }

  ~Device() {
    // The order matters: Mix_FreeMusic would wait for a fading stream, so music is halted first,
    // and clips are freed while the mixer is still open.
    Mix_HaltMusic();
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  const Samples& Load(const std::filesystem::path& file) {
    // A map never moves its entries, so the returned reference stays good as others are added. A
    // file that failed stays as an empty entry, so it is reported once and not tried again.
    const auto [entry, is_new] = clips_.try_emplace(file);
    Samples& samples = entry->second;
    if (!is_new) return samples;
    std::error_code unreadable;
    // For a missing file the size comes back as the largest number, so it takes the streaming
    // branch, fails there and is logged below.
    if (std::filesystem::file_size(file, unreadable) > kLongClipBytes) {
      samples.stream.reset(Mix_LoadMUS(file.c_str()));
    } else {
      samples.chunk.reset(Mix_LoadWAV(file.c_str()));
    }
    if (!samples.chunk && !samples.stream) {
      engine::LogError(fmt::format("Cannot read the clip {}: {}", file.string(), Mix_GetError()));
    }
    return samples;
  }

  void Play(Voice voice, const Samples& samples, float volume, bool loop) {
    // Empties the voice's slot first, so that a voice is in channels_ at most once.
    Stop(voice);
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (samples.stream) {
      // All voices share one stream, so this also ends another voice's music.
      FadeStream();
      stream_ = Stream{voice, samples.stream.get(), level, loop};
      StartStream();
    } else if (const int channel = Mix_GroupAvailable(-1); samples.chunk && channel >= 0) {
      // A channel that is still fading counts as busy; with all 16 busy, the clip is dropped.
      channels_[channel] = voice;
      Mix_Volume(channel, level);
      // This number counts repeats, so 0 plays once; Mix_FadeInMusic counts plays, so there it is
      // 1.
      Mix_PlayChannel(channel, samples.chunk.get(), loop ? -1 : 0);
    }
  }

  void Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel < kChannels) {
      // A channel whose volume is 0 refuses to fade.
      if (Mix_FadeOutChannel(channel, kFadeMilliseconds) == 0) Mix_HaltChannel(channel);
      channels_[channel].reset();
    }
    if (stream_ && stream_->voice == voice) FadeStream();
  }

  bool IsPlaying(Voice voice) const {
    // A stream that waits for its turn counts as playing, or a caller would take it for finished.
    if (stream_ && stream_->voice == voice) return !stream_->started || Mix_PlayingMusic();
    const int channel = ChannelOf(voice);
    return channel < kChannels && Mix_Playing(channel);
  }

  /// SDL_mixer would hold the frame up until the last stream has faded, so the next is started only after that.
  void StartStream() {
    if (!stream_ || stream_->started || Mix_PlayingMusic()) return;
    stream_->started = true;
    Mix_VolumeMusic(stream_->level);
    Mix_FadeInMusic(stream_->music, stream_->loop ? -1 : 1, kFadeMilliseconds);
  }

 private:
  struct Stream {
    Voice voice;
    Mix_Music* music;
    int level;
    bool loop;
    bool started = false;
  };

  int ChannelOf(Voice voice) const {
    return static_cast<int>(std::find(channels_.begin(), channels_.end(), voice) - channels_.begin());
  }

  void FadeStream() {
    if (stream_ && stream_->started) Mix_FadeOutMusic(kFadeMilliseconds);
    stream_.reset();
  }

  std::map<std::filesystem::path, Samples> clips_;
  std::array<std::optional<Voice>, kChannels> channels_;
  std::optional<Stream> stream_;
};

Mixer::Mixer(std::filesystem::path folder) : folder_(std::move(folder)) {}
Mixer::~Mixer() = default;

Mixer::Device* Mixer::OpenDevice() {
  // One attempt only: without a device, later calls stay silent instead of trying anew.
  if (!std::exchange(tried_, true)) device_ = Device::Open();
  return device_.get();
}

void Mixer::Load(const engine::AudioClip& clip) {
  if (Device* device = OpenDevice()) device->Load(folder_ / clip.path);
}

void Mixer::Play(Voice voice, const engine::AudioClip& clip, float volume, bool loop) {
  if (Device* device = OpenDevice()) device->Play(voice, device->Load(folder_ / clip.path), volume, loop);
}

void Mixer::Stop(Voice voice) {
  if (device_) device_->Stop(voice);
}

bool Mixer::IsPlaying(Voice voice) const { return device_ && device_->IsPlaying(voice); }

void Mixer::Update() {
  if (device_) device_->StartStream();
}

}  // namespace tessavel::platform
