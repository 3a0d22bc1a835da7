/*
 * Loads pieces of furniture and checks two things: which door panels and drawers a kind writes
 * into its stored record, and where a tap on a door leads once its panel has swung open. The
 * record tests read the store back through StoredNames, under the name of the furniture's node.
 * The door tests start with LoadDoor, which zooms to the door and opens its panel, so the next tap
 * on the door decides between passing through and staying.
 */
#include "escape/locks/openable_parent.h"
#include "game/camera/zoom_worker.h"
#include "game/level/home_poses.h"
#include "game/level/save_context.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Furniture : public InventoryFixture {
 protected:
  /// The door panels and then the drawers of the stored record, each after a blank.
  static std::string StoredNames(const std::string& name) {
    const SaveContext context = CheckSaveContext(Params::Context(), "", "").ResultValue();
    const auto dto = DataMd::LoadFromJson<OpenableParentMd::OpenableParentDto>(context, name);
    // A record that holds no names gives an empty string, so a piece that stored nothing at all
    // stays distinct from one that stored an empty record.
    if (dto.IsError()) return "no record";
    std::string names;
    for (const std::string& panel : dto.ResultValue().DoorPanelNames) names += " " + panel;
    for (const std::string& drawer : dto.ResultValue().DrawerNames) names += " " + drawer;
    return names;
  }

  /// A door in the wall between the rooms, whose panel opens by `angle` from a yaw of 180. Taps on the door itself
  /// reach its frame.
  void LoadDoor(const std::string& name, int angle) {
    // The door's box spans x -0.4 to 0.4 and the panel's 0.5 to 0.7, so a tap on either misses the
    // other.
    LoadWithInventory(R"(
      - name: )" + name +
                      R"(
        pos: [0, 1, 4]
        DoorView: {}
        ZoomWorkerView: {_zoomPosOffset: [0, 0.6, -2]}
        BoxCollider: {size: [0.8, 2, 0.1]}
        children:
          - {name: DoorPanel_01, pos: [0.6, 0, 0], rot: [0, 180, 0], BoxCollider: {size: 0.2},
             DoorPanelView: {_doorRotateAngle: )" +
                      std::to_string(angle) + "}}");
    TapAndWait(name);
    TapAndWait(name);
    // A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_EQ(ZoomTarget(), name);
    TapAndWait("DoorPanel_01");
  }
};

TEST_F(Furniture, EachKindRecordsItsOwnPanelsAndDrawers) {
  // Bed passes over Drawer_Hidden, whose node is inactive, but takes Drawer_Off, whose view is
  // merely disabled. DrawerParent does take Drawer_Hidden, and the names in _Bare belong to
  // children that have no view at all.
  const std::pair<std::string, std::string> kinds[] = {
      {"Bed", " Drawer_Off"},
      {"CabinetBaseSink", " DoorPanelPassLock_A"},
      {"CabinetBase", " DoorPanel_Off Drawer_Off"},
      {"CabinetWallCorner", " DoorPanel_A DoorPanel_B"},
      {"CabinetWall", " DoorPanel_Off"},
      {"Chest", " DoorPanel_Bare"},
      {"Closet", " DoorPanel_Off DoorPanel_A DoorPanel_B"},
      {"Desk", " DoorPanel_Off DrawerPassLock_A"},
      {"Dresser", " Drawer_A Drawer_B"},
      {"Fridge", " DoorPanelPassLock_A Drawer_Off"},
      {"Sofa", " DoorPanel_A DoorPanel_B Drawer_A Drawer_B"},
      {"Stove", " DoorPanelPassLock_A DoorPanel_Off"},
      {"TableEndDouble", " Drawer_A Drawer_B"},
      {"TableEndSingle", " Drawer_Bare"},
      {"TableMedia", " DoorPanel_A DoorPanel_B Drawer_A Drawer_B"},
      {"DoorPanelParent", " DoorPanel_Bare"},
      {"DrawerParent", " Drawer_Hidden"},
      {"Door", " DoorPanel_Bare"},
  };
  for (const auto& [kind, names] : kinds) {
    ForgetGameState();
    Load("- {name: " + kind + "_01, " + kind +
         "View: {}, children: [{name: " + (kind == "TableEndSingle" ? "Drawer_Bare" : "DoorPanel_Bare") + R"(},
           {name: DoorPanel_Hidden, active: false, DoorPanelView: {}}, {name: Drawer_Hidden, active: false, DrawerView: {}},
           {name: DoorPanel_Off, DoorPanelView: {enabled: false}}, {name: Drawer_Off, DrawerView: {enabled: false}},
           {each: [{id: A}, {id: B}], name: DoorPanel_$id, DoorPanelView: {}},
           {each: [{id: A}, {id: B}], name: Drawer_$id, DrawerView: {}},
           {name: DoorPanelPassLock_A, DoorPanelPassLockView: {}}, {name: DrawerPassLock_A, DrawerPassLockView: {}}]})");
    EXPECT_EQ(StoredNames(kind + "_01"), names) << kind;
  }
}

TEST_F(Furniture, OneThatLacksItsPanelOrDrawerStartsNoRecord) {
  Load("[{name: Door_01, DoorView: {}}, {name: Bed_01, BedView: {}}, {name: DrawerParent_01, DrawerParentView: {}}]");
  // The errors come in the order of the scene's list, so a piece that fails does not stop the next
  // one from starting.
  EXPECT_THAT(log.Errors(), ElementsAre("DoorPanel not found", "DrawerView not found", "Drawer not found"));
  for (const char* name : {"Door_01", "Bed_01", "DrawerParent_01"}) EXPECT_EQ(StoredNames(name), "no record");
}

TEST_F(Furniture, AnOpenDoorLeadsIntoTheOtherRoomAndBack) {
  // One degree less, as in the next test, is not enough to pass.
  LoadDoor("Door_01", 91);
  TapAndWait("Door_01");
  Node& camera = Get("Camera_01");
  EXPECT_TRUE(Near(camera.Position(), Params::HomePositions[4]));
  EXPECT_EQ(ZoomTarget(), "");
  // Home has moved with the passage: going home from here leaves the camera in the new room.
  ZoomWorkerView::GoHome(camera, 0.1F);
  Wait(0.3F);
  EXPECT_TRUE(Near(camera.Position(), Params::HomePositions[4]));

  TapAndWait("Button_Right");
  TapAndWait("Button_Right");
  TapAndWait("Door_01");
  EXPECT_TRUE(Near(camera.Position(), Params::HomePositions[2]));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Furniture, ADoorThatIsNotOpenFarEnoughOnlyZooms) {
  LoadDoor("Door_01", 90);
  TapAndWait("Door_01");
  EXPECT_EQ(ZoomTarget(), "Door_01");
}

TEST_F(Furniture, TheOpenExitCongratulatesAndLeadsNowhere) {
  LoadDoor("Door_02", 100);
  // Opening the panel is not yet enough; the line is logged by the tap on the door itself.
  EXPECT_THAT(log.Infos(), IsEmpty());
  TapAndWait("Door_02");
  EXPECT_THAT(log.Infos(), ElementsAre(" Congrats "));
  EXPECT_EQ(ZoomTarget(), "Door_02");
}

}  // namespace
}  // namespace tessavel::test
