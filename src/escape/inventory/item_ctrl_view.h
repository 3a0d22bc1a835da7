#pragma once

#include "core/result.h"
#include "stage/engine_types.h"
#include "store/save_context.h"

/// A press on a slot of the item bar.
namespace tessavel::ItemCtrlVw {

inline constexpr std::string_view ModuleName = "ItemCtrlVw";

struct Press {
  std::string BtnName;  ///< the slot that is selected now; empty for none
  bool Combined;
  bool IsItemPanelOpen;
};
RECORD(Press, BtnName, Combined, IsItemPanelOpen);

/// A first press selects the slot's item into the hand, or its part into the part hand; a second shows it enlarged in
/// the item panel. While the panel shows a part, a press on its partner combines the two, and the finished item takes
/// the slot of the first. A press on an empty slot empties both hands.
///
/// The scene changes only when every save has succeeded.
Result<Press> SelectOrCombine(const SaveContextDto& contextDto, const Node& pressedBtnTf,
                              const std::string& itemHolderNameDto, const std::string& partCombinerNameDto,
                              Color selectedColor, Color partSelectedColor, Color normalColor,
                              const std::string& normalSpriteNameDto, Node& itemPanelTf, Node& templatePoolTf,
                              const Sprites& sprites);

}  // namespace tessavel::ItemCtrlVw
