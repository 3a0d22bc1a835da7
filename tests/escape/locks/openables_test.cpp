/*
 * Drawers slide and door panels swing here, and the tests follow the stored record, the pose of
 * the node and the flag that marks an opening in progress. Toggling and unlocking with an item
 * first ask whether the camera is zoomed on the parent furniture. Unlocking then needs a fitting
 * item in the holder, while the pass variant needs a lock holder that is already unlocked. A start
 * over a damaged record writes a closed one. The last tests cover the furniture that lists these
 * parts.
 */
#include "escape/camera/camera_view.h"
#include "escape/inventory/item_holder.h"
#include "escape/locks/furniture_registry.h"
#include "escape/locks/openable_parent.h"
#include "escape/locks/openable_view.h"
#include "store/hash.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ::testing::ElementsAre;
using namespace OpenableParentTyp;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr AxisMd::AxisDto Up{AxisMd::AxisE::Y, {0, 1, 0}};
constexpr AxisMd::AxisDto Back{AxisMd::AxisE::Z, {0, 0, -1}};

// PassHolder_01 and Desk_01 get no Start here, and tests rely on it: one expects the missing pass
// record to be reported, another that Desk_01 is not in the cache.
class Openables : public StageFixture {
 protected:
  Openables() {
    Load(R"(
      - {name: Camera_01, pos: [0, 1, 0], Camera: {}}
      - {name: ItemHolder_01}
      - {name: PassHolder_01}
      - {name: LockHolder_01}
      - {name: PassLockHolder_01}
      - name: Desk_01
        pos: [0, 0, 3]
        children:
          - {name: Drawer_01, pos: [0.5, 0.5, 0]}
          - {name: DoorPanel_01}
          - {name: DoorPanelLock_01, BoxCollider: {size: 1}}
          - {name: DrawerLock_01, BoxCollider: {size: 1}}
          - {name: DoorPanelPassLock_01, BoxCollider: {size: 1}}
          - {name: DrawerPassLock_01, BoxCollider: {size: 1}}
      - {name: Stove_01, pos: [2, 0, 3], rot: [0, 90, 0], children: [{name: DoorPanel_Flap, pos: [0, 0.3, -0.3]}]}
    )");
    EXPECT_OK(CameraVw::Start(Encrypted, Get("Camera_01"), Afresh));
    EXPECT_OK(ItemHolderVw::Start(Encrypted, Get("ItemHolder_01"), Afresh));
    EXPECT_OK(LockHolderVw::Start(Encrypted, Get("LockHolder_01"), "KeyDoor_01", Afresh));
    EXPECT_OK(LockHolderVw::Start(Encrypted, Get("PassLockHolder_01"),
                                  "Pass_" + HashMd::GetSHA256Hash("42").ResultValue(), Afresh));
    // The lock decides the name a drawer must have: without one Drawer_*, with LockHolder_*
    // DrawerLock_*, with PassLockHolder_* DrawerPassLock_*. The panels below are named in the same
    // pattern.
    EXPECT_OK(DrawerVw::Start(Encrypted, Get("Drawer_01"), "Desk_01", None{}, Afresh));
    EXPECT_OK(DrawerVw::Start(Encrypted, Get("DrawerLock_01"), "Desk_01", Some{"LockHolder_01"}, Afresh));
    EXPECT_OK(DrawerVw::Start(Encrypted, Get("DrawerPassLock_01"), "Desk_01", Some{"PassLockHolder_01"}, Afresh));
    EXPECT_OK(DoorPanelVw::Start(Encrypted, Get("DoorPanel_01"), "Desk_01", None{}, Afresh));
    EXPECT_OK(DoorPanelVw::Start(Encrypted, Get("DoorPanelLock_01"), "Desk_01", Some{"LockHolder_01"}, Afresh));
    EXPECT_OK(DoorPanelVw::Start(Encrypted, Get("DoorPanelPassLock_01"), "Desk_01", Some{"PassLockHolder_01"}, Afresh));
    EXPECT_OK(DoorPanelVw::Start(Encrypted, Get("DoorPanel_Flap"), "Stove_01", None{}, Afresh));
  }

