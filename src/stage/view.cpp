/*
 * Moves a node to a pose, at once or in fixed time steps. MoveToPose starts the Update coroutine
 * on a component of the node, and the coroutine calls Interpolate for each step until it runs the
 * completion.
 */
#include "stage/view.h"

#include <limits>

#include "stage/log.h"
#include "stage/scene_node.h"

namespace tessavel::inline StageLib::inline Components {

namespace {

// A count too large for int32, or NaN, becomes the lowest int32, which is negative, so the loop in
// Update does not run.
std::int32_t StepCount(float duration) {
  const float steps = std::floor(duration / engine::Current().FixedDeltaTime());
  return std::abs(steps) < 0x1p31F ? static_cast<std::int32_t>(steps) : std::numeric_limits<std::int32_t>::min();
}

void Interpolate(Node& tf, Vec3 startPos, Vec3 endPos, engine::Quat startRot, engine::Quat endRot, float rate) {
  tf.SetPositionAndRotation(engine::Lerp(startPos, endPos, rate), engine::Slerp(startRot, endRot, rate));
}

}  // namespace

// The callbacks are held by value across the waits, but the node is a reference and must outlive
// the task.
engine::Task TaskHandleMd::Update(Updater updater, Completion completed, Node& transform, Vec3 endPos,
                                  engine::Quat endRot, float duration) {
  const std::int32_t steps = StepCount(duration);
  const Vec3 startPos = transform.Position();
  const engine::Quat startRot = transform.Rotation();
  // With a duration of 1 and a step of 0.25, steps is 4 and the five rates are 0.25, 0.5, 0.75, 1
  // and 1.25.
  for (std::int32_t i = 0; i <= steps; ++i) {
    const float rate = steps == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(i + 1) / steps;
    updater(transform, startPos, endPos, startRot, endRot, rate);
    const engine::Seconds step{engine::Current().FixedDeltaTime()};
    co_await step;
  }
  completed();
}

namespace ViewMd {

void SetPose(const TransformMd::Transform& pose, Node& transform) {
  transform.SetPositionAndRotation(pose.Position, engine::FromEuler(pose.Angles));
}

void MoveToPose(const TransformMd::Transform& pose, Completion completed, float duration, Node& transform) {
  const auto host = SceneNodeMd::GetComponent<engine::Component>(transform);
  // With no component to run the task, the pose is set directly and `completed` runs before this
  // method returns.
  if (Dg::LogIfError(host)) {
    SetPose(pose, transform);
    return completed();
  }
  host.ResultValue()->StartTask(TaskHandleMd::Update(Interpolate, std::move(completed), transform, pose.Position,
                                                     engine::FromEuler(pose.Angles), duration));
}

}  // namespace ViewMd

}  // namespace tessavel::inline StageLib::inline Components
