#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handlers.h"

namespace tessavel {

/// Lets the first rigid body at or below its node fall straight down, and freezes it where it lands.
class CollisionView : public engine::Component, public engine::CollisionHandler {
  void OnCreate() override;
  void OnCollision(const engine::Collision& collision) override;
  void Constrain(int mask);

  std::string initialParentName;  ///< the fall is held straight only under a parent of this name

  SCENE_MEMBERS(CollisionView, Component, initialParentName)
};

}  // namespace tessavel
