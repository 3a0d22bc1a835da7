/*
 * Starts the records of items and parts, and turns taps and landings into changes of record and
 * body. OnStart sorts a Pickable into part or item, and each start passes a heal step that hides a
 * fresh record when Holdings says the thing is already taken. A tap runs room check, record and
 * item bar in that order, and a collision brings the falling body to rest.
 */
#include "game/items/items.h"

#include "engine/physics.h"
#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "game/common/starting_over.h"
#include "game/items/holdings.h"
#include "game/items/item_bar.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using engine::RigidBody;

void StartItem(const engine::Component& view, PartItemTyp::Kind kind, Node& node) {
  const auto heal = [&](const ItemMd::Item& fresh) {
    // An item completes nothing, so the completed name is empty. Without this step a key that a
    // slot still holds would lie in the room a second time.
    return Holdings::IsTaken(node.Name(), "") ? ItemVw::Hidden(fresh) : fresh;
  };
  Dg::LogByKind(ItemVw::Start(kind, Params::Context(), node, 1, StartingOver<ItemMd::Item>(view, heal)));
}

void StartPart(const engine::Component& view, const Pickable& part, Node& node) {
  // For PcKeyboardView a node named PcKeyboard_Pool gives the partner PcMouse_Pool and the
  // finished PcKeyboardAndMouse_Pool. The rest of the name carries over, so the three objects must
  // share the same suffix.
  const std::string missing = StringMd::Replace(node.Name(), part.OwnWord, part.MissingWord);
  const std::string completed = StringMd::Replace(node.Name(), part.OwnWord, part.CompletedWord);
  const auto heal = [&](const PartMd::Part& fresh) {
    return Holdings::IsTaken(node.Name(), completed) ? PartVw::Hidden(fresh) : fresh;
  };
  Dg::LogByKind(PartVw::Start(part.Kind, Params::Context(), node, {missing}, Some{completed},
                              StartingOver<PartMd::Part>(view, heal)));
}

void ChangeBody(const Node& node, void (*change)(RigidBody*)) {
  Dg::LogIfError(SceneNodeMd::GetComponent<RigidBody>(node).Map(change));
}

void MakeKinematic(RigidBody* body) { body->SetKinematic(true); }

void Freeze(RigidBody* body) { body->SetConstraints(RigidBody::kFreezeAll); }

}  // namespace

void PickableView::OnStart() {
  if (_pickable.IsPart()) {
    StartPart(*this, _pickable, GetNode());
  } else {
    StartItem(*this, _pickable.Kind, GetNode());
  }
}

void PickableView::OnTapped(const engine::Tap&) {
  _picked();
  // Runs whatever _picked returns, so a full bar does not keep the body frozen.
  if (_pickable.Lands == Pickable::Frozen) ChangeBody(GetNode(), MakeKinematic);
}

void PickableView::OnCollision(const engine::Collision& collision) {
  // Only the first contact is compared. With the node at height 1.0, a contact at 1.2 is ignored
  // as a touch from above, and one at 0.9 counts as landing.
  if (collision.contacts.front().y > GetNode().Position().y) return;
  ChangeBody(GetNode(), _pickable.Lands == Pickable::Frozen ? Freeze : MakeKinematic);
}

bool PickableView::_picked() {
  // Asked before the record changes: otherwise a full bar would leave a thing marked as picked up
  // with no slot to hold it.
  if (!ItemBarHasRoom()) return false;
  // ToUnit gives both branches one type, as the conditional needs.
  const Result<Unit> picked = _pickable.IsPart()
                                  ? PartVw::Picked(_pickable.Kind, Params::Context(), GetNode(), None{}).ToUnit()
                                  : ItemVw::Picked(_pickable.Kind, Params::Context(), GetNode(), None{}).ToUnit();
  return !Dg::LogIfError(picked) && AddToItemBar(Name());
}

void CompletedItemView::OnStart() { StartItem(*this, _kind, GetNode()); }

}  // namespace tessavel
