#pragma once

#include <fmt/format.h>

#include "escape/inventory/button_item.h"
#include "escape/inventory/item_holder.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "store/cache.h"
#include "support/results.h"
#include "support/room_fixture.h"
#include "support/starting_over.h"

namespace tessavel::test {

/// A room with all that items and locks need: both hands, the item bar, the pass holder and the save points.
class InventoryFixture : public RoomFixture {
 protected:
  /// As LoadRoom. The slots are "ButtonItem_0" and so on.
  void LoadWithInventory(const std::string& nodes, int slots = 2) {
    const std::vector<std::string> kinds{"KeyDoor",     "KeyDoorRoom",        "QueenBlack",      "PcKeyboard",
                                         "PcMouse",     "PcKeyboardAndMouse", "ScrewdriverGrip", "ScrewdriverEdge",
                                         "Screwdriver", "RemoteEmpty",        "RemoteBattery",   "Remote",
                                         "KeyDrawer"};
    AddSprites(kinds);
    AddSprites({"UISprite"});
    AddFile("inventory.yaml", R"(
      params: {kinds: , sprites: , slots: }
      nodes:
        - {name: PersistentData_01, PersistentDataView: {panelLoading: Cover}, children: [{name: Cover}]}
        - {name: PassHolder_01, PassHolderView: {}}
        - {name: ItemHolder_01, ItemHolderView: {}}
        - {name: PartCombiner_01, PartCombinerView: {}}
        - {name: PoolSprite_01, SpritePool: {sprites: $sprites}}
        - {name: PoolTemplate_01, children: [{each: {kind: $kinds}, name: $kind_Pool, active: false}]}
        - {name: PanelItem_01, active: false, children: [{name: Close}]}
        - name: ButtonItemCtrl_01
          Canvas: {}
          children:
            - each: {i: $slots}
              name: ButtonItem_$i
              Rect: {anchor: Bottom, at: [$i*80, 0], size: 70}
              Image: {sprite: UISprite}
              Button: {}
              ButtonItemView: {}
              children: [{name: Image_$i, Image: {}, ImageView: {}}]
    )");
    const std::string inventory =
        fmt::format("{{include: inventory, with: {{kinds: [{0}], sprites: [UISprite, {0}], slots: {1}}}}}",
                    fmt::join(kinds, ", "), slots);
    LoadRoom(nodes + "\n      - " + inventory,
             {"DoorOpen", "DoorClose", "DoorRoomOpen", "DoorRoomClose", "DrawerOpen", "DrawerClose", "ForceClose",
              "Locked", "GetItem", "ItemCombine", "ChessPiecePut", "PowerOn"});
  }

  static std::string InSlot(int slot) {
    return ButtonItemVw::GetItemNameDto(Params::Context(), "ButtonItem_" + std::to_string(slot)).ResultValue();
  }

  static std::string InHand() { return ItemHolderVw::GetItemName(Params::Context(), "ItemHolder_01").ResultValue(); }

  static void Hold(const std::string& item) {
    EXPECT_OK(ItemHolderVw::SetItem(Params::Context(), "ItemHolder_01", item, "ButtonItem_0"));
  }

  static bool IsSaved() { return std::filesystem::exists(Params::DatPath()); }

  /// Damages the records of `keys`, starts the scene again, and expects one line from each element's component, which
  /// `keys` gives by name, and no other error line.
  void RestartWithDamaged(const std::map<std::string, std::string>& keys) {
    for (const auto& [key, component] : keys) ASSERT_OK(CacheMd::WriteKeyVal(key, "not a record"));
    log.Clear();
    Reload();
    std::vector<testing::Matcher<std::string>> lines;
    for (const auto& [key, component] : keys) lines.push_back(StartsOver(component, key));
    EXPECT_THAT(log.Errors(), testing::UnorderedElementsAreArray(lines));
    log.Clear();
  }

  /// Damages the records of an open lock and of the key that it used up: what the lock keeps standing open still says
  /// that it is open, and the key stays used up. An item's component is named after its kind, its name's first part.
  void ExpectOpenWhereItsKeyStartsOverWithIt(const std::string& lock, const std::string& key) {
    RestartWithDamaged({{lock, "LockHolderView"}, {key, key.substr(0, key.find('_')) + "View"}});
    EXPECT_FALSE(LockHolderView::IsLocked(Get<LockHolderView>(lock)));
    EXPECT_FALSE(IsShown(key));
  }
};

}  // namespace tessavel::test
