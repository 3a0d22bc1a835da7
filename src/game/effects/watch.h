#pragma once

#include "stage/engine_types.h"

namespace tessavel {

/// Shows its node's pose to a developer. It takes no part in play.
class WatchView : public engine::Component {
 public:
  Vec3 Position() const { return GetNode().Position(); }
  void SetPosition(Vec3 position) { GetNode().SetPosition(position); }
  Vec3 LocalPosition() const { return GetNode().LocalPosition(); }
  void SetLocalPosition(Vec3 position) { GetNode().SetLocalPosition(position); }
  Vec3 EulerAngles() const { return GetNode().EulerAngles(); }
  void SetEulerAngles(Vec3 angles) { GetNode().SetEulerAngles(angles); }
  Vec3 LocalEulerAngles() const { return GetNode().LocalEulerAngles(); }
  void SetLocalEulerAngles(Vec3 angles) { GetNode().SetLocalEulerAngles(angles); }

  // Zero for a top-level node.
  Vec3 ParentPosition() const { return GetNode().Parent() ? GetNode().Parent()->Position() : Vec3(0); }
  Vec3 ParentEulerAngles() const { return GetNode().Parent() ? GetNode().Parent()->EulerAngles() : Vec3(0); }

  // All four are of the node's topmost ancestor.
  Vec3 RootPosition() const { return GetNode().Root().Position(); }
  Vec3 RootEulerAngles() const { return GetNode().Root().EulerAngles(); }
  Vec3 LossyScale() const { return GetNode().Root().WorldScale(); }
  Vec3 LocalScale() const { return GetNode().Root().LocalScale(); }
};

}  // namespace tessavel
