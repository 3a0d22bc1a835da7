/*
 * Plays the way to a hint: the button asks for confirmation, the confirmation saves the game and
 * shows an ad, and the reward brings up the page for the first panel that is still locked. Open
 * builds the scene and has to come first, since the other helpers need its locks and its loaded
 * ad. Solve changes a lock in the store alone, which is enough to make the next BuyHint show
 * another page. The remaining tests break one link of this chain and check that the game can go
 * on.
 */
#include <fmt/core.h>

#include "engine/widgets.h"
#include "escape/locks/lock_holder.h"
#include "game/flow/save_file.h"
#include "game/level/save_context.h"
#include "game/level/tables.h"
#include "store/disk.h"
#include "support/game_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Hints : public GameFixture {
 protected:
  void Open() {
    std::string panels;
    for (std::size_t i = 0; i < Params::LockNames.size(); ++i) {
      // Doubled braces come out as single ones, so only the lock's name and its index are filled
      // in: the first panel holds PassLockHolder_0.
      panels += fmt::format(
          "\n      - {{name: {}, children: [{{name: PassLockHolder_{}, PassLockHolderView: {{_lockPassName: "
          "Pass_x}}}}]}}",
          Params::LockNames[i], i);
    }
    Load(R"(
      - {name: Ads, AdManager: {adRewardView: Hint}}
      - {name: PoolHint_01, children: [{each: {i: 9}, name: Hint_0$(i+1), active: false, Rect: {}}]}
      - Canvas: {}
        children:
          - name: Hint
            Rect: {anchor: Top, size: 100}
            Button: {}
            AdRewardView: {confirmWatchDialogue: Dialog, btnHintView: ., AdManager: Ads, inputShield: Shield}
            ButtonHintOpenView: {contentLeft: 1, contentTop: 2, contentRight: 3, contentBottom: 4}
          - {name: Dialog, active: false, Button: {on_click: Hint.OnClickConfirmWatch}}
          - {name: PanelHint_01, active: false, children: [{name: Close, Button: {}, ButtonHintCloseView: {}}]}
          - {name: Shield, active: false, Image: {}})" +
         panels);
    Step(2);
  }

  static void Solve(int panel) {
    const auto lock = LockHolderPr::Load(Context(), fmt::format("PassLockHolder_{}", panel)).ResultValue();
    // The pass has to equal the _lockPassName that Open gives to the holders.
    ASSERT_OK(LockHolderPr::Save(Context(), LockHolderPr::Unlock(lock, {"Pass_x"})));
  }

  static SaveContext Context() { return CheckSaveContext(Params::Context(), "", "").ResultValue(); }

  // Refers to the ad loaded last. Closing an ad loads its successor, so a test that still needs
  // the old one must keep a reference to it.
  engine::MemoryAd& Ad() { return *outside.ads.loaded.back(); }

  void Confirm() {
    Tap("Hint");
    Tap("Dialog");
  }

  /// Watches an ad to its end, closes the hint, and tells which page it showed.
  std::string BuyHint() {
    Confirm();
    Ad().Close(true);
    Wait(5.5F);
    // The page moves from the pool to the end of the panel's children. It has to be read before
    // the panel closes, because closing returns it to the pool.
    const std::string page = Get("PanelHint_01").Children().back()->Name();
    Tap("Close");
    return page;
  }
};

