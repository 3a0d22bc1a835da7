/*
 * Trades a watched ad for a hint. AdManager starts the ad service, loads an ad and, when the user
 * earns the reward, starts the task of AdRewardView, which waits some frames and then presses the
 * hint button in code. The view in turn asks the manager to show the ad once the user confirms, so
 * each holds a pointer to the other and tests it before use.
 */
#include "game/hints/ads.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/mailbox.h"
#include "game/common/scene_parts.h"
#include "game/flow/save_file.h"
#include "game/hints/hint_panel.h"
#include "game/level/settings.h"
#include "stage/log.h"

namespace tessavel {

using engine::LogInfo;
using engine::OnFrameLoop;

AdManager::~AdManager() {
  if (_rewardedAd) _rewardedAd->Destroy();
}

void AdManager::LoadRewardedAd() {
  // The field is emptied before the request goes out, so ShowRewardedAd does nothing while a load
  // is under way or after it failed.
  if (const auto old = std::exchange(_rewardedAd, nullptr)) old->Destroy();
  LogInfo("Loading the rewarded ad.");
  const auto keep = [this](const std::shared_ptr<engine::RewardedAd>& ad, const std::string& error) {
    if (!ad || !error.empty()) return Dg::LogError("Rewarded ad failed to load an ad with error : " + error);
    LogInfo("Rewarded ad loaded with response : " + ad->ResponseInfo());
    _rewardedAd = ad;
    // Each load brings its own ad object, so the handlers are attached anew each time.
    RegisterEventHandlers(*ad);
  };
  engine::Current().Ads().LoadRewardedAd(_adUnitId, OnFrameLoop(*this, keep));
}

void AdManager::ShowRewardedAd() {
  if (!_rewardedAd || !_rewardedAd->CanShow()) return;
  _rewardedAd->Show(OnFrameLoop(*this, [this](const engine::AdReward& reward) {
    if (IsSet(adRewardView, *this, "adRewardView")) StartTask(adRewardView->OnUserEarnedRewardWithWait());
    LogInfo(
        fmt::format("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, ToString(reward.amount)));
  }));
}

void AdManager::OnCreate() { _adUnitId = settings::AdUnitId; }

void AdManager::OnStart() {
  engine::Current().Ads().Initialize(OnFrameLoop(*this, [this] {
    LogInfo("The ad service is initialised.");
    LoadRewardedAd();
  }));
}

void AdManager::RegisterEventHandlers(engine::RewardedAd& ad) {
  const auto on = [this](auto& event, auto handler) { event.AddListener(OnFrameLoop(*this, handler)); };
  on(ad.paid, [](const engine::AdPayment& payment) {
    LogInfo(fmt::format("Rewarded ad paid {0} {1}.", payment.value, payment.currency));
  });
  on(ad.impression, [] { LogInfo("Rewarded ad recorded an impression."); });
  on(ad.clicked, [] { LogInfo("Rewarded ad was clicked."); });
  on(ad.opened, [] { LogInfo("Rewarded ad full screen content opened."); });
  on(ad.closed, [this] {
    LogInfo("Rewarded ad full screen content closed.");
    LoadRewardedAd();
  });
  on(ad.failed_to_open, [this](const std::string& error) {
    Dg::LogError("Rewarded ad failed to open full screen content with error : " + error);
    LoadRewardedAd();
  });
}

void AdRewardView::OnClickReward() { ShowDialog(true); }

void AdRewardView::OnClickConfirmWatch() {
  // ButtonHintCloseView reads this same file back when the hint closes, so the game is saved
  // before the ad and the hint. Otherwise closing would bring back an older save.
  SaveFile::Write(SaveFile::LevelPath());
  OnClickCancelWatch();
  if (IsSet(AdManager, *this, "AdManager")) AdManager->ShowRewardedAd();
}

void AdRewardView::OnClickCancelWatch() { ShowDialog(false); }

engine::Task AdRewardView::OnUserEarnedRewardWithWait() {
  if (inputShield) inputShield->SetActive(true);
  // With waitCnt at 10 the hint opens after ten frames; at 0 or below it opens at once. The wait
  // runs with or without a shield.
  for (std::int32_t frame = 0; frame < waitCnt; ++frame) co_await engine::NextFrame{};
  if (inputShield) inputShield->SetActive(false);
  if (IsSet(btnHintView, *this, "btnHintView")) btnHintView->OnPressed();
}

void AdRewardView::OnStart() {
  ListenToButton(*this, [this] { OnClickReward(); });
}

void AdRewardView::ShowDialog(bool shown) {
  if (IsSet(confirmWatchDialogue, *this, "confirmWatchDialogue")) confirmWatchDialogue->SetActive(shown);
}

}  // namespace tessavel
