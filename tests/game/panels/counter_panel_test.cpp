/*
 * Plays code panels whose digits come from dials or counting buttons, and checks the code they
 * form, the furniture they open and what is kept over a restart. A first tap zooms to the panel;
 * later presses change a count, and the counts joined in order become the code in the shared pass
 * holder. The right code empties that holder, opens the drawer and door, and then hides the panel
 * or zooms out where the fields ask for it. Loops that end in Reload repeat their checks on the
 * restored scene.
 */
#include "game/panels/counter_panel.h"

#include "game/panels/panel_fixture.h"

namespace tessavel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CounterPanels : public PanelFixture {
 protected:
  /// Three dials that open on 302. The third has twelve positions.
  void LoadDials(const std::string& fields = "", const std::string& beside = "{}") {
    // The spare dial is inactive and adds no digit: one press of the first dial gives 100, not a
    // code of four digits.
    LoadPanel("name: DiskCounterParent_01, CounterParentView: {" + fields + "}", "302", R"(
      {each: [{i: 0, level: 0}, {i: 1, level: 10}, {i: 2, level: 12}], name: DiskCounter_$i, pos: [$i*0.2 - 0.2, 0, 0],
       BoxCollider: {size: 0.1}, DiskCounterView: {_rotateLevel: $level, _rotateSound: Locked, _rotateAction: Note.OnShow}},
      {name: DiskCounter_Spare, active: false, DiskCounterView: {}},
      {name: Note, active: false, ShowDialogCtrl: {}})",
              beside);
    // This tap is spent on the zoom, so the counts still stand at zero when a test begins.
    TapAndWait("DiskCounter_0");
  }

  /// Two buttons that open on 11, 2.
  void LoadButtons(const std::string& texts = "[a, b, c, d, e, f, g, h, i, j, k, l]") {
    // The code 112 is the count 11 followed by the count 2. The first button shows a letter for
    // its count, a for 0 up to l for 11, and the second, which has no texts, shows the number.
    LoadPanel("name: ButtonCounterParent_01, CounterParentView: {}", "112",
              R"({Canvas: {mode: World, size: 600}, children: [
                {each: [{i: 0, level: 12, texts: )" +
                  texts + R"(}, {i: 1, level: 4, texts: []}], name: ButtonCounter_$i,
                 Rect: {at: [$i*200 - 100, 0], size: 150}, Image: {}, Button: {}, Label: {},
                 ButtonCounterView: {_numberLevel: $level, _displayTexts: $texts, _countSound: Locked}}]})");
    TapAndWait("ButtonCounter_0");
  }

  // The middle dial is left at 0, so 3, 0 and 2 make 302. The wait lets the drawer and the door
  // finish moving.
  void SolveDials() {
    Press("DiskCounter_0", 3);
    Press("DiskCounter_2", 2);
    Wait(1);
  }

  std::string Labels() { return TextOn("ButtonCounter_0") + TextOn("ButtonCounter_1"); }
  bool AreDialsSolved() { return CounterParentView::IsUnlocked(Get("DiskCounterParent_01")); }
};

