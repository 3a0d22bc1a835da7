/*
 * Types on a keypad and checks the entry, its display, the lock behind it and what survives a
 * restart. After the zoom, a character key adds to the entry, < takes the last one off and ] tries
 * the whole against the lock. The entry is mirrored in the shared pass holder with the prefix
 * Pass_, but ] judges the keypad's own entry. A right code may open the furniture, or hide the
 * keypad and show a named switch in its place.
 */
#include "game/panels/keypad.h"

#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/panels/panel_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Keypads : public PanelFixture {
 protected:
  /// Opens on "1z2". Each key is named after its character.
  void LoadKeypad(const std::string& fields = "_maskPass: false") {
    // The icon key has no _value and enters 0. Its _hideText keeps the label from the scene, where
    // the others show their character.
    LoadPanel("name: KeyParent_01, KeyParentView: {_correctSound: GetItem, _wrongSound: Locked, " + fields + "}", "1z2",
              R"({Canvas: {mode: World, size: 600}, children: [
                {name: TextHolder_01, Rect: {anchor: Top, size: 100}, TextHolderView: {}, Label: {}},
                {each: [{i: 0, c: '1'}, {i: 1, c: '2'}, {i: 2, c: z}, {i: 3, c: A}, {i: 4, c: '<'}, {i: 5, c: ']'}],
                 name: ButtonKey_$c, Rect: {at: [$i*100 - 250, 0], size: 90}, Image: {}, Button: {}, Label: {},
                 ButtonKeyView: {_value: $c}},
                {name: ButtonKey_Icon, Rect: {anchor: Bottom, size: 90}, Button: {}, Label: {text: icon},
                 ButtonKeyView: {_hideText: true, _keySound: ForceClose}}]})",
              "{name: Activatable_Screen, ActivatableView: {}}");
    TapAndWait("ButtonKey_Icon");
  }

  // Goes key by key through Press, whose wait keeps the debounce from swallowing the next
  // character.
  void Type(std::string_view keys) {
    for (const char key : keys) Press(std::string("ButtonKey_") + key);
  }

  std::string Display() { return TextOn("TextHolder_01"); }
  bool IsSolved() { return KeyParentView::IsUnlocked(Get("KeyParent_01")); }
};

TEST_F(Keypads, TheFirstPressOnlyZoomsAndTintsTheKeys) {
  LoadKeypad();
  EXPECT_EQ(ZoomTarget(), "KeyParent_01");
  EXPECT_EQ(Display(), "");
  EXPECT_THAT(TakeSounds(), IsEmpty());
  Press("ButtonKey_Icon");
  EXPECT_EQ(Display(), "0");
  EXPECT_THAT(TakeSounds(), ElementsAre("ForceClose"));
  EXPECT_EQ(TextOn("ButtonKey_z") + TextOn("ButtonKey_Icon"), "zicon");

  const auto& key = Get<engine::Button>("ButtonKey_1");
  // The darker pressed colour is there only while the keypad is zoomed; going home sets it back to
  // white.
  EXPECT_EQ(key.Colors(), (engine::ColorBlock{.pressed = {0.5F, 0.5F, 0.5F, 1}}));
  TapAndWait("Button_Home");
  EXPECT_EQ(key.Colors(), (engine::ColorBlock{.pressed = {1, 1, 1, 1}}));
  TapAndWait("KeyParent_01");
  EXPECT_EQ(ZoomTarget(), "KeyParent_01");
}

