#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

/// The outside, in memory: for running the game with no window, sound device or network.
namespace tessavel::engine {

/// Notes what is played. A voice counts as playing until it is stopped.
class MemorySound : public SoundOutput {
 public:
  struct Played {
    Voice voice = 0;
    std::string clip;
    float volume = 0;
    bool loop = false;
  };

  void Load(const AudioClip&) override {}
  void Play(Voice voice, const AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override { playing.erase(voice); }
  bool IsPlaying(Voice voice) const override { return playing.contains(voice); }

  /// The clip names of `history`.
  std::vector<std::string> PlayedClips() const;

  std::vector<Played> history;
  std::map<Voice, Played> playing;
};

class MemoryPreferences : public Preferences {
 public:
  std::optional<Value> Get(const std::string& key) const override;
  void Set(const std::string& key, Value value) override { values[key] = std::move(value); }
  void DeleteKey(const std::string& key) override { values.erase(key); }
  void DeleteAll() override { values.clear(); }
  void Save() override { saved = values; }

  std::map<std::string, Value> values;
  std::map<std::string, Value> saved;
};

/// An ad that stays open until it is told how to end.
class MemoryAd : public RewardedAd {
 public:
  std::string ResponseInfo() const override { return "stand-in"; }
  bool CanShow() const override { return !shown_ && !destroyed_; }
  void Show(std::function<void(AdReward)> on_reward) override;
  void Destroy() override { destroyed_ = true; }

  bool IsOpen() const { return on_reward_ != nullptr; }
  bool IsDestroyed() const { return destroyed_; }
  /// Closes an open ad, after giving the reward if it was watched to its end.
  void Close(bool rewarded);

 private:
  std::function<void(AdReward)> on_reward_;
  bool shown_ = false;
  bool destroyed_ = false;
};

/// Answers at once.
class MemoryAds : public AdService {
 public:
  void Initialize(std::function<void()> on_done) override { on_done(); }
  void LoadRewardedAd(const std::string& unit_id, LoadCallback on_loaded) override;

  /// While this is not empty, loads fail with it.
  std::string load_error;
  std::vector<std::string> requested_units;
  std::vector<std::shared_ptr<MemoryAd>> loaded;
};

class MemoryDevice : public Device {
 public:
  DeviceType Type() const override { return type; }
  PlatformKind Platform() const override { return platform; }
  std::string AppVersion() const override { return version; }
  std::string DataFolder() const override { return data_folder; }
  void OpenUrl(const std::string& url) override { opened_urls.push_back(url); }

  DeviceType type = DeviceType::Desktop;
  PlatformKind platform = PlatformKind::Native;
  std::string version = "1.0.0";
  std::string data_folder;
  std::vector<std::string> opened_urls;
};

struct StandIns {
  Services AsServices() { return {assets, sound, preferences, ads, device}; }

  MemoryAssets assets;
  MemorySound sound;
  MemoryPreferences preferences;
  MemoryAds ads;
  MemoryDevice device;
};

}  // namespace tessavel::engine
