#include "game/items/items.h"

#include "engine/physics.h"
#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "game/items/item_bar.h"
#include "game/level/save_context.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using engine::RigidBody;

void StartItem(PartItemTyp::Kind kind, Node& node) { Dg::LogByKind(ItemVw::Start(kind, Params::Context(), node, 1)); }

void StartPart(const Pickable& part, Node& node) {
  const std::string missing = StringMd::Replace(node.Name(), part.OwnWord, part.MissingWord);
  const std::string completed = StringMd::Replace(node.Name(), part.OwnWord, part.CompletedWord);
  Dg::LogByKind(PartVw::Start(part.Kind, Params::Context(), node, {missing}, Some{completed}));
}

void ChangeBody(const Node& node, void (*change)(RigidBody*)) {
  Dg::LogIfError(SceneNodeMd::GetComponent<RigidBody>(node).Map(change));
}

void MakeKinematic(RigidBody* body) { body->SetKinematic(true); }

void Freeze(RigidBody* body) { body->SetConstraints(RigidBody::kFreezeAll); }

}  // namespace

void PickableView::OnStart() {
  if (_pickable.IsPart()) {
    StartPart(_pickable, GetNode());
  } else {
    StartItem(_pickable.Kind, GetNode());
  }
}

void PickableView::OnTapped(const engine::Tap&) {
  _picked();
  if (_pickable.Lands == Pickable::Frozen) ChangeBody(GetNode(), MakeKinematic);
}

void PickableView::OnCollision(const engine::Collision& collision) {
  if (collision.contacts.front().y > GetNode().Position().y) return;
  ChangeBody(GetNode(), _pickable.Lands == Pickable::Frozen ? Freeze : MakeKinematic);
}

bool PickableView::_picked() {
  if (!ItemBarHasRoom()) return false;
  const Result<Unit> picked = _pickable.IsPart()
                                  ? PartVw::Picked(_pickable.Kind, Params::Context(), GetNode(), None{}).ToUnit()
                                  : ItemVw::Picked(_pickable.Kind, Params::Context(), GetNode(), None{}).ToUnit();
  return !Dg::LogIfError(picked) && AddToItemBar(Name());
}

void CompletedItemView::OnStart() { StartItem(_kind, GetNode()); }

}  // namespace tessavel
