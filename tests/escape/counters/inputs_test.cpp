/*
 * Tests the input elements of the puzzles: dials, board squares, counting buttons, keys and the
 * panel that groups keys. A typical test starts an element on its scene node, changes it, calls
 * Reload and starts it again, often with other arguments, to show that the stored record wins over
 * both the scene and the arguments. Tests without the fixture work on the models alone. The last
 * two cover failed saves and damaged records, where the start falls back to the scene and hands
 * over the reason.
 */
#include <fmt/format.h>

#include "escape/counters/button_counter.h"
#include "escape/counters/button_key.h"
#include "escape/counters/disk_counter.h"
#include "escape/counters/inputable_parent.h"
#include "escape/counters/piece_counter.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class InputsTest : public StageFixture {
 protected:
  InputsTest() {
    Load(R"(
      - {name: DiskCounter_1, pos: [1, 2, 3], rot: [0, 90, 0]}
      - {name: Board_1, children: [{name: PieceCounter_1, pos: [4, 5, 6]}]}
      - {name: QueenBlack_1, active: false}
      - {name: ButtonCounter_1}
      - {name: ButtonKey_1}
      - {name: KeyParent_1, pos: [1, 0, 0]}
      - {name: Cover, active: false, children: [{name: ButtonCounter_2}, {name: DiskCounter_2}]}
    )");
  }

  auto StartDial() {
    return DiskCounterVw::Start(Encrypted, Get("DiskCounter_1"), {1, 0, 0}, 0, StartsAfresh{&reasons});
  }
  auto StartSquare(char16_t kind = u'E', char16_t color = u'E') {
    return PieceCounterVw::Start(Encrypted, Get("PieceCounter_1"), kind, color, StartsAfresh{&reasons});
  }
  auto StartButton(int modular = 10, int count = 0) {
    return ButtonCounterVw::Start(Encrypted, Get("ButtonCounter_1"), modular, count, StartsAfresh{&reasons});
  }
  auto StartKey(char16_t value = u'5') {
    return ButtonKeyVw::Start(Encrypted, Get("ButtonKey_1"), value, StartsAfresh{&reasons});
  }
  // The scene has no ButtonKey_2 and no PassLockHolder_1: the panel stores these as names and
  // starts without such nodes.
  auto StartPanel(const Array<std::string>& keys = {"ButtonKey_1", "ButtonKey_2"}) {
    return InputableParentVw::Start(Encrypted, Get("KeyParent_1"), {}, keys, "PassLockHolder_1",
                                    StartsAfresh{&reasons});
  }

  std::vector<std::string> reasons;  ///< of the records that started over
};

DiskCounterMd::DiskCounter DialAt(float distance, Vector3Md::Vector3Dto axis = {0, 1, 0}) {
  // Builds a rotated dial straight from the model, with the default pose and no scene node, so a
  // test can choose any distance turned.
  const auto pose = TransformMd::Value(TransformMd::DefaultTransform);
  return DiskCounterPr::Create("DiskCounter_1", 0, true, pose, {AxisMd::AxisE::X, axis}, distance).ResultValue();
}

TEST_F(InputsTest, ADialTurnsAboutItsOwnAxisAndStaysTurned) {
  ASSERT_OK(StartDial());
  for (int i = 0; i < 13; ++i) ASSERT_OK(DiskCounterVw::Rotate(Encrypted, Get("DiskCounter_1"), 36));
  // Thirteen turns of 36 make 468, one full turn and 108 more. The turn applies after the node's
  // yaw of 90, about the dial's own x axis.
  const Vec3 up = engine::FromEuler({0, 90, 0}) * engine::FromEuler({108, 0, 0}) * engine::kUp;
  EXPECT_TRUE(Near(Get("DiskCounter_1").Up(), up));

  Reload();
  ASSERT_OK(StartDial());
  EXPECT_TRUE(Near(Get("DiskCounter_1").Up(), up));
  // With ten levels a step is 36 degrees, and 108 / 36 = 3.
  EXPECT_EQ(DiskCounterVw::GetNumber(Encrypted, "DiskCounter_1", 10).ResultValue(), 3);
  EXPECT_THAT(StoredJson("DiskCounter_1"), HasSubstr(R"("OpenStatus":{"OpenStatusE":1,"ParentName":"DiskCounter_1",)"
                                                     R"("Axis":{"AxisDir":0,)"));

  Get("DiskCounter_1").SetPosition({7, 8, 9});
  // Moving the node alone does not touch the record. This call saves the new position, which the
  // next start uses instead of the scene's (1, 2, 3).
  ASSERT_OK(DiskCounterVw::SetTransform(Encrypted, Get("DiskCounter_1")));
  Reload();
  ASSERT_OK(StartDial());
  EXPECT_TRUE(Near(Get("DiskCounter_1").Position(), {7, 8, 9}));
}

