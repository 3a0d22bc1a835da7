#pragma once

#include "stage/element.h"

namespace tessavel {

/// The hand: which item the player has selected in the item bar. Nothing in the scene shows it.
namespace ItemHolderMd {

inline constexpr std::string_view ModuleName = "ItemHolderMd";

struct ItemHolderDto {
  std::string Name;
  std::string ButtonItemName;  ///< empty for none
  std::string ItemName;        ///< empty for none
};
RECORD(ItemHolderDto, Name, ButtonItemName, ItemName);

struct ItemHolder {
  NameMd::Name Name;
  Option<NameMd::Name> ButtonItemNameOp;  ///< the slot that the item was selected from
  Option<NameMd::Name> ItemNameOp;
};
RECORD(ItemHolder, Name, ButtonItemNameOp, ItemNameOp);

inline const ItemHolder DefaultItemHolder{NameMd::DefaultName, None{}, None{}};

Result<ItemHolder> Create(const ItemHolderDto& itemHolderDto);
ItemHolderDto Value(const ItemHolder& itemHolder);
ItemHolder SetItem(const NameMd::Name& itemName, const NameMd::Name& btnItemName, const ItemHolder& itemHolder);
ItemHolder DeleteItem(const ItemHolder& itemHolder);
inline Option<NameMd::Name> GetItemNameOp(const ItemHolder& itemHolder) { return itemHolder.ItemNameOp; }

}  // namespace ItemHolderMd

namespace ItemHolderPr {

using ItemHolderMd::ItemHolder;

inline constexpr std::string_view ModuleName = "ItemHolderPr";

struct MsgSetItem {
  NameMd::Name ItemName;
  NameMd::Name BtnItemName;
};
RECORD(MsgSetItem, ItemName, BtnItemName);

struct MsgDeleteItem {};
RECORD(MsgDeleteItem);

using Msg = std::variant<MsgSetItem, MsgDeleteItem>;

Result<ItemHolder> Create(const std::string& nameDto, const std::string& buttonItemNameDto,
                          const std::string& itemNameDto);
/// Unlike Create, this takes only a name that begins with "ItemHolder_".
Result<ItemHolder> Load(const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const ItemHolder& model);
ItemHolder Update(const Msg& msg, const ItemHolder& model);
Result<Change<ItemHolder>> SetItem(const std::string& itemNameDto, const std::string& btnItemNameDto,
                                   const ItemHolder& itemHolder);
Change<ItemHolder> DeleteItem(const ItemHolder& itemHolder);
/// The empty text for an empty hand.
inline std::string GetItemName(const ItemHolder& itemHolder) { return NameMd::ValueOrEmpty(itemHolder.ItemNameOp); }

}  // namespace ItemHolderPr

namespace ItemHolderVw {

using ItemHolderMd::ItemHolder;

inline constexpr std::string_view ModuleName = "ItemHolderVw";

/// The first start stores an empty hand.
Result<ItemHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<ItemHolder>& startOver);
/// The slot that the held item was selected from; the empty text for none.
Result<std::string> GetButtonItemName(const SaveContextDto& contextDto, const std::string& itemHolderNameDto);
/// The empty text for an empty hand.
Result<std::string> GetItemName(const SaveContextDto& contextDto, const std::string& itemHolderNameDto);
// These two leave the item bar as it is.
Result<ItemHolder> DeleteItem(const SaveContextDto& contextDto, const std::string& itemHolderNameDto);
Result<ItemHolder> SetItem(const SaveContextDto& contextDto, const std::string& itemHolderNameDto,
                           const std::string& itemNameDto, const std::string& btnItemNameDto);

}  // namespace ItemHolderVw

}  // namespace tessavel
