/*
 * A lock is opened here by what a holder keeps: a test puts an item or a pass into the holder,
 * then asks the lock to open against that holder by name. The tests reach the records by name, so
 * what one call stores the next one reads. Results are judged by the stored JSON, by a later query
 * or by the text of the outcome. Starting again over a sound record keeps it, while a damaged lock
 * record is replaced.
 */
#include "escape/inventory/item_holder.h"
#include "escape/locks/lock_holder.h"
#include "escape/locks/text_holder.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ::testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The SHA-256 digest of "1234".
const std::string CodeKey = "Pass_03ac674216f3e15c761ee1a5e255f067953623c8b388b4459e13f978d7c846f4";

class Holders : public StageFixture {
 protected:
  Holders() {
    Load(R"([{name: LockHolder_01}, {name: PassLockHolder_01}, {name: ItemHolder_01}, {name: PassHolder_01},
             {name: TextHolder_01}, {name: Shelf_01}])");
    EXPECT_OK(LockHolderVw::Start(Encrypted, Get("LockHolder_01"), "KeyDoor_01", Afresh));
    EXPECT_OK(LockHolderVw::Start(Encrypted, Get("PassLockHolder_01"), CodeKey, Afresh));
    EXPECT_OK(ItemHolderVw::Start(Encrypted, Get("ItemHolder_01"), Afresh));
    EXPECT_OK(PassHolderVw::Start(Encrypted, Get("PassHolder_01"), Afresh));
    EXPECT_OK(TextHolderVw::Start(Encrypted, Get("TextHolder_01"), Afresh));
  }

  // The item stays in the holder after the call, so the lock is judged by the latest item. True
  // means that the lock is open afterwards, also when it was open before.
  static bool TryItem(const std::string& item) {
    EXPECT_OK(ItemHolderVw::SetItem(Encrypted, "ItemHolder_01", item, "ButtonItem_01"));
    return LockHolderVw::Unlock(Encrypted, "LockHolder_01", "ItemHolder_01").ResultValue();
  }

  static bool TryCode(const std::string& pass) {
    EXPECT_OK(PassHolderVw::SetPass(Encrypted, "PassHolder_01", pass));
    return LockHolderVw::Unlock(Encrypted, "PassLockHolder_01", "PassHolder_01").ResultValue();
  }

  static bool IsLocked(const std::string& name) { return LockHolderVw::IsLocked(Encrypted, name).ResultValue(); }
  static std::string Pass() { return PassHolderVw::GetPass(Encrypted, "PassHolder_01").ResultValue(); }
};

TEST_F(Holders, AnItemLockOpensWithItsItemAloneAndStaysOpen) {
  EXPECT_FALSE(LockHolderVw::Unlock(Encrypted, "LockHolder_01", "ItemHolder_01").ResultValue());
  // Each near miss differs in one way: another number, an extra digit at the end, the case of the
  // letters, or a longer type part. A match by prefix or without regard to case would let one
  // through.
  for (const char* item : {"KeyDoor_02", "KeyDoor_010", "keydoor_01", "KeyDoorRoom_01"}) EXPECT_FALSE(TryItem(item));
  EXPECT_TRUE(IsLocked("LockHolder_01"));

  EXPECT_TRUE(TryItem("KeyDoor_01"));
  // The lock keeps its first item name: the stored record still has KeyDoor_01 after a start with
  // Remote_01. So Remote_01 gets true below because the lock is already open, not because it fits.
  EXPECT_OK(LockHolderVw::Start(Encrypted, Get("LockHolder_01"), "Remote_01", Afresh));
  EXPECT_EQ(StoredJson("LockHolder_01"),
            R"({"Name":"LockHolder_01","LockStatus":{"LockStatE":1,"ParentName":"LockHolder_01","LockStat":1,)"
            R"("LockItemName":"KeyDoor_01"}})");
  EXPECT_TRUE(TryItem("Remote_01"));
}

TEST_F(Holders, ACodeLockOpensWithItsCodeAlone) {
  EXPECT_EQ(Outcome(LockHolderVw::Unlock(Encrypted, "PassLockHolder_01", "PassHolder_01")),
            "Warning: LockHolderPr.UnlockByPass: Pass is empty");
  // CodeKey itself is tried too: the stored digest must not pass as the code. It goes in as
  // c_str() so that the braced list has one element type, const char*.
  for (const std::string pass : {"Pass_", "Pass_123", "Pass_12345", "Pass_4321", CodeKey.c_str()}) {
    EXPECT_FALSE(TryCode(pass)) << pass;
  }
  EXPECT_TRUE(IsLocked("PassLockHolder_01"));
  // Both Pass_ marks drop out before hashing, which leaves 12 and 34, that is 1234, the text whose
  // digest CodeKey holds.
  EXPECT_TRUE(TryCode("Pass_12Pass_34"));
  EXPECT_FALSE(IsLocked("PassLockHolder_01"));
}

TEST_F(Holders, AnUnlockThatCannotBeSavedFails) {
  EXPECT_OK(PassHolderVw::SetPass(Encrypted, "PassHolder_01", "Pass_1234"));
  // The pass is right, so the failed write alone stops the unlock, and the lock must still read as
  // locked.
  EXPECT_THAT(Outcome(LockHolderVw::Unlock(Unwritable, "PassLockHolder_01", "PassHolder_01")),
              HasSubstr("File not found"));
  EXPECT_TRUE(IsLocked("PassLockHolder_01"));
}

