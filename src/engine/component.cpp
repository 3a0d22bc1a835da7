/*
 * Reaches the scene, its tasks and its redraws through the component's node, so node_ must be set
 * first.
 */
#include "engine/component.h"

#include "engine/scene.h"
#include "engine/scheduler.h"

namespace tessavel::engine {

Scene& Component::GetScene() const { return node_->GetScene(); }

const std::string& Component::Name() const { return node_->Name(); }

void Component::SetEnabled(bool enabled) {
  SetVisible(enabled_, enabled);
  GetScene().Refresh(*this);
}

bool Component::IsLive() const { return enabled_ && node_->ActiveInHierarchy(); }

TaskHandle Component::StartTask(Task task) { return GetScene().tasks_->Start(std::move(task)); }

void Component::Redraw() {
  // Asks about the node alone, not IsLive: SetEnabled(false) has already cleared enabled_ when it
  // gets here, and that change must still be drawn.
  if (node_->ActiveInHierarchy()) GetScene().Redraw();
}

}  // namespace tessavel::engine