TEST(DialTest, TheNumberCountsWholeSteps) {
  const struct {
    float distance;
    int level;
    std::string expected;
  } cases[] = {{0, 10, "0"},
               {36, 10, "1"},
               {359.9F, 10, "9"},
               {396, 10, "1"},
               {-35.99F, 10, "0"},
               {51, 7, "1"},
               {357, 7, "0"},
               {725.5F, 360, "5"},
               {-36, 10, "rotLvRes is Error"},
               {3e9F, 10, "rotLvRes is Error"},
               {NAN, 10, "rotLvRes is Error"},
               {0, 0, "angleRes is Error"},
               {0, -1, "angleRes is Error"},
               {0, 361, "angleRes is Error"}};
  for (const auto& [distance, level, expected] : cases) {
    const auto number = DiskCounterPr::GetNumber(DialAt(distance), level);
    // Puts the number or the error message into one string, so that good and bad rows share a
    // column.
    EXPECT_EQ(number.IsOk() ? ToString(number.ResultValue()) : number.ErrorValue().Message, expected)
        << distance << " at level " << level;
  }
}

TEST(DialTest, AResetTurnsBackAndOnlyARotatedDialTurns) {
  // The axes include one that is not of unit length and one that is slanted.
  for (const Vector3Md::Vector3Dto axis : {Vector3Md::VecUp, {1, 1, 0}, {0.6F, 0, -0.8F}}) {
    const auto turned = DiskCounterMd::Rotate(108, DialAt(0, axis));
    const auto reset = DiskCounterPr::Update(DiskCounterPr::MsgRotateReset{}, turned);
    EXPECT_EQ(reset.OpenStatus, DialAt(0, axis).OpenStatus);
    // One rotation can be written with different angles, so the test turns two directions instead
    // of comparing the angles with zero.
    const engine::Quat rotation = engine::FromEuler(reset.Transform.Angles);
    EXPECT_TRUE(Near(rotation * engine::kForward, engine::kForward)) << ToString(axis);
    EXPECT_TRUE(Near(rotation * engine::kUp, engine::kUp)) << ToString(axis);
  }

  const auto& closed = DiskCounterMd::DefaultDiskCounter;
  // Turning a closed dial is no error: it comes back unchanged. Asking it for a number is one.
  EXPECT_EQ(DiskCounterMd::Rotate(36, closed), closed);
  EXPECT_EQ(Outcome(DiskCounterPr::GetNumber(closed, 10)),
            "Error: DiskCounterPr.GetNumber: diskCnt.OpenStatus is not Rotated");
}

TEST_F(InputsTest, ASquareKeepsItsPieceWhateverTheSceneSays) {
  ASSERT_OK(StartSquare());
  ASSERT_OK(PieceCounterVw::Change(Encrypted, Get("PieceCounter_1"), u'Q', u'B'));
  // Both characters are invalid and the kind is reported, as it is checked before the colour. The
  // refused change must leave Q and B in place for the check after the reload.
  EXPECT_EQ(Outcome(PieceCounterVw::Change(Encrypted, Get("PieceCounter_1"), u'x', u'y')),
            "Error: PieceStatusMd.Create: Invalid PieceKind x");

  Reload();
  ASSERT_OK(StartSquare(u'K', u'W'));
  EXPECT_EQ(PieceCounterVw::GetPieceKindAndColor(Encrypted, "PieceCounter_1").ResultValue(), std::pair(u'Q', u'B'));
  EXPECT_THAT(StoredJson("PieceCounter_1"),
              EndsWith(R"("PieceStatus":{"ParentName":"PieceCounter_1","PieceKind":"Q","PieceColor":"B"}})"));
}

TEST_F(InputsTest, AHiddenPieceIsShownOnTheSquare) {
  ASSERT_OK(PieceCounterVw::SetPieceCounter(Get("PieceCounter_1"), "QueenBlack_1"));
  EXPECT_TRUE(IsShown("QueenBlack_1"));
  EXPECT_EQ(Get("QueenBlack_1").Parent(), &Get("PieceCounter_1"));
  EXPECT_TRUE(Near(Get("QueenBlack_1").Position(), {4, 5, 6}));
  EXPECT_THAT(Outcome(PieceCounterVw::SetPieceCounter(Get("PieceCounter_1"), "Rook_1")),
              EndsWith("SceneNode not found: Rook_1"));

  // Putting the square below itself or below its own child would make a loop in the tree. The call
  // must refuse before it changes anything, so parent and position are checked afterwards.
  for (const char* holder : {"PieceCounter_1", "Board_1"}) {
    EXPECT_EQ(Outcome(PieceCounterVw::SetPieceCounter(Get("PieceCounter_1"), holder)),
              fmt::format("Error: PieceCounterVw.SetPieceCounter: Error: TransformMd.SetParent: {} cannot be put "
                          "below itself",
                          holder));
    EXPECT_EQ(Get("Board_1").Parent(), nullptr);
    EXPECT_TRUE(Near(Get("PieceCounter_1").Position(), {4, 5, 6}));
  }
}

