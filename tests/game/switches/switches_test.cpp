/*
 * Turns scene objects on and off through taps, events and a locked parent, and checks which
 * changes last over a restart. A tap first zooms, and acts on a switch only once the zoom is
 * there; calls from events skip the zoom and say themselves whether to save. The locked parent
 * needs the right item in hand, uses it up and turns on the switches below it. The last tests
 * damage saved records and expect the lock's state to be worked out from the key or the screens.
 */
#include "game/switches/switches.h"

#include "game/common/scene_parts.h"
#include "game/locks/lock_holders.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Switches = RoomFixture;

TEST_F(Switches, AParentZoomsFirstAndThenTogglesItsSwitch) {
  LoadRoom(R"(
      - name: ActivatableParent_Lamp
        pos: [0, 0.5, 3]
        BoxCollider: {size: 0.3}
        ZoomWorkerView: {_zoomPosOffset: [0, 0.3, -1.5]}
        ActivatableParentView: {}
        children:
          - {name: Foot_01, pos: [0, -0.3, 0], BoxCollider: {size: 0.2}}
          - {name: Activatable_Light, ActivatableView: {_initActive: true}}
  )");
  // The foot has a collider but no zoom of its own, and a tap on it doesn't pass to the parent.
  TapAndWait("Foot_01");
  EXPECT_EQ(ZoomTarget(), "");
  TapAndWait("ActivatableParent_Lamp");
  EXPECT_EQ(ZoomTarget(), "ActivatableParent_Lamp");
  EXPECT_TRUE(IsShown("Activatable_Light"));

  Tap("ActivatableParent_Lamp");
  // The light ends up off, so just one of the two taps counted; two toggles would have left it on.
  Tap("ActivatableParent_Lamp");  // debounced
  EXPECT_FALSE(IsShown("Activatable_Light"));
  Reload();
  // The saved state wins over _initActive, which would show the light again.
  EXPECT_FALSE(IsShown("Activatable_Light"));
  // A single tap is enough after the restart, as the zoom was restored too and needs no tap of its
  // own.
  Tap("ActivatableParent_Lamp");
  EXPECT_TRUE(IsShown("Activatable_Light"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Switches, ATapTurnsASwitchOffOnlyWhileZoomedOnIt) {
  // The wall's collider sits half a metre to the side, clear of the note, so a tap on the wall
  // can't hit the note. _zoomToDescendant then sends the zoom to the note's own ZoomWorkerView.
  LoadRoom(R"(
      - name: Wall_01
        pos: [0, 0.5, 3]
        BoxCollider: {size: 0.2, center: [0.5, 0, 0]}
        ZoomReceiverView: {_zoomToDescendant: true}
        children:
          - {name: Activatable_Note, BoxCollider: {size: 0.3}, ActivatableView: {_initActive: true},
             ZoomWorkerView: {_zoomPosOffset: [0, 0.3, -1]}}
  )");
  // Without the zoom a tap on the note neither zooms nor turns it off; it has to be reached
  // through the wall.
  TapAndWait("Activatable_Note");
  EXPECT_EQ(ZoomTarget(), "");
  TapAndWait("Wall_01");
  EXPECT_TRUE(IsShown("Activatable_Note"));
  Tap("Activatable_Note");
  Reload();
  EXPECT_FALSE(IsShown("Activatable_Note"));
}

TEST_F(Switches, EventsSaveOnRequestAndMuteOnlyTheirOwnSound) {
  LoadRoom(R"(
      - name: Shelf_01
        children:
          - {name: Activatable_Radio, ActivatableView: {_activateSoundFromEvent: Song, _inactivateSoundFromEvent: Mute}}
          - {name: Inactivatable_LockHolder_01, InactivatableView: {}}
  )",
           {"Song", "Knock", "Mute"});
  auto& radio = Get<ActivatableView>("Activatable_Radio");
  // The argument says whether to save. Of these calls only the toggle with true is kept, so the
  // radio is on after the restart although the last call turned it off.
  radio.TurnOnFromEvent(false);
  radio.TurnOffFromEvent(false);
  radio.TurnOnOrOffFromEvent(true);
  PlayEffect("Knock");
  radio.TurnOnOrOffFromEvent(false);
  // The first turn-off comes while Song is the latest effect and plays Mute. The last one comes
  // after Knock, and no second Mute follows, as that would cut off a sound that isn't the radio's.
  EXPECT_THAT(TakeSounds(), ElementsAre("Song", "Mute", "Song", "Knock"));
  EXPECT_FALSE(IsShown("Activatable_Radio"));

  EXPECT_TRUE(IsShown("Inactivatable_LockHolder_01"));
  // This one takes no save flag, and its change is still there after the restart.
  InactivatableView::TurnOff(Get("Inactivatable_LockHolder_01"));
  Reload();
  EXPECT_TRUE(IsShown("Activatable_Radio"));
  EXPECT_FALSE(IsShown("Inactivatable_LockHolder_01"));
}

TEST_F(Switches, AMiswiredSwitchOrParentIsAnErrorLine) {
  LoadRoom(R"(
      - {name: Activatable_Orphan, ActivatableView: {}}
      - {name: ActivatableParent_01, pos: [0, 0.5, 3], BoxCollider: {size: 1}, ActivatableParentView: {}}
  )");
  Tap("ActivatableParent_01");
  // The orphan has no record under its name, so the toggle finds no state to turn round. It logs
  // the missing key and leaves the object shown.
  ActivatableView::TurnOnOrOff(Get("Activatable_Orphan"), false);
  EXPECT_TRUE(IsShown("Activatable_Orphan"));
  EXPECT_THAT(log.Errors(), ElementsAre("Error: TransformMd.GetParent: Parent not found", "ActivatableView not found",
                                        "ZoomWorkerView not found", HasSubstr("Key not found: Activatable_Orphan")));
}

// A locked parent with three switches, one of them nested in another, beside the right key and a
// wrong one.
class LockedSwitchParent : public InventoryFixture {
 protected:
  LockedSwitchParent() {
    LoadWithInventory(R"(
      - name: Table_01
        pos: [0, 0.5, 3]
        children:
          - name: ActivatableParentLock_TV
            BoxCollider: {size: 0.3}
            ZoomWorkerView: {_zoomPosOffset: [0, 0.3, -1.5]}
            ActivatableParentLockView: {_activateSound: PowerOn}
            children:
              - {name: LockHolder_TV, LockHolderView: {_lockItemName: KeyDoor_01}}
              - {name: Activatable_Canvas_TV, ActivatableView: {}, children: [{name: Activatable_Logo, ActivatableView: {}}]}
              - {name: Activatable_Led, ActivatableView: {_activateSoundFromEvent: GetItem}}
          - {name: KeyDoorRoom_01, pos: [-0.4, 0, 0], BoxCollider: {size: 0.1}, RigidBody: {kinematic: true},
             KeyDoorRoomView: {}}
          - {name: KeyDoor_01, pos: [0.4, 0, 0], BoxCollider: {size: 0.1}, RigidBody: {kinematic: true}, KeyDoorView: {}}
    )");
  }

  // Adds up three booleans, so 3 means that all of them are on and 0 that none is.
  int SwitchesOn() {
    return Get("Activatable_Canvas_TV").ActiveSelf() + IsShown("Activatable_Logo") + IsShown("Activatable_Led");
  }

  // Needs an empty inventory, since it expects the key in slot 0. The first tap on the parent
  // zooms, and the second one, with the key in hand, opens it.
  void OpenWithTheKey() {
    Tap("KeyDoor_01");
    TapAndWait("ActivatableParentLock_TV");
    Tap("ButtonItem_0");
    TapAndWait("ActivatableParentLock_TV");
    ASSERT_EQ(SwitchesOn(), 3);
  }
};

// The lock, its switch parent and the switches right below it all start over: the key that the lock used up says
// that it opened, and the screens come on again.
TEST_F(LockedSwitchParent, ALockThatStartsOverWithItsScreensIsOpenWhereItsKeyIsUsedUp) {
  OpenWithTheKey();
  // Activatable_Logo is left out, as it sits below another switch; its own record stays whole.
  RestartWithDamaged({{"LockHolder_TV", "LockHolderView"},
                      {"ActivatableParentLock_TV", "ActivatableParentLockView"},
                      {"Activatable_Canvas_TV", "ActivatableView"},
                      {"Activatable_Led", "ActivatableView"}});
  EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_TV")));
  EXPECT_EQ(SwitchesOn(), 3);
  // The used-up key must not come back, neither to the inventory nor, as the next check says, to
  // the table.
  EXPECT_EQ(InSlot(0) + InHand(), "");
  EXPECT_FALSE(IsShown("KeyDoor_01"));

  // Where the key's record starts over with the lock, the screens that the lock turned on say that it is open.
  ExpectOpenWhereItsKeyStartsOverWithIt("LockHolder_TV", "KeyDoor_01");
  // So they do where the switch parent, which starts after the lock, starts over too.
  RestartWithDamaged({{"LockHolder_TV", "LockHolderView"},
                      {"KeyDoor_01", "KeyDoorView"},
                      {"ActivatableParentLock_TV", "ActivatableParentLockView"}});
  EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_TV")));
  EXPECT_EQ(SwitchesOn(), 3);
}

TEST_F(LockedSwitchParent, OpensOnceWithTheRightItemAndUsesItUp) {
  // The order of picking up sets the slots: the wrong item goes to 0 and the key to 1.
  Tap("KeyDoorRoom_01");
  Tap("KeyDoor_01");
  TapAndWait("ActivatableParentLock_TV");
  TakeSounds();
  log.Clear();

  // Already zoomed, with nothing in hand: this gives the No item line. The next try holds the
  // wrong item, which is refused and stays in hand.
  TapAndWait("ActivatableParentLock_TV");
  Tap("ButtonItem_0");
  TapAndWait("ActivatableParentLock_TV");
  EXPECT_THAT(log.Infos(),
              testing::IsSupersetOf({HasSubstr("No item"), HasSubstr("Can not unlock with the item KeyDoorRoom_01")}));
  EXPECT_EQ(SwitchesOn(), 0);
  EXPECT_EQ(InHand(), "KeyDoorRoom_01");

  Tap("ButtonItem_1");
  TapAndWait("ActivatableParentLock_TV");
  EXPECT_EQ(SwitchesOn(), 3);
  // The parent's own sound is the only one. The GetItem sound of the Led is for events, and this
  // switch was turned on by its parent.
  EXPECT_THAT(TakeSounds(), ElementsAre("PowerOn"));
  EXPECT_EQ(InHand(), "");
  EXPECT_EQ(InSlot(1), "");

  Reload();
  EXPECT_EQ(SwitchesOn(), 3);
  // With the lock open, another tap on the parent must not use up the item that is left.
  Tap("ButtonItem_0");
  TapAndWait("ActivatableParentLock_TV");
  EXPECT_EQ(InHand(), "KeyDoorRoom_01");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessavel::test
