/*
 * Runs item locks and code locks in a loaded scene and checks their results, their saved state and
 * what they log. An item goes through the holder in hand and a code through the shared pass
 * holder, so both must be set before Unlock is called. Records in the cache outlive Reload, which
 * is how the tests tell a state that was saved from one that only shows. Damaged records are
 * written over good ones to see what a lock falls back on.
 */
#include "game/locks/lock_holders.h"

#include "escape/locks/pass_holder.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "store/cache.h"
#include "store/hash.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LockHolders : public InventoryFixture {
 protected:
  // The chest lock gets no _lockPassName, so its digest has to come from elsewhere than the scene.
  void LoadLocks() {
    LoadWithInventory(R"(
      - {name: LockHolder_01, LockHolderView: {_lockItemName: KeyDoor_01}}
      - {name: Inactivatable_LockHolder_01, InactivatableView: {}}
      - {name: PassLockHolder_Chest01, PassLockHolderView: {}}
    )");
  }

  LockResult TryItem(const std::string& item) {
    Hold(item);
    return LockHolderView::Unlock(Params::ItemHolderName, Get("LockHolder_01"), 0.5F);
  }

  // Unlock takes no code of its own: it reads the one that SetPass has just left in the holder.
  LockResult TryCode(const std::string& lock, const std::string& code) {
    EXPECT_OK(PassHolderVw::SetPass(Params::Context(), Params::PassHolderName, "Pass_" + code));
    return PassLockHolderView::Unlock(Params::PassHolderName, Get<PassLockHolderView>(lock));
  }

  // Brackets the moment of the save: for 1 second, nothing may be saved at 0.9 and something must
  // be at 1.1.
  void ExpectSaveAfter(float seconds) {
    Wait(seconds - 0.1F);
    EXPECT_FALSE(IsSaved());
    Wait(0.2F);
    EXPECT_TRUE(IsSaved());
  }
};

TEST_F(LockHolders, TheRightItemPutsOutTheLampAndSavesASecondLater) {
  LoadLocks();
  EXPECT_EQ(TryItem("KeyDoorRoom_01"), LockResult::Locked);
  // Leaves time for a late effect of the wrong item to show before the lamp is checked.
  Wait(2);
  EXPECT_TRUE(IsShown("Inactivatable_LockHolder_01"));

  EXPECT_EQ(TryItem("KeyDoor_01"), LockResult::Unlocked);
  EXPECT_FALSE(IsShown("Inactivatable_LockHolder_01"));
  ExpectSaveAfter(1);
  Reload();
  EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_01")));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A lock that starts over is open only where another record shows it open: here its lamp, which went out with it.
TEST_F(LockHolders, ALockThatStartsOverIsOpenWhereItsLampIsOut) {
  const struct {
    bool unlock;
    std::vector<std::string> damaged;
    bool locked;
  } cases[] = {
      {false, {"LockHolder_01"}, true},
      {true, {"LockHolder_01"}, false},
      {true, {"LockHolder_01", "Inactivatable_LockHolder_01"}, true},  // nothing says so, and the key is no thing here
  };
  for (const auto& [unlock, damaged, locked] : cases) {
    // Records of the case before would otherwise decide how this one starts.
    CacheMd::DeleteAllContents();
    LoadLocks();
    if (unlock) {
      EXPECT_EQ(TryItem("KeyDoor_01"), LockResult::Unlocked);
    }
    for (const std::string& key : damaged) ASSERT_OK(CacheMd::WriteKeyVal(key, "not a record"));
    Reload();
    EXPECT_EQ(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_01")), locked);
    EXPECT_EQ(IsShown("Inactivatable_LockHolder_01"), locked);
    // One line per record that starts over. The log is cleared after each case, or the counts
    // would add up.
    EXPECT_EQ(log.Errors().size(), damaged.size());
    log.Clear();
  }
}

TEST_F(LockHolders, ACodeLockTakesItsDigestFromTheLevelTable) {
  LoadLocks();
  // No code has been set yet, which gives an error and the one log line expected below, not a
  // plain Locked.
  EXPECT_EQ(PassLockHolderView::Unlock(Params::PassHolderName, Get<PassLockHolderView>("PassLockHolder_Chest01")),
            LockResult::LockError);
  EXPECT_EQ(TryCode("PassLockHolder_Chest01", "0000"), LockResult::Locked);
  EXPECT_EQ(TryCode("PassLockHolder_Chest01", "8361"), LockResult::Unlocked);
  ExpectSaveAfter(1.5F);
  EXPECT_THAT(log.Errors(), ElementsAre("Warning: LockHolderPr.UnlockByPass: Pass is empty"));
}

TEST_F(LockHolders, OneThatCannotBeReadCountsAsLocked) {
  LoadLocks();
  EXPECT_OK(CacheMd::WriteKeyVal("LockHolder_01", "damaged"));
  EXPECT_TRUE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_01")));
  EXPECT_EQ(log.Errors().size(), 1U);
  // Even the right key can't open a lock whose record is unreadable.
  EXPECT_EQ(TryItem("KeyDoor_01"), LockResult::LockError);
}

TEST_F(LockHolders, WithoutTheSavePointsAnUnlockIsAnErrorButHolds) {
  LoadLocks();
  // An inactive node isn't found by name, so the save fails after the lock has already opened.
  Get("PersistentData_01").SetActive(false);
  EXPECT_EQ(TryItem("KeyDoor_01"), LockResult::LockError);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("SceneNode not found: PersistentData_01")));
  EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_01")));
}

TEST_F(LockHolders, MistakesInTheSceneAreLoggedAndBlanksTrimmed) {
  // The scene holds this name with a blank on either side. Code 7 opens the lock below only if the
  // blanks are gone before the digests are compared.
  const std::string key = "Pass_" + HashMd::GetSHA256Hash("7").ResultValue();
  LoadWithInventory(R"(
      - {name: LockHolder_01, LockHolderView: {}}
      - {name: Safe_01, PassLockHolderView: {_lockPassName: Pass_0}}
      - {name: PassLockHolder_Chest01, PassLockHolderView: {_lockPassName: " )" +
                    key + R"( "}}
  )");
  EXPECT_THAT(log.Errors(), ElementsAre("PassLockHolderView must start with 'PassLockHolder_'",
                                        "lockPassName must start with 'Pass_'", "LockHolder_01._lockItemName is empty",
                                        HasSubstr("Safe_01 does not match LockHolder_*")));
  EXPECT_THAT(log.Infos(), ElementsAre(" " + key + " is trimmed "));
  EXPECT_EQ(TryCode("PassLockHolder_Chest01", "7"), LockResult::Unlocked);
}

}  // namespace
}  // namespace tessavel::test