TEST_F(CounterPanels, DialsTurnOnlyWhenZoomedAndAWrongCodeOpensNothing) {
  LoadDials();
  EXPECT_EQ(ZoomTarget(), "DiskCounterParent_01");
  EXPECT_EQ(Pass(), "");
  EXPECT_FALSE(IsShown("Note"));

  Tap("DiskCounter_0");
  Press("DiskCounter_0");  // too soon
  EXPECT_EQ(Pass(), "Pass_100");
  EXPECT_THAT(TakeSounds(), ElementsAre("Locked"));
  EXPECT_TRUE(IsShown("Note"));

  Reload();
  // One step of a dial with ten positions is 360 / 10 = 36 degrees.
  EXPECT_TRUE(Near(Get("DiskCounter_0").EulerAngles(), {0, 36, 0}, 0.01F));
  Press("DiskCounter_2", 11);
  EXPECT_EQ(Pass(), "Pass_101");
  EXPECT_FALSE(AreDialsSolved());
  EXPECT_EQ(OpenParts(), 0);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, TheRightCodeOpensTheFurnitureAndLeavesTheDialsDead) {
  LoadDials();
  SolveDials();
  for (int run = 0; run < 2; ++run, Reload()) {
    // Drops the sounds of solving, so that the dead dial's silence can be checked.
    TakeSounds();
    Press("DiskCounter_1");
    EXPECT_THAT(TakeSounds(), IsEmpty());
    EXPECT_EQ(Pass(), "Pass_");
    EXPECT_TRUE(AreDialsSolved());
    EXPECT_EQ(OpenParts(), 2);
    EXPECT_EQ(ZoomTarget(), "DiskCounterParent_01");
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, DialsThatStandAtTheCodeOpenALockWhoseRecordWasLost) {
  LoadDials();
  Press("DiskCounter_0", 3);
  EXPECT_EQ(Pass(), "Pass_300");
  // The first round leaves the dials at 300, which must not open the fresh lock. The second adds
  // two presses for 302, and there the dials alone have to open it again.
  for (const bool solved : {false, true}) {
    if (solved) {
      Press("DiskCounter_2", 2);
      Wait(1);
      ASSERT_TRUE(AreDialsSolved());
    }
    // A lock made afresh, with its dials where they were.
    ASSERT_OK(CacheMd::DeleteKey("PassLockHolder_01"));
    Reload();
    EXPECT_EQ(AreDialsSolved(), solved);
    // Starting up tries the dials' code on the lock, yet the holder must end as it was: 300 from
    // the last press, or empty after the solving.
    EXPECT_EQ(Pass(), solved ? "Pass_" : "Pass_300") << "the try at the start left its code behind";
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, ASolvedPanelCanHideAndZoomOut) {
  LoadDials("_hideAfterUnlocked: true, _zoomOutUnlocked: true");
  SolveDials();
  for (int run = 0; run < 2; ++run, Reload()) {
    EXPECT_FALSE(IsShown("DiskCounterParent_01"));
    EXPECT_TRUE(AreDialsSolved());
    EXPECT_EQ(OpenParts(), 2);
    // The zoom falls back to the desk around the panel, and does so after a restart too.
    EXPECT_EQ(ZoomTarget(), "Desk_01");
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, APanelAndItsDialsRideOnWhatTheyUnlock) {
  // The closed panel stands at (0.2, 0.5, 2.8). The drawer slides 0.14 towards the viewer, which
  // gives z 2.66. The door turns 90 degrees about its own origin, which takes the panel's offset
  // (0.2, -0.2) in x and z to (-0.2, -0.2).
  const struct {
    std::string kind, fields;
    Vec3 openDial;
    std::string openSound, closeSound;
  } carriers[] = {
      {"Drawer", "_drawerLockedSound: Locked", {0.2F, 0.5F, 2.66F}, "DrawerOpen", "DrawerClose"},
      {"DoorPanel", "_doorLockedSound: Locked, _doorRotateAngle: 90", {-0.2F, 0.5F, 2.8F}, "DoorOpen", "DoorClose"}};
  for (const auto& [kind, fields, openDial, openSound, closeSound] : carriers) {
    SCOPED_TRACE(kind);
    // Both carriers hold a dial and a lock of the same names, so the first one's records would
    // open the second at once.
    ForgetGameState();
    // Doubled braces come out of fmt::format as single ones; {0}, {1} and {2} are the kind, its
    // fields and the digest.
    LoadWithInventory(fmt::format(R"(
      - name: Desk_01
        pos: [0, 0.5, 3]
        ZoomWorkerView: {{_zoomPosOffset: [0, 0.6, -2]}}
        children:
          - name: {0}PassLock_01
            {0}PassLockView: {{{1}}}
            shapes: [{{box: 0.2}}]
            BoxCollider: {{}}
            children:
              - name: DiskCounterParent_01
                pos: [0.2, 0, -0.2]
                CounterParentView: {{}}
                children:
                  - {{name: DiskCounter_01, BoxCollider: {{size: 0.1}}, DiskCounterView: {{}}}}
                  - {{name: PassLockHolder_01, PassLockHolderView: {{_lockPassName: Pass_{2}}}}}
    )",
                                  kind, fields, HashMd::GetSHA256Hash("1").ResultValue()));
    const std::string carrier = kind + "PassLock_01";
    // Reloads before it looks, so it sees the restored pose: the end of a move, even if the move
    // was cut short. The dial's angle is checked locally, as the door's own turn would otherwise
    // be added to its 36 degrees.
    const auto expectDialAt = [&](Vec3 position) {
      Reload();
      EXPECT_TRUE(Near(Get("DiskCounterParent_01").Position(), position));
      EXPECT_TRUE(Near(Get("DiskCounter_01").Position(), position));
      EXPECT_TRUE(Near(Get("DiskCounter_01").LocalEulerAngles(), {0, 36, 0}, 0.01F));
    };
    TapAndWait(carrier);
    // The first tap zoomed to the desk; this one reaches the shut carrier and gives the Locked
    // sound expected below.
    TapAndWait(carrier);
    Press("DiskCounter_01");  // returns in the middle of the opening
    expectDialAt(openDial);
    Tap(carrier);
    expectDialAt({0.2F, 0.5F, 2.8F});
    EXPECT_THAT(TakeSounds(), ElementsAre("Locked", openSound, closeSound));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, APartThatCannotOpenEndsTheSequence) {
  // The shelf is named like a lock but has no lock component. It comes after the drawer and the
  // door, so those two are open by the time the sequence stops, while the zoom-out that would
  // follow never happens.
  LoadDials("_zoomOutUnlocked: true", "{name: ShelfPassLock_01}");
  SolveDials();
  EXPECT_THAT(log.Errors(), ElementsAre("Unreachable: PassLock ShelfPassLock_01", "_unlocked: unlocked"));
  EXPECT_EQ(OpenParts(), 2);
  EXPECT_EQ(ZoomTarget(), "DiskCounterParent_01");
}

TEST_F(CounterPanels, ADialThatCannotBeReadSpoilsTheCode) {
  LoadDials();
  ASSERT_OK(CacheMd::DeleteKey("DiskCounter_1"));
  SolveDials();
  // The unreadable middle dial counts as -1, so 3, -1 and 2 join to 3-12.
  EXPECT_EQ(Pass(), "Pass_3-12");
  EXPECT_FALSE(AreDialsSolved());
}

TEST_F(CounterPanels, ButtonsShowTheirCountsAndOpenOnTheRightOnes) {
  LoadButtons();
  EXPECT_EQ(Labels(), "a0");
  // Eleven presses and one make 11 and 1, joined to 111, with one sound for each of the 12
  // presses.
  Press("ButtonCounter_0", 11);
  Press("ButtonCounter_1");
  EXPECT_EQ(Pass(), "Pass_111");
  EXPECT_EQ(TakeSounds().size(), 12U);

  Reload();
  EXPECT_EQ(Labels(), "l1");
  EXPECT_EQ(OpenParts(), 0);
  Press("ButtonCounter_1");
  Wait(1);
  for (int run = 0; run < 2; ++run, Reload()) {
    // A solved button may not take taps at all. Where it does, the press must leave the label
    // alone.
    if (CanTap("ButtonCounter_1")) Press("ButtonCounter_1");
    EXPECT_EQ(Labels(), "l2");
    EXPECT_EQ(OpenParts(), 2);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CounterPanels, ACountWithoutATextIsAnErrorLine) {
  LoadButtons("[x]");
  Press("ButtonCounter_0", 11);
  EXPECT_EQ(TextOn("ButtonCounter_0"), "9");
  EXPECT_THAT(log.Errors(), ElementsAre("ButtonCounter_0._displayTexts has no text for 11"));
}

TEST_F(CounterPanels, AMissingPieceOfTheSceneIsAnErrorLine) {
  LoadWithInventory(R"(
      - name: ButtonCounterParent_01
        CounterParentView: {}
        children: [{name: ButtonCounter_01, Button: {}, ButtonCounterView: {}}]
      - {name: DiskCounter_01, pos: [0, 0.5, 3], BoxCollider: {size: 0.2}, DiskCounterView: {}}
  )");
  // There is no canvas to tap through, so the click is raised directly.
  Get<engine::Button>("ButtonCounter_01").OnClick().Invoke();
  Press("DiskCounter_01");
  EXPECT_THAT(log.Errors(),
              ElementsAre("ButtonCounter_01 has no label", HasSubstr("PassLockHolderView in descendants"),
                          "ButtonCounterParent_01 has no canvas with a camera", "ZoomWorkerView not found"));
}

}  // namespace
}  // namespace tessavel::test
