#pragma once

#include "escape/inventory/button_item.h"

/// The panel that shows the selected item or part enlarged. The template pool holds one display object for each kind,
/// named with the kind and "_Pool", which is moved into the panel and back. Nothing of this is stored.
namespace tessavel::ItemPanelCtrlPr {

inline constexpr std::string_view ModuleName = "ItemPanelCtrlPr";

/// The panel's children. The second is there only while something is shown.
enum ChildIndex : std::int32_t { CloseBtn, ItemTf };

/// Moves the display object of the held item in, if that is the item on `selectedBtn`. Tells whether it did.
Result<bool> _setItem(const Option<NameMd::Name>& holderItemNameOp, const ButtonItemMd::ButtonItem& selectedBtn,
                      Node& itemPanelTf, Node& templatePoolTf);

/// Puts away what is shown, tries _setItem, and shows the panel only if it holds something then.
Result<Unit> _setItemToItemPanel(const Option<NameMd::Name>& holderItemNameOp,
                                 const ButtonItemMd::ButtonItem& selectedBtn, Node& itemPanelTf, Node& templatePoolTf);

/// Never fails.
Result<Unit> _closeItemPanel(Node& itemPanelTf, Node& templatePoolTf);

}  // namespace tessavel::ItemPanelCtrlPr