TEST_F(Hints, TheRewardOpensTheHintTenFramesLaterAndBlocksTapsMeanwhile) {
  Open();
  Confirm();
  EXPECT_THAT(disk::Read(Params::DatPath()), HasSubstr("PassLockHolder_0^"));
  EXPECT_FALSE(IsShown("Dialog"));

  engine::MemoryAd& watched = Ad();
  watched.Close(true);
  Step(10);
  EXPECT_FALSE(IsShown("PanelHint_01"));
  EXPECT_FALSE(CanTap("Hint"));
  Step();
  EXPECT_TRUE(IsShown("Hint_01"));
  // The margins 1, 2, 3, 4 are left, top, right and bottom. The lower corner is (left, bottom) =
  // (1, 4), and the upper one counts inwards: (-right, -top) = (-3, -2).
  EXPECT_EQ(Get<engine::Rect>("Hint_01").OffsetMin(), engine::Vec2(1, 4));
  EXPECT_EQ(Get<engine::Rect>("Hint_01").OffsetMax(), engine::Vec2(-3, -2));
  EXPECT_TRUE(watched.IsDestroyed());
  EXPECT_TRUE(Ad().CanShow());

  Tap("Close");
  EXPECT_FALSE(IsShown("Hint_01"));
  EXPECT_EQ(Get("Hint_01").Parent(), &Get("PoolHint_01"));
  EXPECT_TRUE(CanTap("Hint"));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Hints, ThePageIsThatOfTheFirstLockedPanelOrElseTheLast) {
  Open();
  // Pages count from 1 and panels from 0: with 0 and 2 solved, the first locked panel is 1 and its
  // page Hint_02.
  for (const int panel : {0, 2}) Solve(panel);
  EXPECT_EQ(BuyHint(), "Hint_02");
  for (const int panel : {1, 3}) Solve(panel);
  EXPECT_EQ(BuyHint(), "Hint_05");
  for (const int panel : {4, 5, 6, 7, 8}) Solve(panel);
  EXPECT_EQ(BuyHint(), "Hint_09");
}

TEST_F(Hints, ClosingReadsTheFileBackOnlyIfTheConfirmationWroteIt) {
  Open();
  Confirm();
  Ad().Close(true);
  Wait(5.5F);
  const std::string saved = CacheMd::ReadValue("PassLockHolder_0").ResultValue();
  // With the key gone from the cache, its value can return only if closing the hint reads the
  // file.
  ASSERT_OK(CacheMd::DeleteKey("PassLockHolder_0"));
  Tap("Close");
  EXPECT_EQ(CacheMd::ReadValue("PassLockHolder_0").ValueOr(""), saved);

  // A directory in the place of the temporary file makes the write fail. The file then still has
  // panel 0 locked, and reading it back would undo the Solve below.
  std::filesystem::create_directory(Params::DatPath() + ".tmp");
  Solve(0);
  EXPECT_EQ(BuyHint(), "Hint_02");
  EXPECT_NE(CacheMd::ReadValue("PassLockHolder_0").ResultValue(), saved);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("FileMd.WriteAllText")));
}

TEST_F(Hints, AnEmptyPoolIsAnErrorLineAndLeavesTheGamePlayable) {
  Open();
  // Moving a page changes the pool's children, so the loop runs over Nodes(...) and not over
  // Children() directly.
  for (Node* page : Nodes(Get("PoolHint_01").Children())) page->SetParent(&Get("Ads"));
  Confirm();
  Ad().Close(true);
  Wait(1);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("TransformMd.GetChild")));
  EXPECT_FALSE(IsShown("PanelHint_01"));
  // The shield must be lifted on the failing path too, or no button would react any more.
  EXPECT_TRUE(CanTap("Hint"));
}

TEST_F(Hints, AnAdThatIsCutShortOrFailsGivesNoHint) {
  Open();
  Confirm();
  Ad().Close(false);
  Step(2);
  ASSERT_EQ(outside.ads.loaded.size(), 2U);

  outside.ads.load_error = "offline";
  Ad().failed_to_open.Invoke("busy");
  Step(2);
  Confirm();
  Wait(1);
  EXPECT_FALSE(IsShown("Dialog"));
  EXPECT_FALSE(IsShown("PanelHint_01"));
  // One request comes from Open, one after the ad that was cut short and one after the ad that
  // failed to open. The last fails, and the confirmation without an ad asks for no further one.
  EXPECT_EQ(outside.ads.requested_units.size(), 3U);
  EXPECT_THAT(log.Errors(), ElementsAre("Rewarded ad failed to open full screen content with error : busy",
                                        "Rewarded ad failed to load an ad with error : offline"));
}

}  // namespace
}  // namespace tessavel::test
