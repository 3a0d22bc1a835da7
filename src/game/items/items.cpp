#include "game/items/items.h"

#include "engine/physics.h"
#include "escape/inventory/item.h"
#include "escape/inventory/part.h"
#include "game/items/item_bar.h"
#include "game/level/params.h"
#include "stage/log.h"
#include "stage/scene_node.h"
#include "store/texts.h"

namespace tessavel {
namespace {

using engine::RigidBody;

void StartItem(PartItemTyp::Kind kind, Node& node) { Dg::LogByKind(ItemVw::Start(kind, Params::Context(), node, 1)); }

void StartPart(PartItemTyp::Kind kind, const PickableView::Words& words, Node& node) {
  const std::string missing = StringMd::Replace(node.Name(), words.Own, words.Missing);
  const std::string completed = StringMd::Replace(node.Name(), words.Own, words.Completed);
  Dg::LogByKind(PartVw::Start(kind, Params::Context(), node, {missing}, Some{completed}));
}

void ChangeBody(const Node& node, void (*change)(RigidBody*)) {
  Dg::LogIfError(SceneNodeMd::GetComponent<RigidBody>(node).Map(change));
}

void MakeKinematic(RigidBody* body) { body->SetKinematic(true); }

void Freeze(RigidBody* body) { body->SetConstraints(RigidBody::kFreezeAll); }

}  // namespace

void PickableView::OnStart() {
  if (_partWordsOp.IsSome()) {
    StartPart(_kind, _partWordsOp.SomeValue(), GetNode());
  } else {
    StartItem(_kind, GetNode());
  }
}

void PickableView::OnTapped(const engine::Tap&) {
  _picked();
  if (_landing == Landing::Frozen) ChangeBody(GetNode(), MakeKinematic);
}

void PickableView::OnCollision(const engine::Collision& collision) {
  if (collision.contacts.front().y > GetNode().Position().y) return;
  ChangeBody(GetNode(), _landing == Landing::Frozen ? Freeze : MakeKinematic);
}

bool PickableView::_picked() {
  if (!ItemBarHasRoom()) return false;
  const Result<Unit> picked = _partWordsOp.IsSome()
                                  ? PartVw::Picked(_kind, Params::Context(), GetNode(), None{}).ToUnit()
                                  : ItemVw::Picked(_kind, Params::Context(), GetNode(), None{}).ToUnit();
  return !Dg::LogIfError(picked) && AddToItemBar(Name());
}

void CompletedItemView::OnStart() { StartItem(_kind, GetNode()); }

}  // namespace tessavel
