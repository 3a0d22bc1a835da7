/*
 * Sends taps, drags and touches through the engine's input and checks which node reacts. In the
 * tap tests a Probe or a button's on_click writes a line such as "Drawer.tap Knob" to the journal,
 * naming the receiver first, and the expectations read that journal. Taps tests run once with the
 * mouse and once with touch. The input tests at the end read the axes and the touch state
 * directly, where Step moves on to the next frame.
 */
#include "engine/probe.h"
#include "engine/widgets.h"

namespace tessavel::engine {
namespace {

class TapsTest : public ProbeTest, public ::testing::WithParamInterface<PointerKind> {
 protected:
  TapsTest() { pointer = GetParam(); }

  Journal TapsAt(Vec2 point) {
    // Lines from earlier taps would otherwise show up in this result.
    journal.clear();
    TapAt(point);
    return Happened();
  }
};

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, TapsTest, ::testing::Values(PointerKind::Mouse, PointerKind::Touch));

constexpr Vec2 kCenter{360, 640};

TEST_P(TapsTest, ATapReachesTheNearestEnabledHandlerAboveTheHitNode) {
  Begin(R"(
    - {name: Eye, Camera: {}, BoxCollider: {size: 1}, Probe: {}}
    - {name: Sensor, pos: [0, 0, 1], BoxCollider: {size: 0.2, trigger: true}, Probe: {}}
    - name: Chest
      pos: [0, 0, 3]
      Probe: {}
      children: [{name: Drawer, Probe: {}, children: [{name: Knob, shapes: [{sphere: 0.1}], BoxCollider: {}}]}]
  )");
  // The ray starts inside Eye's own collider and passes the trigger, and neither takes the tap.
  // Knob is hit but has no handler, so the tap climbs to Drawer.
  EXPECT_THAT(TapsAt(kCenter), ElementsAre("Drawer.tap Knob"));
  // While Drawer's handler is enabled it takes the tap before Chest can.
  EXPECT_FALSE(CanTap("Chest"));
  Get<Probe>("Drawer").SetEnabled(false);
  EXPECT_THAT(TapsAt(SpotOf("Chest")), ElementsAre("Chest.tap Knob"));
  EXPECT_THAT(TapsAt({10, 10}), IsEmpty());
}

TEST_P(TapsTest, AColliderHidesAWorldButtonBehindIt) {
  Begin(R"(
    - {name: Eye, Camera: {}}
    - {name: Door, pos: [0, 0, 1], BoxCollider: {size: [1, 1, 0.02]}}
    - name: Safe
      pos: [0, 0, 2]
      BoxCollider: {size: 1, center: [0, 0, 0.5]}
      Probe: {}
      children:
        - name: Pad
          Canvas: {mode: World, size: [400, 200], width: 0.8}
          Image: {}
          children: [{name: Key, Rect: {anchor: TopRight, size: 100}, Button: {on_click: Safe.Note(key)}}]
  )");
  EXPECT_FALSE(CanTap("Key"));
  Get("Door").SetActive(false);
  const Vec2 key = SpotOf("Key");
  EXPECT_TRUE(key.x > kCenter.x && key.y < kCenter.y);
  EXPECT_THAT(TapsAt(key), ElementsAre("Safe.key"));
  // The front of Safe's collider is at z = 2 + 0.5 - 0.5 = 2, level with Pad, and Pad still counts
  // as the node hit. It has no handler, so Safe receives the tap.
  EXPECT_THAT(TapsAt(kCenter), ElementsAre("Safe.tap Pad"));

  Get("Door").SetActive(true);
  // Door has no handler, yet it swallows the tap instead of passing it on to Key.
  EXPECT_THAT(TapsAt(key), IsEmpty());
  Get("Door").SetActive(false);
  Get("Pad").SetLocalEulerAngles({0, 180, 0});
  EXPECT_FALSE(CanTap("Key"));
}

TEST_P(TapsTest, ScreenWidgetsComeFirstAndAPanelBlocks) {
  Begin(R"(
    - {name: Eye, Camera: {}}
    - {name: Wall, pos: [0, 0, 2], BoxCollider: {size: [9, 9, 1]}, Probe: {}}
    - {name: Dialog, active: false, Canvas: {order: 1}, Image: {color: [0, 0, 0, 0]}}
    - name: Hud
      Canvas: {}
      Label: {text: Labels let taps through}
      children:
        - {name: Under, Rect: {anchor: Bottom, size: [0, 200]}, Button: {on_click: Wall.Note(under)}}
        - name: Over
          Rect: {anchor: BottomLeft, size: [400, 200]}
          Button: {on_click: Wall.Note(over)}
          children: [{name: Icon, Image: {}}]
  )");
  // Under and Over overlap here, and the later sibling wins. The Icon on top of Over has no
  // handler, so its tap climbs to Over's button.
  EXPECT_THAT(TapsAt({100, 1200}), ElementsAre("Wall.over"));
  EXPECT_THAT(TapsAt(SpotOf("Under")), ElementsAre("Wall.under"));
  EXPECT_THAT(TapsAt(kCenter), ElementsAre("Wall.tap Wall"));
  EXPECT_THAT(TapReceivers(GetScene()), ElementsAre(&Get("Wall"), &Get("Under"), &Get("Over")));

  GetEngine().SetScreenSize(360, 640);
  EXPECT_THAT(TapsAt({190, 550}), ElementsAre("Wall.over"));
  // The canvas scales with the screen: at half the size, 400 by 200 becomes 200 by 100.
  EXPECT_EQ(FindTapSpot(Get("Over"))->size, Vec2(200, 100));

  // Dialog is fully transparent and has no handler, but its image still blocks what lies below.
  Get("Dialog").SetActive(true);
  EXPECT_THAT(TapsAt({190, 550}), IsEmpty());
  EXPECT_FALSE(CanTap("Wall"));
}

TEST_P(TapsTest, ATapIsAPressAndAReleaseOnOneTarget) {
  Begin(R"(
    - name: Hud
      Canvas: {}
      Probe: {}
      children:
        - each: [{side: Left}, {side: Right}]
          name: $side
          Rect: {anchor: $side, size: 100}
          Button: {on_click: Hud.Note($side), colors: {pressed: "#ff0000"}}
  )");
  // Press and release land on different buttons, so neither is tapped, nor is Hud, the parent with
  // a Probe.
  Drag(SpotOf("Left"), SpotOf("Right"));
  Point(PointerAction::Press, SpotOf("Left"));
  EXPECT_EQ(Get<Button>("Left").Tint(), (Color{1, 0, 0, 1}));
  Point(PointerAction::Cancel, SpotOf("Left"));
  // Cancel has already ended the press, so this release must not complete a tap.
  Point(PointerAction::Release, SpotOf("Left"));
  EXPECT_EQ(Get<Button>("Left").Tint(), Color{});
  EXPECT_THAT(Happened(), IsEmpty());

  Drag(SpotOf("Left"), SpotOf("Left") + 5.0f);
  EXPECT_THAT(Happened(), ElementsAre("Hud.Left"));
}

TEST_P(TapsTest, ACameraTapsOnlyItsOwnLayersAndTheTopOneComesFirst) {
  Begin(R"(
    - {name: Top, Camera: {depth: 1, layers: UI}}
    - {name: Main, Camera: {layers: Default}}
    - {name: Wall, pos: [0, 0, 2], BoxCollider: {size: [9, 9, 1]}, Probe: {}}
    - {layer: UI, children: [{name: Item, pos: [0, 0, 5], BoxCollider: {size: 1}, Probe: {}}]}
  )");
  // Item lies behind Wall, but the camera with the greater depth is asked first and does not see
  // Wall's layer.
  EXPECT_THAT(TapsAt(kCenter), ElementsAre("Item.tap Item"));
  EXPECT_THAT(TapsAt({10, 10}), ElementsAre("Wall.tap Wall"));
}

TEST_P(TapsTest, ASliderFollowsADragBeyondItsEnds) {
  Begin("[{Canvas: {}, children: [{name: Volume, Rect: {size: [440, 40]}, Slider: {}}]}]");
  std::vector<float> values;
  Get<Slider>("Volume").OnValueChanged().AddListener([&](float value) { values.push_back(value); });
  Drag(kCenter, {760, 100}, 4);
  Point(PointerAction::Move, kCenter);
  // The values fit a travel of 400, from x = 160 to 560. The press at 360 gives 0.5 and the drag's
  // steps at 460 and 560 give 0.75 and 1. The steps at 660 and 760 stay at 1 and are not reported
  // again, and the move after the release adds nothing.
  EXPECT_THAT(values, ElementsAre(0.5f, 0.75f, 1));
}

using InputTest = ProbeTest;

TEST_F(InputTest, TheMouseAxesHoldOneFramesMovement) {
  const Input& input = GetEngine().GetInput();
  Point(PointerAction::Press, {100, 100});
  EXPECT_EQ(input.Axis("Mouse X"), 0);
  Point(PointerAction::Move, {130, 90});
  EXPECT_TRUE(input.IsMouseButtonHeld(0));
  EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 3);
  // Ten pixels make one unit, and moving up the screen, from 100 to 90, counts as positive.
  EXPECT_FLOAT_EQ(input.Axis("Mouse Y"), 1);
  Step();
  EXPECT_EQ(input.Axis("Mouse X"), 0);
}

TEST_F(InputTest, OnlyTheFirstFingerCounts) {
  pointer = PointerKind::Touch;
  Input& input = GetEngine().GetInput();
  Point(PointerAction::Press, {100, 100});
  // These events carry finger number 1. Neither its press nor its release may disturb the touch
  // that Point began.
  input.Feed({PointerAction::Press, {500, 500}, PointerKind::Touch, 1});
  input.Feed({PointerAction::Release, {500, 500}, PointerKind::Touch, 1});
  Point(PointerAction::Move, {130, 90});
  EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Moved);
  EXPECT_EQ(input.FirstTouch()->delta, Vec2(30, 10));
  Step();
  EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Stationary);
  Point(PointerAction::Release, {130, 90});
  Step();
  EXPECT_FALSE(input.FirstTouch());
}

}  // namespace
}  // namespace tessavel::engine
