#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/assets.h"
#include "engine/event.h"

/// What the engine needs of the outside. stand_ins.h has an in-memory form of each.
namespace tessavel::engine {

/// Plays clips on voices. Each audio source has a voice of its own, which sounds one clip at a time.
class SoundOutput {
 public:
  using Voice = std::uint64_t;

  virtual ~SoundOutput() = default;
  /// Makes sure that the clip's samples are in memory.
  virtual void Load(const AudioClip& clip) = 0;
  /// Replaces whatever the voice was sounding. `volume` is from 0 to 1.
  virtual void Play(Voice voice, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
};

/// A small store of values by key. The engine saves it when focus is lost and on quitting.
class Preferences {
 public:
  using Value = std::variant<float, int, std::string>;

  virtual ~Preferences() = default;
  virtual std::optional<Value> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, Value value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  bool HasKey(const std::string& key) const { return Get(key).has_value(); }
  /// These give `fallback` for a missing key and for a value of another type.
  float GetFloat(const std::string& key, float fallback = 0) const { return GetOr(key, fallback); }
  int GetInt(const std::string& key, int fallback = 0) const { return GetOr(key, fallback); }
  std::string GetString(const std::string& key, std::string fallback = {}) const { return GetOr(key, fallback); }

 private:
  template <class T>
  T GetOr(const std::string& key, T fallback) const {
    const std::optional<Value> value = Get(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdPayment {
  std::int64_t value = 0;
  std::string currency;
};

/// One loaded advertisement, which can be shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual std::string ResponseInfo() const = 0;
  virtual bool CanShow() const = 0;
  virtual void Show(std::function<void(AdReward)> on_reward) = 0;
  virtual void Destroy() = 0;

  Signal<AdPayment> paid;
  Event impression;
  Event clicked;
  Event opened;
  Event closed;
  Signal<std::string> failed_to_open;
};

/// Its callbacks, and those of its ads, may come on any thread: wrap each in `OnFrameLoop` (mailbox.h).
class AdService {
 public:
  /// Gets the ad, or null and the error's text.
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, std::string error)>;

  virtual ~AdService() = default;
  virtual void Initialize(std::function<void()> on_done) = 0;
  virtual void LoadRewardedAd(const std::string& unit_id, LoadCallback on_loaded) = 0;
};

enum class DeviceType { Desktop, Handheld };
enum class PlatformKind { Native, WebPlayer };

class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceType Type() const = 0;
  virtual PlatformKind Platform() const = 0;
  virtual std::string AppVersion() const = 0;
  /// An existing folder in which files outlast the run.
  virtual std::string DataFolder() const = 0;
  virtual void OpenUrl(const std::string& url) = 0;
};

/// All of these must outlive the engine.
struct Services {
  const AssetSource& assets;
  SoundOutput& sound;
  Preferences& preferences;
  AdService& ads;
  Device& device;
};

}  // namespace tessavel::engine
