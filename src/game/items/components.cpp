/*
 * Adds the views of keys, parts, the items that parts make, the two hands and the item bar. One
 * view class serves many scene names, and its kind, landing and words are bound to each name here.
 */
#include "game/items/components.h"

#include "engine/registry.h"
#include "game/items/hands.h"
#include "game/items/items.h"

namespace tessavel {

void AddItemComponents(engine::ComponentRegistry& registry) {
  using enum PartItemTyp::Kind;
  using enum PickableView::Landing;
  const auto key = [&](const char* name, PartItemTyp::Kind kind) {
    registry.Add<PickableView>(name, kind, Frozen, None{});
  };
  const auto part = [&](const char* name, PartItemTyp::Kind kind, PickableView::Landing landing,
                        PickableView::Words words) { registry.Add<PickableView>(name, kind, landing, Some{words}); };

  key("KeyDoorView", KeyDoor);
  key("KeyDoorRoomView", KeyDoorRoom);

  // The words are this part, its counterpart and the item they make, so the two rows of a pair
  // swap the first two and share the third. Change one row and the other must follow.
  part("PcKeyboardView", PcKeyboard, Kinematic, {"Keyboard", "Mouse", "KeyboardAndMouse"});
  part("PcMouseView", PcMouse, Kinematic, {"Mouse", "Keyboard", "KeyboardAndMouse"});
  part("ScrewdriverEdgeView", ScrewdriverEdge, Kinematic, {"ScrewdriverEdge", "ScrewdriverGrip", "Screwdriver"});
  part("ScrewdriverGripView", ScrewdriverGrip, Kinematic, {"ScrewdriverGrip", "ScrewdriverEdge", "Screwdriver"});
  part("RemoteBatteryView", RemoteBattery, Frozen, {"RemoteBattery", "RemoteEmpty", "Remote"});
  part("RemoteEmptyView", RemoteEmpty, Frozen, {"RemoteEmpty", "RemoteBattery", "Remote"});

  registry.Add<CompletedItemView>("PcKeyboardAndMouseView", PcKeyboardAndMouse);
  registry.Add<CompletedItemView>("RemoteView", Remote);
  registry.Add<CompletedItemView>("ScrewdriverView", Screwdriver);

  registry.Add<ItemHolderView>().Add<PartCombinerView>().Add<ButtonItemView>();
}

}  // namespace tessavel
