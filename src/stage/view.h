#pragma once

#include <functional>

#include "engine/task.h"
#include "stage/transform.h"

namespace tessavel::inline StageLib::inline Components {

/// Runs when a move has ended.
using Completion = std::function<void()>;

namespace TaskHandleMd {

inline constexpr std::string_view ModuleName = "TaskHandleMd";

/// Sets the node for one step. `rate` passes 1 in the last step.
using Updater =
    std::function<void(Node& tf, Vec3 startPos, Vec3 endPos, engine::Quat startRot, engine::Quat endRot, float rate)>;

/// A move from wherever the node is when the task starts: floor(duration / fixed step) + 1 updates one fixed step
/// apart, and `completed` one step after the last. A negative duration completes at once, without moving.
engine::Task Update(Updater updater, Completion completed, Node& transform, Vec3 endPos, engine::Quat endRot,
                    float duration);

}  // namespace TaskHandleMd

/// Applies an element's model to its node. `model` is any record with the members `Active` and `Transform`, as far as
/// the operation reads them. The scale is never touched.
namespace ViewMd {

void SetPose(const TransformMd::Transform& pose, Node& transform);
void MoveToPose(const TransformMd::Transform& pose, Completion completed, float duration, Node& transform);

void ViewTransform(const auto& model, Node& transform) { SetPose(model.Transform, transform); }

void ViewActive(const auto& model, Node& transform) { transform.SetActive(model.Active.Value); }

void View(const auto& model, Node& transform) {
  ViewTransform(model, transform);
  ViewActive(model, transform);
}

/// Starts a move on the node's first component, and makes its first step. The active flag is left to `completed`.
/// On a node without a component it writes an error line, and the move ends at once.
void AnimView(Completion completed, float duration, const auto& model, Node& transform) {
  MoveToPose(model.Transform, std::move(completed), duration, transform);
}

}  // namespace ViewMd

}  // namespace tessavel::inline StageLib::inline Components