TEST_F(Holders, OnlyItsOwnItemLocksALockAgain) {
  using namespace LockHolderPr;
  const LockHolder locked = LockHolderPr::Load(EncryptedContext, "LockHolder_01").ResultValue();
  const LockHolder open = Update(MsgUnlock{{"KeyDoor_01"}}, locked);
  // Without this check, an Update that returned its argument unchanged would pass both lines
  // below.
  EXPECT_NE(open, locked);
  EXPECT_EQ(Update(MsgEnlock{{"KeyDoor_02"}}, open), open);
  EXPECT_EQ(Update(MsgEnlock{{"KeyDoor_01"}}, open), locked);
}

TEST_F(Holders, ADamagedLockFailsItsLoadAndStartsOverLocked) {
  // The second case has two faults, the status 2 and a name without a type part. Its error speaks
  // of the name, so the name is checked first.
  const std::pair<std::string, std::string> cases[] = {
      {R"("LockStatE":2,"ParentName":"LockHolder_01","LockStat":2,"LockItemName":"KeyDoor_01")",
       "LockStatE is unknown"},
      {R"("LockStatE":2,"ParentName":"LockHolder_01","LockStat":2,"LockItemName":"Key")",
       "Error: NameMd.CreateNameWithDto: Key does not contain a type name"},
  };
  for (const auto& [status, why] : cases) {
    const std::string json = R"({"Name":"LockHolder_01","LockStatus":{)" + status + "}}";
    const std::string error = "Error: LockHolderMd.Create: Error: LockStatusMd.Create: " + why;
    StoreJson("LockHolder_01", json);
    EXPECT_EQ(Outcome(LockHolderVw::IsLocked(Encrypted, "LockHolder_01")), error);
    EXPECT_EQ(Outcome(LockHolderVw::Unlock(Encrypted, "LockHolder_01", "ItemHolder_01")),
              "Error: LockHolderVw.Unlock: " + error);
    EXPECT_EQ(StoredJson("LockHolder_01"), json);
    ASSERT_OK(LockHolderVw::Start(Encrypted, Get("LockHolder_01"), "KeyDoor_01", Afresh));
    EXPECT_EQ(LockHolderVw::IsLocked(Encrypted, "LockHolder_01").ResultValue(), true);
  }
}

TEST_F(Holders, EachChecksItsName) {
  EXPECT_EQ(Outcome(LockHolderVw::Start(Encrypted, Get("Shelf_01"), "KeyDoor_01", Afresh)),
            "Error: LockHolderMd.Create: Error: NameMd.CheckName: Shelf_01 does not match LockHolder_*");
  EXPECT_EQ(Outcome(TextHolderVw::Start(Encrypted, Get("Shelf_01"), Afresh)),
            "Error: TextHolderMd.Create: Error: NameMd.CheckName: Shelf_01 does not match TextHolder_*");
  // Start takes Shelf_01 here, unlike the two above; the name is checked when the pass is read.
  EXPECT_OK(PassHolderVw::Start(Encrypted, Get("Shelf_01"), Afresh));
  EXPECT_EQ(Outcome(PassHolderVw::GetPass(Encrypted, "Shelf_01")),
            "Error: NameMd.CheckName: Shelf_01 does not match PassHolder_*");
}

TEST_F(Holders, APassIsSetChangedAndDeleted) {
  const auto change = [](int index) {
    return Outcome(PassHolderVw::ChangePass(Encrypted, "PassHolder_01", index, u'9'));
  };
  EXPECT_EQ(StoredJson("PassHolder_01"), R"({"Name":"PassHolder_01","Pass":""})");
  EXPECT_EQ(change(0), "Warning: PassHolderPr.ChangePass: curPass is empty");

  // Indexes count characters after Pass_, not bytes: é is two bytes in UTF-8, so 1é3 has four
  // bytes, but the range ends at 3. Index 2 is therefore the final 3, which becomes 9. The refused
  // SetPass in between leaves this pass in place.
  EXPECT_OK(PassHolderVw::SetPass(Encrypted, "PassHolder_01", "Pass_1é3"));
  EXPECT_THAT(Outcome(PassHolderVw::SetPass(Encrypted, "PassHolder_01", "_**")),
              StartsWith("Error: PassHolderVw.SetPass: Error: PassMd.Create: "));
  EXPECT_EQ(change(-1), "Warning: PassHolderPr.ChangePass: index is out of range. 0<= -1 < 3");
  EXPECT_EQ(change(3), "Warning: PassHolderPr.ChangePass: index is out of range. 0<= 3 < 3");
  EXPECT_EQ(change(2), "Ok");
  EXPECT_OK(PassHolderVw::Start(Encrypted, Get("PassHolder_01"), Afresh));
  EXPECT_EQ(Pass(), "Pass_1é9");

  EXPECT_OK(PassHolderVw::DeleteText(Encrypted, "PassHolder_01"));
  EXPECT_EQ(Pass(), "");
}

TEST_F(Holders, ATextOutlivesANewStart) {
  const auto restart = [&] { return TextHolderVw::Start(Encrypted, Get("TextHolder_01"), Afresh).ResultValue(); };
  EXPECT_OK(TextHolderVw::SetText(Encrypted, "TextHolder_01", "*_7"));
  EXPECT_TRUE(restart().TextOp.IsSome());
  EXPECT_EQ(StoredJson("TextHolder_01"), R"({"Name":"TextHolder_01","Text":"*_7"})");
  EXPECT_EQ(TextHolderVw::GetText(Encrypted, "TextHolder_01").ResultValue(), "*_7");
  EXPECT_OK(TextHolderVw::DeleteText(Encrypted, "TextHolder_01"));
  EXPECT_TRUE(restart().TextOp.IsNone());
}

}  // namespace
}  // namespace tessavel::test