TEST_F(InputsTest, AButtonCountsRoundAndKeepsItsModulus) {
  // The start count is taken by the modulus too: 4 becomes 1, so the first increment gives 2 and
  // the next wraps to 0.
  ASSERT_OK(StartButton(3, 4));
  for (const unsigned expected : {2, 0, 1, 2}) {
    EXPECT_EQ(ButtonCounterVw::Increment(Encrypted, "ButtonCounter_1").ResultValue().Counter, expected);
  }

  Reload();
  ASSERT_OK(StartButton(10, 0));
  // The stored count 2 and modulus 3 win over the arguments 10 and 0.
  EXPECT_EQ(ButtonCounterVw::GetNumber(Encrypted, "ButtonCounter_1").ResultValue(), 2);
  EXPECT_EQ(StoredJson("ButtonCounter_1"),
            R"({"Name":"ButtonCounter_1","Layer":0,"Active":true,"Counter":2,"Modular":3})");
  // A negative count is refused even though a valid record exists that would have replaced it.
  EXPECT_EQ(Outcome(StartButton(10, -1)), "Error: ButtonCounterVw.Start: Error: IntCastMd.Int32ToUInt32: 0 <= x");
}

TEST(CounterButtonTest, CountingDownWrapsToTheLastCount) {
  auto button = ButtonCounterPr::Create("ButtonCounter_1", 0, true, 10, 1).ResultValue();
  // Counting down from 0 goes to modulus - 1, here 9. The counter is unsigned, so a plain
  // subtraction would wrap to a huge number.
  for (const unsigned expected : {0, 9, 8}) {
    button = ButtonCounterPr::Update(ButtonCounterPr::Msg::Decrement, button);
    EXPECT_EQ(button.Counter, expected);
  }
}

TEST_F(InputsTest, UnderAHiddenParentAButtonStartsOffButADialOn) {
  ASSERT_OK(ButtonCounterVw::Start(Encrypted, Get("ButtonCounter_2"), 10, 0, Afresh));
  ASSERT_OK(DiskCounterVw::Start(Encrypted, Get("DiskCounter_2"), {0, 1, 0}, 0, Afresh));
  // Looks at each node's own flag, since below the inactive Cover neither is visible. The button
  // switches its node off, so it would stay hidden even once Cover is shown.
  EXPECT_FALSE(Get("ButtonCounter_2").ActiveSelf());
  EXPECT_TRUE(Get("DiskCounter_2").ActiveSelf());
}

TEST_F(InputsTest, AKeyKeepsItsStoredCharacter) {
  ASSERT_OK(StartKey(u'5'));
  Reload();
  ASSERT_OK(StartKey(u'7'));
  EXPECT_EQ(ButtonKeyVw::GetKeyCode(Encrypted, "ButtonKey_1").ResultValue(), u'5');
  // A bracket has a meaning in JSON, but inside the string it must be stored as it is.
  ASSERT_OK(ButtonKeyVw::SetKeyCode(Encrypted, Get("ButtonKey_1"), u']'));
  EXPECT_EQ(StoredJson("ButtonKey_1"), R"({"Name":"ButtonKey_1","Layer":0,"Active":true,"KeyCode":"]"})");
}

TEST_F(InputsTest, APanelKeepsItsNamesItsPlaceAndStaysHidden) {
  ASSERT_OK(StartPanel());
  // Hiding is saved in the record, so the start after the reload hides the panel again although
  // the scene has it active.
  ASSERT_OK(InputableParentVw::Hide(Encrypted, Get("KeyParent_1")));
  EXPECT_FALSE(IsShown("KeyParent_1"));
  Get("KeyParent_1").SetPosition({2, 0, 0});
  ASSERT_OK(InputableParentVw::SetTransform(Encrypted, Get("KeyParent_1")));

  Reload();
  ASSERT_OK(StartPanel({"ButtonKey_9"}));
  EXPECT_FALSE(IsShown("KeyParent_1"));
  EXPECT_TRUE(Near(Get("KeyParent_1").Position(), {2, 0, 0}));
  EXPECT_THAT(StoredJson("KeyParent_1"), EndsWith(R"("CounterNames":[],"KeyCodeNames":["ButtonKey_1","ButtonKey_2"],)"
                                                  R"("LockHolderName":"PassLockHolder_1"})"));
}

