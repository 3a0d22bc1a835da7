/*
 * Opens and shuts drawers and door panels by taps, item locks, code locks and forced closes, and
 * compares their pose with the one that a reload brings back. The Load helpers build the furniture
 * with its key and lock; the first tap on a piece zooms to it, and later taps work it. Reload
 * restores the scene from the store, while RestartWithDamaged makes chosen records start over, so
 * that their state must come from the records that are left. TakeSounds empties the list of sounds
 * as it returns it, so each check covers the time since the previous one.
 */
#include "engine/physics.h"
#include "escape/inventory/button_item_ctrl_view.h"
#include "escape/locks/pass_holder.h"
#include "game/furniture/locked_openables.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "store/cache.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Openables : public InventoryFixture {
 protected:
  /// A drawer, 0.4 deep at z 3, with KeyDoor_01 in it. `drawer` is its name and component.
  void LoadDrawer(const std::string& drawer, const std::string& inside = "", const std::string& beside = "") {
    // The text in `drawer` must leave its own map open, because the shapes, the collider and the
    // children are appended to it. `inside` adds children to the drawer, which ride along with it,
    // and `beside` fills a sibling of the drawer that does not move.
    LoadWithInventory(R"(
      - name: Shelf_01
        pos: [-0.6, 0.5, 3]
        children: [{name: KeyDoorRoom_01, BoxCollider: {size: 0.2}, RigidBody: {kinematic: true}, KeyDoorRoomView: {}}]
      - name: DrawerParent_01
        pos: [0, 0.5, 3]
        DrawerParentView: {}
        ZoomWorkerView: {_zoomPosOffset: [0, 0.6, -2]}
        children:
          - {)" + drawer +
                      R"(, shapes: [{box: [0.6, 0.2, 0.4]}], BoxCollider: {},
             children: [{name: KeyDoor_01, pos: [0.1, 0, 0], KeyDoorView: {}}, )" +
                      inside + R"(]}
          - {)" + beside +
                      "}");
  }

  void LoadItemLockedDrawer(const std::string& fields = "") {
    // `fields` follows a comma that is already there, so it is passed without one, as in
    // "_drawerSlideTime: 2".
    LoadDrawer("name: DrawerLock_01, DrawerLockView: {_drawerLockedSound: Locked, _waitSeconds: 0.1, " + fields + "}",
               "{name: LockHolder_01, LockHolderView: {_lockItemName: KeyDoorRoom_01}}");
    // The key goes into the bar but not into the hand, and the tap on the drawer uses up the one
    // that zooms. The tests can thus begin with a tap that tries the lock.
    TapAndWait("KeyDoorRoom_01");
    TapAndWait("DrawerLock_01");
    // Drops the sounds of the set-up, such as that of picking up the key.
    TakeSounds();
  }

  /// A door panel locked with the key that lies on a shelf beside it, and `beside` in its furniture.
  void LoadItemLockedDoor(const std::string& fields = "", const std::string& beside = "") {
    // Here `fields` has to bring its own leading comma, as in ", _canWorkAfterUnlocked: false".
    // Nothing is tapped yet: the test itself picks up the key and zooms.
    LoadWithInventory(R"(
      - {name: Shelf_01, pos: [-0.6, 0.5, 3],
         children: [{name: KeyDoorRoom_01, BoxCollider: {size: 0.2}, RigidBody: {kinematic: true}, KeyDoorRoomView: {}}]}
      - name: Door_01
        pos: [0, 0.5, 3]
        ZoomWorkerView: {_zoomPosOffset: [0, 0.6, -2]}
        children:
          - {name: DoorPanelLock_Door01, BoxCollider: {size: 0.3}, DoorPanelLockView: {_doorLockedSound: Locked)" +
                      fields + R"(},
             children: [{name: LockHolder_01, LockHolderView: {_lockItemName: KeyDoorRoom_01}}]}
          )" + beside);
  }

  /// That the drawer and its key stand at that depth.
  void ExpectAt(const std::string& drawer, float z) {
    EXPECT_TRUE(Near(Get(drawer).Position(), {0, 0.5F, z}));
    // The key lies 0.1 to the side of the drawer's centre and must keep that offset, which shows
    // that it was moved with the drawer and not left behind.
    EXPECT_TRUE(Near(Get("KeyDoor_01").Position(), {0.1F, 0.5F, z}));
  }

  // A drawer that sets no _drawerSlideRate slides out by 0.7 of its depth towards the camera: 0.4
  // * 0.7 = 0.28, so it stands at z 2.72.
  static constexpr float Shut = 3, Out = 3 - 0.4F * 0.7F;
};

