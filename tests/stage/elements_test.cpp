/*
 * Starts buttons and images whose state is kept as JSON records under their node names, and checks
 * that node and record agree afterwards. A start reads the record and applies it to the node, or
 * builds a new one from the scene object when there is none or it cannot be used. Later changes go
 * through the record as well, so a record that does not load stops them. The tests spoil, delete
 * or replace records between starts, and compare the error text, the stored JSON and what is
 * shown.
 */
#include "engine/widgets.h"
#include "stage/sprites.h"
#include "stage/ui/button.h"
#include "stage/ui/image.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ButtonCtrlVw::ZoomMode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The constructor starts the four buttons once, so every test begins with four records of active
// buttons. Back does not fit the name pattern and serves as the node that fails.
class Buttons : public StageFixture {
 protected:
  Buttons() {
    Load(R"(
      - {name: ButtonMoveCtrl_01, layer: UI, children: [{each: {id: [A, B, C, D]}, name: Button_$id}]}
      - {name: Back}
    )");
    StartAll();
  }

  // Looks the buttons up anew at each call, hidden ones included, so that no test holds on to
  // nodes from before a Reload.
  static Nodes All() { return ButtonCtrlVw::GetButtonTransforms("ButtonMoveCtrl_01").ResultValue(); }

  static void StartAll() {
    for (Node* button : All()) EXPECT_OK(ButtonVw::Start(Encrypted, *button, Afresh));
  }

  // One character per button in order: the last letter of its name while its own flag is on,
  // otherwise a dash. With C and D hidden this gives AB--.
  static std::string Shown() {
    std::string shown;
    for (const Node* button : All()) shown += button->ActiveSelf() ? button->Name().back() : '-';
    return shown;
  }
};

TEST_F(Buttons, FollowTheZoomModeAndKeepItOverANewStart) {
  EXPECT_EQ(StoredJson("Button_A"), R"({"Name":"Button_A","Layer":5,"Active":true})");
  ASSERT_OK(ButtonCtrlVw::SetButtonsZoomMode(Encrypted, ZoomMode::Home, All()));
  EXPECT_EQ(Shown(), "AB--");
  ASSERT_OK(ButtonCtrlVw::SetButtonsZoomMode(Encrypted, ZoomMode::Zoomed, All()));
  Reload();
  // The reloaded nodes take their state from the records only when started, so what is shown next
  // was really stored.
  StartAll();
  EXPECT_EQ(Shown(), "--CD");
}

TEST_F(Buttons, AFailureLeavesTheNodeAlone) {
  EXPECT_EQ(Outcome(ButtonVw::Start(Encrypted, Get("Back"), Afresh)),
            "Error: ButtonVw.Start: Error: ButtonMd.Create: Error: NameMd.CheckName: Back does not match Button_*");
  // The name is checked before anything is stored, so the refused start leaves no record behind.
  EXPECT_FALSE(CacheMd::ContainsKey("Back"));
  // The two failures come back differently: a bad path is wrapped by the button's own function,
  // while a failed write keeps the prefix of FileMd.
  EXPECT_THAT(Outcome(ButtonVw::Inactivate(BadPath, Get("Button_A"))), StartsWith("Error: ButtonVw._Activate: "));
  EXPECT_THAT(Outcome(ButtonVw::Inactivate(Unwritable, Get("Button_A"))), StartsWith("Error: FileMd."));

  // Another's record is no record of this one: the load fails, and the start builds the button afresh.
  const std::string fresh = StoredJson("Button_A");
  StoreJson("Button_A", R"({"Name":"Button_B","Layer":5,"Active":false})");
  // Inactivate has no start-over to turn to, so it reports the foreign record and stops. Start,
  // below, gets past the same record.
  EXPECT_EQ(Outcome(ButtonVw::Inactivate(Encrypted, Get("Button_A"))),
            "Error: ButtonPr.Load: Button_A holds the record of Button_B");
  // Emptied so that the check below sees the coming start alone: its reason goes to the collector
  // and not to the error log.
  log.Clear();
  std::vector<std::string> reasons;
  ASSERT_OK(ButtonVw::Start(Encrypted, Get("Button_A"), StartsAfresh{&reasons}));
  EXPECT_THAT(reasons, ElementsAre("Error: ButtonPr.Load: Button_A holds the record of Button_B"));
  EXPECT_THAT(log.Errors(), IsEmpty());
  EXPECT_EQ(StoredJson("Button_A"), fresh);
  EXPECT_EQ(Shown(), "ABCD");

  // The name that another's record holds comes from outside, and goes into the message escaped.
  StoreJson("Button_A", R"({"Name":"Button_\u001b]0;\u0007","Layer":5,"Active":false})");
  EXPECT_EQ(Outcome(ButtonVw::Inactivate(Encrypted, Get("Button_A"))),
            R"(Error: ButtonPr.Load: Button_A holds the record of Button_\x1b]0;\x07)");
}

