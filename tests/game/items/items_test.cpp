/*
 * Takes items from a shelf into the bar and the hand, combines them and uses them up, and checks
 * that slots, icons, hand and item records agree. A tap on a thing puts it into a free slot, the
 * first press on the slot puts it into the hand, and a second one shows it in the panel, where a
 * press on its partner's slot joins the two. The later tests damage some of these records and
 * restart, so that the lost state has to be rebuilt from the others.
 */
#include "engine/handlers.h"
#include "engine/physics.h"
#include "engine/widgets.h"
#include "escape/inventory/item.h"
#include "game/furniture/child_mover.h"
#include "game/items/item_bar.h"
#include "game/level/save_context.h"
#include "support/inventory_fixture.h"

namespace tessavel::test {
namespace {

using engine::RigidBody;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Items : public InventoryFixture {
 protected:
  /// The things lie in a row on "Shelf_01", each named with its kind and "_07".
  void LoadShelf(const std::vector<std::string>& kinds, int slots, const std::string& body = "{kinematic: true}") {
    std::string room = R"(
      - {name: ItemPool_01, children: [{name: Remote_07, RemoteView: {}}]}
      - name: Shelf_01
        pos: [0, 0, 3]
        BoxCollider: {size: [2, 0.2, 1], center: [0, -0.3, 0]}
        children:)";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // The things stand 0.2 apart: the first at x -0.7, the eighth at 7 * 0.2 - 0.7 = 0.7. With
      // boxes of 0.15 they do not touch. They start 0.125 above the shelf's top, so a body that is
      // not kinematic has a short way to fall.
      room += fmt::format(
          "\n          - {{name: {0}_07, {0}View: {{}}, RigidBody: {1}, pos: [{2}*0.2 - 0.7, 0, 0], "
          "BoxCollider: {{size: 0.15}}}}",
          kinds[i], body, i);
    }
    LoadWithInventory(room, slots);
  }

  RigidBody& Body(const std::string& name) { return Get<RigidBody>(name); }

  /// The name of the sprite that the slot's image shows.
  std::string Icon(int slot) { return Get<engine::Image>("Image_" + std::to_string(slot)).GetSprite().name; }
};

