/*
 * Runs a rewarded ad without a network. Loading hands over an ad at once, and showing it fills
 * showing_, the one state that input, clock and card depend on; while it is empty, all three do
 * nothing. Feed and Step then drive the open ad until one of them calls Close, early without a
 * reward or at the end of the countdown with one.
 */
#include "platform/ad_stand_in.h"

#include <cmath>
#include <utility>

namespace tessavel::platform {

class AdStandIn::Ad : public engine::RewardedAd, public std::enable_shared_from_this<Ad> {
 public:
  explicit Ad(AdStandIn& service) : service_(service) {}

  std::string ResponseInfo() const override { return "offline stand-in"; }
  bool CanShow() const override { return !spent_; }
  void Destroy() override { spent_ = true; }

  void Show(std::function<void(engine::AdReward)> on_reward) override {
    // The ad is marked as spent before the next check, so one refused because another is open
    // cannot be shown later either.
    if (std::exchange(spent_, true)) return failed_to_open.Invoke("The ad has been shown or destroyed.");
    if (service_.IsOpen()) return failed_to_open.Invoke("Another ad is open.");
    // Keeps this ad alive to the end of the function, even if a handler below ends the showing and
    // drops the other references. It needs an ad owned by a shared_ptr, as LoadRewardedAd makes
    // it.
    const std::shared_ptr<Ad> self = shared_from_this();
    service_.showing_ = Showing{.ad = self, .on_reward = std::move(on_reward)};
    opened.Invoke();
    impression.Invoke();
    paid.Invoke({0, "XXX"});  // the standard code for "no currency"
  }

 private:
  AdStandIn& service_;
  bool spent_ = false;
};

void AdStandIn::LoadRewardedAd(const std::string&, LoadCallback on_loaded) {
  // The callback runs before this function returns, so the caller must be ready for it when it
  // asks.
  on_loaded(std::make_shared<Ad>(*this), "");
}

void AdStandIn::Feed(const engine::PointerEvent& event) {
  using enum engine::PointerAction;
  // Ignored events leave a stored press as it is, so a drag between press and release does not
  // cancel the tap.
  if (!showing_ || event.action == Move || (event.kind == engine::PointerKind::Mouse && event.id != 0)) return;
  // Taking the press out here means that it serves one release at most, and that a release without
  // a press does nothing.
  const auto pressed_at = std::exchange(showing_->pressed_at, std::nullopt);
  if (event.action == Press) showing_->pressed_at = event.position;
  if (event.action != Release || !pressed_at) return;

  // Both ends of the tap must lie on the button. Pressing at (590, 88) and releasing at (400, 88)
  // counts as a click on the ad, which stays open.
  if (kCloseButton.Contains(*pressed_at) && kCloseButton.Contains(event.position)) {
    Close(false);
  } else {
    showing_->ad->clicked.Invoke();
  }
}

void AdStandIn::Step(float seconds) {
  if (!showing_) return;
  showing_->seconds_left -= seconds;
  // Steps of 2 seconds take the 5 down to 3, 1 and -1, and the third one closes the ad with its
  // reward.
  if (showing_->seconds_left <= 0) Close(true);
}

void AdStandIn::Close(bool rewarded) {
  // Emptying showing_ before the callbacks lets them show another ad, and the local copy keeps
  // this one alive until closed has been sent. The callers make sure that an ad is open.
  const Showing ended = *std::exchange(showing_, std::nullopt);
  if (rewarded && ended.on_reward) ended.on_reward({"hint", 1});
  ended.ad->closed.Invoke();
}

Overlay AdStandIn::Card() const {
  if (!showing_) return {};
  constexpr glm::vec4 ground{0.17f, 0.16f, 0.18f, 1};
  constexpr glm::vec4 panel{0.25f, 0.24f, 0.26f, 1};
  constexpr glm::vec4 bright{0.96f, 0.92f, 0.85f, 1};
  constexpr glm::vec4 dim{0.74f, 0.71f, 0.68f, 1};
  // Rounding up shows 5 at the start and 1 for the last fraction of a second, so an open ad does
  // not show 0.
  const std::string count = std::to_string(std::lround(std::ceil(showing_->seconds_left)));
  return {
      {.Size{720, 1280}, .Fill = ground},
      {kCloseButton.min, kCloseButton.Size(), panel, 48, "Close", 34, bright},
      {.Position{60, 300}, .Size{600, 400}, .Fill = panel, .CornerRadius = 32},
      {.Position{90, 400}, .Size{540, 90}, .Text = "Advertisement", .TextSize = 56, .TextColor = bright, .Bold = true},
      {.Position{110, 500},
       .Size{500, 110},
       .Text = "This is the place where an\nadvertisement would play.",
       .TextColor = dim},
      {{280, 790}, {160, 160}, bright, 80, count, 80, ground, true},
      {.Position{60, 980}, .Size{600, 110}, .Text = "Wait for the countdown\nto get your reward.", .TextColor = dim},
  };
}

}  // namespace tessavel::platform
