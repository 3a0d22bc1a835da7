#include "platform/ad_stand_in.h"

#include <gmock/gmock.h>

namespace tessavel::platform {
namespace {

using engine::PointerAction;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;

class Ads : public testing::Test {
 protected:
  auto Note(const char* event) {
    return [this, event](auto...) { events_.push_back(event); };
  }

  std::shared_ptr<engine::RewardedAd> Load() {
    std::shared_ptr<engine::RewardedAd> ad;
    // The result goes into a local that is used on the next line, so the load has to finish within
    // this call.
    ads_.LoadRewardedAd("unit", [&](auto loaded, const std::string&) { ad = loaded; });
    ad->opened.AddListener(Note("opened"));
    ad->impression.AddListener(Note("impression"));
    ad->paid.AddListener(Note("paid"));
    ad->clicked.AddListener(Note("clicked"));
    ad->closed.AddListener(Note("closed"));
    ad->failed_to_open.AddListener(Note("failed"));
    return ad;
  }

  void Tap(engine::Vec2 press, engine::Vec2 release) {
    ads_.Feed({PointerAction::Press, press});
    ads_.Feed({PointerAction::Release, release});
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  AdStandIn ads_;
  std::vector<std::string> events_;
};

TEST_F(Ads, CountDownFiveSecondsThenRewardOnceAndClose) {
  Load()->Show(Note("reward"));
  EXPECT_THAT(TakeEvents(), ElementsAre("opened", "impression", "paid"));
  for (const char* count : {"5", "4", "3", "2", "1"}) {
    EXPECT_THAT(ads_.Card(), Contains(Field(&OverlayBox::Text, count)));
    EXPECT_THAT(events_, ElementsAre());
    ads_.Step(1);
  }
  ads_.Step(10);
  EXPECT_THAT(events_, ElementsAre("reward", "closed"));
  EXPECT_TRUE(ads_.Card().empty());
}

TEST_F(Ads, CloseEarlyWithNoRewardOnlyByAWholeTapOnTheButton) {
  const engine::Vec2 close = AdStandIn::kCloseButton.Center();
  Load()->Show(Note("reward"));
  TakeEvents();
  // A release without a press does nothing, and a press elsewhere that ends on the button counts
  // as a click on the ad, not as a close.
  ads_.Feed({PointerAction::Release, close});
  Tap({360, 640}, close);
  EXPECT_THAT(TakeEvents(), ElementsAre("clicked"));

  // At 4.9 of the 5 seconds no reward is due yet, and the time after the close must not bring one.
  ads_.Step(4.9f);
  Tap(close, close);
  ads_.Step(10);
  EXPECT_THAT(events_, ElementsAre("closed"));
}

TEST_F(Ads, FailToOpenWhenSpentOrWhileAnotherIsOpen) {
  const auto shown = Load();
  const auto destroyed = Load();
  EXPECT_TRUE(shown->CanShow());
  shown->Show(Note("reward"));
  destroyed->Destroy();
  EXPECT_FALSE(shown->CanShow() || destroyed->CanShow());
  TakeEvents();

  // One is already open, one is destroyed and the fresh one is blocked by the open one, whose own
  // reward still comes.
  for (const auto& ad : {shown, destroyed, Load()}) ad->Show(Note("second reward"));
  ads_.Step(5);
  EXPECT_THAT(events_, ElementsAre("failed", "failed", "failed", "reward", "closed"));
}

}  // namespace
}  // namespace tessavel::platform
