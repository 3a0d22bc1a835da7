/*
 * Checks the inventory records without a scene: which names count as parts, which fault Create
 * reports first, what Load refuses, and how a part missing two others is combined. The tables pass
 * deliberately faulty DTOs to Create and compare whole error texts. The combining test works on a
 * store of its own, going from presenter objects through Combine and CombineParts to a saved list
 * of missing parts.
 */
#include "escape/inventory/item.h"
#include "escape/inventory/item_ctrl.h"
#include "support/store.h"

namespace tessavel::test {
namespace {

using enum PartItemTyp::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* BadLayer = "Error: LayerMd.Create: Layer value must be [0,31]";

std::string Untyped(const std::string& name) {
  return "Error: NameMd.CreateNameWithDto: " + name + " does not contain a type name";
}

// The type must equal the whole first segment; sharing its first letters isn't enough, so
// KeyDoorRoom_01 is not a KeyDoor.
std::string NotOfType(const std::string& name, const std::string& type) {
  return "Error: NameMd.CheckName: " + name + " does not match " + type + "_*";
}

/// Each case has every later fault too, so the table shows the order of the checks.
template <class Dto>
void ExpectFirstFaults(const std::string& moduleName, const auto& create,
                       const std::vector<std::pair<Dto, std::string>>& cases) {
  for (const auto& [dto, fault] : cases) {
    EXPECT_EQ(Outcome(create(dto)), "Error: " + moduleName + ".Create: " + fault);
  }
}

TEST(Kinds, AreReadFromTheFirstSegmentOfAName) {
  // The segment ends at the first underscore, so "RemoteBattery_Shelf_02" is read as
  // RemoteBattery.
  for (const char* name : {"PcMouse_01", "RemoteBattery_Shelf_02"}) EXPECT_TRUE(PartItemTyp::IsPart(name)) << name;
  // Finished items aren't parts, the underscore is required, case matters, and a leading
  // underscore makes the first segment empty.
  for (const char* name : {"PcKeyboardAndMouse_01", "Screwdriver_01", "PcMouse", "", "pcmouse_01", "_PcMouse"}) {
    EXPECT_FALSE(PartItemTyp::IsPart(name)) << name;
  }
  // Guards the table against the enum: each listed name must give a kind that turns back into the
  // same name.
  for (const std::string_view name : PartItemTyp::PartTypeNames) {
    EXPECT_EQ(KindName(PartItemTyp::KindOf(std::string(name) + "_01").SomeValue()), name);
  }
  EXPECT_EQ(VirtualKeyName(KeyDrawer, "DrawerPassLock_Chess"), "KeyDrawer_DrawerPassLock_Chess");
}

TEST(InventoryRecords, ReportTheirFirstFault) {
  // The order is name, layer, parent. 32 and -1 lie just outside the layer range and 31 is its
  // last valid value. "KeyDoor_" passes, so the text after the underscore may be empty.
  ExpectFirstFaults<ItemMd::ItemDto>("ItemMd", std::bind_front(ItemMd::Create, KeyDoor),
                                     {{{.Name = "KeyDoorRoom_01", .Layer = 32}, NotOfType("KeyDoorRoom_01", "KeyDoor")},
                                      {{.Name = "KeyDoor_", .Layer = -1}, BadLayer},
                                      {{.Name = "KeyDoor_", .Layer = 31}, Untyped("")}});
  // The missing parts are checked right after the name, and all their faults are gathered: B and D
  // are reported while "C_" passes. The name needs a type segment but not the given kind, since
  // "A_" is accepted for PcMouse.
  ExpectFirstFaults<PartMd::PartDto>(
      "PartMd", std::bind_front(PartMd::Create, PcMouse),
      {{{.Name = "A", .Layer = 32, .ParentName = "P", .MissingPartNames = {"B"}}, Untyped("A")},
       {{.Name = "A_", .Layer = 32, .ParentName = "P", .MissingPartNames = {"B", "C_", "D"}},
        "Error: PartMd._createMissingPartNames: " + Untyped("B") + "," + Untyped("D")},
       {{.Name = "A_", .Layer = 32, .ParentName = "P"}, BadLayer},
       {{.Name = "A_", .ParentName = "P"}, Untyped("P")},
       {{.Name = "A_"}, Untyped("")}});
  // The last case has no item name and still gets as far as the image, so an empty slot is a valid
  // record.
  ExpectFirstFaults<ButtonItemMd::ButtonItemDto>(
      "ButtonItemMd", ButtonItemMd::Create,
      {{{.Name = "Button_1", .Layer = 32, .ItemName = "Key"}, NotOfType("Button_1", "ButtonItem")},
       {{.Name = "ButtonItem_1", .Layer = 32, .ItemName = "Key"}, BadLayer},
       {{.Name = "ButtonItem_1", .ItemName = "Key"}, Untyped("Key")},
       {{.Name = "ButtonItem_1", .ImageName = "Sprite_1"}, NotOfType("Sprite_1", "Image")}});
  // Create takes "Hand_1" as a holder name, while Load below insists on ItemHolder. An empty slot
  // name passes, so the check goes on to the item.
  ExpectFirstFaults<ItemHolderMd::ItemHolderDto>("ItemHolderMd", ItemHolderMd::Create,
                                                 {{{"Hand", "Slot_1", "Key"}, Untyped("Hand")},
                                                  {{"Hand_1", "Slot_1", "Key"}, NotOfType("Slot_1", "ButtonItem")},
                                                  {{"Hand_1", "", "Key"}, Untyped("Key")}});
  // Here the part and the missing parts come before the combiner's own name and slot: "Hand_1" is
  // wrong from the first case on but isn't reported until the third.
  ExpectFirstFaults<PartCombinerMd::PartCombinerDto>(
      "PartCombinerMd", PartCombinerMd::Create,
      {{{"Hand_1", "Slot_1", "A", {"B"}}, Untyped("A")},
       {{"Hand_1", "Slot_1", "", {"B", "C_", "D"}}, Untyped("B") + "," + Untyped("D")},
       {{"Hand_1", "Slot_1", "", {}}, NotOfType("Hand_1", "PartCombiner")},
       {{"PartCombiner_1", "Slot_1", "", {}}, NotOfType("Slot_1", "ButtonItem")}});
}

TEST(InventoryRecords, LoadChecksTheNameBeforeTheStore) {
  // A name of the wrong type gives a name fault rather than a missing key, so the store's contents
  // don't matter here.
  EXPECT_EQ(Outcome(ItemPr::Load(KeyDoor, EncryptedContext, "X_1")), NotOfType("X_1", "KeyDoor"));
  EXPECT_EQ(Outcome(PartPr::Load(PcMouse, EncryptedContext, "X_1")), NotOfType("X_1", "PcMouse"));
  EXPECT_EQ(Outcome(ButtonItemPr::Load(EncryptedContext, "X_1")), NotOfType("X_1", "ButtonItem"));
  EXPECT_EQ(Outcome(ItemHolderPr::Load(EncryptedContext, "X_1")), NotOfType("X_1", "ItemHolder"));
  EXPECT_EQ(Outcome(PartCombinerPr::Load(EncryptedContext, "X_1")), NotOfType("X_1", "PartCombiner"));
}

TEST(Combining, APartThatMissesTwoOthersIsNotFinishedByOne) {
  // Stays in scope for the whole test, which relies on the part not being stored until it is saved
  // below.
  const EmptyStore store;
  const Array<std::string> missing{"PcMouse_1", "PcMouse_2"};
  const auto part = PartPr::Create(PcKeyboard, "PcKeyboard_1", 0, true, {}, "", missing, "Pc_1").ResultValue();
  const auto hand = PartCombinerPr::Create("PartCombiner_1", "ButtonItem_1", "PcKeyboard_1", missing).ResultValue();
  const auto slot = ButtonItemPr::Create("ButtonItem_2", 0, true, "PcMouse_2", {}, "Image_2").ResultValue();
  const auto combine = [&](const PartCombinerMd::PartCombiner& partHand) {
    return PartCombinerCtrlPr::Combine(PartItemTyp::CombineParts, EncryptedContext, slot, partHand);
  };
  // Two preconditions of combining: the hand must hold a part, and that part must have a record.
  // The second still fails here because the part hasn't been saved.
  EXPECT_EQ(Outcome(combine(PartCombinerMd::DeletePart(hand))),
            "Error: PartCombinerCtrlPr.Combine: Error: PartItemTyp.CombineParts: combiner.PartNameOp is None");
  EXPECT_EQ(Outcome(combine(hand)),
            "Error: PartCombinerCtrlPr.Combine: Error: PartCombinerPr.CombineParts: partOp is None");

  ASSERT_OK(PartPr::Save(EncryptedContext, part));
  // The slot's PcMouse_2 is one of two missing parts, so there is no finished item, and Combine
  // returns NoSave rather than storing half the progress.
  EXPECT_TRUE(combine(hand).ResultValue().CompletedItemNameOp.IsNone());
  EXPECT_EQ(combine(hand).ResultValue().Save, PartCombinerCtrlPr::NoSave);

  // Called directly, CombineParts does offer that progress as a save to be run by the caller.
  // Running it takes PcMouse_2 off the list and leaves PcMouse_1.
  const auto combination = PartItemTyp::CombineParts(EncryptedContext, hand, slot).ResultValue();
  EXPECT_EQ(combination.StillMissingOp.ValueOr(""), "PcKeyboard_1");
  ASSERT_OK(combination.Save.Value(EncryptedContext));
  EXPECT_THAT(PartItemTyp::GetMissingParts(EncryptedContext, "PcKeyboard_1").ResultValue().Items(),
              ElementsAre("PcMouse_1"));
  // An ordinary item is missing nothing and gives an empty list, whereas a name without a type
  // segment gives a warning.
  EXPECT_THAT(PartItemTyp::GetMissingParts(EncryptedContext, "KeyDoor_1").ResultValue().Items(), IsEmpty());
  EXPECT_EQ(Outcome(PartItemTyp::GetMissingParts(EncryptedContext, "PcMouse")),
            "Warning: PartItemTyp.GetMissingParts: Unknown type: PcMouse");
}

}  // namespace
}  // namespace tessavel::test