  void ZoomOn(const std::string& name) {
    const CameraVw::ZoomSettings settings{engine::kForward, 45, {0, 1, -1}, {20, 0, 0}, 0.5F};
    // The wait of 0.2 s outlasts the flight of 0.1 s, so a test may zoom again at once. The
    // camera's flag is separate from that of the panels.
    EXPECT_OK(CameraVw::Zoom(Encrypted, Get("Camera_01"), cameraBusy, Get(name), settings, 0.1F, None{}));
    Wait(0.2F);
  }

  static void Hold(const std::string& item) {
    EXPECT_OK(ItemHolderVw::SetItem(Encrypted, "ItemHolder_01", item, "ButtonItem_01"));
  }

  std::string ToggleDrawer(const SaveContextDto& context = Encrypted) {
    return Outcome(DrawerVw::OpenOrClose(context, "Camera_01", Get("Drawer_01"), Back, 0.25F));
  }

  auto UnlockPanel(const SaveContextDto& context = Encrypted) {
    // The callback reads busy when the panel arrives, not when the call is made, so the list shows
    // whether the flag was already down by then.
    return DoorPanelVw::UnlockAndOpen(context, "Camera_01", "ItemHolder_01", Get("DoorPanelLock_01"), busy, Up, 90,
                                      0.5F, Some{[&] { busyOnArrival.push_back(busy); }});
  }

  auto UnlockDrawer() {
    return DrawerVw::UnlockAndOpen(Encrypted, "Camera_01", "ItemHolder_01", Get("DrawerLock_01"), busy, Back, 0.3F,
                                   0.5F, None{});
  }

  bool cameraBusy = false;
  bool busy = false;
  std::vector<bool> busyOnArrival;
};

TEST_F(Openables, ToggleOnlyWhileTheCameraIsOnTheirFurniture) {
  const std::string stored = StoredJson("Drawer_01");
  EXPECT_EQ(ToggleDrawer(), "Error: DrawerVw._openOrClose: zoomTargetName  must be Desk_01");
  ZoomOn("DoorPanel_01");
  EXPECT_EQ(Outcome(DoorPanelVw::OpenOrClose(Encrypted, "Camera_01", Get("DoorPanel_01"), Up, 85)),
            "Error: DoorPanelVw._openOrClose: zoomTargetName DoorPanel_01 must be Desk_01");
  ZoomOn("Desk_01");
  // A failed save must leave both record and pose as they were, so that the two cannot disagree.
  EXPECT_THAT(ToggleDrawer(Unwritable), HasSubstr("File not found"));
  EXPECT_EQ(StoredJson("Drawer_01"), stored);
  EXPECT_TRUE(Near(Get("Drawer_01").Position(), {0.5F, 0.5F, 3}));

  EXPECT_EQ(ToggleDrawer(), "Ok");
  EXPECT_TRUE(Near(Get("Drawer_01").Position(), {0.5F, 0.5F, 2.75F}));
  // Removing .0 makes 0.0 and 0 compare alike, while 0.5 and 2.75 stay whole. The status keeps
  // axis and distance, from which the drawer can be put back.
  EXPECT_EQ(StringMd::Replace(StoredJson("Drawer_01"), ".0", ""),
            R"({"Name":"Drawer_01","Layer":0,"Active":true,"Transform":{"Position":{"X":0.5,"Y":0.5,"Z":2.75},)"
            R"("Angles":{"X":0,"Y":0,"Z":0},"Scale":{"X":1,"Y":1,"Z":1}},"ParentName":"Desk_01","OpenStatus":{)"
            R"("OpenStatusE":0,"ParentName":"Desk_01","Axis":{"AxisDir":2,"AxisVec":{"X":0,"Y":0,"Z":-1}},)"
            R"("Distance":0.25},"LockHolderName":""})");
}

