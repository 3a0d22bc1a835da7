/*
 * Follows items and parts lying in the scene as they are picked up, placed, used and moved,
 * checking both the node and its stored record. The first Start stores a node's pose, parent and
 * layer; a Start after Reload applies the record to the node instead. Picked, Placed and
 * SetTransform read the node as the caller left it, so a test moves or reparents the node before
 * calling them.
 */
#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "store/texts.h"
#include "support/stage_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {
namespace {

using enum PartItemTyp::Kind;
using testing::HasSubstr;

class Pickup : public StageFixture {
 protected:
  // Each entry serves a case: Cable_1 is a node below the mouse, Floor has a name without a type
  // segment, and PcKeyboard_1 has no parent.
  Pickup() {
    Load(R"(
      - name: Drawer_1
        pos: [1, 0, 0]
        children:
          - {name: QueenBlack_1, pos: [0, 2, 3], layer: 4}
          - {name: PcMouse_1, pos: [0, 1, 0], children: [{name: Cable_1}]}
      - {name: Square_1, pos: [5, 0, 0]}
      - {name: Pool_1}
      - {name: Floor}
      - {name: PcKeyboard_1}
    )");
    Start();
  }

  // The arguments describe the first start. After Restart the stored values are used, so a count
  // of 0 isn't set back to 1.
  void Start() {
    EXPECT_OK(ItemVw::Start(QueenBlack, Encrypted, Queen(), 1, Afresh));
    EXPECT_OK(PartVw::Start(PcMouse, Encrypted, Mouse(), {"PcKeyboard_1"}, Some{"PcKeyboardAndMouse_1"}, Afresh));
  }

  void Restart() {
    Reload();
    Start();
  }

