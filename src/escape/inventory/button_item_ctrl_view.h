#pragma once

#include "core/result.h"
#include "stage/engine_types.h"
#include "store/save_context.h"

/// The item bar, as the game fills and clears it. Its slots are the active children of the bar's node.
namespace tessavel::ButtonItemCtrlVw {

inline constexpr std::string_view ModuleName = "ButtonItemCtrlVw";

/// Ask this before a pick-up: an object that is picked and then finds no slot is in neither the room nor the bar.
Result<bool> HasEmptyBtn(const SaveContextDto& contextDto, const std::string& btnItemCtrlNameDto);

/// Puts the item on the first empty slot, with the one of `sprites` that is named after its kind.
Result<Unit> FindEmptyBtnAndAddItem(const SaveContextDto& contextDto, const std::string& itemNameDto,
                                    const Sprites& sprites, const std::string& btnItemCtrlNameDto);

/// Clears the first slot that holds the item. The hand is left as it is.
Result<Unit> FindItemBtnAndDeleteItem(const SaveContextDto& contextDto, const std::string& btnItemCtrlNameDto,
                                      const std::string& itemNameDto, Color normalColor,
                                      const std::string& normalSpriteNameDto);

}  // namespace tessavel::ButtonItemCtrlVw