TEST_F(Items, AKeyGoesFromTheRoomToTheBarAndTheHandAndIsUsedUp) {
  LoadShelf({"KeyDoor", "KeyDoorRoom"}, 3, "{constraints: 126}");
  // The order of the taps decides the slots: KeyDoorRoom_07 lands in slot 0 and KeyDoor_07 in slot
  // 1.
  Tap("KeyDoorRoom_07");
  Tap("KeyDoor_07");
  EXPECT_THAT(TakeSounds(), ElementsAre("GetItem", "GetItem"));
  EXPECT_TRUE(Body("KeyDoor_07").IsKinematic());

  Tap("ButtonItem_1");
  // The first press has already put the key into the hand. This one would open the panel, but it
  // counts only after a pause, which the wait below provides.
  Tap("ButtonItem_1");
  EXPECT_FALSE(IsShown("PanelItem_01")) << "the second press came too soon";
  Wait(0.3F);
  Tap("ButtonItem_1");
  EXPECT_TRUE(IsShown("KeyDoor_Pool"));
  EXPECT_EQ(Get("KeyDoor_Pool").LocalScale(), Vec3(0.6F));

  Reload();
  EXPECT_FALSE(IsShown("KeyDoor_07"));
  EXPECT_EQ(InSlot(0), "KeyDoorRoom_07");
  EXPECT_EQ(InHand(), "KeyDoor_07");
  EXPECT_TRUE(UseUpHeldItem("ItemHolder_01", "KeyDoor_07"));
  EXPECT_EQ(InHand(), "");
  // An item in the hand still occupies its slot, so using it up has to clear both.
  EXPECT_EQ(InSlot(1), "");
  // The fallback of 0 makes a count that cannot be read fail the check; the opposite check further
  // down falls back to 1 for the same reason.
  EXPECT_EQ(ItemVw::GetCount(PartItemTyp::Remote, Params::Context(), "Remote_07").ValueOr(0), 1U);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Items, EveryPartKnowsItsPartnerAndTheFinishedItem) {
  // Each pair appears in both orders, because the part in the hand is the one that has to know its
  // partner.
  const struct {
    std::string first, second, item;
    float scale;  // of the finished item in the panel
  } cases[] = {{"PcKeyboard", "PcMouse", "PcKeyboardAndMouse", 0.45F},
               {"PcMouse", "PcKeyboard", "PcKeyboardAndMouse", 0.45F},
               {"ScrewdriverGrip", "ScrewdriverEdge", "Screwdriver", 0.6F},
               {"ScrewdriverEdge", "ScrewdriverGrip", "Screwdriver", 0.6F},
               {"RemoteEmpty", "RemoteBattery", "Remote", 0.5F},
               {"RemoteBattery", "RemoteEmpty", "Remote", 0.5F}};
  for (const auto& [first, second, item, scale] : cases) {
    SCOPED_TRACE(first);
    // Two rounds in a row use the same parts, and without this the second would start with both
    // already picked up.
    CacheMd::DeleteAllContents();
    LoadShelf({first, second}, 2);
    Tap(first + "_07");
    Tap(second + "_07");
    // Selects the first part, shows it in the panel, then joins the second to it. The finished
    // item takes over the first part's slot and the hand.
    for (const char* slot : {"ButtonItem_0", "ButtonItem_0", "ButtonItem_1"}) TapAndWait(slot);
    EXPECT_EQ(InHand(), item + "_07");
    EXPECT_EQ(InSlot(1), "");
    EXPECT_EQ(Get(item + "_Pool").LocalScale(), Vec3(scale));
    EXPECT_THAT(TakeSounds(), ElementsAre("GetItem", "GetItem", "ItemCombine"));
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Items, WithAFullBarAThingStaysWhereItIs) {
  LoadShelf({"KeyDoor", "KeyDoorRoom", "PcMouse"}, 1);
  for (const char* name : {"KeyDoor_07", "KeyDoorRoom_07", "PcMouse_07"}) TapAndWait(name);
  EXPECT_THAT(TakeSounds(), ElementsAre("GetItem"));
  Reload();
  EXPECT_TRUE(IsShown("KeyDoorRoom_07"));
  // Using up the key frees the only slot, so a thing that was refused before can now be taken.
  UseUpHeldItem("ItemHolder_01", "KeyDoor_07");
  Tap("PcMouse_07");
  EXPECT_EQ(InSlot(0), "PcMouse_07");
}

TEST_F(Items, EachKindComesToRestInItsOwnWay) {
  const std::vector<std::string> kinds{"KeyDoor",    "KeyDoorRoom", "RemoteEmpty",     "RemoteBattery",
                                       "PcKeyboard", "PcMouse",     "ScrewdriverGrip", "ScrewdriverEdge"};
  // The empty body leaves the things free to fall onto the shelf.
  LoadShelf(kinds, 1, "{}");
  Wait(1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // The first four kinds stop by having their constraints set, the other four by becoming
    // kinematic. The index stands for the kind here, so the order of the list above matters.
    const bool frozen = i < 4;
    EXPECT_EQ(Body(kinds[i] + "_07").Constraints(), frozen ? 126 : 0) << kinds[i];
    EXPECT_EQ(Body(kinds[i] + "_07").IsKinematic(), !frozen) << kinds[i];
  }

  // The constraints are cleared by hand to see whether the collision sets them again. Its contact
  // point lies 0.1 above the key's position, so it is no landing, and they must stay at 0.
  Body("KeyDoor_07").SetConstraints(0);
  const engine::Collision fromAbove{Get<engine::BoxCollider>("Shelf_01"),
                                    {Get("KeyDoor_07").Position() + Vec3(0, 0.1F, 0)}};
  Get<engine::CollisionHandler>("KeyDoor_07").OnCollision(fromAbove);
  EXPECT_EQ(Body("KeyDoor_07").Constraints(), 0);
}

TEST_F(Items, RidersKeepThePoseThatTheirFurnitureGaveThem) {
  LoadShelf({"KeyDoor", "KeyDoorRoom", "PcKeyboard"}, 1);
  // The shelf moves from z 3 to 2 and takes its things along. If their poses were not stored, they
  // would come back at the 3 that the scene gives them.
  Get("Shelf_01").SetPosition({0, 0, 2});
  ChildMover::SaveRiders(Get("Shelf_01"));
  EXPECT_FALSE(ChildMover::GetMovableChildPredicate()(Get("Remote_07")));
  Reload();
  for (const Node* rider : Get("Shelf_01").Children()) EXPECT_FLOAT_EQ(rider->Position().z, 2) << rider->Name();
}

// A slot or its image that starts over takes back what the other records say it held, down to the item's own record
// that it is picked up and nowhere else.
TEST_F(Items, ASlotAndItsImageThatStartOverTakeBackTheirItem) {
  const std::string slot0 = "ButtonItem_0", image0 = "Image_0", slot1 = "ButtonItem_1", image1 = "Image_1";
  const struct {
    // The records of a slot and of its image can stand in for each other. In the third case one
    // slot has lost both, and in the last case both filled slots have.
    std::map<std::string, std::string> damaged;
  } cases[] = {
      {{{slot0, "ButtonItemView"}}},
      {{{image0, "ImageView"}}},
      {{{slot0, "ButtonItemView"}, {image0, "ImageView"}}},
      {{{slot0, "ButtonItemView"}, {image0, "ImageView"}, {slot1, "ButtonItemView"}, {image1, "ImageView"}}},
  };
  for (const auto& [damaged] : cases) {
    SCOPED_TRACE(damaged.size());
    CacheMd::DeleteAllContents();
    LoadShelf({"KeyDoor", "KeyDoorRoom", "PcKeyboard"}, 3);
    for (const char* name : {"KeyDoor_07", "KeyDoorRoom_07"}) TapAndWait(name);
    RestartWithDamaged(damaged);
    // The blank at the end belongs to the empty third slot, whose icon is "UISprite".
    EXPECT_EQ(InSlot(0) + " " + InSlot(1) + " " + InSlot(2), "KeyDoor_07 KeyDoorRoom_07 ");
    EXPECT_EQ(Icon(0) + " " + Icon(1) + " " + Icon(2), "KeyDoor KeyDoorRoom UISprite");
    EXPECT_FALSE(IsShown("KeyDoor_07"));
    EXPECT_TRUE(IsShown("PcKeyboard_07"));
  }
}

// The selected item's slot, its image and the hand all start over: the item goes back into the bar.
TEST_F(Items, ASelectedItemWhoseSlotImageAndHandStartOverGoesBackIntoTheBar) {
  LoadShelf({"KeyDoor", "RemoteEmpty", "RemoteBattery"}, 3);
  TapAndWait("KeyDoor_07");
  TapAndWait("ButtonItem_0");
  ASSERT_EQ(InHand(), "KeyDoor_07");
  RestartWithDamaged(
      {{"ButtonItem_0", "ButtonItemView"}, {"Image_0", "ImageView"}, {"ItemHolder_01", "ItemHolderView"}});
  // The hand has lost its record and stays empty: the key is back in its slot but is no longer
  // selected.
  EXPECT_EQ(InSlot(0) + " " + Icon(0) + " " + InHand(), "KeyDoor_07 KeyDoor ");

  // An item that two parts made is back too, and the parts that made it are not.
  for (const char* name : {"RemoteEmpty_07", "RemoteBattery_07"}) TapAndWait(name);
  // The key fills slot 0, so the parts lie in slots 1 and 2, and the finished item ends up in slot
  // 1.
  for (const char* slot : {"ButtonItem_1", "ButtonItem_1", "ButtonItem_2"}) TapAndWait(slot);
  // The two blanks in a row enclose slot 2, which is empty after the parts were joined.
  ASSERT_EQ(InSlot(0) + " " + InSlot(1) + " " + InSlot(2) + " " + InHand(), "KeyDoor_07 Remote_07  Remote_07");
  RestartWithDamaged(
      {{"ButtonItem_1", "ButtonItemView"}, {"Image_1", "ImageView"}, {"ItemHolder_01", "ItemHolderView"}});
  EXPECT_EQ(InSlot(1) + " " + Icon(1) + " " + InSlot(2) + " " + InHand(), "Remote_07 Remote  ");
  EXPECT_FALSE(IsShown("RemoteEmpty_07"));
}

// A key that a lock has taken says so in its own record, and no slot that starts over takes it back.
TEST_F(Items, AKeyThatALockUsedUpStaysUsedUp) {
  LoadShelf({"KeyDoor"}, 1);
  TapAndWait("KeyDoor_07");
  TapAndWait("ButtonItem_0");
  EXPECT_TRUE(UseUpKey("ItemHolder_01", "KeyDoor_07"));
  EXPECT_EQ(ItemVw::GetCount(PartItemTyp::KeyDoor, Params::Context(), "KeyDoor_07").ValueOr(1), 0U);
  // Neither the slot nor its image can tell any more what became of the key, so the count of 0 in
  // the key's own record has to keep it out of the bar.
  RestartWithDamaged({{"ButtonItem_0", "ButtonItemView"}, {"Image_0", "ImageView"}});
  EXPECT_EQ(InSlot(0) + " " + Icon(0), " UISprite");
  EXPECT_FALSE(IsShown("KeyDoor_07"));
}

// A thing whose own record starts over stays picked up while a slot or the hand holds it.
TEST_F(Items, AThingThatStartsOverStaysPickedUpWhileARecordHoldsIt) {
  LoadShelf({"KeyDoor", "KeyDoorRoom", "PcKeyboard"}, 2);
  for (const char* name : {"KeyDoor_07", "KeyDoorRoom_07"}) TapAndWait(name);
  TapAndWait("ButtonItem_1");
  // Only the things' own records are lost. The keyboard was never picked up, so no slot or hand
  // speaks for it, and it must show in the room again.
  RestartWithDamaged(
      {{"KeyDoor_07", "KeyDoorView"}, {"KeyDoorRoom_07", "KeyDoorRoomView"}, {"PcKeyboard_07", "PcKeyboardView"}});
  EXPECT_FALSE(IsShown("KeyDoor_07"));
  EXPECT_FALSE(IsShown("KeyDoorRoom_07"));
  EXPECT_TRUE(IsShown("PcKeyboard_07"));
  EXPECT_EQ(InSlot(0) + " " + InSlot(1), "KeyDoor_07 KeyDoorRoom_07");
}

TEST_F(Items, AModelWithoutAMagnificationIsAnErrorLineAndKeepsItsSize) {
  LoadWithInventory("");
  // Puts the item into the bar without a thing in the room to pick up. The first press selects it
  // and the second shows its model, still at scale 1.
  ASSERT_TRUE(AddToItemBar("KeyDrawer_01"));
  for (int press = 0; press < 2; ++press) TapAndWait("ButtonItem_0");
  EXPECT_THAT(log.Errors(), ElementsAre("KeyDrawer_Pool has no magnification rate"));
  EXPECT_TRUE(IsShown("KeyDrawer_Pool"));
  EXPECT_EQ(Get("KeyDrawer_Pool").LocalScale(), Vec3(1));
}

TEST_F(Items, APressWithoutTheTemplatePoolIsAnErrorLine) {
  LoadShelf({"KeyDoor"}, 1);
  Tap("KeyDoor_07");
  // The pool is looked up among active nodes, so switching it off is enough to make the press
  // fail. It fails before the item reaches the hand.
  Get("PoolTemplate_01").SetActive(false);
  Tap("ButtonItem_0");
  EXPECT_THAT(log.Errors(), Contains("Error: SceneNodeMd.FindActive: SceneNode not found: PoolTemplate_01"));
  EXPECT_EQ(InHand(), "");
}

}  // namespace
}  // namespace tessavel::test