TEST_F(Openables, AreBackWhereTheyBeganAfterAHundredToggles) {
  ZoomOn("Stove_01");
  Node& flap = Get("DoorPanel_Flap");
  // The enum stays Y while the vector varies, so the two need not agree, and the last vector is
  // not of unit length either.
  const std::pair<Vector3Md::Vector3Dto, float> hinges[] = {{{1, 0, 0}, 90},  {{-1, 0, 0}, 90}, {{0, 1, 0}, 85},
                                                            {{0, 1, 0}, 180}, {{0, 0, 1}, 120}, {{-1, 0, 1}, 45}};
  for (const auto& [axis, angle] : hinges) {
    SCOPED_TRACE(engine::ToString(Vector3Md::Create(axis) * angle));
    for (int i = 0; i < 100; ++i) {
      ASSERT_OK(DoorPanelVw::OpenOrClose(Encrypted, "Camera_01", flap, {AxisMd::AxisE::Y, axis}, angle));
      // A turn about the forward axis leaves Forward as it is, so Up is compared as well. The
      // stove's own turn of 90 degrees makes the closed flap face +x.
      const bool closed = Near(flap.Forward(), {1, 0, 0}, 1e-3F) && Near(flap.Up(), {0, 1, 0}, 1e-3F);
      ASSERT_EQ(closed, i % 2 == 1) << "toggle " << i;
    }
    // The stove's turn carries the local offset of -0.3 in z over to x: 2 - 0.3 = 1.7.
    EXPECT_TRUE(Near(flap.Position(), {1.7F, 0.3F, 3}));
  }

  ZoomOn("Desk_01");
  // 0.37 has no exact binary value, so errors from adding and taking away could gather over the
  // toggles if the closed pose were not regained.
  for (int i = 0; i < 100; ++i) ASSERT_OK(DrawerVw::OpenOrClose(Encrypted, "Camera_01", Get("Drawer_01"), Back, 0.37F));
  EXPECT_TRUE(Near(Get("Drawer_01").Position(), {0.5F, 0.5F, 3}));
}

TEST_F(Openables, StartAtTheirStoredPoseAndCloseWhereverTheCameraIs) {
  ZoomOn("Desk_01");
  EXPECT_EQ(ToggleDrawer(), "Ok");
  ZoomOn("Stove_01");
  Reload();
  Node& drawer = Get("Drawer_01");
  EXPECT_OK(DrawerVw::Start(Encrypted, drawer, "Desk_01", None{}, Afresh));
  EXPECT_TRUE(Near(drawer.Position(), {0.5F, 0.5F, 2.75F}));
  // Close ignores the camera, which is on Stove_01, and a second Close on a closed drawer succeeds
  // and moves nothing.
  for (int i = 0; i < 2; ++i) {
    EXPECT_OK(DrawerVw::Close(Encrypted, drawer));
    EXPECT_TRUE(Near(drawer.Position(), {0.5F, 0.5F, 3}));
  }

  drawer.SetPosition({1, 2, 3});
  EXPECT_OK(DrawerVw::SetTransform(Encrypted, drawer));
  EXPECT_TRUE(
      Near(DrawerPr::Load(DefaultDesk, EncryptedContext, "Drawer_01").ResultValue().Transform.Position, {1, 2, 3}));
}

TEST_F(Openables, AnItemLockRefusesInOrder) {
  // Target, then held item, then fit: each step below clears one refusal and meets the next. The
  // panel passes its refusals on as nested warnings, whereas the drawer reports the same misfit as
  // an error.
  const std::string warning = "Warning: DoorPanelVw._unlockAndOpen: ";
  EXPECT_EQ(Outcome(UnlockPanel()), warning + warning + "zoomTargetName  must be Desk_01");
  ZoomOn("Desk_01");
  EXPECT_EQ(Outcome(UnlockPanel()), warning + warning + "No item");
  Hold("Remote_01");
  EXPECT_EQ(Outcome(UnlockPanel()),
            warning + "Warning: DoorPanelPr._unlockAndOpenDoorPanel: Can not unlock with the item Remote_01");
  EXPECT_EQ(Outcome(UnlockDrawer()), "Error: DrawerPr._unlockAndOpenDrawer: Can not unlock with the item Remote_01");
  EXPECT_FALSE(busy);
  // OpenStatusE is 0 for slid, 1 for rotated and 2 for closed, so the refusals left the record
  // closed.
  EXPECT_THAT(StoredJson("DoorPanelLock_01"), HasSubstr(R"("OpenStatusE":2)"));
}

