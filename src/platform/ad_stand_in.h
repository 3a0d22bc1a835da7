#pragma once

#include <memory>

#include "engine/input.h"
#include "engine/services.h"
#include "platform/render/overlay.h"

namespace tessavel::platform {

/// Takes the place of an ad network. Its ad is a plain card over the whole frame that counts down, rewards and closes;
/// closed early, it gives nothing. It must outlive the showing of its ads.
class AdStandIn : public engine::AdService {
 public:
  static constexpr float kSeconds = 5;
  /// On the 720 by 1280 frame, from the top left.
  static constexpr engine::Area kCloseButton{{500, 40}, {680, 136}};

  void Initialize(std::function<void()> on_done) override { on_done(); }
  void LoadRewardedAd(const std::string& unit_id, LoadCallback on_loaded) override;

  /// While it is, all input belongs to `Feed`.
  bool IsOpen() const { return showing_.has_value(); }
  void Feed(const engine::PointerEvent& event);
  void Step(float seconds);
  /// Empty unless an ad is open.
  Overlay Card() const;

 private:
  class Ad;

  struct Showing {
    std::shared_ptr<Ad> ad;
    std::function<void(engine::AdReward)> on_reward;
    float seconds_left = kSeconds;
    std::optional<engine::Vec2> pressed_at;
  };

  void Close(bool rewarded);

  std::optional<Showing> showing_;
};

}  // namespace tessavel::platform
