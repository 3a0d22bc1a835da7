/*
 * Searches the scene tree upwards, sideways and downwards, and moves nodes within it. Searches for
 * several nodes return them in the order visited, and an empty list is no error. Functions that go
 * through GetParent fail for a root instead.
 */
#include "stage/tree.h"

#include <fmt/core.h>

namespace tessavel::inline StageLib::inline Components {

namespace TransformMd {
namespace {

void CollectBelow(bool includeInactive, const Predicate& predicate, const Node& node, Nodes& found) {
  for (Node* child : node.Children()) {
    // Skipping an inactive child skips its whole branch, even descendants whose own flag is
    // active.
    if (!includeInactive && !child->ActiveSelf()) continue;
    if (predicate(*child)) found.push_back(child);
    // Runs whether or not the child matched. A match is stored before its descendants, so the
    // order is depth first.
    CollectBelow(includeInactive, predicate, *child, found);
  }
}

}  // namespace

Result<Node*> GetParent(const Node& node) {
  if (!node.Parent()) return CreateErrMsg(ModuleName, "GetParent", "Parent not found");
  return node.Parent();
}

Result<Unit> SetParent(Node& node, Node& parent) {
  // Such a move would close a cycle, and loops that follow Parent up to the root would never end.
  if (parent.IsAtOrBelow(node)) {
    return CreateErrMsg(ModuleName, "SetParent", node.Name() + " cannot be put below itself");
  }
  node.SetParent(&parent);
  return Unit{};
}

Result<Node*> GetChild(std::int32_t index, const Node& node) {
  // With no children every index is refused, 0 included.
  if (index < 0 || index >= std::ssize(node.Children())) {
    return CreateErrMsg(ModuleName, "GetChild", "Index out of range");
  }
  return node.Children()[index];
}

// The result is the parent's whole child list, so the node itself is in it.
Result<Nodes> GetSiblings(const Node& node) { return GetParent(node).Map(&Node::Children); }

Result<Nodes> FindSiblingsByPredicate(const Predicate& predicate, const Node& node) {
  // The node itself is included if it meets the predicate.
  return GetParent(node).Map([&](const Node* parent) { return FindChildrenByPredicate(predicate, *parent); });
}

Result<Node*> FindChildByPredicate(const Predicate& predicate, const Node& node) {
  for (Node* child : node.Children()) {
    if (predicate(*child)) return child;
  }
  return CreateErrMsg(ModuleName, "FindChildByPredicate", "Child not found");
}

Nodes FindChildrenByPredicate(const Predicate& predicate, const Node& node) {
  // A copy, so that erasing leaves the tree as it is. Inactive children are tested too.
  Nodes children = node.Children();
  std::erase_if(children, [&](const Node* child) { return !predicate(*child); });
  return children;
}

Nodes FindAncestorsByPredicate(bool includeUncle, bool includeSelf, const Predicate& predicate, Node& node) {
  Nodes found;
  for (Node* level = includeSelf ? &node : node.Parent(); level; level = level->Parent()) {
    if (!includeUncle) {
      // The active flag is not asked for here, unlike in the branch for uncles.
      if (predicate(*level)) found.push_back(level);
    } else if (level->Parent()) {
      // Tests the whole row of the level, the level itself included. With includeSelf the first
      // row is the node and its siblings.
      for (Node* uncle : level->Parent()->Children()) {
        if (uncle->ActiveSelf() && predicate(*uncle)) found.push_back(uncle);
      }
    }
  }
  return found;
}

Nodes FindDescendantsByPredicate(bool includeInactive, bool includeSelf, const Predicate& predicate, Node& node) {
  Nodes found;
  // The starting node is tested even if inactive, and comes first in the result.
  if (includeSelf && predicate(node)) found.push_back(&node);
  CollectBelow(includeInactive, predicate, node, found);
  return found;
}

Result<Node*> FirstCarrier(const Nodes& carriers, std::string_view funName, const Node& origin,
                           std::string_view typeName, std::string_view direction) {
  // The front is the first node that the caller's search met, so the order of that search decides
  // which carrier wins.
  if (!carriers.empty()) return carriers.front();
  return CreateErrMsg(
      ModuleName, funName,
      fmt::format("{} has no active transform with component {}{}", origin.Name(), typeName, direction));
}

}  // namespace TransformMd

}  // namespace tessavel::inline StageLib::inline Components
