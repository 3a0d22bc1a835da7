/*
 * Takes a snapshot of how the recorded elements of a scene stand and look, and checks a later
 * scene against it. TakeLayout and LayoutRevision both pick their nodes through Elements, which
 * reads the store's keys anew on each call. RequireLayout gathers the differences into one message
 * before it fails.
 */
#include "soak/layout.h"

#include <fmt/format.h>

#include "engine/widgets.h"
#include "game/effects/model_effects.h"
#include "game/furniture/collision.h"
#include "game/panels/counters.h"
#include "game/switches/switches.h"
#include "store/cache.h"

namespace tessavel::test {
namespace {

std::vector<const Node*> Elements(const Session& session) {
  std::vector<const Node*> nodes;
  for (const auto& [key, record] : *CacheMd::ReadAllKeyVals()) {
    const Node* node = session.Scene().Find(key);
    // A prop that drops does so anew in every sitting, and an effect that was playing is over.
    if (node && !node->GetComponent<CollisionView>() && !IsShownByEffect(*node)) nodes.push_back(node);
  }
  return nodes;
}

// A counter button is asked first, so its text counts even if it has an image too. With neither,
// the face is empty.
std::string FaceOf(const Node& node) {
  if (node.GetComponent<ButtonCounterView>()) return node.GetComponentInChildren<engine::Label>()->Text();
  const auto* image = node.GetComponent<engine::Image>();
  return image ? image->GetSprite().name : "";
}

bool LooksAlike(const Placement& a, const Placement& b) {
  constexpr float kMetres = 0.005F;
  // The dot product of two unit quaternions is the cosine of half the angle between them, so
  // 0.99999 lets a turn of about half a degree pass. Its sign is dropped, as q and -q are the same
  // rotation.
  constexpr float kCosineOfHalfAngle = 0.99999F;
  if (!a.shown || !b.shown) return a.shown == b.shown;
  return a.parent == b.parent && a.face == b.face && glm::distance(a.position, b.position) < kMetres &&
         std::abs(glm::dot(a.rotation, b.rotation)) > kCosineOfHalfAngle;
}

std::string Describe(const Placement& it) {
  if (!it.shown) return "hidden";
  const engine::Vec3 angles = engine::ToEuler(it.rotation);
  return fmt::format("'{}' in '{}' at {:.3f} {:.3f} {:.3f}, turned {:.1f} {:.1f} {:.1f}", it.face, it.parent,
                     it.position.x, it.position.y, it.position.z, angles.x, angles.y, angles.z);
}

}  // namespace

bool IsShownByEffect(const Node& node) {
  return node.GetComponent<ActivatableView>() && node.GetComponentInParent<ModelEffect>();
}

Layout TakeLayout(const Session& session) {
  Layout layout;
  for (const Node* node : Elements(session)) {
    layout[node->Name()] = {node->ActiveInHierarchy(), node->Parent() ? node->Parent()->Name() : "", node->Position(),
                            node->Rotation(), FaceOf(*node)};
  }
  return layout;
}

void RequireLayout(const Session& session, const Layout& expected) {
  Layout actual = TakeLayout(session);
  std::string differences;
  // An expected name that is gone from the scene gets a zeroed Placement from operator[], and so
  // counts as hidden.
  for (const auto& [name, placement] : expected) {
    if (LooksAlike(actual[name], placement)) continue;
    differences += fmt::format("\n  {} is {}; it was {}", name, Describe(actual[name]), Describe(placement));
  }
  Require(differences.empty(), "after Continue" + differences);
}

std::uint64_t LayoutRevision(const Session& session) {
  std::uint64_t sum = 0;
  for (const Node* node : Elements(session)) sum += node->PoseRevision();
  return sum;
}

}  // namespace tessavel::test
