/*
 * Drives the camera element through zooming to a target, going home and moving home, and checks
 * the pose, the stored record and the buttons shown. The fixture starts the camera and its buttons
 * from a scene and owns the busy flag and the completion callback that the moves share. A call
 * saves its new state at once and the motion then runs over time, so tests read the record right
 * after the call and the pose after ArrivesAt has waited. The last test checks the model's
 * validation without a scene.
 */
#include "escape/camera/zoom_ctrl_view.h"
#include "stage/ui/button.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Vec3 kHome{0, 2, 0};
constexpr Vec3 kHomeAngles{0, 90, 0};

class CameraElement : public StageFixture {
 protected:
  CameraElement() { Start(); }

  /// A new start over whatever the store holds.
  void Start() {
    // Loading resets the nodes to the poses written here but does not clear the store, so after a
    // zoom the camera's start has to bring back the saved pose.
    Load(R"(
      - {name: Camera_01, pos: [0, 2, 0], rot: [0, 90, 0], Camera: {}}
      - {name: Desk_01, pos: [4, 0, 0], rot: [0, 90, 0]}
      - {name: Lamp_01, pos: [0, 0, 2]}
      - {name: Shelf_01, pos: [0, 4, 2], active: false}
      - {name: Bed}
      - name: ButtonMoveCtrl_01
        children:
          - {name: Button_Left}
          - {name: Button_Right}
          - {name: Button_Back, active: false}
          - {name: Button_Home, active: false}
    )");
    // The flag belongs to the fixture, not to the scene, so a new scene does not reset it.
    busy = false;
    EXPECT_OK(CameraVw::Start(Encrypted, Cam(), Afresh));
    // The hidden buttons are started too: switching to zoom mode fails if a button has no record.
    for (Node* button : Buttons()) EXPECT_OK(ButtonVw::Start(Encrypted, *button, Afresh));
  }

  Node& Cam() { return Get("Camera_01"); }
  Nodes Buttons() { return Get("ButtonMoveCtrl_01").Children(); }

  std::string ShownButtons() {
    std::string shown;
    // Dropping the seven characters of "Button_" leaves the side, in scene order. At home this
    // gives "LeftRight", and zoomed "BackHome".
    for (const Node* button : Buttons()) shown += button->ActiveSelf() ? button->Name().substr(7) : "";
    return shown;
  }

  std::string Target() { return CameraVw::GetZoomTargetNameDto(Encrypted, Cam()).ResultValue().ValueOr("home"); }

  CameraVw::ZoomSettings SettingsOf(const std::string& target) {
    // A home view within 45 degrees of the target's forward direction uses the fixed offset and
    // angles; otherwise the rate 0.5 puts the camera halfway between home and target. Desk_01
    // faces the same way as the home view and takes the offset, while Lamp_01 is 90 degrees off
    // and takes the rate.
    return {Get(target).Forward(), 45, {0.5F, 1.7F, -1}, {20, 5, 7}, 0.5F};
  }

  Result<Unit> Zoom(const std::string& target, const SaveContextDto& context = Encrypted) {
    return ZoomCtrlVw::ZoomAndUpdateBtns(context, Cam(), busy, Get(target), SettingsOf(target), 0.25F, completed,
                                         Buttons());
  }

  Result<Unit> GoHome(const SaveContextDto& context = Encrypted) {
    return ZoomCtrlVw::GoHomeAndUpdateBtns(context, busy, Cam(), 0.25F, completed, Buttons());
  }

  Result<Unit> MoveHome(Vec3 position, Vec3 angles, const SaveContextDto& context = Encrypted) {
    return ZoomCtrlVw::MoveHomeAndUpdateBtns(context, busy, position, angles, Cam(), 0.25F, completed, Buttons());
  }

  testing::AssertionResult ArrivesAt(Vec3 position, Vec3 angles) {
    // Waits longer than the 0.25 seconds of a move. The busy flag is checked before the pose, so a
    // move that never frees the camera fails here as well.
    Wait(0.35F);
    if (busy) return testing::AssertionFailure() << "the camera is still busy";
    const testing::AssertionResult placed = Near(Cam().Position(), position);
    return placed ? Near(Cam().EulerAngles(), angles, 0.01F) : placed;
  }

  // Passed to the moves, which set it while the camera travels and refuse to begin when it is
  // already set.
  bool busy = false;
  Option<Completion> completed;
};

