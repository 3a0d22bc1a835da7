/*
 * Taps on buttons and targets steer the camera here, and the tests check where it ends, which
 * target is stored, which buttons show and what was logged. A tapped receiver picks a
 * ZoomWorkerView, which gives the camera its pose; Back climbs to the next worker above and then
 * home, and Home goes there at once. A new move is refused during a flight, so the tests wait
 * between steps. The target and the home view survive Reload.
 */
#include "engine/camera.h"
#include "engine/widgets.h"
#include "game/camera/navigation_buttons.h"
#include "game/camera/zoom_worker.h"
#include "game/level/home_poses.h"
#include "store/cache.h"
#include "support/room_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Navigation : public RoomFixture {
 protected:
  // The tree has two zoom levels: Jar_01 lies under Cabinet_01, and Shelf_01 between them has no
  // worker, so Back skips it. Knob_01 has only a receiver and must borrow a target from above.
  Navigation() {
    LoadRoom(R"(
      - name: Cabinet_01
        pos: [0, 0, 3]
        BoxCollider: {size: [1, 1, 0.2], center: [0, 0.5, 0.3]}
        ZoomWorkerView: {}
        ZoomReceiverView: {}
        children:
          - {name: Knob_01, pos: [0.3, 0.8, 0], BoxCollider: {size: 0.1}, ZoomReceiverView: {_zoomToAncestor: true}}
          - name: Shelf_01
            children:
              - {name: Jar_01, pos: [0, 0.8, 0], BoxCollider: {size: 0.2}, ZoomReceiverView: {},
                 ZoomWorkerView: {_zoomPosOffset: [0, 0, -0.5], _zoomAngOffset: [2, 0, 0]}}
      - {name: Stool_01, pos: [-1, 0, 3.2], rot: [0, 90, 0], BoxCollider: {size: 0.4}, ZoomWorkerView: {},
         ZoomReceiverView: {}}
    )");
  }

  Node& Cam() { return Get("Camera_01"); }

  testing::AssertionResult StandsAt(Vec3 position, Vec3 angles) {
    const testing::AssertionResult placed = Near(Cam().Position(), position);
    return placed ? Near(Cam().EulerAngles(), angles, 0.01F) : placed;
  }

  // Home means the pose and the buttons together, so a camera that stands right but shows the
  // wrong buttons fails.
  testing::AssertionResult IsHome(int index) {
    if (!IsShown("Button_Left") || !IsShown("Button_Right") || IsShown("Button_Back") || IsShown("Button_Home")) {
      return testing::AssertionFailure() << "these are not the buttons of the home view";
    }
    return StandsAt(Params::HomePositions.at(index), Params::HomeAngles.at(index));
  }
};

TEST_F(Navigation, TurnsThroughTheRoomAndComesBackThere) {
  EXPECT_TRUE(IsHome(0));
  for (const int index : {1, 2, 3, 0}) {
    TapAndWait("Button_Left");
    EXPECT_TRUE(IsHome(index));
  }
  Tap("Button_Right");
  Wait(0.35F);
  TapAndWait("Button_Right");  // dropped, though the camera has arrived
  EXPECT_TRUE(IsHome(3));
  Reload();
  EXPECT_TRUE(IsHome(3));

  EXPECT_TRUE(ZoomWorkerView::MoveToNextHome(Params::Direction::Forward, Cam(), 0.125F));
  Wait(0.3F);
  EXPECT_TRUE(IsHome(7));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Navigation, TargetsGetTheirDefaultPoses) {
  TapAndWait("Knob_01");
  EXPECT_EQ(ZoomTarget(), "Cabinet_01");
  EXPECT_TRUE(StandsAt({0, 1.7F, 2}, {20, 0, 0}));
  TapAndWait("Button_Home");
  TapAndWait("Stool_01");  // it faces another way, so the camera goes half way there
  // From this point the stool at (-1, 0, 3.2) is 0.85 below, 1.5 ahead and 0.5 aside. The level
  // distance is the root of 1.5² + 0.5², about 1.58, and atan(0.85 / 1.58) is 28.26 degrees. The
  // sideways part enters the pitch alone: the yaw stays 0.
  EXPECT_TRUE(StandsAt({-0.5F, 0.85F, 1.7F}, {28.26F, 0, 0}));
}

