/*
 * Exercises an inventory bar of three slots together with its two "hands", the item holder and the
 * part combiner, and the panel that shows an enlarged item. Add and Remove change the slots, while
 * a press goes through SelectOrCombine, which selects, enlarges, clears or combines depending on
 * what the slot and the hands hold. Bar, Hands and Enlarged turn the resulting scene and store
 * into short strings for comparison. Restart reloads the scene and starts the views again, showing
 * that the outcome was stored as well as displayed.
 */
#include <map>

#include "engine/widgets.h"
#include "escape/inventory/button_item.h"
#include "escape/inventory/button_item_ctrl_view.h"
#include "escape/inventory/item_ctrl_view.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/part.h"
#include "escape/inventory/part_combiner.h"
#include "stage/sprites.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using ItemCtrlVw::Press;
using testing::HasSubstr;
using testing::StartsWith;

// The three colours must differ, since Bar tells a selected item, a selected part and an
// unselected slot apart by colour alone.
constexpr Color Selected{0, 1, 0, 1};
constexpr Color PartSelected{1, 0, 0, 1};
constexpr Color Normal{1, 1, 1, 1};
constexpr const char* BarName = "ButtonItemCtrl_1";

/// Three slots, and a hidden fourth that never starts.
class ItemBar : public StageFixture {
 protected:
  ItemBar() {
    // This list fills both the sprite pool and the "_Pool" models, so each kind has a picture and
    // an enlarged display under the same name. AddSprites repeats the names and adds UISprite, the
    // picture of an empty slot.
    const std::string kinds =
        "KeyDoor, PcKeyboard, PcMouse, PcKeyboardAndMouse, ScrewdriverGrip, ScrewdriverEdge, "
        "Screwdriver, RemoteEmpty, RemoteBattery, Remote";
    AddSprites({"UISprite", "KeyDoor", "PcKeyboard", "PcMouse", "PcKeyboardAndMouse", "ScrewdriverGrip",
                "ScrewdriverEdge", "Screwdriver", "RemoteEmpty", "RemoteBattery", "Remote"});
    // The "each" entry with i: 3 yields ButtonItem_0 to ButtonItem_2. The hidden slot stands
    // before them and has no record, so any lookup that didn't pass over inactive slots would fail
    // on it first.
    Load(R"(
      - {name: Sprites_1, SpritePool: {sprites: [UISprite, )" +
         kinds + R"(]}}
      - {name: ItemHolder_1}
      - {name: PartCombiner_1}
      - {name: Panel_1, active: false, children: [{name: Close}]}
      - name: Pool_1
        children: [{each: {kind: [)" +
         kinds + R"(]}, name: $kind_Pool, active: false, children: [{active: false}]}]
      - name: ButtonItemCtrl_1
        Canvas: {}
        children:
          - {name: ButtonItem_Hidden, active: false}
          - {each: {i: 3}, name: ButtonItem_$i, Image: {sprite: UISprite}, Button: {}, children: [{name: Image_$i, Image: {}}]}
    )");
    Start();
  }

  // Uses EXPECT_OK because the constructor calls it, where the return made by a fatal assertion
  // isn't allowed. The empty item name and Normal colour apply to a slot without a record; after a
  // restart the stored values win.
  void Start() {
    for (int i = 0; i < 3; ++i) {
      Node& image = *Slot(i).Children()[0];
      EXPECT_OK(ImageVw::Start(Encrypted, image, Slot(i).Name(), "UISprite", AllSprites(), Afresh));
      EXPECT_OK(ButtonItemVw::Start(Encrypted, Slot(i), "", image.Name(), Normal, Afresh));
    }
    EXPECT_OK(ItemHolderVw::Start(Encrypted, Get("ItemHolder_1"), Afresh));
    EXPECT_OK(PartCombinerVw::Start(Encrypted, Get("PartCombiner_1"), Afresh));
  }

  void Restart() {
    Reload();
    Start();
  }

  Node& Slot(int i) { return Get("ButtonItem_" + std::to_string(i)); }
  static Sprites AllSprites() { return SpriteManager::GetSprites("Sprites_1").SomeValue(); }

  // Fills the first empty slot. The picture is looked up by the type segment of the name, so
  // "KeyDoor_1" needs a sprite called "KeyDoor".
  static Result<Unit> Add(const std::string& name, const SaveContextDto& context = Encrypted) {
    return ButtonItemCtrlVw::FindEmptyBtnAndAddItem(context, name, AllSprites(), BarName);
  }

  // The part has no scene node, so its record is saved directly. Combining loads that record to
  // learn what is missing, hence the save as well as the slot entry. The name must be of a part
  // kind, or SomeValue has nothing to give.
  static void AddPart(const std::string& name, const std::string& partner, const std::string& item) {
    const auto part = PartPr::Create(PartItemTyp::KindOf(name).SomeValue(), name, 0, false, {}, "", {partner}, item);
    ASSERT_OK(PartPr::Save(EncryptedContext, part.ResultValue()));
    ASSERT_OK(Add(name));
  }

  static Result<Unit> Remove(const std::string& name, const SaveContextDto& context = Encrypted) {
    return ButtonItemCtrlVw::FindItemBtnAndDeleteItem(context, BarName, name, Normal, "UISprite");
  }

  // The Press that comes back holds the name of the slot now selected, whether two parts were
  // combined, and whether the panel is open. An empty name means that nothing is selected.
  Result<Press> TryPress(int slot, const SaveContextDto& context = Encrypted) {
    return ItemCtrlVw::SelectOrCombine(context, Slot(slot), "ItemHolder_1", "PartCombiner_1", Selected, PartSelected,
                                       Normal, "UISprite", Get("Panel_1"), Get("Pool_1"), AllSprites());
  }
  Press PressOn(int slot) { return TryPress(slot).ResultValue(); }

  /// The slots' sprites, with "*" for the selected colour and "+" for that of a part. Checks them against the store.
  std::string Bar() {
    // With KeyDoor_1 selected in the first slot and the others empty, this gives "KeyDoor* - -".
    // The stored name must equal the sprite name plus "_1", so tests that call Bar have to use
    // items numbered 1. An unknown colour shows as "?".
    std::string bar;
    for (int i = 0; i < 3; ++i) {
      const std::string& sprite = Slot(i).Children()[0]->GetComponent<engine::Image>()->GetSprite().name;
      const std::string stored = ButtonItemVw::GetItemNameDto(Encrypted, Slot(i).Name()).ResultValue();
      EXPECT_EQ(stored, sprite == "UISprite" ? "" : sprite + "_1");
      const Color color = Slot(i).GetComponent<engine::Button>()->Colors().normal;
      bar += (i > 0 ? " " : "") + (stored.empty() ? "-" : sprite);
      if (color != Normal) bar += color == Selected ? "*" : color == PartSelected ? "+" : "?";
    }
    return bar;
  }

  /// "item/part".
  static std::string Hands() {
    return ItemHolderVw::GetItemName(Encrypted, "ItemHolder_1").ResultValue() + "/" +
           PartCombinerVw::GetPartName(Encrypted, "PartCombiner_1").ResultValue();
  }

  // The panel owns one child, Close. An open panel must have exactly one more, the model moved
  // over from the pool, whose own child starts inactive and must have been activated. Returns ""
  // for a closed panel.
  std::string Enlarged() {
    const Node& panel = Get("Panel_1");
    EXPECT_EQ(panel.Children().size(), panel.ActiveSelf() ? 2U : 1U);
    if (!panel.ActiveSelf()) return "";
    EXPECT_TRUE(panel.Children().back()->Children().at(0)->ActiveInHierarchy());
    return panel.Children().back()->Name();
  }
};

TEST_F(ItemBar, AnItemIsSelectedEnlargedUnselectedAndUsed) {
  ASSERT_OK(Add("KeyDoor_1"));
  EXPECT_EQ(PressOn(0), (Press{"ButtonItem_0", false, false}));
  EXPECT_EQ(Enlarged(), "");
  Restart();
  EXPECT_EQ(Bar(), "KeyDoor* - -");
  EXPECT_EQ(StoredJson("ItemHolder_1"),
            R"({"Name":"ItemHolder_1","ButtonItemName":"ButtonItem_0","ItemName":"KeyDoor_1"})");
  EXPECT_EQ(StoredJson("ButtonItem_0"), R"({"Name":"ButtonItem_0","Layer":0,"Active":true,"ItemName":"KeyDoor_1",)"
                                        R"("Color":{"R":0.0,"G":1.0,"B":0.0,"A":1.0},"ImageName":"Image_0"})");

  // The first press selected the slot, the second opens the panel, and a third leaves it open
  // rather than toggling it.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(PressOn(0), (Press{"ButtonItem_0", false, true}));
    EXPECT_EQ(Enlarged(), "KeyDoor_Pool");
  }
  Node& display = Get("KeyDoor_Pool");
  // Turns both the model and its child, so that the forward check below fails if either rotation
  // is left over when the model goes back to the pool.
  display.SetEulerAngles({30, 0, 0});
  display.Children()[0]->SetLocalEulerAngles({0, 40, 0});

  // Pressing an empty slot unselects the item, closes the panel and empties the hands, but the
  // item stays in its slot.
  EXPECT_EQ(PressOn(2), (Press{"", false, false}));
  EXPECT_EQ(Bar(), "KeyDoor - -");
  EXPECT_EQ(Hands(), "/");
  EXPECT_EQ(Enlarged(), "");
  EXPECT_FALSE(display.ActiveSelf());
  EXPECT_TRUE(Near(display.Children()[0]->Forward(), {0, 0, 1}));

  PressOn(0);
  // The holder and the slot each keep the item's name, so both must be cleared. Remove also resets
  // the colour, which is why Bar shows no "*".
  ASSERT_OK(ItemHolderVw::DeleteItem(Encrypted, "ItemHolder_1"));
  ASSERT_OK(Remove("KeyDoor_1"));
  EXPECT_EQ(Bar(), "- - -");
  Restart();
  EXPECT_EQ(Bar(), "- - -");
  EXPECT_EQ(Hands(), "/");
}

TEST_F(ItemBar, EachPairCombinesInEitherOrderWhereverTheEmptySlotIs) {
  const std::array<std::string, 3> pairs[] = {{"PcKeyboard", "PcMouse", "PcKeyboardAndMouse"},
                                              {"ScrewdriverGrip", "ScrewdriverEdge", "Screwdriver"},
                                              {"RemoteEmpty", "RemoteBattery", "Remote"}};
  for (const auto& [a, b, item] : pairs) {
    // Slots 0 and 1 add up to 1 and leave the last slot empty; slots 1 and 2 add up to 3 and need
    // the gap in front.
    for (const auto& [opened, pressed] : {std::pair{0, 1}, {1, 0}, {1, 2}, {2, 1}}) {
      SCOPED_TRACE(item + ", first slot " + std::to_string(opened) + ", then " + std::to_string(pressed));
      // Without this, the restart would bring back the slots, parts and hands of the previous
      // round.
      CacheMd::DeleteAllContents();
      Restart();
      const bool emptyAhead = opened + pressed == 3;
      // KeyDoor_1 takes slot 0 so that the parts land in slots 1 and 2; removing it afterwards
      // leaves the gap ahead of them.
      if (emptyAhead) Add("KeyDoor_1").ResultValue();
      AddPart(a + "_1", b + "_1", item + "_1");
      AddPart(b + "_1", a + "_1", item + "_1");
      if (emptyAhead) Remove("KeyDoor_1").ResultValue();

      // The first press selects the part and the second opens the panel, without which the partner
      // would just be selected instead.
      PressOn(opened);
      PressOn(opened);
      EXPECT_EQ(PressOn(pressed), (Press{Slot(opened).Name(), true, true}));
      EXPECT_EQ(Enlarged(), item + "_Pool");
      // This is the record of the opened part. Part a always sits in the lower slot, so for opened
      // 2 and pressed 1 the opened part is b.
      EXPECT_THAT(StoredJson((opened < pressed ? a : b) + "_1"), HasSubstr(R"("MissingPartNames":[])"));
      // The finished item takes the slot of the opened part and the other slot empties. It is
      // selected as an item, so it moves to the item hand and the part hand is empty.
      const std::string bars[] = {item + "* - -", "- " + item + "* -", "- - " + item + "*"};
      EXPECT_EQ(Bar(), bars[opened]);
      Restart();
      EXPECT_EQ(Bar(), bars[opened]);
      EXPECT_EQ(Hands(), item + "_1/");
    }
  }
}

TEST_F(ItemBar, PartsCombineOnlyWithTheirPartnerAndWhileThePanelIsOpen) {
  AddPart("PcKeyboard_1", "PcMouse_1", "PcKeyboardAndMouse_1");
  AddPart("PcMouse_1", "PcKeyboard_1", "PcKeyboardAndMouse_1");
  AddPart("RemoteEmpty_1", "RemoteBattery_1", "Remote_1");
  // One press selects the keyboard but leaves the panel closed, so pressing its partner next
  // merely moves the selection.
  PressOn(0);
  EXPECT_EQ(PressOn(1), (Press{"ButtonItem_1", false, false}));
  EXPECT_EQ(StoredJson("PartCombiner_1"), R"({"Name":"PartCombiner_1","ButtonItemName":"ButtonItem_1",)"
                                          R"("PartName":"PcMouse_1","MissingPartNames":["PcKeyboard_1"]})");
  PressOn(1);
  EXPECT_EQ(Enlarged(), "PcMouse_Pool");
  // The panel is open now, but RemoteEmpty_1 isn't what the mouse is missing: the selection moves
  // on and the panel closes.
  EXPECT_EQ(PressOn(2), (Press{"ButtonItem_2", false, false}));
  EXPECT_EQ(Enlarged(), "");
  EXPECT_EQ(Bar(), "PcKeyboard PcMouse RemoteEmpty+");
}

TEST_F(ItemBar, FillingOneHandEmptiesTheOther) {
  ASSERT_OK(Add("KeyDoor_1"));
  AddPart("PcMouse_1", "PcKeyboard_1", "PcKeyboardAndMouse_1");
  // Each pair is the slot pressed and the hands expected after it. Slot 2 is empty, so the last
  // press clears both.
  for (const auto& [slot, hands] :
       {std::pair{0, "KeyDoor_1/"}, {1, "/PcMouse_1"}, {0, "KeyDoor_1/"}, {1, "/PcMouse_1"}, {2, "/"}}) {
    PressOn(slot);
    EXPECT_EQ(Hands(), hands);
  }
}

TEST_F(ItemBar, TheHandsCanBeSetByName) {
  // Set directly, both hands can be full at once; it is the press on a slot that empties the other
  // one. The two refused calls must leave these values in place.
  ASSERT_OK(ItemHolderVw::SetItem(Encrypted, "ItemHolder_1", "KeyDoor_1", "ButtonItem_0"));
  ASSERT_OK(PartCombinerVw::Add(Encrypted, "PartCombiner_1", "PcMouse_1", "ButtonItem_1", {"PcKeyboard_1"}));
  EXPECT_THAT(Outcome(ItemHolderVw::SetItem(Encrypted, "ItemHolder_1", "Remote_1", "Slot")),
              StartsWith("Error: ItemHolderPr.SetItem: Error: NameMd.CreateNameWithDto: Slot "));
  EXPECT_THAT(Outcome(PartCombinerVw::Add(Encrypted, "PartCombiner_1", "A_1", "B_1", {"C"})),
              StartsWith("Error: PartCombinerPr.SetPart: ErrMsg { MdlName = NameMd, "));
  EXPECT_EQ(Hands(), "KeyDoor_1/PcMouse_1");
  ASSERT_OK(PartCombinerVw::DeletePart(Encrypted, "PartCombiner_1"));
  EXPECT_EQ(Hands(), "KeyDoor_1/");
}

TEST_F(ItemBar, RefusesWhatItCannotHoldOrFind) {
  const std::string noSlot = ": Error: ButtonItemCtrlPr.GetButtonItemByPredicate: ButtonItem not found";
  EXPECT_EQ(
      Outcome(Add("QueenBlack_1")),
      "Error: ButtonItemCtrlVw._findEmptyBtnAndAddItem: Error: SpriteManageMd.GetSprite: QueenBlack is not found");
  EXPECT_EQ(Outcome(Remove("KeyDoor_1")), "Error: ButtonItemCtrlVw._findItemBtnAndDeleteItem" + noSlot);
  // The same name may be held twice. Removing KeyDoor_1 later clears the first match, slot 0, and
  // leaves the copy in slot 2.
  for (const char* name : {"KeyDoor_1", "Remote_1", "KeyDoor_1"}) {
    EXPECT_TRUE(ButtonItemCtrlVw::HasEmptyBtn(Encrypted, BarName).ResultValue());
    ASSERT_OK(Add(name));
  }
  EXPECT_FALSE(ButtonItemCtrlVw::HasEmptyBtn(Encrypted, BarName).ResultValue());
  EXPECT_EQ(Outcome(Add("Screwdriver_1")), "Error: ButtonItemCtrlVw._findEmptyBtnAndAddItem" + noSlot);
  ASSERT_OK(Remove("KeyDoor_1"));
  EXPECT_EQ(Bar(), "- Remote KeyDoor");
}

TEST_F(ItemBar, ReportsEverySlotThatCannotBeLoaded) {
  // Slot 0 is still loadable and empty, yet Add fails: the whole bar is loaded before a slot is
  // chosen, and the faults are joined with commas. The hidden slot isn't among them.
  for (const char* name : {"ButtonItem_1", "ButtonItem_2"}) ASSERT_OK(DataMd::DeleteKey(None{}, name));
  EXPECT_EQ(
      Outcome(Add("KeyDoor_1")),
      "Error: ButtonItemCtrlVw._findEmptyBtnAndAddItem: Exception: ButtonItemCtrlPr.Load: "
      "Error: DataMd._loadValue: Key not found: ButtonItem_1,Error: DataMd._loadValue: Key not found: ButtonItem_2");
  const std::string record = "ErrMsg { MdlName = DataMd, FunName = _loadValue, Message = Key not found: ButtonItem_";
  EXPECT_EQ(Outcome(TryPress(0)), "Error: ItemCtrlVw._selectOrCombine: Error: ItemCtrlVw._selectOrCombine: " + record +
                                      "1, IsWarningMsg = False }," + record + "2, IsWarningMsg = False }");
}

TEST_F(ItemBar, AFailedSaveChangesNothingInTheScene) {
  AddPart("PcKeyboard_1", "PcMouse_1", "PcKeyboardAndMouse_1");
  AddPart("PcMouse_1", "PcKeyboard_1", "PcKeyboardAndMouse_1");
  PressOn(0);
  PressOn(0);
  const std::string failure = Outcome(Add("KeyDoor_1", Unwritable));
  EXPECT_THAT(failure, HasSubstr("File not found"));
  EXPECT_EQ(Outcome(Remove("PcMouse_1", Unwritable)), failure);
  // With the panel open on slot 0, these presses try to enlarge again, to combine with the partner
  // and to clear the selection. Each must report the failed save and leave the scene as it was.
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Outcome(TryPress(slot, Unwritable)), failure);
  // Slot 2 now holds an item rather than being empty, so the press takes the selecting path, which
  // puts its own prefix before the same failure.
  ASSERT_OK(Add("KeyDoor_1"));
  EXPECT_EQ(Outcome(TryPress(2, Unwritable)), "Error: ItemCtrlVw._selectOrCombine: " + failure);
  EXPECT_EQ(Bar(), "PcKeyboard+ PcMouse KeyDoor");
  EXPECT_EQ(Enlarged(), "PcKeyboard_Pool");
}

}  // namespace
}  // namespace tessavel::test