TEST_F(Keypads, KeysEditTheEntryUpToItsLimit) {
  LoadKeypad("_maskPass: false, _passLenMax: 3");
  // The steps build on one another. A adds nothing, so 1A leaves 1; z2 fills the limit of three,
  // and the next 1 is dropped. The third < of <<< meets an empty entry and does no harm.
  const std::pair<std::string, std::string> steps[] = {{"<", ""},   {"1A", "1"}, {"z2", "1z2"}, {"1", "1z2"},
                                                       {"<", "1z"}, {"<<<", ""}, {"2", "2"}};
  for (const auto& [keys, entry] : steps) {
    Type(keys);
    EXPECT_EQ(Display(), entry) << keys;
    EXPECT_EQ(KeyParentView::GetPass(), "Pass_" + entry) << keys;
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Keypads, AMaskedEntrySurvivesARestartAndAWrongOneIsCleared) {
  // No field is given, so the stars come from masking being on by default.
  LoadKeypad("");
  Type("12");
  Reload();
  EXPECT_EQ(Display(), "**");
  Type("]");
  EXPECT_EQ(Display(), "Wrong");
  EXPECT_EQ(Pass(), "Pass_");
  EXPECT_THAT(TakeSounds(), ElementsAre("Locked"));
  Type("1");
  // A single star: the new character replaces the word Wrong and doesn't join the failed 12.
  EXPECT_EQ(Display(), "*");
  EXPECT_FALSE(IsSolved());
  EXPECT_EQ(OpenParts(), 0);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Keypads, TheRightCodeOpensTheFurnitureAndLeavesTheKeysDead) {
  LoadKeypad("_maskPass: true");
  Type("1z2]");
  // The drawer and the door start to open before the keypad sounds its success, and all three
  // happen within the last key press.
  EXPECT_THAT(TakeSounds(), ElementsAre("DrawerOpen", "DoorOpen", "GetItem"));
  Wait(1);
  for (int run = 0; run < 2; ++run, Reload()) {
    if (CanTap("ButtonKey_1")) Type("1");
    EXPECT_EQ(Display(), "Right");
    EXPECT_EQ(Pass(), "Pass_");
    EXPECT_TRUE(IsShown("ButtonKey_1"));
    EXPECT_TRUE(IsSolved());
    EXPECT_EQ(OpenParts(), 2);
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Keypads, EnterTriesItsOwnEntryWhateverAnotherPanelLeft) {
  LoadKeypad();
  // The holder now has the right code while the keypad's entry is empty, so ] must fail. Below it
  // is the other way round: the holder has 0000, the entry is right, and ] must succeed.
  ASSERT_OK(PassHolderVw::SetPass(Params::Context(), Params::PassHolderName, "Pass_1z2"));
  Type("]");
  EXPECT_EQ(Display(), "Wrong");
  Type("1z2");
  ASSERT_OK(PassHolderVw::SetPass(Params::Context(), Params::PassHolderName, "Pass_0000"));
  Type("]");
  EXPECT_EQ(Display(), "Right");
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Keypads, ASolvedKeypadCanGiveWayToASwitch) {
  LoadKeypad(
      "_hideAfterUnlocked: true, _activatableName: Activatable_Screen, _openAfterUnlocked: false, "
      "_zoomOutAfterUnlocked: true");
  EXPECT_FALSE(IsShown("Activatable_Screen"));
  Type("1z2]");
  Wait(1);
  for (int run = 0; run < 2; ++run, Reload()) {
    EXPECT_FALSE(IsShown("KeyParent_01"));
    EXPECT_TRUE(IsShown("Activatable_Screen"));
    EXPECT_TRUE(IsSolved());
    // With _openAfterUnlocked off, the drawer and the door stay shut although the lock is open.
    EXPECT_EQ(OpenParts(), 0);
    EXPECT_EQ(ZoomTarget(), "Desk_01");
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// The switch that took the solved keypad's place starts over: it shows again, as nothing else would show it.
TEST_F(Keypads, TheSwitchOfASolvedKeypadThatStartsOverShowsAgain) {
  LoadKeypad("_hideAfterUnlocked: true, _activatableName: Activatable_Screen, _openAfterUnlocked: false");
  Type("1z2]");
  Wait(1);
  ASSERT_TRUE(IsShown("Activatable_Screen"));
  // Damages the switch's record alone, so the intact lock can still tell that the keypad was
  // solved.
  ASSERT_OK(CacheMd::WriteKeyVal("Activatable_Screen", "not a record"));
  Reload();
  EXPECT_TRUE(IsShown("Activatable_Screen"));
  EXPECT_THAT(log.Errors(), ElementsAre(StartsOver("ActivatableView", "Activatable_Screen")));
  log.Clear();

  // Its lock starts over with it: the keypad, hidden as solved, says that the lock is open.
  for (const char* key : {"PassLockHolder_01", "Activatable_Screen"}) {
    ASSERT_OK(CacheMd::WriteKeyVal(key, "not a record"));
  }
  Reload();
  EXPECT_TRUE(IsSolved());
  EXPECT_TRUE(IsShown("Activatable_Screen"));
  EXPECT_EQ(log.Errors().size(), 2U);
  log.Clear();

  // Before the code it starts over hidden.
  CacheMd::DeleteAllContents();
  // This restart begins a new game with fresh records; the next one then meets the switch's
  // damaged record while the lock is still shut.
  Reload();
  ASSERT_OK(CacheMd::WriteKeyVal("Activatable_Screen", "not a record"));
  Reload();
  EXPECT_FALSE(IsShown("Activatable_Screen"));
  log.Clear();
}

TEST_F(Keypads, AKeypadThatHidesWithoutASwitchStopsThere) {
  LoadKeypad("_hideAfterUnlocked: true");
  Type("1z2");
  // Called directly, as a tap would not give back the -1 that reports the failure.
  EXPECT_EQ(KeyParentView::OnButtonKeyPressed(u']', Get<KeyParentView>("KeyParent_01")), -1);
  Wait(1);
  EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("ActivatableView:  not found. "), "_unlocked: hidden"));
  // The sequence ends at the hiding, before the code is cleared and the furniture opened, so both
  // are as they were.
  EXPECT_EQ(Pass(), "Pass_1z2");
  EXPECT_EQ(OpenParts(), 0);
}

TEST_F(Keypads, AMissingPieceOfTheSceneIsAnErrorLine) {
  LoadPanel("name: KeyParent_01, KeyParentView: {}", "1", "{}",
            "{name: ButtonKey_Loose, Button: {}, Label: {}, ButtonKeyView: {}}");
  // Drops what loading the incomplete scene logged, so the lines checked below come from the two
  // key presses.
  log.Clear();
  EXPECT_EQ(KeyParentView::OnButtonKeyPressed(u'1', Get<KeyParentView>("KeyParent_01")), -1);
  Get<engine::Button>("ButtonKey_Loose").OnClick().Invoke();
  EXPECT_THAT(log.Errors(), Contains("TextHolder is not found"));
  EXPECT_THAT(log.Errors(), Contains("KeyParentView not found"));
}

}  // namespace
}  // namespace tessavel::test