TEST_F(Openables, TheBusyFlagSpansTheOpening) {
  ZoomOn("Desk_01");
  Hold("KeyDoor_01");
  EXPECT_THAT(Outcome(UnlockPanel(Unwritable)), HasSubstr("File not found"));
  // A failed save must not leave the flag up, or the retry below would be turned away as updating.
  EXPECT_FALSE(busy);

  EXPECT_EQ(UnlockPanel().ResultValue().second, "KeyDoor_01");
  EXPECT_THAT(StoredJson("DoorPanelLock_01"), HasSubstr(R"("OpenStatusE":1,"ParentName":"DoorPanelLock_01")"));
  Wait(0.25F);
  // Half of the 0.5 s has passed; a steady swing would stand at 45 degrees, and the window of 40
  // to 60 leaves room for frame steps.
  EXPECT_NEAR(Get("DoorPanelLock_01").EulerAngles().y, 50, 10);
  EXPECT_EQ(Outcome(UnlockPanel()), "Error: DoorPanelVw._unlockAndOpen: doorPanel DoorPanelLock_01 is updating");

  Wait(0.35F);
  EXPECT_NEAR(Get("DoorPanelLock_01").EulerAngles().y, 90, 1e-3);
  // Three calls have been made by now, but only the one that opened the panel ran its callback,
  // and the flag was down before that.
  EXPECT_EQ(busyOnArrival, std::vector{false});
  EXPECT_EQ(Outcome(UnlockPanel()), "Error: DoorPanelPr._unlockAndOpenDoorPanel: DoorPanel is already opened.");
}

TEST_F(Openables, ACodeLockedOneOpensOnceItsLockHas) {
  // The panel has its own flag because the drawer starts right after it, while the panel may still
  // be swinging.
  bool panelBusy = false;
  const auto panel = [&] {
    return DoorPanelVw::PassUnlockAndOpen(Encrypted, "", "", Get("DoorPanelPassLock_01"), panelBusy, Up, 90, 0.1F,
                                          None{});
  };
  const auto drawer = [&] {
    return DrawerVw::PassUnlockAndOpen(Encrypted, "Camera_01", "PassHolder_01", Get("DrawerPassLock_01"), busy, Back,
                                       0.3F, 0.1F, None{});
  };
  EXPECT_EQ(Outcome(panel()),
            "Warning: DoorPanelPr._unlockAndOpenDoorPanel: Can not unlock with the item KeyDoor_DoorPanelPassLock_01");
  EXPECT_THAT(Outcome(drawer()), AllOf(StartsWith("Error: DrawerVw._passUnlockAndOpen: "), HasSubstr("PassHolder_01")));

  EXPECT_OK(PassHolderVw::Start(Encrypted, Get("PassHolder_01"), Afresh));
  EXPECT_OK(PassHolderVw::SetPass(Encrypted, "PassHolder_01", "Pass_42"));
  EXPECT_OK(LockHolderVw::Unlock(Encrypted, "PassLockHolder_01", "PassHolder_01"));
  EXPECT_OK(panel());
  // One unlock of PassLockHolder_01 serves both parts, since they name the same lock. The item in
  // the result is made of KeyDrawer_ and the node's name, as the panel's was of KeyDoor_.
  EXPECT_EQ(drawer().ResultValue().second, "KeyDrawer_DrawerPassLock_01");
  Wait(0.2F);
  EXPECT_TRUE(Near(Get("DrawerPassLock_01").Position(), {0, 0, 2.7F}));

  const auto [open, lock] = DrawerVw::GetLockOpenStatus(Encrypted, "DrawerPassLock_01", "Desk_01").ResultValue();
  EXPECT_TRUE(Is<OpenStatusMd::Slided>(open) && Is<LockStatusMd::Unlocked>(lock));
  EXPECT_THAT(Outcome(DrawerVw::GetLockOpenStatus(Encrypted, "Drawer_01", "Desk_01")),
              StartsWith("Error: DrawerVw.GetLockOpenStatus: Error: OptionMd.ToResult: "));
}