TEST_F(CameraElement, IsStoredAtHomeAndThenZoomed) {
  const std::string home = R"("HomePosition":{"X":0.0,"Y":2.0,"Z":0.0},"HomeAngles":{"X":0.0,"Y":90.0,"Z":0.0}}})";
  EXPECT_EQ(StoredJson("Camera_01"),
            R"({"Name":"Camera_01","Layer":0,"Active":true,"Transform":{"Position":{"X":0.0,"Y":2.0,"Z":0.0},)"
            R"("Angles":{"X":0.0,"Y":90.0,"Z":0.0},"Scale":{"X":1.0,"Y":1.0,"Z":1.0}},)"
            R"("ZoomStatus":{"ZoomStatus":1,"ParentName":"Camera_01","TargetName":"",)" +
                home);
  // There is no wait before the next check: the zoomed state must be in the store while the camera
  // is still travelling, with the home pose unchanged.
  ASSERT_OK(Zoom("Desk_01"));
  EXPECT_THAT(StoredJson("Camera_01"),
              EndsWith(R"("ZoomStatus":{"ZoomStatus":0,"ParentName":"Camera_01","TargetName":"Desk_01",)" + home));
}

// Zoomed when its record was damaged, the camera starts over at home, and leaves the line to its component.
TEST_F(CameraElement, ADamagedRecordStartsOverAtHome) {
  ASSERT_OK(Zoom("Desk_01"));
  EXPECT_TRUE(ArrivesAt({3, 1.7F, -0.5F}, {20, 95, 0}));
  // A string in place of the number makes the record unreadable as JSON data, so the start has to
  // fall back to the scene.
  StoreJson("Camera_01", StringMd::Replace(StoredJson("Camera_01"), R"("ZoomStatus":0)", R"("ZoomStatus":"0")"));
  Reload();
  std::vector<std::string> reasons;
  EXPECT_OK(CameraVw::Start(Encrypted, Cam(), StartsAfresh{&reasons}));
  EXPECT_EQ(Target(), "home");
  EXPECT_TRUE(ArrivesAt(kHome, kHomeAngles));
  EXPECT_THAT(reasons, testing::ElementsAre(StartsWith("Exception: JsonConvertMd.FromJson: ")));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(CameraElement, ZoomsByOffsetThenOnByRateFromHomeAndGoesBack) {
  ASSERT_OK(Zoom("Desk_01"));
  EXPECT_TRUE(busy);
  EXPECT_EQ(ShownButtons(), "BackHome");
  // The move has already taken a first step when the call returns, but it has not jumped to its
  // end at x = 3.
  EXPECT_GT(Cam().Position().x, 0);
  EXPECT_LT(Cam().Position().x, 1);
  // The desk's yaw of 90 turns the offset (0.5, 1.7, -1) into (-1, 1.7, -0.5), which is added to
  // (4, 0, 0). The yaws add up to 95, and the roll of 7 in the settings is dropped.
  EXPECT_TRUE(ArrivesAt({3, 1.7F, -0.5F}, {20, 95, 0}));

  ASSERT_OK(Zoom("Lamp_01"));
  // Halfway is measured from home (0, 2, 0) to the lamp (0, 0, 2), although the camera sets out
  // from the desk pose.
  EXPECT_TRUE(ArrivesAt({0, 1, 1}, {45, 90, 0}));
  Start();
  EXPECT_TRUE(ArrivesAt({0, 1, 1}, {45, 90, 0}));
  EXPECT_EQ(Target(), "Lamp_01");
  EXPECT_EQ(ShownButtons(), "BackHome");

  ASSERT_OK(GoHome());
  EXPECT_EQ(ShownButtons(), "LeftRight");
  EXPECT_EQ(Target(), "home");
  EXPECT_TRUE(ArrivesAt(kHome, kHomeAngles));
}

TEST_F(CameraElement, ChoosesThePoseByTheAngleToTheHomeView) {
  // The shelf at (0, 4, 2) plus the unturned offset. The other pose is the midpoint between home
  // and shelf.
  const Vec3 offsetPose{0.5F, 5.7F, 1};
  const Vec3 ratePose{0, 3, 1};
  const struct {
    Vec3 homeAngles;
    Vec3 zoomVec;
    float range;
    Vec3 position;
  } cases[] = {
      {{0, 44, 0}, {0, 0, 1}, 45, offsetPose},  {{0, 316, 0}, {0, 9, 1}, 45, offsetPose},
      {{0, 46, 0}, {0, 0, 1}, 45, ratePose},    {{0, 314, 0}, {0, 0, 1}, 45, ratePose},
      {{25, 44, 0}, {0, 0, 1}, 45, ratePose},    // the pitch counts
      {{0, 180, 0}, {0, 1, 0}, 45, offsetPose},  // no direction
      {{0, 0, 0}, {0, 0, 1}, 0, ratePose},       // the bounds are outside
  };
  for (const auto& [homeAngles, zoomVec, range, position] : cases) {
    CameraVw::ZoomSettings settings = SettingsOf("Shelf_01");
    settings.zoomVec = zoomVec;
    settings.offsetZoomRange = range;
    const CameraVw::ZoomParam zoom = CameraVw::GetZoomParam(kHome, homeAngles, Get("Shelf_01"), settings).ResultValue();
    EXPECT_TRUE(Near(zoom.Position, position)) << ToString(homeAngles);
    EXPECT_NEAR(zoom.Angles.x, position == ratePose ? 45 : 20, 1e-3F) << ToString(homeAngles);
  }
}

TEST_F(CameraElement, AMoveSetsTheHomePoseOnlyFromHome) {
  ASSERT_OK(MoveHome({1, 2, 3}, {25, 380, 0}));
  // The yaw of 380 reads back as 20.
  EXPECT_TRUE(ArrivesAt({1, 2, 3}, {25, 20, 0}));
  Start();
  EXPECT_TRUE(Near(CameraVw::GetHomePositionAndAngles(Encrypted, Cam()).ResultValue().Angles, {25, 20, 0}, 0.01F));

  // The pass without _setHome must run first, because it expects the home (1, 2, 3) that the
  // second pass replaces with (7, 7, 7).
  for (const bool setHomeFirst : {false, true}) {
    ASSERT_OK(Zoom("Lamp_01"));
    Wait(0.35F);
    if (setHomeFirst) {
      const Vec3 zoomed = Cam().Position();
      // Marks the camera as being at home without moving it, so the MoveHome below counts as a
      // move from home and stores its pose.
      ASSERT_OK(CameraVw::_setHome(Encrypted, Cam()));
      EXPECT_EQ(Cam().Position(), zoomed);
    }
    ASSERT_OK(MoveHome({7, 7, 7}, {0, 180, 0}));
    EXPECT_TRUE(ArrivesAt({7, 7, 7}, {0, 180, 0}));
    EXPECT_EQ(ShownButtons(), "LeftRight");
    EXPECT_EQ(CameraVw::GetHomePositionAndAngles(Encrypted, Cam()).ResultValue().Position,
              setHomeFirst ? Vec3(7) : Vec3(1, 2, 3));
  }
}

TEST_F(CameraElement, RefusesAMoveWhileOneRuns) {
  std::vector<bool> busyAtCompletion;
  completed = Some<Completion>{[&] { busyAtCompletion.push_back(busy); }};
  ASSERT_OK(Zoom("Desk_01"));
  const std::string stored = StoredJson("Camera_01");

  // Bed has an invalid name as well, but the busy check comes first and decides the message.
  EXPECT_EQ(Outcome(Zoom("Bed")), "Error: CameraPr.Zoom: Camera is updating.");
  EXPECT_EQ(Outcome(GoHome()), "Error: CameraPr.GoHome: Camera is updating.");
  EXPECT_EQ(Outcome(MoveHome(Vec3(1), Vec3(0))), "Error: CameraPr.MoveHome: Camera is updating.");
  EXPECT_TRUE(busy);
  EXPECT_EQ(StoredJson("Camera_01"), stored);
  EXPECT_EQ(ShownButtons(), "BackHome");
  EXPECT_TRUE(ArrivesAt({3, 1.7F, -0.5F}, {20, 95, 0}));
  // One entry shows that the refused calls, which were given the same callback, did not run it.
  // Its value shows that the flag is cleared before the callback runs.
  EXPECT_EQ(busyAtCompletion, std::vector{false});
}

TEST_F(CameraElement, AFailedMoveChangesNothingAndLeavesTheCameraFree) {
  EXPECT_THAT(Outcome(Zoom("Desk_01", Unwritable)), HasSubstr("File not found"));
  EXPECT_THAT(Outcome(MoveHome(Vec3(1), Vec3(0), Unwritable)), HasSubstr("File not found"));
  EXPECT_THAT(Outcome(GoHome(BadPath)), StartsWith("Error: ZoomCtrlVw.GoHomeAndUpdateBtns: "));
  EXPECT_EQ(Outcome(Zoom("Bed")),
            "Error: CameraPr.Zoom: Error: NameMd.CreateNameWithDto: Bed does not contain a type name");
  // Also fails on a busy flag, so it proves that none of the failed calls left the camera locked.
  EXPECT_TRUE(ArrivesAt(kHome, kHomeAngles));
  EXPECT_EQ(ShownButtons(), "LeftRight");
  EXPECT_EQ(Target(), "home");
}

TEST_F(CameraElement, ArrivesEvenIfAButtonFails) {
  // With this record gone the button step fails, but the camera's move has begun by then and still
  // finishes. An error from this call therefore does not mean that the camera stayed where it was.
  ASSERT_OK(CacheMd::DeleteKey("Button_Back"));
  EXPECT_THAT(Outcome(Zoom("Lamp_01")), StartsWith("Error: ButtonCtrlVw.SetButtonsZoomMode: "));
  EXPECT_TRUE(ArrivesAt({0, 1, 1}, {45, 90, 0}));
}

TEST_F(CameraElement, ThePlainMovesLeaveTheButtonsAndSkipThePresentTarget) {
  const auto zoom = [&] {
    return CameraVw::Zoom(Encrypted, Cam(), busy, Get("Shelf_01"), SettingsOf("Shelf_01"), 0.25F, None{});
  };
  ASSERT_OK(zoom());
  EXPECT_TRUE(ArrivesAt({0, 3, 1}, {45, 90, 0}));
  EXPECT_EQ(CameraVw::GetZoomTargetTransform(Encrypted, Cam()).ResultValue().ValueOr(nullptr), &Get("Shelf_01"));
  ASSERT_OK(zoom());
  // Read without waiting: a repeated zoom to the present target succeeds and starts no motion.
  EXPECT_FALSE(busy);
  EXPECT_EQ(ShownButtons(), "LeftRight");

  ASSERT_OK(CameraVw::GoHome(Encrypted, busy, Cam(), 0.25F, None{}));
  EXPECT_TRUE(ArrivesAt(kHome, kHomeAngles));
  ASSERT_OK(CameraVw::MoveHome(Encrypted, busy, Vec3(1), Vec3(0), Cam(), 0.25F, None{}));
  EXPECT_TRUE(ArrivesAt(Vec3(1), Vec3(0)));
}

TEST(CameraModel, ReportsItsFirstFault) {
  using ZoomStatusMd::ZoomStatusE;
  const struct {
    std::string name;
    int layer;
    ZoomStatusE kind;
    std::string parent, target, fault;
  } cases[] = {
      {"Eye_01", 32, ZoomStatusE{2}, "", "", "NameMd.CheckName: Eye_01 does not match Camera_*"},
      {"Camera_01", 32, ZoomStatusE{2}, "", "", "LayerMd.Create: Layer value must be [0,31]"},
      {"Camera_01", 0, ZoomStatusE{-1}, "", "", "ZoomStatusMd.Create: ZoomStatus must be Zoomed or Home."},
      {"Camera_01", 0, ZoomStatusE::Home, "Camera_01", "Bed_01", "ZoomStatusMd._createHome: TargetName must be empty."},
      {"Camera_01", 0, ZoomStatusE::Home, "Eye", "Bed_01",
       "ZoomStatusMd._createHome: Error: NameMd.CreateNameWithDto: Eye does not contain a type name"},
      {"Camera_01", 0, ZoomStatusE::Zoomed, "Camera_01", "Bed",
       "ZoomStatusMd._createZoomed: Error: NameMd.CreateNameWithDto: Bed does not contain a type name"},
  };
  for (const auto& [name, layer, kind, parent, target, fault] : cases) {
    EXPECT_EQ(Outcome(CameraMd::Create({name, layer, true, {}, {kind, parent, target}})),
              "Error: CameraMd.Create: Error: " + fault);
  }
  EXPECT_EQ(Outcome(CameraPr::Load(EncryptedContext, "Eye_01")),
            "Error: NameMd.CheckName: Eye_01 does not match Camera_*");
}

}  // namespace
}  // namespace tessavel::test
