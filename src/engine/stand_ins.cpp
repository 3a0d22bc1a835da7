/*
 * Keeps sounds, preferences and ad requests in memory for a caller to inspect; an ad goes from
 * Show, which stores the reward callback, to Close, which may call it.
 */
#include "engine/stand_ins.h"

namespace tessavel::engine {

void MemorySound::Play(Voice voice, const AudioClip& clip, float volume, bool loop) {
  history.push_back({voice, clip.name, volume, loop});
  playing[voice] = history.back();
}

std::vector<std::string> MemorySound::PlayedClips() const {
  std::vector<std::string> clips;
  for (const Played& played : history) clips.push_back(played.clip);
  return clips;
}

std::optional<Preferences::Value> MemoryPreferences::Get(const std::string& key) const {
  const auto found = values.find(key);
  return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryAd::Show(std::function<void(AdReward)> on_reward) {
  // A refused ad drops `on_reward` without calling it.
  if (!CanShow()) return failed_to_open.Invoke("The ad has been used.");
  shown_ = true;
  on_reward_ = std::move(on_reward);
  opened.Invoke();
  impression.Invoke();
}

void MemoryAd::Close(bool rewarded) {
  if (!IsOpen()) return;
  // Taken out first, so the member is already empty while the callback runs.
  const auto on_reward = std::exchange(on_reward_, nullptr);
  if (rewarded) on_reward({"Reward", 1});
  closed.Invoke();
}

void MemoryAds::LoadRewardedAd(const std::string& unit_id, LoadCallback on_loaded) {
  requested_units.push_back(unit_id);
  // The callback runs before this returns, and a failed request has still been recorded.
  if (!load_error.empty()) return on_loaded(nullptr, load_error);
  on_loaded(loaded.emplace_back(std::make_shared<MemoryAd>()), {});
}

}  // namespace tessavel::engine