  Node& Queen() { return Get("QueenBlack_1"); }
  Node& Mouse() { return Get("PcMouse_1"); }
  Option<Node*> Pool() { return Some{&Get("Pool_1")}; }
};

TEST_F(Pickup, TheFirstStartStoresTheNode) {
  const std::string rest =
      R"("Angles":{"X":0.0,"Y":0.0,"Z":0.0},"Scale":{"X":1.0,"Y":1.0,"Z":1.0}},"ParentName":"Drawer_1",)";
  // The stored position is in world space: the drawer at x = 1 plus the local (0, 2, 3) gives (1,
  // 2, 3).
  EXPECT_EQ(StoredJson("QueenBlack_1"), R"({"DefType":"QueenBlack","Name":"QueenBlack_1","Layer":4,"Active":true,)"
                                        R"("Transform":{"Position":{"X":1.0,"Y":2.0,"Z":3.0},)" +
                                            rest + R"("Count":1})");
  EXPECT_EQ(StoredJson("PcMouse_1"),
            R"({"DefType":"PcMouse","Name":"PcMouse_1","Layer":0,"Active":true,)"
            R"("Transform":{"Position":{"X":1.0,"Y":1.0,"Z":0.0},)" +
                rest + R"("MissingPartNames":["PcKeyboard_1"],"CompletedItemName":"PcKeyboardAndMouse_1"})");
}

TEST_F(Pickup, AnItemIsPickedPlacedAndUsedUpAcrossRestarts) {
  // The changed scale shows that picking stores the node's current pose along with its new parent
  // and hidden state.
  Queen().SetWorldScale(Vec3(0.5F));
  ASSERT_OK(ItemVw::Picked(QueenBlack, Encrypted, Queen(), Pool()));
  EXPECT_FALSE(Queen().ActiveSelf());
  Restart();
  EXPECT_FALSE(Queen().ActiveSelf());
  EXPECT_EQ(Queen().Parent()->Name(), "Pool_1");
  EXPECT_TRUE(Near(Queen().WorldScale(), Vec3(0.5F)));

  // The caller puts the node in its new place first; Placed then shows it and stores that parent
  // and pose.
  Queen().SetParent(&Get("Square_1"));
  Queen().SetLocalPosition(Vec3(0));
  ASSERT_OK(ItemVw::Placed(QueenBlack, Encrypted, Queen()));
  EXPECT_TRUE(Queen().ActiveSelf());
  // Using 2 of 1 is refused and leaves the count alone, so the next call can still use the one
  // that is there.
  EXPECT_EQ(Outcome(ItemVw::Used(QueenBlack, Encrypted, "QueenBlack_1", 2)),
            "Error: ItemPr.Update: Count cannot be negative");
  ASSERT_OK(ItemVw::Used(QueenBlack, Encrypted, "QueenBlack_1", 1));
  Restart();
  EXPECT_EQ(Queen().Parent()->Name(), "Square_1");
  EXPECT_TRUE(Near(Queen().Position(), {5, 0, 0}));
  EXPECT_EQ(ItemVw::GetCount(QueenBlack, Encrypted, "QueenBlack_1").ResultValue(), 0U);
  // A count of 0 blocks picking before anything changes. Using an item up doesn't hide its node,
  // which is still shown here.
  EXPECT_EQ(Outcome(ItemVw::Picked(QueenBlack, Encrypted, Queen(), None{})),
            "Error: ItemPr.Picked: QueenBlack_1 is empty");
  EXPECT_TRUE(Queen().ActiveSelf());
}

TEST_F(Pickup, PosesFollowTheFurnitureAndAPickedPartStaysHidden) {
  // Moving the drawer carries its children along: the queen's z goes from 3 to 2 and the mouse's
  // from 0 to -1. SetTransform has to be called to store that.
  Get("Drawer_1").SetPosition({1, 0, -1});
  ASSERT_OK(ItemVw::SetTransform(QueenBlack, Encrypted, Queen()));
  ASSERT_OK(PartVw::SetTransform(PcMouse, Encrypted, Mouse()));
  Restart();
  EXPECT_TRUE(Near(Queen().Position(), {1, 2, 2}));
  EXPECT_TRUE(Near(Mouse().Position(), {1, 1, -1}));

  // Without a pool the part is hidden where it is.
  ASSERT_OK(PartVw::Picked(PcMouse, Encrypted, Mouse(), None{}));
  EXPECT_FALSE(Mouse().ActiveSelf());
  Restart();
  EXPECT_FALSE(Mouse().ActiveSelf());
}

TEST_F(Pickup, AFailedSaveOnlyLeavesTheMoveUnderThePool) {
  EXPECT_THAT(Outcome(ItemVw::Picked(QueenBlack, Unwritable, Queen(), Pool())), HasSubstr("File not found"));
  EXPECT_THAT(Outcome(PartVw::Picked(PcMouse, Unwritable, Mouse(), None{})), HasSubstr("File not found"));
  EXPECT_TRUE(Queen().ActiveSelf());
  EXPECT_TRUE(Mouse().ActiveSelf());
  // The move under the pool comes before the save and isn't undone when the save fails; hiding
  // comes after it. The restart then brings back the stored parent.
  EXPECT_EQ(Queen().Parent()->Name(), "Pool_1");
  Restart();
  EXPECT_EQ(Queen().Parent()->Name(), "Drawer_1");
  EXPECT_TRUE(Queen().ActiveSelf());
}

TEST_F(Pickup, NeedsAParentWithATypedName) {
  Queen().SetParent(&Get("Floor"));
  EXPECT_EQ(Outcome(ItemVw::Placed(QueenBlack, Encrypted, Queen())),
            "Error: ItemVw.Placed: Error: NameMd.CreateNameWithDto: Floor does not contain a type name");

  Node& loose = Get("PcKeyboard_1");
  ASSERT_OK(PartVw::Start(PcKeyboard, Encrypted, loose, {}, None{}, Afresh));
  // Without a finished item, the part's own name is stored in its place.
  EXPECT_THAT(StoredJson("PcKeyboard_1"), HasSubstr(R"("CompletedItemName":"PcKeyboard_1")"));
  EXPECT_EQ(Outcome(PartVw::Picked(PcKeyboard, Encrypted, loose, None{})),
            "Error: PartVw.Picked: Error: TransformMd.GetParent: Parent not found");
  // The second Start applies the stored pose before it looks for the parent, so the node returns
  // to the origin although the call fails.
  loose.SetPosition(Vec3(9));
  EXPECT_EQ(Outcome(PartVw::Start(PcKeyboard, Encrypted, loose, {}, None{}, Afresh)),
            "Error: SceneNodeMd.FindActive: SceneNode not found: None_Parent");
  EXPECT_TRUE(Near(loose.Position(), Vec3(0)));
}

TEST_F(Pickup, AStoredParentAtOrBelowTheNodeIsRefused) {
  // Rewrites the records so that the queen's parent is itself and the mouse's is its own child,
  // either of which would make a loop in the tree.
  for (const auto& [name, parent] : {std::pair("QueenBlack_1", "QueenBlack_1"), {"PcMouse_1", "Cable_1"}}) {
    std::string json = StoredJson(name);
    const std::string stored = R"("ParentName":"Drawer_1")";
    StoreJson(name, json.replace(json.find(stored), stored.size(), R"("ParentName":")" + std::string(parent) + "\""));
  }
  Reload();
  EXPECT_EQ(Outcome(ItemVw::Start(QueenBlack, Encrypted, Queen(), 1, Afresh)),
            "Error: TransformMd.SetParent: QueenBlack_1 cannot be put below itself");
  EXPECT_EQ(Outcome(PartVw::Start(PcMouse, Encrypted, Mouse(), {}, None{}, Afresh)),
            "Error: TransformMd.SetParent: PcMouse_1 cannot be put below itself");
  EXPECT_EQ(Queen().Parent()->Name(), "Drawer_1");
  EXPECT_EQ(Mouse().Parent()->Name(), "Drawer_1");
}

}  // namespace
}  // namespace tessavel::test