// A member that the record lacks is left at its empty value: the record still reads, and nothing starts over.
TEST_F(Buttons, ARecordThatLacksAMemberReadsItAsEmpty) {
  StoreJson("Button_A", R"({"Name":"Button_A","Layer":5})");
  Reload();
  std::vector<std::string> reasons;
  ASSERT_OK(ButtonVw::Start(Encrypted, Get("Button_A"), StartsAfresh{&reasons}));
  EXPECT_THAT(reasons, IsEmpty());
  // The empty value of a flag is false, so this button comes up hidden although the scene has it
  // active.
  EXPECT_FALSE(Get("Button_A").ActiveSelf());
  EXPECT_EQ(ButtonVw::GetActive(Encrypted, "Button_A").ResultValue(), false);
}

/// What the start-over is given: the model that the scene object gives, and the reason; what it gives is stored.
TEST_F(Buttons, OneThatStartsOverStoresWhatItsStartOverGives) {
  StoreJson("Button_A", "{");
  Reload();
  // The model passed in has not been stored yet. Its flag is on because the scene's button is
  // active, and the changed copy that is returned goes to both the record and the node.
  const StartOver<ButtonMd::Button> hidden = [](const ButtonMd::Button& fresh, const EMsg& why) {
    EXPECT_THAT(EMsgMd::Value(why), StartsWith("Exception: JsonConvertMd.FromJson: "));
    EXPECT_TRUE(fresh.Active.Value);
    return Result<ButtonMd::Button>(ButtonVw::WithActive(false, fresh));
  };
  ASSERT_OK(ButtonVw::Start(Encrypted, Get("Button_A"), hidden));
  EXPECT_EQ(StoredJson("Button_A"), R"({"Name":"Button_A","Layer":5,"Active":false})");
  EXPECT_FALSE(Get("Button_A").ActiveSelf());

  // A start-over may also fail. The start then fails with its error wrapped, and the unreadable
  // record is left as it was.
  const StartOver<ButtonMd::Button> refused = [](const ButtonMd::Button&, const EMsg&) -> Result<ButtonMd::Button> {
    return CreateErrMsg("Test", "StartOver", "refused");
  };
  StoreJson("Button_A", "{");
  EXPECT_EQ(Outcome(ButtonVw::Start(Encrypted, Get("Button_A"), refused)),
            "Error: ButtonVw.Start: Error: Test.StartOver: refused");
  EXPECT_EQ(StoredJson("Button_A"), "{");
}

TEST_F(Buttons, AMissingRecordStartsOverOnlyWhileTheGameSaysThatADamagedSaveLostIt) {
  for (const bool lost : {false, true}) {
    // Without the record and the hidden node of the round before, each round begins with an active
    // button and nothing stored.
    CacheMd::DeleteAllContents();
    Reload();
    SetMissingRecordsStartOver(lost);
    std::vector<std::string> reasons;
    const StartOver<ButtonMd::Button> hidden = [&](const ButtonMd::Button& fresh, const EMsg& why) {
      reasons.push_back(EMsgMd::Value(why));
      return Result<ButtonMd::Button>(ButtonVw::WithActive(false, fresh));
    };
    ASSERT_OK(ButtonVw::Start(Encrypted, Get("Button_A"), hidden));
    // The setting outlasts the start, so it is turned off again before the checks.
    SetMissingRecordsStartOver(false);
    // With the setting off, a missing record is an ordinary first start: the start-over is not
    // asked and the button stays active.
    EXPECT_EQ(Get("Button_A").ActiveSelf(), !lost);
    if (lost) {
      EXPECT_THAT(reasons, ElementsAre(testing::HasSubstr("lost with a damaged save: Button_A")));
    } else {
      EXPECT_THAT(reasons, IsEmpty());
    }
  }
}

