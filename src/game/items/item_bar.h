#pragma once

#include <string>

#include "core/option.h"
#include "stage/engine_types.h"

// How things get into the scene's item bar, and out of it. Each function writes its failure as an error line.

namespace tessavel {

Option<Sprites> GetItemSprites();

/// Whether something may be picked up. A full bar is an info line.
bool ItemBarHasRoom();

/// Puts what was just picked up on the first empty slot, and plays the sound of it.
bool AddToItemBar(const std::string& itemName);

/// After a lock or a chess square has taken the held item: empties the hand, and then clears the item's slot.
bool UseUpHeldItem(const std::string& itemHolderName, const std::string& itemName);
/// The same for a key that a lock has taken, whose own record then says that it is used up.
bool UseUpKey(const std::string& itemHolderName, const std::string& itemName);

}  // namespace tessavel
