/*
 * Works out from the saved records where an item is: in a slot, in a hand, used up, or picked up
 * with nothing holding it. HeldItemOf puts these answers together to restore a slot whose own
 * record is gone. It asks the hands first, then the sprite on the slot's image, and last looks for
 * a pickup that nothing else accounts for. No state is kept between calls, so each answer reflects
 * the records as they are at that moment.
 */
#include "game/items/holdings.h"

#include "escape/inventory/button_item.h"
#include "escape/inventory/item.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/part.h"
#include "escape/inventory/part_combiner.h"
#include "escape/locks/lock_holder.h"
#include "game/chess/chess.h"
#include "game/items/hands.h"
#include "game/items/items.h"
#include "game/level/constants.h"
#include "game/level/save_context.h"
#include "game/locks/lock_holders.h"
#include "stage/scene_node.h"
#include "stage/ui/image.h"

namespace tessavel::Holdings {
namespace {

/// A key, a part or an item that two parts make, as the scene has them.
struct Pickup {
  enum Role { Key, Part, Made };

  std::string Name;
  PartItemTyp::Kind Kind;
  Role Is;
};

std::vector<Pickup> Pickups() {
  std::vector<Pickup> pickups;
  for (const PickableView* view : SceneNodeMd::FindObjectsOfType<PickableView>(true)) {
    pickups.push_back({view->Name(), view->Kind().Kind, view->Kind().IsPart() ? Pickup::Part : Pickup::Key});
  }
  for (const PieceView* view : SceneNodeMd::FindObjectsOfType<PieceView>(true)) {
    pickups.push_back({view->Name(), PartItemTyp::DefaultQueenBlack, Pickup::Key});
  }
  for (const CompletedItemView* view : SceneNodeMd::FindObjectsOfType<CompletedItemView>(true)) {
    pickups.push_back({view->Name(), view->Kind(), Pickup::Made});
  }
  return pickups;
}

/// The stored flag of a key or part: false while it is picked up. None where its record cannot be read.
Option<bool> IsShown(const Pickup& pickup) {
  const SaveContextDto context = Params::Context();
  const auto shown = [](const auto& model) { return model.Active.Value; };
  // Parts and other items are stored as different records, so the role picks the reader. Made
  // items do not come here, as IsStranded sends them to IsMade.
  return ResultMd::ToOption(pickup.Is == Pickup::Part ? PartVw::GetPart(pickup.Kind, context, pickup.Name).Map(shown)
                                                      : ItemVw::GetItem(pickup.Kind, context, pickup.Name).Map(shown));
}

/// Picked up, and neither in a slot, the hand or the combiner nor used up.
bool IsPickedAndLoose(const Pickup& pickup) {
  // None differs from Some{false}, so an unreadable record does not count as picked up.
  return IsShown(pickup) == Some{false} && !IsHeld(pickup.Name) && !IsUsedUp(pickup.Name);
}

/// Whether two parts have made the item: each part that makes it is picked up, and held nowhere.
bool IsMade(const std::string& itemName, const std::vector<Pickup>& pickups) {
  bool any = false;
  for (const Pickup& part : pickups) {
    if (part.Is != Pickup::Part) continue;
    const auto made = PartVw::GetPart(part.Kind, Params::Context(), part.Name);
    if (made.IsError() || made.ResultValue().CompletedItemName.Value != itemName) continue;
    // One part still shown or held settles it: with the battery picked up but the empty remote in
    // a slot, the remote is not made.
    if (!IsPickedAndLoose(part)) return false;
    any = true;
  }
  // Without a readable part that names the item, the answer is no.
  return any;
}

/// Whether the records show the pickup picked up, held nowhere and not used up: a slot that cannot be read held it.
bool IsStranded(const Pickup& pickup, const std::vector<Pickup>& pickups) {
  if (pickup.Is == Pickup::Made) return !IsHeld(pickup.Name) && !IsUsedUp(pickup.Name) && IsMade(pickup.Name, pickups);
  if (!IsPickedAndLoose(pickup)) return false;
  if (pickup.Is == Pickup::Key) return true;
  // A part whose item is made was used up by the combining.
  const auto part = PartVw::GetPart(pickup.Kind, Params::Context(), pickup.Name);
  return part.IsOk() && !IsMade(part.ResultValue().CompletedItemName.Value, pickups);
}

std::string Named(const std::string& slotName) {
  const SaveContextDto context = Params::Context();
  // The hand and the combiner each record a slot's name beside their item, which still tells what
  // the slot held when its own record does not.
  if (ItemHolderVw::GetButtonItemName(context, Params::ItemHolderName).ValueOr("") == slotName) {
    return ItemHolderVw::GetItemName(context, Params::ItemHolderName).ValueOr("");
  }
  if (PartCombinerVw::GetButtonItemName(context, Params::PartCombinerName).ValueOr("") == slotName) {
    return PartCombinerVw::GetPartName(context, Params::PartCombinerName).ValueOr("");
  }
  return "";
}

}  // namespace

bool IsHeld(const std::string& name, const std::string& exceptSlot) {
  const SaveContextDto context = Params::Context();
  // A hand that is unreadable reads as "" below, so an empty name would match it.
  if (name.empty()) return false;
  if (ItemHolderVw::GetItemName(context, Params::ItemHolderName).ValueOr("") == name) return true;
  if (PartCombinerVw::GetPartName(context, Params::PartCombinerName).ValueOr("") == name) return true;
  return std::ranges::any_of(SceneNodeMd::FindObjectsOfType<ButtonItemView>(true), [&](const ButtonItemView* slot) {
    return slot->Name() != exceptSlot && ButtonItemVw::GetItemNameDto(context, slot->Name()).ValueOr("") == name;
  });
}

bool SaysUsedUp(const std::string& name) {
  const Option<PartItemTyp::Kind> kind = PartItemTyp::KindOf(name);
  // A count of 0 means used up. An unreadable count is taken as 1, so the item stays available.
  return kind.IsSome() && !PartItemTyp::IsPart(name) &&
         ItemVw::GetCount(kind.SomeValue(), Params::Context(), name).ValueOr(1) == 0;
}

bool IsUsedUp(const std::string& name) {
  const SaveContextDto context = Params::Context();
  if (SaysUsedUp(name)) return true;
  return std::ranges::any_of(SceneNodeMd::FindObjectsOfType<LockHolderView>(true), [&](const LockHolderView* lock) {
    // An item is spent once the lock that takes it is open. A lock that cannot be read counts as
    // closed.
    return LockHolderVw::GetLockItemName(context, lock->Name()).ValueOr("") == name &&
           !LockHolderVw::IsLocked(context, lock->Name()).ValueOr(true);
  });
}

bool IsTaken(const std::string& name, const std::string& completedName) {
  const auto taken = [](const std::string& one) { return IsHeld(one) || IsUsedUp(one); };
  // A part also counts as taken when the item made from it is held or used up, though the part
  // itself is in no slot.
  return taken(name) || (!completedName.empty() && completedName != name && taken(completedName));
}

std::string HeldItemOf(const std::string& slotName, const std::string& imageName) {
  const std::vector<Pickup> pickups = Pickups();
  std::string item = Named(slotName);
  if (item.empty()) {
    const std::string kind =
        NameMd::GetSpriteBodyName(ImageVw::GetSpriteName(Params::Context(), imageName).ValueOr("")).ValueOr("");
    for (const Pickup& pickup : pickups) {
      // The sprite tells the kind and not the name, so the first pickup of that kind that nothing
      // holds is chosen.
      if (item.empty() && !kind.empty() && PartItemTyp::KindName(pickup.Kind) == kind && !IsHeld(pickup.Name)) {
        item = pickup.Name;
      }
    }
  }
  for (const Pickup& pickup : pickups) {
    if (item.empty() && IsStranded(pickup, pickups)) item = pickup.Name;
  }
  // An item that another slot or a hand holds is given up, so that it does not end up in two
  // places. The exception is an item that a hand records together with this slot's name.
  return IsHeld(item, slotName) && Named(slotName) != item ? "" : item;
}

}  // namespace tessavel::Holdings