TEST_F(Buttons, SwitchingStopsAtTheFirstFailure) {
  Nodes five = All();
  five.push_back(&Get("Back"));
  EXPECT_THAT(Outcome(ButtonCtrlVw::SetButtonsZoomMode(Encrypted, ZoomMode::Home, five)),
              StartsWith("Exception: ButtonCtrlVw.SetButtonsZoomMode: "));
  // There is no way back for a partly done switch: the four buttons before Back keep the new mode.
  EXPECT_EQ(Shown(), "AB--");

  ASSERT_OK(CacheMd::DeleteKey("Button_B"));
  EXPECT_EQ(Outcome(ButtonCtrlVw::SetButtonsZoomMode(Encrypted, ZoomMode::Zoomed, All())),
            "Error: ButtonCtrlVw.SetButtonsZoomMode: Error: DataMd._loadValue: Key not found: Button_B");
  // A was hidden before B failed for want of its record. B keeps its old state, and C and D were
  // not reached, so they stay hidden from the Home mode.
  EXPECT_EQ(Shown(), "-B--");
}

using Images = StageFixture;

TEST_F(Images, ShowTheSpriteThatTheirRecordNames) {
  AddSprites({"UISprite", "Key"});
  Load("[{name: Pool_01, active: false, SpritePool: {sprites: [UISprite, Key]}}, {name: Image_1, Image: {}}]");
  const Sprites sprites = SpriteManager::GetSprites("Pool_01").SomeValue();
  // UISprite is the sprite for an image without a usable record; a record that loads overrides it.
  const auto start = [&](const Sprites& from) {
    return ImageVw::Start(Encrypted, Get("Image_1"), "Slot_1", "UISprite", from, Afresh);
  };

  EXPECT_EQ(Outcome(start({})), "Error: ImageVw.Start: Sprite not found");
  // The record is written before the sprite is looked up, so it exists although the start failed
  // on an empty list.
  EXPECT_EQ(StoredJson("Image_1"),
            R"({"Name":"Image_1","Layer":0,"Active":true,"ParentName":"Slot_1","SpriteName":"Sprite_UISprite"})");

  const ImageMd::Image image = ImagePr::Load(EncryptedContext, "Image_1").ResultValue();
  // This changes the record alone. The node follows at the next start, which shows Key although
  // UISprite is again passed in.
  ASSERT_OK(ImagePr::Save(EncryptedContext, "Image_1", ImagePr::Update(ImagePr::MsgSetSprite{{"Sprite_Key"}}, image)));
  ASSERT_OK(start(sprites));
  EXPECT_EQ(Get<engine::Image>("Image_1").GetSprite().name, "Key");

  // Slot has no underscore and so is no valid parent name. One bad member spoils the whole record,
  // and the next start goes back to UISprite, giving up the stored Key.
  StoreJson("Image_1", R"({"Name":"Image_1","Layer":0,"Active":true,"ParentName":"Slot","SpriteName":"Sprite_Key"})");
  EXPECT_EQ(Outcome(ImagePr::Load(EncryptedContext, "Image_1")),
            "Error: ImageMd.Create: Error: NameMd.CreateNameWithDto: Slot does not contain a type name");
  ASSERT_OK(start(sprites));
  EXPECT_EQ(StoredJson("Image_1"),
            R"({"Name":"Image_1","Layer":0,"Active":true,"ParentName":"Slot_1","SpriteName":"Sprite_UISprite"})");
  EXPECT_EQ(Get<engine::Image>("Image_1").GetSprite().name, "UISprite");
}

}  // namespace
}  // namespace tessavel::test
