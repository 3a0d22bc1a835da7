/*
 * Builds a room for lock tests by joining a test's own nodes to the holders and slots that locks
 * work with. The constructor registers the components first, so that their names are known when
 * LoadWithLocks reads the YAML. Hold and Held then act on the hand of the loaded room through the
 * shared save context.
 */
#pragma once

#include "escape/inventory/item_holder.h"
#include "game/flow/components.h"
#include "game/flow/save_file.h"
#include "game/furniture/components.h"
#include "game/items/components.h"
#include "game/level/params.h"
#include "game/locks/components.h"
#include "support/room_fixture.h"

namespace tessavel::test {

/// A room with all that locks need: the hand, an item bar of two slots, the pass holder and the save points.
class LockFixture : public RoomFixture {
 protected:
  LockFixture() {
    AddFlowComponents(registry);
    AddFurnitureComponents(registry);
    AddItemComponents(registry);
    AddLockComponents(registry);
    AddSprites({"UISprite", "KeyDoor", "KeyDoorRoom"});
    SaveFile::Forget();
  }

  /// `nodes` is a list whose dashes stand six blanks in.
  void LoadWithLocks(const std::string& nodes) {
    // The fixed list ends in a line break and four blanks, so `nodes` has to open with its own
    // line break, or with two more blanks before its first dash, to continue the same list. The
    // count 2 makes ButtonItem_0 and ButtonItem_1, at 0 and 70.
    LoadRoom(R"(
      - {name: PersistentData_01, PersistentDataView: {panelLoading: Cover}}
      - {name: Cover}
      - {name: ItemHolder_01, ItemHolderView: {}}
      - {name: PassHolder_01, PassHolderView: {}}
      - {name: PoolSprite_01, SpritePool: {sprites: [UISprite, KeyDoor, KeyDoorRoom]}}
      - name: ButtonItemCtrl_01
        Canvas: {}
        children:
          - each: {i: 2}
            name: ButtonItem_$i
            Rect: {anchor: Bottom, at: [$i*70, 0], size: 60}
            Image: {sprite: UISprite}
            Button: {}
            ButtonItemView: {}
            children: [{name: Image_Item$i, Image: {}, ImageView: {}}]
    )" + nodes,
             {"DoorOpen", "DoorClose", "DoorRoomOpen", "DoorRoomClose", "DrawerOpen", "DrawerClose", "ForceClose",
              "Locked", "GetItem"});
  }

  static void Hold(const std::string& item, const std::string& slot = "ButtonItem_0") {
    EXPECT_OK(ItemHolderVw::SetItem(Params::Context(), Params::ItemHolderName, item, slot));
  }

  static std::string Held() {
    return ItemHolderVw::GetItemName(Params::Context(), Params::ItemHolderName).ResultValue();
  }

  static bool IsSaved() { return std::filesystem::exists(Params::DatPath()); }
};

}  // namespace tessavel::test
