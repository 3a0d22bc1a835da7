#pragma once

#include <memory>

#include "engine/services.h"
#include "stage/engine_types.h"

namespace tessavel {

class AdRewardView;
class ButtonHintOpenView;

/// Keeps one rewarded ad loaded: from the start, and again after each that closes or fails to open. After a failed load
/// there is none until the scene starts again. Every callback of the ad service is handled on the frame loop.
class AdManager : public engine::Component {
 public:
  static constexpr int ExecutionOrder = -9;

  ~AdManager() override;

  void LoadRewardedAd();
  /// Does nothing unless an ad is ready.
  void ShowRewardedAd();

 private:
  void OnCreate() override;
  void OnStart() override;
  void RegisterEventHandlers(engine::RewardedAd& ad);

  std::string _adUnitId;
  std::shared_ptr<engine::RewardedAd> _rewardedAd;
  AdRewardView* adRewardView = nullptr;

  SCENE_MEMBERS(AdManager, Component, adRewardView, LoadRewardedAd, ShowRewardedAd)
};

/// The hint button with its dialog: a hint for the price of watching an ad.
class AdRewardView : public engine::Component {
 public:
  void OnClickReward();
  /// Saves the game, hides the dialog and shows the ad.
  void OnClickConfirmWatch();
  void OnClickCancelWatch();
  /// Opens the hint in `waitCnt` frames.
  engine::Task OnUserEarnedRewardWithWait();

 private:
  void OnStart() override;
  void ShowDialog(bool shown);

  Node* confirmWatchDialogue = nullptr;
  ButtonHintOpenView* btnHintView = nullptr;
  tessavel::AdManager* AdManager = nullptr;
  std::int32_t waitCnt = 10;
  /// Shown between the reward and the hint, to block taps: closing the hint would undo whatever they did.
  Node* inputShield = nullptr;

  SCENE_MEMBERS(AdRewardView, Component, confirmWatchDialogue, btnHintView, AdManager, waitCnt, inputShield,
                OnClickReward, OnClickConfirmWatch, OnClickCancelWatch)
};

}  // namespace tessavel