TEST_F(Navigation, BackLeavesOneLevelAtATimeAndHomeAllOfThem) {
  TapAndWait("Jar_01");
  Reload();
  // Jar_01 is at (0, 0.8, 3) in the world, and its offset of -0.5 in z gives 2.5.
  EXPECT_TRUE(StandsAt({0, 0.8F, 2.5F}, {2, 0, 0}));
  EXPECT_FALSE(IsShown("Button_Left"));
  TapAndWait("Button_Back");
  EXPECT_EQ(ZoomTarget(), "Cabinet_01");
  TapAndWait("Button_Back");
  EXPECT_TRUE(IsHome(0));

  TapAndWait("Jar_01");
  TapAndWait("Button_Home");
  EXPECT_TRUE(IsHome(0));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A camera that starts over is at home, and so are its buttons, those that start over with it too. A button that
// starts over alone shows as the camera is.
TEST_F(Navigation, ACameraThatStartsOverShowsTheButtonsOfHome) {
  const std::map<std::string, std::string> components{{"Camera_01", "CameraView"},
                                                      {"Button_Left", "ButtonLeftView"},
                                                      {"Button_Right", "ButtonRightView"},
                                                      {"Button_Back", "ButtonBackView"},
                                                      {"Button_Home", "ButtonHomeView"}};
  // The camera, where it is damaged, comes first in its list: front() decides below which outcome
  // to expect, and the log lines must come in the order of the list.
  const std::vector<std::vector<std::string>> cases{
      {"Camera_01"},
      {"Camera_01", "Button_Left", "Button_Right"},
      {"Camera_01", "Button_Left", "Button_Right", "Button_Back", "Button_Home"},
      {"Button_Left"},
      {"Button_Back"},
  };
  for (const std::vector<std::string>& damaged : cases) {
    SCOPED_TRACE(damaged.back());
    TapAndWait("Jar_01");
    ASSERT_FALSE(IsShown("Button_Left"));
    for (const std::string& key : damaged) ASSERT_OK(CacheMd::WriteKeyVal(key, "not a record"));
    Reload();
    if (damaged.front() == "Camera_01") {
      EXPECT_TRUE(IsHome(0));
    } else {
      EXPECT_EQ(ZoomTarget(), "Jar_01");
      EXPECT_FALSE(IsShown("Button_Left") || IsShown("Button_Right"));
      EXPECT_TRUE(IsShown("Button_Back") && IsShown("Button_Home"));
    }
    ASSERT_EQ(log.Errors().size(), damaged.size());  // and none from switching the buttons
    for (std::size_t i = 0; i < damaged.size(); ++i) {
      EXPECT_THAT(log.Errors()[i], StartsOver(components.at(damaged[i]), damaged[i]));
    }
    log.Clear();
    // The next case must begin at home. A camera that started over is there already, with this
    // button hidden, hence the question.
    if (IsShown("Button_Home")) TapAndWait("Button_Home");
  }
}

TEST_F(Navigation, BackWorksFromAHiddenTargetAndFromNone) {
  TapAndWait("Jar_01");
  Get("Shelf_01").SetActive(false);
  TapAndWait("Button_Back");
  EXPECT_EQ(ZoomTarget(), "Cabinet_01");

  LoadRoom("");  // a scene that lacks the stored target
  TapAndWait("Button_Back");
  EXPECT_TRUE(IsHome(0));
  // Button_Home is hidden at home and cannot be tapped, so it is pressed directly; going home from
  // there changes nothing and logs nothing.
  Get<ButtonHomeView>("Button_Home").OnPressed();
  Wait(1);
  EXPECT_TRUE(IsHome(0));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Navigation, OnlyThePresentTargetAnswersDuringAFlight) {
  const auto zoom = [&](const char* name) { return ZoomWorkerView::Zoomed(Cam(), Get<ZoomWorkerView>(name)); };
  EXPECT_EQ(zoom("Cabinet_01"), ZoomResult::Zooming);
  EXPECT_EQ(zoom("Cabinet_01"), ZoomResult::AlreadyZoomed);
  EXPECT_EQ(zoom("Stool_01"), ZoomResult::ZoomError);
  // Cabinet_01 has no worker above it, so going to the parent means going home, and the error line
  // names GoHome.
  EXPECT_EQ(ZoomWorkerView::GoParent(Cam(), 0.25F), ZoomResult::ZoomError);
  EXPECT_THAT(log.Errors(),
              ElementsAre("Error: CameraPr.Zoom: Camera is updating.", "Error: CameraPr.GoHome: Camera is updating."));
  Wait(0.35F);
  EXPECT_EQ(ZoomWorkerView::GoHome(Cam(), 0.25F), ZoomResult::Zooming);
}

TEST_F(Navigation, KeysDarkenOnlyWhileTheirKeypadIsZoomedOn) {
  LoadRoom(R"(
      - {name: PassHolder_01, PassHolderView: {}}
      - name: KeyParent_01
        pos: [0, 0.5, 3]
        BoxCollider: {size: [1, 1, 0.1], center: [0, 0, 0.1]}
        KeyParentView: {}
        ZoomWorkerView: {}
        children:
          - {name: PassLockHolder_Ph01, PassLockHolderView: {}}
          - Canvas: {mode: World}
            children:
              - {name: TextHolder_01, TextHolderView: {}, Label: {}}
              - {name: ButtonKey_1, Button: {}, Label: {}, ButtonKeyView: {}}
  )");
  // Both ways out are tried, since each must give the key its white pressed colour back.
  for (const char* wayOut : {"Button_Back", "Button_Home"}) {
    TapAndWait("KeyParent_01");
    EXPECT_EQ(Get<engine::Button>("ButtonKey_1").Colors().pressed, (Color{0.5F, 0.5F, 0.5F, 1}));
    TapAndWait(wayOut);
    EXPECT_EQ(Get<engine::Button>("ButtonKey_1").Colors().pressed, (Color{1, 1, 1, 1}));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Navigation, AReceiverChoosesItsTargetOrSaysWhyNot) {
  // Row by row: the descendant wins when both flags are set; a disabled receiver does nothing and
  // logs nothing; without a flag only its own node counts, so neither neighbour is taken; a search
  // below does not fall back on Outer_01.
  const struct {
    std::string inner, receiver, target, error;
  } cases[] = {
      {"ZoomWorkerView: {}", "_zoomToAncestor: true, _zoomToDescendant: true", "Inner_01", ""},
      {"ZoomWorkerView: {}", "_zoomToDescendant: true, _disableOnClick: true", "", ""},
      {"ZoomWorkerView: {}", "", "", "ZoomWorkerView not found"},
      {"active: true", "_zoomToDescendant: true", "", "ZoomWorkerView not found in descendants"},
  };
  for (const auto& [inner, receiver, target, error] : cases) {
    // The stored target could otherwise carry over from the case before and be taken for the
    // result of this one.
    CacheMd::DeleteAllContents();
    log.Clear();
    LoadRoom(R"(
      - {name: Outer_01, pos: [0, 0.5, 3], ZoomWorkerView: {}, children: [{name: Box_01, BoxCollider: {size: 1},
         ZoomReceiverView: {)" +
             receiver + "}, children: [{name: Inner_01, " + inner + "}]}]}");
    TapAndWait("Box_01");
    EXPECT_EQ(ZoomTarget(), target) << receiver;
    EXPECT_EQ(log.Errors(), error.empty() ? std::vector<std::string>{} : std::vector{error}) << receiver;
  }
}

TEST_F(Navigation, AMissingPartOfTheSceneIsAnErrorLine) {
  // The first scene lacks the camera. The second has it but lacks ButtonMoveCtrl_01, which gives
  // the second line, and the null worker gives the third.
  Load("[{name: Button_Back, Button: {}, ButtonBackView: {}}]");
  Get<ButtonBackView>("Button_Back").OnPressed();
  Load("[{name: Camera_01, Camera: {}, CameraView: {}}, {name: Box_01, ZoomWorkerView: {}}]");
  EXPECT_FALSE(ZoomWorkerView::MayAct(Cam(), &Get<ZoomWorkerView>("Box_01")));
  EXPECT_FALSE(ZoomWorkerView::MayAct(Cam(), nullptr));
  EXPECT_THAT(log.Errors(), ElementsAre("Camera_01 not found",
                                        "Error: SceneNodeMd.FindObjectOfType: SceneNode not found: ButtonMoveCtrl_01",
                                        "ZoomWorkerView not found"));
}

TEST_F(Navigation, ANarrowScreenShowsTheSameWidth) {
  AddScene("Narrow", "[{name: Camera_01, Camera: {fov: 60}, CameraView: {}}]");
  Boot().SetScreenSize(1080, 2400);
  GetEngine().OpenScene("Narrow");
  // The view keeps the width it has at 9:16 when the screen narrows to 1080 / 2400 = 0.45. Half of
  // 60 degrees gives tan 30 = 0.577; times 0.5625 / 0.45 this is 0.722, the tangent of 35.8, and
  // twice that is 71.6.
  EXPECT_NEAR(Get<engine::Camera>("Camera_01").FieldOfView(), 71.6F, 0.05F);
}

}  // namespace
}  // namespace tessavel::test
