#pragma once

#include "escape/inventory/button_item_ctrl.h"
#include "escape/inventory/item_holder.h"
#include "escape/inventory/part_combiner.h"

// How a pressed slot fills or empties the hand, and in the same way the part hand. Selecting colours the slots, and
// opens the item panel if that hand held the slot's item already; anything else closes the panel. The slots are saved
// before the hand.

namespace tessavel {
namespace inventory {

/// Works on the item panel, the template pool and the slots' nodes.
using PressView = DataMd::ViewAction<Node&, Node&, const Nodes&>;

template <class Hand>
struct Selection {
  Hand Next;
  bool IsItemPanelOpen;
  DataMd::SaveAction Save;
  PressView View;
};

}  // namespace inventory

namespace ItemHolderCtrlPr {

using ButtonItemCtrlPr::Slots;
using ButtonItemMd::ButtonItem;
using ItemHolderMd::ItemHolder;

inline constexpr std::string_view ModuleName = "ItemHolderCtrlPr";

/// An empty slot empties the hand.
Result<inventory::Selection<ItemHolder>> SelectBtn(Color selectedColor, Color normalColor, const ButtonItem& pressedBtn,
                                                   const Slots& btnItems, const ItemHolder& itemHolder);
inventory::Selection<ItemHolder> UnselectBtn(Color normalColor, const ButtonItem& pressedBtn, const Slots& btnItems,
                                             const ItemHolder& itemHolder);

}  // namespace ItemHolderCtrlPr

/// combining.h has this module's Combine.
namespace PartCombinerCtrlPr {

using ButtonItemCtrlPr::Slots;
using ButtonItemMd::ButtonItem;
using PartCombinerMd::PartCombiner;

/// From a part's name to the names of the parts that it misses.
using GetMissPartsFun = Func<Result<Array<std::string>>(const std::string&)>;

inline constexpr std::string_view ModuleName = "PartCombinerCtrlPr";
inline const DataMd::SaveAction NoSave = DataMd::GetNoSave();

/// An empty slot empties the part hand.
Result<inventory::Selection<PartCombiner>> SelectBtn(const GetMissPartsFun& getMissingPartNameDtos, Color selectedColor,
                                                     Color normalColor, const ButtonItem& pressedBtn,
                                                     const Slots& btnItems, const PartCombiner& partCombiner);
inventory::Selection<PartCombiner> UnselectBtn(Color normalColor, const ButtonItem& pressedBtn, const Slots& btnItems,
                                               const PartCombiner& partCombiner);

}  // namespace PartCombinerCtrlPr

}  // namespace tessavel
