/*
 * Drives the switch and lamp views, and the lockable parents of switches, through a small scene,
 * checking shown nodes, stored JSON and exact error text. A Start call writes a record or takes up
 * the stored one, later calls such as TurnOnOrOff and Unlock load it by name, and Reload followed
 * by the same Start shows what survived. Unlocking also reads the camera, item holder and lock
 * holder records, so these must be stored before it can succeed.
 */
#include "escape/camera/camera_presenter.h"
#include "escape/counters/activatable.h"
#include "escape/counters/activatable_parent.h"
#include "escape/inventory/item_holder.h"
#include "escape/locks/lock_holder.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class SwitchElementsTest : public StageFixture {
 protected:
  SwitchElementsTest() {
    Load(R"(
      - {name: Activatable_1, pos: [1, 0, 0], ShowDialogCtrl: {}}
      - {name: Inactivatable_LockHolder_1}
      - {name: ActivatableParent_1}
      - {name: ActivatableParentLock_1}
      - {name: LockHolder_1}
      - {name: ItemHolder_01}
    )");
  }

  auto StartSwitch() { return ActivatableVw::Start(Encrypted, Get("Activatable_1"), false, "Wall_1", Afresh); }

  auto StartParent(const std::string& name, const Option<std::string>& lock) {
    return ActivatableParentVw::Start(Encrypted, Get(name), "Activatable_1", lock, Afresh);
  }

  // Starts the lock holder and item holder along with the parent, since Unlock needs all three
  // records. Calling it again after Reload keeps the stored lock status, so an opened lock stays
  // open.
  void StartLocked(const std::string& key) {
    ASSERT_OK(LockHolderVw::Start(Encrypted, Get("LockHolder_1"), key, Afresh));
    ASSERT_OK(ItemHolderVw::Start(Encrypted, Get("ItemHolder_01"), Afresh));
    ASSERT_OK(StartParent("ActivatableParentLock_1", Some{"LockHolder_1"}));
  }

  // Saves the camera straight to the store; the scene has no camera node. The name must stay
  // Camera_01, because Unlock looks it up by that name.
  static void ZoomOn(const std::string& target) {
    const auto camera = With(CameraMd::DefaultCamera, &CameraMd::Camera::Name, {"Camera_01"});
    ASSERT_OK(CameraPr::Save(EncryptedContext, CameraMd::ZoomTo({target}, {}, {}, camera).ResultValue()));
  }

  static void Hold(const std::string& item) {
    ASSERT_OK(ItemHolderVw::SetItem(Encrypted, "ItemHolder_01", item, "ButtonItem_1"));
  }

  // Screen_1 is the target the camera must be zoomed on. A test passes another context to make the
  // save fail once every other condition is met.
  auto Unlock(const SaveContextDto& context = Encrypted) {
    return ActivatableParentVw::Unlock(context, "Camera_01", "ItemHolder_01", Get("ActivatableParentLock_1"),
                                       "Screen_1", completion);
  }

  static bool IsLocked() {
    const auto status = ActivatableParentVw::GetLockStatus(Encrypted, "ActivatableParentLock_1");
    return Is<LockStatusMd::Locked>(status.ResultValue());
  }

  int completions = 0;
  const Option<Completion> completion = Some<Completion>{[this] { ++completions; }};
};

TEST_F(SwitchElementsTest, SwitchesAndLampsKeepTheirStateButNotTheirPlace) {
  ASSERT_OK(StartSwitch());
  ASSERT_OK(ActivatableVw::StartInactivatable(Encrypted, Get("Inactivatable_LockHolder_1"), Afresh));
  EXPECT_FALSE(IsShown("Activatable_1"));
  EXPECT_TRUE(IsShown("Inactivatable_LockHolder_1"));
  // Each node is set to the opposite of its starting state, so the state found after Reload can't
  // come from the arguments of Start.
  ASSERT_OK(ActivatableVw::TurnOnOrOff(Encrypted, Get("Activatable_1"), true));
  ASSERT_OK(ActivatableVw::TurnOnOrOff(Encrypted, Get("Inactivatable_LockHolder_1"), false));

  Reload();
  // The record was made at x = 1. The node must still be at x = 5 after Start, which restores the
  // active flag but not the position.
  Get("Activatable_1").SetPosition({5, 0, 0});
  ASSERT_OK(StartSwitch());
  ASSERT_OK(ActivatableVw::StartInactivatable(Encrypted, Get("Inactivatable_LockHolder_1"), Afresh));
  EXPECT_TRUE(IsShown("Activatable_1"));
  EXPECT_TRUE(ActivatableVw::GetActive(Encrypted, "Activatable_1").ResultValue());
  EXPECT_TRUE(Near(Get("Activatable_1").Position(), {5, 0, 0}));
  EXPECT_FALSE(IsShown("Inactivatable_LockHolder_1"));
  // A lamp is started without a parent name, so its record carries this fixed one. Its underscore
  // lets it pass the typed-name check that "Wall" fails in the next test.
  EXPECT_THAT(StoredJson("Inactivatable_LockHolder_1"), EndsWith(R"("ParentName":"parentNameOfInactivatable_dummy"})"));
}