TEST_F(Openables, ADamagedRecordFailsItsLoadAndStartsOverClosed) {
  ZoomOn("Desk_01");
  const std::string sound = StoredJson("DrawerLock_01");
  // Each case swaps a text in a sound record and gives the error this must cause. The text beside
  // a name picks the place: Desk_01 followed by Axis is the parent inside OpenStatus alone.
  const std::string cases[][3] = {
      {R"("LockHolder_01")", R"("")", "NameMd.CheckName: DrawerLock_01 does not match Drawer_*"},
      {"LockHolder_01", "PassLockHolder_01", "NameMd.CheckName: DrawerLock_01 does not match DrawerPassLock_*"},
      {"LockHolder_01", "Latch_01", "NameMd.CheckName: Latch_01 does not match LockHolder_*"},
      {R"("Layer":0)", R"("Layer":32)", "LayerMd.Create: Layer value must be [0,31]"},
      {"Desk_01", "Bed_01", "NameMd.CheckName: Bed_01 does not match Desk_*"},
      {R"("OpenStatusE":2)", R"("OpenStatusE":3)",
       "OpenStatusMd.Create: OpenStatus must be Slided, Rotated or Closed."},
      {R"(Desk_01","Axis)", R"(Desk","Axis)",
       "OpenStatusMd._createClosed: Error: NameMd.CreateNameWithDto: Desk does not contain a type name"},
      // A damaged record can hold any axis, one that names none too.
      {R"("AxisDir":1)", R"("AxisDir":7)",
       "OpenStatusMd._createClosed: Error: AxisMd.Validate: AxisDir must be X, Y or Z, not 7"},
  };
  Node& drawer = Get("DrawerLock_01");
  for (const auto& [from, to, why] : cases) {
    const std::string json = StringMd::Replace(sound, from, to);
    // A text that is not in the record would leave it sound, and the case would test nothing.
    ASSERT_NE(json, sound) << from;
    const std::string error = "Error: DrawerMd.Create: Error: " + why;
    StoreJson(drawer.Name(), json);
    EXPECT_EQ(Outcome(DrawerVw::OpenOrClose(Encrypted, "Camera_01", drawer, Back, 1)),
              "Error: DrawerVw._openOrClose: " + error);
    EXPECT_EQ(StoredJson(drawer.Name()), json);
    EXPECT_TRUE(Near(drawer.Position(), {0, 0, 3}));
    std::vector<std::string> reasons;
    ASSERT_OK(DrawerVw::Start(Encrypted, drawer, "Desk_01", Some{"LockHolder_01"}, StartsAfresh{&reasons}));
    EXPECT_THAT(reasons, ElementsAre(error));
    EXPECT_EQ(StoredJson(drawer.Name()), sound);
  }
}

// A panel swings, so slid is a status it can load but not act on: both calls succeed, yet the
// record and the flag stay as they were.
TEST_F(Openables, APanelStoredAsSlidedIsLeftAlone) {
  ZoomOn("Desk_01");
  Hold("KeyDoor_01");
  const std::string json =
      StringMd::Replace(StoredJson("DoorPanelLock_01"), R"("OpenStatusE":2)", R"("OpenStatusE":0)");
  StoreJson("DoorPanelLock_01", json);
  EXPECT_OK(UnlockPanel());
  EXPECT_FALSE(busy);
  EXPECT_OK(DoorPanelVw::OpenOrClose(Encrypted, "Camera_01", Get("DoorPanelLock_01"), Up, 85));
  EXPECT_EQ(StoredJson("DoorPanelLock_01"), json);
}