TEST_F(InputsTest, APanelReportsEveryBadInputName) {
  // The check goes on after the first bad name: "a" and "b" are both reported, joined by a comma,
  // and the valid name between them is left out.
  EXPECT_EQ(Outcome(StartPanel({"a", "ButtonKey_1", "b"})),
            "Error: InputableParentMd.Create: Error: InputableParentMd._CreateNames: "
            "Error: NameMd.CreateNameWithDto: a does not contain a type name,"
            "Error: NameMd.CreateNameWithDto: b does not contain a type name");
  // A refused start must not leave a half-made record behind.
  EXPECT_FALSE(CacheMd::ContainsKey("KeyParent_1"));
}

TEST_F(InputsTest, AFailedSaveIsReportedAndLeavesTheScene) {
  // The elements need sound records first, or the calls below would fail for lack of one and not
  // because of the save.
  ASSERT_OK(ResultMd::ResultValues(StartDial(), StartSquare(), StartButton(), StartKey(), StartPanel()));
  for (const std::string& outcome : {Outcome(DiskCounterVw::Rotate(Unwritable, Get("DiskCounter_1"), 36)),
                                     Outcome(PieceCounterVw::Change(Unwritable, Get("PieceCounter_1"), u'Q', u'B')),
                                     Outcome(ButtonCounterVw::Increment(Unwritable, "ButtonCounter_1")),
                                     Outcome(ButtonKeyVw::SetKeyCode(Unwritable, Get("ButtonKey_1"), u'1')),
                                     Outcome(InputableParentVw::Hide(Unwritable, Get("KeyParent_1")))}) {
    EXPECT_THAT(outcome, EndsWith("File not found: ./missing.dat"));
  }
  // The dial's up direction would tilt if the turn had reached the node, so this shows that the
  // scene is changed after the save and not before.
  EXPECT_TRUE(Near(Get("DiskCounter_1").Up(), engine::kUp));
  EXPECT_TRUE(IsShown("KeyParent_1"));
}

// The damaged record was saved hidden: the start that heals it shows the input as the scene has it.
TEST_F(InputsTest, ADamagedRecordStartsOverFromTheScene) {
  const auto dial = [&] { return Outcome(StartDial()); };
  const auto square = [&] { return Outcome(StartSquare()); };
  // In each row, start runs the element, sound is a piece of its good record, damaged is the text
  // put in its place, and message is the reason the next start must give.
  const struct {
    std::string name;
    std::function<std::string()> start;
    std::string sound, damaged, message;
  } cases[] = {
      {"DiskCounter_1", dial, R"("OpenStatusE":1)", R"("OpenStatusE":3)",
       "DiskCounterMd.Create: Error: OpenStatusMd.Create: OpenStatus must be Slided, Rotated or Closed."},
      {"PieceCounter_1", square, R"(:"E")", R"(:"Z")",
       "PieceCounterMd.Create: Error: PieceStatusMd.Create: Invalid PieceKind Z"},
      {"PieceCounter_1", square, R"(Color":"E")", R"(Color":"Q")",
       "PieceCounterMd.Create: Error: PieceStatusMd.Create: Invalid PieceColor Q"},
      {"ButtonCounter_1", [&] { return Outcome(StartButton()); }, R"("Modular":10)", R"("Modular":0)",
       "ButtonCounter.Create: Error: PIntMd.CreateU32: 0 < PUInt32"},
      {"ButtonKey_1", [&] { return Outcome(StartKey()); }, R"("Layer":0)", R"("Layer":32)",
       "ButtonKeyMd.Create: Error: LayerMd.Create: Layer value must be [0,31]"},
      {"KeyParent_1", [&] { return Outcome(StartPanel()); }, "PassLockHolder_1", "Bolt_1",
       "InputableParentMd.Create: Error: NameMd.CheckName: Bolt_1 does not match LockHolder_*"},
  };
  for (const auto& [name, start, sound, damaged, message] : cases) {
    // Rows share one scene and PieceCounter_1 appears twice, so an old record would otherwise
    // decide what the first start of a row does.
    CacheMd::DeleteAllContents();
    ASSERT_EQ(start(), "Ok");
    const std::string fresh = StoredJson(name);
    ASSERT_THAT(fresh, HasSubstr(R"("Active":true)")) << name;  // or nothing below would be saved hidden
    const std::string hidden = StringMd::Replace(fresh, R"("Active":true)", R"("Active":false)");
    StoreJson(name, StringMd::Replace(hidden, sound, damaged));
    reasons.clear();
    EXPECT_EQ(start(), "Ok");
    EXPECT_THAT(reasons, ElementsAre("Error: " + message));
    // The healed record equals the first one, including "Active":true, so the hidden state written
    // into the damaged record has not been carried over.
    EXPECT_EQ(StoredJson(name), fresh);
    EXPECT_TRUE(IsShown(name)) << name;
  }
}

}  // namespace
}  // namespace tessavel::test
