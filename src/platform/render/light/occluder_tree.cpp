/*
 * Builds a bounding volume tree over occluders and lays it out flat, each node directly before its
 * left and then its right branch. Build settles the shape and the sizes; Refit alone fills in
 * bounds and reaches, so it can run again after occluders have moved, without a new split.
 */
#include "platform/render/light/occluder_tree.h"

#include <algorithm>

namespace tessavel::platform {

Occluder::Occluder(std::vector<Prism> prisms) : Prisms(std::move(prisms)) {
  for (const Prism& prism : Prisms) {
    Bounds.Add(prism.Bounds);
    Reach = std::max(Reach, ReachOf(prism));
  }
}

float Occluder::ReachOf(const Prism& prism) { return std::min(0.6f, 1.4f * std::sqrt(prism.Spans.y * prism.Spans.z)); }

void OccluderTree::Build(std::vector<const Occluder*> occluders) {
  nodes_.clear();
  if (!occluders.empty()) Split(occluders);
  Refit();
}

void OccluderTree::Split(std::span<const Occluder*> occluders) {
  const bool leaf = occluders.size() == 1;
  // A binary tree with n leaves has 2n - 1 nodes, so 3 occluders take 5. Query skips a branch by
  // this number.
  nodes_.push_back({.Size = static_cast<uint32_t>(2 * occluders.size() - 1), .Leaf = leaf ? occluders[0] : nullptr});
  if (leaf) return;

  Aabb all;
  for (const Occluder* occluder : occluders) all.Add(occluder->Bounds);
  const glm::vec3 half = all.Half();
  const int axis = half.x > half.y && half.x > half.z ? 0 : half.y > half.z ? 1 : 2;
  // Walls and floors get a branch of their own, or they would bloat every branch that they are in.
  const auto small =
      std::ranges::partition(occluders, [&](auto* o) { return o->Bounds.Half()[axis] > half[axis] / 2; });
  size_t first = occluders.size() - small.size();
  // If either group is empty, splitting at the median gives two branches that are not, without
  // which the recursion would not end.
  if (first == 0 || small.empty()) {
    first = occluders.size() / 2;
    std::ranges::nth_element(occluders, occluders.begin() + static_cast<std::ptrdiff_t>(first), {},
                             [&](auto* o) { return o->Bounds.Low[axis] + o->Bounds.High[axis]; });
  }
  Split(occluders.first(first));
  Split(occluders.subspan(first));
}

void OccluderTree::Refit() {
  // Goes backwards, so that both branches are done before the node above them.
  for (size_t i = nodes_.size(); i-- > 0;) {
    Node& node = nodes_[i];
    if (node.Leaf != nullptr) {
      node.Bounds = node.Leaf->Bounds;
      node.Reach = node.Leaf->Reach;
    } else {
      const Node& left = nodes_[i + 1];
      const Node& right = nodes_[i + 1 + left.Size];
      node.Bounds = left.Bounds;
      node.Bounds.Add(right.Bounds);
      node.Reach = std::max(left.Reach, right.Reach);
    }
  }
}

}  // namespace tessavel::platform
