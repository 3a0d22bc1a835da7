/*
 * Keeps the record of the selected item: the holder's own name, the slot it came from and the
 * item's name. ItemHolderMd turns stored texts into checked names and back, with the empty text
 * standing for none. ItemHolderPr builds changed copies through Update and does the loading and
 * saving. ItemHolderVw is the entry for callers with an unchecked context: it checks the context,
 * loads the record, and then reads it or commits a change.
 */
#include "escape/inventory/item_holder.h"

#include "escape/inventory/names.h"
#include "stage/log.h"

namespace tessavel {

namespace ItemHolderMd {
namespace {

// Stops at the first invalid field. An empty slot or item text is not an error but becomes None,
// whereas the holder's own name is required.
Result<ItemHolder> Validate(const ItemHolderDto& itemHolderDto) {
  TRY_LET(name, NameMd::CreateNameWithDto(itemHolderDto.Name));
  TRY_LET(buttonItemNameOp, inventory::CreateSlotNameOp(itemHolderDto.ButtonItemName));
  TRY_LET(itemNameOp, inventory::CreateItemNameOp(itemHolderDto.ItemName));
  // Slot and item have the same type, so exchanging them here would still compile.
  return ItemHolder{name, buttonItemNameOp, itemNameOp};
}

}  // namespace

Result<ItemHolder> Create(const ItemHolderDto& itemHolderDto) {
  return Validate(itemHolderDto).WrapErr(ModuleName, "Create");
}

// The inverse of Create: a None is written as the empty text, which Validate reads as None again.
ItemHolderDto Value(const ItemHolder& itemHolder) {
  return {itemHolder.Name.Value, NameMd::ValueOrEmpty(itemHolder.ButtonItemNameOp),
          NameMd::ValueOrEmpty(itemHolder.ItemNameOp)};
}

// The parameters give the item first and the fields the slot first, so the order is turned round
// here. Both names are replaced together, which keeps the slot in step with the item.
ItemHolder SetItem(const NameMd::Name& itemName, const NameMd::Name& btnItemName, const ItemHolder& itemHolder) {
  return {itemHolder.Name, Some{btnItemName}, Some{itemName}};
}

// Clears both names at once, so no slot is remembered without an item. The holder keeps its own
// name and thus stays the same record.
ItemHolder DeleteItem(const ItemHolder& itemHolder) { return {itemHolder.Name, None{}, None{}}; }

}  // namespace ItemHolderMd

namespace ItemHolderPr {

Result<ItemHolder> Create(const std::string& nameDto, const std::string& buttonItemNameDto,
                          const std::string& itemNameDto) {
  return ItemHolderMd::Create({nameDto, buttonItemNameDto, itemNameDto});
}

// The type of the name is checked before the store is asked. The stored texts then go through
// ItemHolderMd::Create, so a record with an invalid name makes the load fail.
Result<ItemHolder> Load(const SaveContext& context, const std::string& nameDto) {
  TRY(NameMd::CheckName("ItemHolder", nameDto));
  return LoadElement<ItemHolderMd::ItemHolderDto>(ModuleName, context, nameDto, ItemHolderMd::Create);
}

Result<Unit> Save(const SaveContext& context, const ItemHolder& model) { return SaveElement(context, model); }

// Leaves `model` untouched and returns the next state; nothing is stored until the caller saves or
// commits it.
ItemHolder Update(const Msg& msg, const ItemHolder& model) {
  const ItemHolder next = Match(
      msg, [&](const MsgSetItem& set) { return ItemHolderMd::SetItem(set.ItemName, set.BtnItemName, model); },
      [&](MsgDeleteItem) { return ItemHolderMd::DeleteItem(model); });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

// Can fail, unlike DeleteItem, because both texts must first become valid names. The holder passed
// in stays as it was either way.
Result<Change<ItemHolder>> SetItem(const std::string& itemNameDto, const std::string& btnItemNameDto,
                                   const ItemHolder& itemHolder) {
  TRY_LET(itemName, NameMd::CreateNameWithDto(itemNameDto).WrapErr(ModuleName, "SetItem"));
  TRY_LET(btnItemName, NameMd::CreateNameWithDto(btnItemNameDto).WrapErr(ModuleName, "SetItem"));
  return ChangeTo(Update(MsgSetItem{itemName, btnItemName}, itemHolder));
}

Change<ItemHolder> DeleteItem(const ItemHolder& itemHolder) { return ChangeTo(Update(MsgDeleteItem{}, itemHolder)); }

}  // namespace ItemHolderPr

namespace ItemHolderVw {

// The node's name is the key of the record. Two empty texts make the new holder start with neither
// slot nor item.
Result<ItemHolder> Start(const SaveContextDto& contextDto, const Node& transform,
                         const StartOver<ItemHolder>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  return LoadOrCreate(
      context, transform.Name(), ItemHolderPr::Load, [&] { return ItemHolderPr::Create(transform.Name(), "", ""); },
      startOver);
}

Result<std::string> GetButtonItemName(const SaveContextDto& contextDto, const std::string& itemHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetButtonItemName"));
  return ItemHolderPr::Load(context, itemHolderNameDto).Map([](const ItemHolder& itemHolder) {
    return NameMd::ValueOrEmpty(itemHolder.ButtonItemNameOp);
  });
}

Result<std::string> GetItemName(const SaveContextDto& contextDto, const std::string& itemHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetItemName"));
  return ItemHolderPr::Load(context, itemHolderNameDto).Map(ItemHolderPr::GetItemName);
}

// Needs a stored holder, since it loads before it changes. Deleting cannot fail in itself, so the
// change goes straight to Commit.
Result<ItemHolder> DeleteItem(const SaveContextDto& contextDto, const std::string& itemHolderNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "DeleteItem"));
  TRY_LET(itemHolder, ItemHolderPr::Load(context, itemHolderNameDto));
  return Commit(context, ItemHolderPr::DeleteItem(itemHolder));
}

Result<ItemHolder> SetItem(const SaveContextDto& contextDto, const std::string& itemHolderNameDto,
                           const std::string& itemNameDto, const std::string& btnItemNameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetItem"));
  TRY_LET(itemHolder, ItemHolderPr::Load(context, itemHolderNameDto));
  // An invalid name returns here, before anything is committed.
  TRY_LET(step, ItemHolderPr::SetItem(itemNameDto, btnItemNameDto, itemHolder));
  return Commit(context, step);
}

}  // namespace ItemHolderVw

}  // namespace tessavel
