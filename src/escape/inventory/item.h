#pragma once

#include "escape/inventory/kinds.h"
#include "stage/element.h"
#include "stage/transform.h"

namespace tessavel {

/// An item lies in a room until it is picked up. An operation that is given an item takes the kind from it.
namespace ItemMd {

inline constexpr std::string_view ModuleName = "ItemMd";

struct ItemDto {
  std::string DefType;  ///< written, and never read back
  std::string Name;
  std::int32_t Layer;
  bool Active;
  TransformMd::TransformDto Transform;
  std::string ParentName;
  std::uint32_t Count;
};
RECORD(ItemDto, DefType, Name, Layer, Active, Transform, ParentName, Count);

struct Item {
  PartItemTyp::Kind DefType;
  NameMd::Name Name;
  LayerMd::Layer Layer;
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
  NameMd::Name ParentName;
  std::uint32_t Count;  ///< uses left; at 0 it can no longer be picked up
};
RECORD(Item, DefType, Name, Layer, Active, Transform, ParentName, Count);

Item DefaultItem(PartItemTyp::Kind defType = {});
Result<Item> Create(PartItemTyp::Kind defType, const ItemDto& itemDto);
ItemDto Value(const Item& item);
Item SetActive(ActiveMd::Active active, const Item& item);
Item SetTransform(const TransformMd::Transform& transform, const Item& item);
Item SetParentName(const NameMd::Name& parentName, const Item& item);
Item SetCount(std::uint32_t count, const Item& item);

}  // namespace ItemMd

namespace ItemPr {

using ItemMd::Item;

inline constexpr std::string_view ModuleName = "ItemPr";

struct MsgPickedUp {
  TransformMd::Transform Transform;
  NameMd::Name ParentName;
};
RECORD(MsgPickedUp, Transform, ParentName);

struct MsgPlaced {
  TransformMd::Transform Transform;
  NameMd::Name ParentName;
};
RECORD(MsgPlaced, Transform, ParentName);

struct MsgUsed {
  std::uint32_t Count;
};
RECORD(MsgUsed, Count);

using Msg = std::variant<MsgPickedUp, MsgPlaced, MsgUsed>;

Result<Item> Create(PartItemTyp::Kind defType, const std::string& nameDto, std::int32_t layerDto, bool activeDto,
                    const TransformMd::TransformDto& tfDto, const std::string& parentNameDto, std::uint32_t countDto);
Result<Item> Load(PartItemTyp::Kind defType, const SaveContext& context, const std::string& nameDto);
Result<Unit> Save(const SaveContext& context, const Item& model);
/// Sets only the active flag.
void View(const Item& model, Node& transform);
Result<Item> Update(const Msg& msg, const Item& model);
/// Refuses an item that is used up.
Result<Transition<Item, Node&>> Picked(const TransformMd::Transform& itemTf, const NameMd::Name& parentName,
                                       const Item& item);
Result<Transition<Item, Node&>> Placed(const TransformMd::Transform& itemTf, const NameMd::Name& parentName,
                                       const Item& item);
Result<Change<Item>> Used(std::uint32_t usedCount, const Item& item);
Change<Item> SetTransform(const Item& item, const Node& transform);

}  // namespace ItemPr

namespace ItemVw {

using ItemMd::Item;

inline constexpr std::string_view ModuleName = "ItemVw";

/// Gives the node its stored pose, parent and active flag. The first start stores them, with `count` uses.
Result<Unit> Start(PartItemTyp::Kind defType, const SaveContextDto& contextDto, Node& transform, std::uint32_t count,
                   const StartOver<Item>& startOver);
/// The item as picked up, hidden where it is: for one that starts over while another record holds it.
Item Hidden(const Item& item);
/// The item shown on that square, as its child: for a piece that starts over while the square holds it.
Item OnSquare(const Node& square, const Item& item);
/// The stored item.
Result<Item> GetItem(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const std::string& nameDto);
/// Records where the node lies and hides it. It is moved under the pool first, and stays there even if the pick fails.
Result<Item> Picked(PartItemTyp::Kind defType, const SaveContextDto& contextDto, Node& transform,
                    const Option<Node*>& poolTfOp);
/// Records where the caller has put the node, and shows it.
Result<Item> Placed(PartItemTyp::Kind defType, const SaveContextDto& contextDto, Node& transform);
Result<Item> Used(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const std::string& nameDto,
                  std::uint32_t usedCount);
Result<std::uint32_t> GetCount(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const std::string& nameDto);
/// Records the node's pose, after the furniture that carries it has moved.
Result<Unit> SetTransform(PartItemTyp::Kind defType, const SaveContextDto& contextDto, const Node& transform);

}  // namespace ItemVw

}  // namespace tessavel