TEST_F(SwitchElementsTest, ASwitchThatCannotBeLoadedOrSavedStaysAsItIs) {
  Node& node = Get("Activatable_1");
  // Nothing has been started yet, so there is no record to load and the node must stay shown.
  EXPECT_TRUE(ActivatableVw::TurnOnOrOff(Encrypted, node, false).IsError());
  EXPECT_TRUE(IsShown("Activatable_1"));

  ASSERT_OK(StartSwitch());
  EXPECT_THAT(Outcome(ActivatableVw::TurnOnOrOff(BadPath, node, true)),
              StartsWith("Error: ActivatableVw._turnOnOrOff"));
  EXPECT_THAT(Outcome(ActivatableVw::TurnOnOrOff(Unwritable, node, true)), EndsWith("File not found: ./missing.dat"));
  // Without "_1" the parent name has no type segment, so the stored record no longer passes Create
  // and the node stays hidden.
  StoreJson("Activatable_1", StringMd::Replace(StoredJson("Activatable_1"), "Wall_1", "Wall"));
  EXPECT_EQ(Outcome(ActivatableVw::TurnOnOrOff(Encrypted, node, true)),
            "Error: ActivatableMd.Create: Error: NameMd.CreateNameWithDto: Wall does not contain a type name");
  EXPECT_FALSE(IsShown("Activatable_1"));
}

TEST_F(SwitchElementsTest, AnAnimatedSwitchChangesOnArrival) {
  const auto off = StartSwitch().ResultValue();
  Node& node = Get("Activatable_1");
  // Shown and moved away, the node differs from the "off" state in both respects. AnimView has to
  // bring it back to x = 1 and hide it.
  node.SetActive(true);
  node.SetPosition({5, 0, 0});
  ActivatablePr::AnimView(completion.SomeValue(), 0.5F, off, node);
  // After 0.3 s of the 0.5 s animation the node is still shown; after 0.6 s it is hidden and the
  // completion has run once.
  Wait(0.3F);
  EXPECT_TRUE(IsShown("Activatable_1"));
  Wait(0.3F);
  EXPECT_FALSE(IsShown("Activatable_1"));
  EXPECT_TRUE(Near(node.Position(), {1, 0, 0}));
  EXPECT_EQ(completions, 1);
}

TEST_F(SwitchElementsTest, AParentsNameMustFitItsLock) {
  const std::string failure = "Error: ActivatableParentMd.Create: Error: NameMd.CheckName: ";
  // Both names are wrong for a locked parent here, and the lock's name is the one reported, so it
  // is checked first.
  EXPECT_EQ(Outcome(StartParent("ActivatableParent_1", Some{"PassLockHolder_1"})),
            failure + "PassLockHolder_1 does not match LockHolder_*");
  EXPECT_EQ(Outcome(StartParent("ActivatableParent_1", Some{"LockHolder_1"})),
            failure + "ActivatableParent_1 does not match ActivatableParentLock_*");
  EXPECT_EQ(Outcome(StartParent("ActivatableParentLock_1", None{})),
            failure + "ActivatableParentLock_1 does not match ActivatableParent_*");
  ASSERT_OK(StartParent("ActivatableParent_1", None{}));
  EXPECT_THAT(StoredJson("ActivatableParent_1"), EndsWith(R"("ChildName":"Activatable_1","LockHolderName":""})"));
  EXPECT_THAT(Outcome(ActivatableParentVw::PassUnlock(Encrypted, Get("ActivatableParent_1"), None{})),
              StartsWith("Error: ActivatableParentVw._unlockActivatableParent: Error: OptionMd.ToResult: "));
}

TEST_F(SwitchElementsTest, ALockedParentOpensOnlyZoomedAndWithItsItem) {
  StartLocked("Remote_1");
  EXPECT_THAT(Outcome(Unlock()), StartsWith("Error: ActivatableParentVw.Unlock: "));  // no camera yet
  ZoomOn("Sofa_1");
  EXPECT_EQ(Outcome(Unlock()), "Warning: ActivatableParentVw.Unlock: Not zoomed");
  ZoomOn("Screen_1");
  EXPECT_EQ(Outcome(Unlock()), "Warning: ActivatableParentVw.Unlock: No item");
  Hold("KeyDoor_1");
  EXPECT_EQ(Outcome(Unlock()),
            "Warning: ActivatableParentVw._unlockActivatableParent: Can not unlock with the item KeyDoor_1");
  // With zoom and item right, the save is the last thing that can fail. The lock must then stay
  // closed and the completion must not run.
  Hold("Remote_1");
  EXPECT_THAT(Outcome(Unlock(Unwritable)), EndsWith("File not found: ./missing.dat"));
  EXPECT_TRUE(IsLocked());
  EXPECT_EQ(completions, 0);

  EXPECT_EQ(Unlock().ResultValue().second, "Remote_1");
  EXPECT_EQ(completions, 1);
  Reload();
  StartLocked("Remote_1");
  EXPECT_FALSE(IsLocked());
  // An open lock no longer compares the item with its key: KeyDoor_1 is accepted and returned as
  // the held item.
  Hold("KeyDoor_1");
  EXPECT_EQ(Unlock().ResultValue().second, "KeyDoor_1");
}

TEST_F(SwitchElementsTest, AVirtualKeyNeedsNeitherCameraNorHand) {
  // The key is a kind name joined by an underscore to the parent's own name. No camera is saved
  // and nothing is put in the item holder, yet PassUnlock opens the lock.
  StartLocked("KeyDoorRoom_ActivatableParentLock_1");
  ASSERT_OK(ActivatableParentVw::PassUnlock(Encrypted, Get("ActivatableParentLock_1"), completion));
  EXPECT_FALSE(IsLocked());
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace tessavel::test
