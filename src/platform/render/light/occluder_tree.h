#pragma once

#include <vector>

#include "platform/render/geometry/prism.h"

namespace tessavel::platform {

/// What stands in for one shape when light is worked out.
struct Occluder {
  Occluder() = default;
  explicit Occluder(std::vector<Prism> prisms);

  /// The distance up to which a body shades what lies around it. It grows with the body's size.
  static float ReachOf(const Prism& prism);

  std::vector<Prism> Prisms;
  Aabb Bounds;
  float Reach = 0;
};

/// Finds the occluders in a region. It points at them, so they must stay where they are.
class OccluderTree {
 public:
  void Build(std::vector<const Occluder*> occluders);
  /// Catches up with occluders that have moved.
  void Refit();

  /// Visits the occluders for which `touches(bounds, reach)` holds. It is also asked about whole groups of them.
  template <typename Touches, typename Visit>
  void Query(const Touches& touches, const Visit& visit) const {
    for (size_t i = 0; i < nodes_.size();) {
      const Node& node = nodes_[i];
      const bool hit = touches(node.Bounds, node.Reach);
      if (hit && node.Leaf != nullptr) visit(*node.Leaf);
      i += hit ? 1 : node.Size;
    }
  }

 private:
  struct Node {
    Aabb Bounds;
    float Reach = 0;
    uint32_t Size = 1;  ///< this node and all below it, which follow it directly
    const Occluder* Leaf = nullptr;
  };

  void Split(std::span<const Occluder*> occluders);

  std::vector<Node> nodes_;
};

}  // namespace tessavel::platform