TEST_F(Openables, TheFirstTapOnADrawerZoomsAndTheNextOnesToggle) {
  LoadDrawer("name: Drawer_01, DrawerView: {}");
  Tap("Drawer_01");
  Wait(0.3F);
  // This tap comes only 0.3 seconds after the one that started the zoom, and the drawer stays
  // shut; toggling begins with the tap after it.
  Tap("Drawer_01");
  Wait(0.3F);
  EXPECT_EQ(ZoomTarget(), "DrawerParent_01");
  ExpectAt("Drawer_01", Shut);

  // There is no wait between the tap and the check: an unlocked drawer stands at its new depth,
  // and has it stored, by the time Tap returns.
  for (const float z : {Out, Shut}) {
    Tap("Drawer_01");
    ExpectAt("Drawer_01", z);
    Reload();
    ExpectAt("Drawer_01", z);
  }
  EXPECT_THAT(TakeSounds(), ElementsAre("DrawerOpen", "DrawerClose"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Openables, ADrawerFollowsItsFurnitureButIsMeasuredAlongTheWorldsDepth) {
  // The bed is turned by 90 degrees, so the drawer's 0.6 wide side lies along the world's z. The
  // slide is 0.6 * 0.5 = 0.3 and goes along the bed's own backward direction, which is now the
  // world's -x. Measured along the drawer's own depth of 0.4, it would be 0.2.
  LoadWithInventory(R"(
      - name: Bed_01
        pos: [0, 0.5, 3]
        rot: [0, 90, 0]
        ZoomWorkerView: {}
        children: [{name: Drawer_01, DrawerView: {_drawerSlideRate: 0.5}, shapes: [{box: [0.6, 0.2, 0.4]}], BoxCollider: {}}]
  )");
  TapAndWait("Drawer_01");
  TapAndWait("Drawer_01");
  EXPECT_TRUE(Near(Get("Drawer_01").Position(), {-0.3F, 0.5F, 3}));
}

TEST_F(Openables, AForceCloseStoresTheRidersToo) {
  LoadDrawer("name: Drawer_01, DrawerView: {}");
  TapAndWait("Drawer_01");
  TapAndWait("Drawer_01");
  EXPECT_TRUE(DrawerView::ForceClose(&Get("Drawer_01")));
  EXPECT_THAT(TakeSounds(), ElementsAre("DrawerOpen", "ForceClose"));
  // The reload is what tests the key: had the forced close stored the drawer alone, the key would
  // come back at the open depth.
  Reload();
  ExpectAt("Drawer_01", Shut);
}

TEST_F(Openables, TwoPanelsThatMeetSlamShut) {
  // While both panels are shut their triggers lie apart: the left one is centred at -0.1 - 0.5 =
  // -0.6 and spans x -0.75 to -0.45, the right one mirrors it. They can meet only once the panels
  // have swung, so opening the left panel alone leaves it open at 85 degrees.
  LoadWithInventory(R"(
      - name: Closet_01
        pos: [0, 0.5, 3]
        ClosetView: {}
        ZoomWorkerView: {_zoomPosOffset: [0, 0.6, -2]}
        children:
          - each: [{id: L, side: -1}, {id: R, side: 1}]
            name: DoorPanel_$(id)_Closet_01
            pos: [$side*0.1, 0, 0]
            DoorPanelView: {}
            BoxCollider: [{size: 0.1, center: [$side*0.3, 0, 0]}, {size: 0.3, center: [$side*0.5, 0, 0], trigger: true}]
  )");
  TapAndWait("DoorPanel_L_Closet_01");
  TapAndWait("DoorPanel_L_Closet_01");
  EXPECT_NEAR(Get("DoorPanel_L_Closet_01").EulerAngles().y, 85, 1e-3);
  TapAndWait("DoorPanel_R_Closet_01");
  // The forward direction is compared instead of the yaw, because a panel that is shut may read as
  // 0 or as just under 360 degrees.
  EXPECT_TRUE(Near(Get("DoorPanel_L_Closet_01").Forward(), engine::kForward));
  EXPECT_TRUE(Near(Get("DoorPanel_R_Closet_01").Forward(), engine::kForward));
  EXPECT_THAT(TakeSounds(), ElementsAre("DoorRoomOpen", "DoorRoomOpen", "ForceClose", "ForceClose"));
}

TEST_F(Openables, AnItemLockUsesUpItsItemAndNoOther) {
  LoadItemLockedDrawer();
  // The first try is made with an empty hand and the second with the wrong key. Both must sound
  // the lock, leave the drawer shut, keep the key in the hand and save nothing.
  TapAndWait("DrawerLock_01");
  Hold("KeyDoor_01");
  TapAndWait("DrawerLock_01");
  ExpectAt("DrawerLock_01", Shut);
  EXPECT_EQ(InHand(), "KeyDoor_01");
  EXPECT_THAT(TakeSounds(), ElementsAre("Locked", "Locked"));
  EXPECT_FALSE(IsSaved());

  Hold("KeyDoorRoom_01");
  TapAndWait("DrawerLock_01");
  ExpectAt("DrawerLock_01", Out);
  EXPECT_EQ(InHand(), "");
  EXPECT_TRUE(IsSaved());
  // The empty hand alone does not prove that the key is gone, since an item in the hand also keeps
  // its slot. The search of the bar has to fail as well.
  EXPECT_TRUE(ButtonItemCtrlVw::FindItemBtnAndDeleteItem(Params::Context(), Params::ButtonItemCtrlName,
                                                         "KeyDoorRoom_01", {}, "UISprite")
                  .IsError());

  TapAndWait("DrawerLock_01");
  ExpectAt("DrawerLock_01", Shut);
  EXPECT_THAT(TakeSounds(), ElementsAre("DrawerOpen", "DrawerClose"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Openables, ARestartAtAnyMomentOfTheOpeningFindsTheRidersInPlace) {
  for (const int frames : {0, 7, 14, 20}) {
    SCOPED_TRACE(frames);
    ForgetGameState();
    LoadItemLockedDrawer();
    Hold("KeyDoorRoom_01");
    Tap("DrawerLock_01");
    // The drawer has hardly moved yet, which shows that the reloads below do interrupt an opening.
    // They still find it fully out, because the record holds the final pose from the start and not
    // the pose of the moment.
    EXPECT_GT(Get("DrawerLock_01").Position().z, Shut - 0.05F);
    Step(frames);
    Reload();
    ExpectAt("DrawerLock_01", Out);
  }
}

TEST_F(Openables, NothingClosesOneWhileItIsOpening) {
  // The slide is stretched to two seconds so that the tap and the forced close both fall within
  // it.
  LoadItemLockedDrawer("_drawerSlideTime: 2");
  Hold("KeyDoorRoom_01");
  TapAndWait("DrawerLock_01");
  Tap("DrawerLock_01");
  // A forced close reports false when it is refused, and the reload then finds the opening
  // completed as if nothing had interfered.
  EXPECT_FALSE(DrawerView::ForceClose(&Get("DrawerLock_01")));
  Wait(1.1F);
  Reload();
  ExpectAt("DrawerLock_01", Out);

  EXPECT_TRUE(DrawerView::ForceClose(&Get("DrawerLock_01")));
  ExpectAt("DrawerLock_01", Shut);
  EXPECT_THAT(TakeSounds(), ElementsAre("DrawerOpen"));
}

// A drawer that stays open once its code lock opens: a tap on it shut does nothing until then.
TEST_F(Openables, ACodeLockedDrawerOpensOnlyWhenItsPanelSaysSo) {
  LoadDrawer("name: DrawerPassLock_01, DrawerPassLockView: {_drawerLockedSound: Locked, canWorkAfterUnlocked: false}",
             "", "name: PassLockHolder_TES01, PassLockHolderView: {}");
  Node& drawer = Get("DrawerPassLock_01");
  EXPECT_OK(PassHolderVw::SetPass(Params::Context(), Params::PassHolderName, "Pass_926"));
  // Of these two taps the first zooms and the second tries the lock, which accounts for the single
  // "Locked" in the list of sounds below.
  TapAndWait(drawer.Name());
  TapAndWait(drawer.Name());
  // Asking the drawer to open does not unlock it. While the code lock's record says locked, the
  // call returns false and logs an error that names the item as "KeyDrawer_" followed by the
  // drawer's name.
  EXPECT_FALSE(DrawerPassLockView::PassUnlockedAndOpen(drawer));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Can not unlock with the item KeyDrawer_DrawerPassLock_01")));

  // Opening takes two steps in this order: Unlock changes the state of the lock holder, and only
  // the call on the drawer afterwards moves it.
  EXPECT_EQ(PassLockHolderView::Unlock(Params::PassHolderName, Get<PassLockHolderView>("PassLockHolder_TES01")),
            LockResult::Unlocked);
  EXPECT_TRUE(DrawerPassLockView::PassUnlockedAndOpen(drawer));
  Reload();
  ExpectAt("DrawerPassLock_01", Out);
  TapAndWait("DrawerPassLock_01");
  ExpectAt("DrawerPassLock_01", Out);
  EXPECT_THAT(TakeSounds(), ElementsAre("Locked", "DrawerOpen"));

  // Its record starts over where the unlock left it, with what it holds, and stays there.
  RestartWithDamaged({{"DrawerPassLock_01", "DrawerPassLockView"}});
  ExpectAt("DrawerPassLock_01", Out);
  Reload();
  ExpectAt("DrawerPassLock_01", Out);
  TapAndWait("DrawerPassLock_01");
  ExpectAt("DrawerPassLock_01", Out);
}

TEST_F(Openables, AnItemLockedPanelSwingsOpenInItsTimeAndThenToggles) {
  LoadItemLockedDoor();
  const std::string panel = "DoorPanelLock_Door01";  // the level table gives it 120 degrees and one second
  const auto yaw = [&] { return Get(panel).EulerAngles().y; };
  // Picks up the key, zooms to the door and then tries the lock with an empty hand.
  for (const std::string& name : {std::string("KeyDoorRoom_01"), panel, panel}) TapAndWait(name);
  EXPECT_EQ(yaw(), 0);

  Tap("ButtonItem_0");
  Tap(panel);
  // Joining both names checks two things at once: the key has left the hand and the slot as soon
  // as the lock takes it, long before the panel has finished turning.
  EXPECT_EQ(InHand() + InSlot(0), "");
  Wait(0.5F);
  // Half of the one second has passed, so the panel is near half of its 120 degrees. The margin of
  // 10 leaves room for the frames that the taps take.
  EXPECT_NEAR(yaw(), 60, 10);
  Wait(0.9F);
  // About 1.4 seconds after the tap the swing is over but the game is not saved yet; 0.2 seconds
  // later it is.
  EXPECT_FALSE(IsSaved());
  Wait(0.2F);
  EXPECT_TRUE(IsSaved());
  Reload();
  EXPECT_NEAR(yaw(), 120, 1e-3);

  Tap(panel);
  // Once unlocked, the panel shuts within the tap itself; the timed swing belongs to the
  // unlocking.
  EXPECT_TRUE(Near(Get(panel).Forward(), engine::kForward));
  EXPECT_THAT(TakeSounds(), ElementsAre("GetItem", "Locked", "DoorOpen", "DoorClose"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A door that stays open once unlocked starts over open where its record cannot be read. One that an older save has
// shut opens on one tap, and stays open.
TEST_F(Openables, AnUnlockedDoorThatStaysOpenStartsOverOpenAndOpensOnceMoreWhereItStandsShut) {
  LoadItemLockedDoor(", _canWorkAfterUnlocked: false");
  const std::string panel = "DoorPanelLock_Door01";
  const auto yaw = [&] { return Get(panel).EulerAngles().y; };
  for (const std::string& name : {std::string("KeyDoorRoom_01"), panel}) TapAndWait(name);
  Tap("ButtonItem_0");
  TapAndWait(panel);
  Wait(1);
  EXPECT_NEAR(yaw(), 120, 1e-3);

  RestartWithDamaged({{panel, "DoorPanelLockView"}});
  EXPECT_NEAR(yaw(), 120, 1e-3);

  // Closing the panel directly gives the state that no tap can reach on this door: the lock is
  // open while the stored panel is shut.
  ASSERT_OK(DoorPanelVw::Close(Params::Context(), Get(panel)));
  Reload();
  EXPECT_EQ(yaw(), 0);
  for (int tap = 0; tap < 3; ++tap) {
    TapAndWait(panel);
    // Outlasts the one second swing, so the next tap meets a panel at rest.
    Wait(1);
  }
  EXPECT_NEAR(yaw(), 120, 1e-3);
}

// A door's lock, its holder's record and its lamp all start over: the key that the lock used up says that it opened,
// the lamp stays out, and the door that stands shut opens on a tap.
TEST_F(Openables, ALockThatStartsOverWithItsDoorAndLampIsOpenWhereItsKeyIsUsedUp) {
  // The lamp is tied to the lock by its name, which is that of the holder with "Inactivatable_" in
  // front.
  LoadItemLockedDoor("", "- {name: Inactivatable_LockHolder_01, InactivatableView: {}}");
  const std::string panel = "DoorPanelLock_Door01";
  for (const std::string& name : {std::string("KeyDoorRoom_01"), panel}) TapAndWait(name);
  Tap("ButtonItem_0");
  TapAndWait(panel);
  Wait(1);
  ASSERT_NEAR(Get(panel).EulerAngles().y, 120, 1e-3);

  RestartWithDamaged({{"LockHolder_01", "LockHolderView"},
                      {panel, "DoorPanelLockView"},
                      {"Inactivatable_LockHolder_01", "InactivatableView"}});
  EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>("LockHolder_01")));
  EXPECT_FALSE(IsShown("Inactivatable_LockHolder_01"));
  EXPECT_EQ(InSlot(0) + InHand(), "");
  // The door's own angle is lost with its record, so it stands shut although its lock is open. A
  // door with _canWorkAfterUnlocked set to false would start over open instead, as in the test
  // before.
  EXPECT_EQ(Get(panel).EulerAngles().y, 0);
  TapAndWait(panel);
  Wait(1);
  EXPECT_NEAR(Get(panel).EulerAngles().y, 120, 1e-3);

  // Where the key's record starts over with the lock, the open door says that the lock is open.
  ExpectOpenWhereItsKeyStartsOverWithIt("LockHolder_01", "KeyDoorRoom_01");
}

TEST_F(Openables, AMissingPieceOfTheSceneIsAnErrorLine) {
  // The desk has no ZoomWorkerView, neither lock has a holder, and Drawer_01 has no shape from
  // which the length of its slide could be measured.
  LoadWithInventory(R"(
      - name: Desk_01
        pos: [0, 0.5, 3]
        children:
          - {name: DoorPanelLock_01, pos: [-0.4, 0, 0], BoxCollider: {size: 0.2}, DoorPanelLockView: {}}
          - {name: DrawerPassLock_01, BoxCollider: {size: 0.2}, DrawerPassLockView: {}}
          - {name: Drawer_01, DrawerView: {}}
          - {name: DoorPanel_01, DoorPanelView: {}}
  )");
  TapAndWait("DoorPanelLock_01");
  TapAndWait("DrawerPassLock_01");
  // Drawer_01 and DoorPanel_01 have no collider that a tap could hit, so they are called directly.
  // Each call returns false and adds one of the last three error lines, in this order.
  EXPECT_FALSE(DrawerView::OpenOrClose(Get("Camera_01"), Get("Drawer_01"), {0, 0, -1}, false, 1, "", ""));
  EXPECT_FALSE(DoorPanelView::OpenOrClose(Get("Camera_01"), Get("DoorPanel_01"), {0, 1, 0}, false, 85, "", ""));
  EXPECT_FALSE(DoorPanelPassLockView::PassUnlockedAndOpen(Get("DoorPanel_01")));
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("with component LockHolderView"), "PassLockHolderView not found",
                          "ZoomWorkerView not found", "DrawerPassLock_01 has no ZoomWorkerView in ancestors.",
                          "Drawer_01 has no mesh", StartsWith("DoorPanelView.OpenOrClose: ErrMsg { "),
                          "DoorPanel_01 has no component: DoorPanelPassLockView"));
}

TEST_F(Openables, AFallingThingDropsStraightAndFreezesWhereItLands) {
  LoadWithInventory(R"(
      - {name: Dish, BoxCollider: {size: [1, 0.2, 1]}}
      - name: Machine
        children:
          - {name: Ball, pos: [0, 0.3, 0], RigidBody: {}, BoxCollider: {size: 0.1, center: [0, 0.05, 0]},
             CollisionView: {initialParentName: Machine}}
  )");
  EXPECT_EQ(Get<engine::RigidBody>("Ball").Constraints(), 122);
  Wait(1);
  EXPECT_EQ(Get<engine::RigidBody>("Ball").Constraints(), 126);
  // The ball's box is 0.1 high and centred 0.05 above its origin, so the origin is its underside.
  // The dish is 0.2 high around y 0, which puts its top, and the ball at rest, at 0.1.
  EXPECT_TRUE(Near(Get("Ball").Position(), {0, 0.1F, 0}, 0.03F));
}

}  // namespace
}  // namespace tessavel::test
