#pragma once

#include <functional>

#include "engine/type_name.h"
#include "stage/transform.h"

namespace tessavel::inline StageLib::inline Components {

/// Searches of the scene tree. Where they speak of active nodes they mean a node's own flag, not its ancestors'.
namespace TransformMd {

using Predicate = std::function<bool(const Node&)>;

Result<Node*> GetParent(const Node& node);
/// Hangs the node under `parent`, keeping its world pose. Fails, and moves nothing, where `parent` is the node itself
/// or lies below it.
Result<Unit> SetParent(Node& node, Node& parent);
Result<Node*> GetChild(std::int32_t index, const Node& node);
inline Nodes GetChildren(const Node& node) { return node.Children(); }
/// The node is one of its siblings.
Result<Nodes> GetSiblings(const Node& node);

Result<Nodes> FindSiblingsByPredicate(const Predicate& predicate, const Node& node);
Result<Node*> FindChildByPredicate(const Predicate& predicate, const Node& node);
Nodes FindChildrenByPredicate(const Predicate& predicate, const Node& node);

/// Nearest first. With `includeUncle`, each node on the way stands for its active siblings, so a top-level node is
/// never tested; without, every ancestor is, active or not.
Nodes FindAncestorsByPredicate(bool includeUncle, bool includeSelf, const Predicate& predicate, Node& node);
/// Depth first, a parent before its children. The node itself is tested even when it is inactive.
Nodes FindDescendantsByPredicate(bool includeInactive, bool includeSelf, const Predicate& predicate, Node& node);

template <class T>
bool Carries(const Node& node) {
  return node.GetComponent<T>() != nullptr;
}

/// The first of `carriers`, which a search for `typeName` from `origin` found in `direction`.
Result<Node*> FirstCarrier(const Nodes& carriers, std::string_view funName, const Node& origin,
                           std::string_view typeName, std::string_view direction);

template <class T>
Result<Node*> FindTransformByAncestorComponent(bool includeUncle, bool includeSelf, Node& node) {
  return FirstCarrier(FindAncestorsByPredicate(includeUncle, includeSelf, Carries<T>, node),
                      "FindTransformByAncestorComponent", node, engine::TypeNameOf<T>(), " in ancestors");
}

template <class T>
Result<T*> FindComponentFromAncestors(bool includeUncle, bool includeSelf, Node& node) {
  return FindTransformByAncestorComponent<T>(includeUncle, includeSelf, node).Map(&Node::GetComponent<T>);
}

/// Looks into inactive nodes too.
template <class T>
Result<Node*> FindTransformByDescendantComponent(bool includeSelf, Node& node) {
  return FirstCarrier(FindDescendantsByPredicate(true, includeSelf, Carries<T>, node),
                      "FindTransformByDescendantComponent", node, engine::TypeNameOf<T>(), " in descendants");
}

template <class T>
Result<T*> FindComponentFromDescendants(bool includeSelf, Node& node) {
  return FindTransformByDescendantComponent<T>(includeSelf, node).Map(&Node::GetComponent<T>);
}

/// Never fails.
template <class T>
Result<std::vector<T*>> FindComponentsFromDescendants(bool includeInactive, bool includeSelf, Node& node) {
  std::vector<T*> components;
  for (const Node* carrier : FindDescendantsByPredicate(includeInactive, includeSelf, Carries<T>, node)) {
    components.push_back(carrier->GetComponent<T>());
  }
  return components;
}

}  // namespace TransformMd

}  // namespace tessavel::inline StageLib::inline Components
