/*
 * Converts poses between their plain form, their vector form and scene nodes. Moves and turns on a
 * TransformDto return a changed copy and touch no node; the functions that take a mutable Node
 * change the scene. Turns are composed as quaternions, since adding Euler angles would not combine
 * turns about different axes.
 */
#include "stage/transform.h"

namespace tessavel::inline StageLib::inline Components {

namespace TransformMd {
namespace {

engine::Quat ToRotation(Vector3Dto angles) { return engine::FromEuler(Vector3Md::Create(angles)); }

TransformDto WithRotation(engine::Quat rotation, const TransformDto& tfDto) {
  return With(tfDto, &TransformDto::Angles, Vector3Md::Value(engine::ToEuler(rotation)));
}

/// The index of an axis among a vector's components.
int IndexOf(const AxisMd::AxisU& axis) { return static_cast<int>(AxisMd::Value(axis).AxisDir); }

}  // namespace

Transform Create(const TransformDto& transformDto) {
  // The names bind by position, so they must follow the member order of the struct; Value below
  // relies on the same order.
  const auto& [position, angles, scale] = transformDto;
  return {Vector3Md::Create(position), Vector3Md::Create(angles), Vector3Md::Create(scale)};
}

TransformDto Value(const Transform& transform) {
  const auto& [position, angles, scale] = transform;
  return {Vector3Md::Value(position), Vector3Md::Value(angles), Vector3Md::Value(scale)};
}

TransformDto ValueFromStage(const Node& node) {
  return Value({node.Position(), node.EulerAngles(), node.WorldScale()});
}

TransformDto Move(Vector3Dto deltaPos, const TransformDto& tfDto) {
  return MoveTo(Vector3Md::Add(tfDto.Position, deltaPos), tfDto);
}

TransformDto MoveTo(Vector3Dto dstPos, const TransformDto& tfDto) {
  return With(tfDto, &TransformDto::Position, dstPos);
}

TransformDto Rotate(Vector3Dto deltaAngles, const TransformDto& tfDto) {
  // The new turn stands on the right, which applies it in the pose's own axes. Swapping the
  // factors would turn about the world's axes.
  return WithRotation(ToRotation(tfDto.Angles) * ToRotation(deltaAngles), tfDto);
}

TransformDto RotateTo(Vector3Dto dstAngles, const TransformDto& tfDto) {
  // The detour through a quaternion normalises the angles: 370 about y alone becomes 10.
  return WithRotation(ToRotation(dstAngles), tfDto);
}

Vec3 ReverseTurn(Vec3 deltaAngles) { return engine::ToEuler(glm::inverse(engine::FromEuler(deltaAngles))); }

void SetTransform(const Transform& tf, Node& node) {
  node.SetPositionAndRotation(tf.Position, engine::FromEuler(tf.Angles));
  node.SetWorldScale(tf.Scale);
}

void RotateAround(const AxisMd::AxisU& axis, float angle, Node& node) {
  Vec3 localAxis(0);
  localAxis[IndexOf(axis)] = 1;
  // The rotation carries the unit axis into world space, and turning about the node's own position
  // leaves it in place.
  node.RotateAround(node.Position(), node.Rotation() * localAxis, angle);
}

void RotateAroundInRange(const AxisMd::AxisU& axis, float degree, Range range1, Range range2, Node& node) {
  const float reached = node.EulerAngles()[IndexOf(axis)] + degree;
  const auto holds = [&](Range range) { return range.first <= reached && reached <= range.second; };
  // A turn that would leave both ranges is dropped whole, not shortened to reach the limit.
  if (holds(range1) || holds(range2)) RotateAround(axis, degree, node);
}

}  // namespace TransformMd

}  // namespace tessavel::inline StageLib::inline Components
