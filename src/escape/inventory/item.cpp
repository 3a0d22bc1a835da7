/*
 * Keeps the record of an item that can be picked up, placed and used, and fits its node to that
 * record. ItemMd checks and converts the record, ItemPr works out the next one from a message, and
 * ItemVw checks the save context, loads the record, applies the step and commits it. The store
 * holds the state that calls share; no record is kept here between them. Picking up and placing
 * also carry a view for the node, while using an item only changes its record.
 */
#include "escape/inventory/item.h"

#include "escape/inventory/pickup.h"
#include "stage/log.h"

namespace tessavel {

using PartItemTyp::Kind;

namespace ItemMd {
namespace {

// Stops at the first of name, layer and parent name that fails. The name is checked together with
// the kind passed in, so the `DefType` text in the Dto has no say.
Result<Item> Validate(Kind defType, const ItemDto& itemDto) {
  TRY_LET(name, NameMd::CreateName(KindName(defType), itemDto.Name));
  TRY_LET(layer, LayerMd::Create(itemDto.Layer));
  TRY_LET(parentName, NameMd::CreateNameWithDto(itemDto.ParentName));
  const auto pose = TransformMd::Create(itemDto.Transform);
  return Item{defType, name, layer, ActiveMd::Create(itemDto.Active), pose, parentName, itemDto.Count};
}

}  // namespace

// Its count of 0 means that ItemPr::Picked refuses it as it stands.
Item DefaultItem(Kind defType) {
  return {.DefType = defType,
          .Name = NameMd::DefaultName,
          .Layer = LayerMd::DefaultLayer,
          .Active = ActiveMd::DefaultActive,
          .Transform = TransformMd::DefaultTransform,
          .ParentName = NameMd::DefaultName,
          .Count = 0};
}

Result<Item> Create(Kind defType, const ItemDto& itemDto) {
  return Validate(defType, itemDto).WrapErr(ModuleName, "Create");
}

ItemDto Value(const Item& item) {
  return {.DefType = KindName(item.DefType),
          .Name = item.Name.Value,
          .Layer = item.Layer.Value,
          .Active = item.Active.Value,
          .Transform = TransformMd::Value(item.Transform),
          .ParentName = item.ParentName.Value,
          .Count = item.Count};
}

Item SetActive(ActiveMd::Active active, const Item& item) { return With(item, &Item::Active, active); }

Item SetTransform(const TransformMd::Transform& transform, const Item& item) {
  return With(item, &Item::Transform, transform);
}

Item SetParentName(const NameMd::Name& parentName, const Item& item) {
  return With(item, &Item::ParentName, parentName);
}

Item SetCount(std::uint32_t count, const Item& item) { return With(item, &Item::Count, count); }

}  // namespace ItemMd

namespace ItemPr {
namespace {

// View goes along with the record, because picking and placing set the active flag, the one thing
// that View shows.
Transition<Item, Node&> SaveAndShow(const Item& next) { return TransitionTo(next, View); }

}  // namespace

Result<Item> Create(Kind defType, const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                    const TransformMd::TransformDto& tfDto, const std::string& parentNameDto, std::uint32_t countDto) {
  return ItemMd::Create(defType, {KindName(defType), nameDto, layerDto, activeDto, tfDto, parentNameDto, countDto});
}

Result<Item> Load(Kind defType, const SaveContext& context, const std::string& nameDto) {
  // ItemMd::Create is handed over so that a stored record passes the same checks as a new one.
  return inventory::LoadOfKind(ModuleName, defType, context, nameDto, ItemMd::Create);
}

Result<Unit> Save(const SaveContext& context, const Item& model) { return SaveElement(context, model); }

void View(const Item& model, Node& transform) { ViewMd::ViewActive(model, transform); }

Result<Item> Update(const Msg& msg, const Item& model) {
  const Result<Item> next = Match(
      msg,
      [&](const MsgPickedUp& picked) -> Result<Item> {
        // Picking and placing differ only in this flag: false hides the item, true shows it.
        return inventory::AtPlace({picked.Transform, picked.ParentName}, false, model);
      },
      [&](const MsgPlaced& placed) -> Result<Item> {
        return inventory::AtPlace({placed.Transform, placed.ParentName}, true, model);
      },
      [&](const MsgUsed& used) -> Result<Item> {
        // The count is unsigned, so the check must come before the subtraction: with 2 left, using
        // 3 would wrap round to 4294967295. Using exactly 2 is allowed and leaves 0.
        if (used.Count > model.Count) return CreateErrMsg(ModuleName, "Update", "Count cannot be negative");
        return ItemMd::SetCount(model.Count - used.Count, model);
      });
  return LogMd::LogUpdate(ModuleName, msg, model, next);
}

Result<Transition<Item, Node&>> Picked(const TransformMd::Transform& itemTf, const NameMd::Name& parentName,
                                       const Item& item) {
  // Checked here and not in Update, so it holds for picking alone: an item with 0 uses can still
  // be placed, and using it fails only for a count above 0.
  if (item.Count == 0) return CreateErrMsg(ModuleName, "Picked", item.Name.Value + " is empty");
  return Update(MsgPickedUp{itemTf, parentName}, item).Map(SaveAndShow);
}

Result<Transition<Item, Node&>> Placed(const TransformMd::Transform& itemTf, const NameMd::Name& parentName,
                                       const Item& item) {
  return Update(MsgPlaced{itemTf, parentName}, item).Map(SaveAndShow);
}

Result<Change<Item>> Used(std::uint32_t usedCount, const Item& item) {
  return Update(MsgUsed{usedCount}, item).Map(ChangeTo<Item>);
}

Change<Item> SetTransform(const Item& item, const Node& transform) { return RecordPose(item, transform); }

}  // namespace ItemPr

namespace ItemVw {

Result<Unit> Start(Kind defType, const SaveContextDto& contextDto, Node& transform, std::uint32_t count,
                   const StartOver<Item>& startOver) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Start"));
  // Reads the node only when it is called. It captures by reference, so it must run before Start
  // returns. `count` goes nowhere else in Start, so it matters only when a new record is made.
  const auto create = [&] {
    return ItemPr::Create(defType, transform.Name(), transform.Layer(), transform.ActiveInHierarchy(),
                          TransformMd::ValueFromStage(transform), inventory::ParentNameOf(transform), count);
  };
  return inventory::StartPickup(defType, context, transform, ItemPr::Load, create, startOver);
}

Item Hidden(const Item& item) { return ItemMd::SetActive(ActiveMd::Create(false), item); }

Item OnSquare(const Node& square, const Item& item) {
  // Only the position comes from the square; the rest of the pose stays the item's.
  const TransformMd::Transform pose = With(item.Transform, &TransformMd::Transform::Position, square.Position());
  // The square's name is taken without a check, but Validate checks it when the stored item is
  // loaded again, so it has to be a name that CreateNameWithDto accepts.
  return inventory::AtPlace({pose, NameMd::Name{square.Name()}}, true, item);
}

Result<Item> GetItem(Kind defType, const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetItem"));
  return ItemPr::Load(defType, context, nameDto);
}

Result<Item> Picked(Kind defType, const SaveContextDto& contextDto, Node& transform, const Option<Node*>& poolTfOp) {
  return inventory::MovePickup<Item>(ModuleName, "Picked", defType, contextDto, transform, poolTfOp, ItemPr::Load,
                                     ItemPr::Picked);
}

Result<Item> Placed(Kind defType, const SaveContextDto& contextDto, Node& transform) {
  return inventory::MovePickup<Item>(ModuleName, "Placed", defType, contextDto, transform, None{}, ItemPr::Load,
                                     ItemPr::Placed);
}

Result<Item> Used(Kind defType, const SaveContextDto& contextDto, const std::string& nameDto, std::uint32_t usedCount) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "Used"));
  TRY_LET(item, ItemPr::Load(defType, context, nameDto));
  // Using more than is left fails here, before Commit, so the stored count stays as it was.
  TRY_LET(step, ItemPr::Used(usedCount, item));
  return Commit(context, step);
}

Result<std::uint32_t> GetCount(Kind defType, const SaveContextDto& contextDto, const std::string& nameDto) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "GetCount"));
  return ItemPr::Load(defType, context, nameDto).Map(&Item::Count);
}

Result<Unit> SetTransform(Kind defType, const SaveContextDto& contextDto, const Node& transform) {
  TRY_LET(context, CheckSaveContext(contextDto, ModuleName, "SetTransform"));
  TRY_LET(item, ItemPr::Load(defType, context, transform.Name()));
  return Commit(context, ItemPr::SetTransform(item, transform)).ToUnit();
}

}  // namespace ItemVw

}  // namespace tessavel