TEST(FurnitureKinds, AreFoundByTheNamesTypePart) {
  const std::string error = "Error: OpenableParentTyp.";
  // The type part ends at the first underscore, so Desk_Top_01 is a Desk and CabinetBaseSink_
  // needs nothing after it. Desk without an underscore gets a different error from a type that
  // does not fit, like Bed for panels.
  EXPECT_EQ(GetDoorPanelParentDefault("Desk_Top_01").ResultValue(), DefaultDesk);
  EXPECT_EQ(GetDoorPanelParentDefault("CabinetBaseSink_").ResultValue(), DefaultCabinetBaseSink);
  EXPECT_EQ(GetDrawerParentDefault("Bed_01").ResultValue(), DefaultBed);
  EXPECT_EQ(Outcome(GetDoorPanelParentDefault("Bed_01")),
            error + "GetDoorPanelParentDefault: Bed_01 is not valid DoorPanelParent type");
  EXPECT_EQ(Outcome(GetDrawerParentDefault("desk_01")),
            error + "GetDrawerParentDefault: desk_01 is not valid DrawerParent type");
  EXPECT_EQ(Outcome(GetDrawerParentDefault("Desk")), error + "GetDrawerParentDefault: Desk is not valid type name");
  EXPECT_EQ(Outcome(GetDrawerCreator(DefaultCloset)), error + "GetDrawerCreator: Invalid parent type");
  EXPECT_EQ(Outcome(GetDoorPanelLoader({})), error + "GetDoorPanelLoader: Invalid parent type");
}

TEST_F(Openables, FurnitureKeepsItsFirstNamesAndItsStoredPose) {
  Node& desk = Get("Desk_01");
  EXPECT_OK(OpenableParentVw::Start(DefaultDesk, Encrypted, desk, {"DoorPanelLock_01", "DoorPanel_01"}, {}, Afresh));
  desk.SetPosition({1, 0, 1});
  EXPECT_OK(OpenableParentVw::SetTransform(DefaultDesk, Encrypted, desk));
  desk.SetPosition({5, 5, 5});
  // The record from the first start wins: the new list is dropped, so DrawerNames stays empty, and
  // the node goes back from (5, 5, 5) to the pose saved at (1, 0, 1).
  EXPECT_OK(OpenableParentVw::Start(DefaultDesk, Encrypted, desk, {}, {"Drawer_01"}, Afresh));
  EXPECT_TRUE(Near(desk.Position(), {1, 0, 1}));
  EXPECT_THAT(StoredJson("Desk_01"),
              AllOf(StartsWith(R"({"DefType":"Desk","Name":"Desk_01","Layer":0,"Active":true,"Transform":)"),
                    EndsWith(R"("DoorPanelNames":["DoorPanelLock_01","DoorPanel_01"],"DrawerNames":[]})")));
  EXPECT_EQ(Outcome(OpenableParentVw::Start(DefaultSofa, Encrypted, desk, {}, {}, Afresh)),
            "Error: NameMd.CheckName: Desk_01 does not match Sofa_*");
}

TEST_F(Openables, FurnitureReportsEveryBadName) {
  // Both wrong panel names are gathered into one error. Tray_01, a wrong drawer name, is missing
  // from it, so panel names are settled first and a failure there ends the check.
  const auto started = OpenableParentVw::Start(DefaultDesk, Encrypted, Get("Desk_01"),
                                               {"Drawer_01", "DoorPanel_01", "Lid_01"}, {"Tray_01"}, Afresh);
  EXPECT_THAT(
      Outcome(started),
      AllOf(StartsWith("Error: OpenableParentMd.Create: Error: OpenableParentMd._CreateOpenableNames: "
                       "Error: OpenableParentMd._checkOpenable: Drawer_01 is not a DoorPanel { Name = "),
            HasSubstr(" } or DoorPanelPassLock { Name = "),
            HasSubstr(" } Error: OpenableParentMd._checkOpenable: Lid_01 is not a "), Not(HasSubstr("Tray_01"))));
  EXPECT_FALSE(CacheMd::ContainsKey("Desk_01"));
}

}  // namespace
}  // namespace tessavel::test
