#pragma once

#include <string>

#include "stage/engine_types.h"

// What the records of the slots, the hand, the combiner and the locks still say of the items and parts: what an
// element that starts over takes back. Each record is asked through its own element's view, and one that cannot be
// read says nothing.

namespace tessavel::Holdings {

/// Whether a readable slot other than `exceptSlot`, the hand or the combiner holds the item or part of that name.
bool IsHeld(const std::string& name, const std::string& exceptSlot = "");
/// Whether the item's own record says that a lock has used it up.
bool SaysUsedUp(const std::string& name);
/// Whether a lock has used the item up: its own record says so, or a lock that it opens stands unlocked.
bool IsUsedUp(const std::string& name);
/// Whether an item or part that starts over stays picked up: a slot, the hand or the combiner holds it, or a lock has
/// used it up; for a part, the same of the item that it makes, `completedName`.
bool IsTaken(const std::string& name, const std::string& completedName);
/// What a slot that starts over held: the item or part of the hand or the combiner where they name the slot, else one
/// of the kind that the slot's image shows, else one that the records show picked up and held nowhere. Empty where
/// they say nothing, or where another holds it.
std::string HeldItemOf(const std::string& slotName, const std::string& imageName);

}  // namespace tessavel::Holdings
