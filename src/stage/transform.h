#pragma once

#include "stage/values.h"

namespace tessavel::inline StageLib::inline Components {

/// Poses in the world. tree.h has this module's searches of the scene tree.
namespace TransformMd {

using Vector3Md::Vector3Dto;

inline constexpr std::string_view ModuleName = "TransformMd";

struct TransformDto {
  Vector3Dto Position;
  Vector3Dto Angles;
  Vector3Dto Scale;
};
RECORD(TransformDto, Position, Angles, Scale);

struct Transform {
  Vec3 Position;
  Vec3 Angles;  ///< Euler angles in degrees
  Vec3 Scale;
};
RECORD(Transform, Position, Angles, Scale);

inline constexpr Transform DefaultTransform{Vec3(0), Vec3(0), Vec3(1)};

Transform Create(const TransformDto& transformDto);
TransformDto Value(const Transform& transform);
TransformDto ValueFromStage(const Node& node);

TransformDto Move(Vector3Dto deltaPos, const TransformDto& tfDto);
TransformDto MoveTo(Vector3Dto dstPos, const TransformDto& tfDto);
// Rotate turns about the pose's own axes. Both give angles from 0 to 360.
TransformDto Rotate(Vector3Dto deltaAngles, const TransformDto& tfDto);
TransformDto RotateTo(Vector3Dto dstAngles, const TransformDto& tfDto);
/// The turn that Rotate undoes `deltaAngles` with. Negating the angles would do that only for a turn about x, y or z
/// alone.
Vec3 ReverseTurn(Vec3 deltaAngles);

/// Sets position, rotation and scale in the world.
void SetTransform(const Transform& tf, Node& node);

/// Turns the node about its own axis of that case. The axis's vector plays no part.
void RotateAround(const AxisMd::AxisU& axis, float angle, Node& node);

/// From low to high, both included.
using Range = std::pair<float, float>;

/// Turns only if the node's world angle about that axis, plus `degree`, lies in one of the ranges.
void RotateAroundInRange(const AxisMd::AxisU& axis, float degree, Range range1, Range range2, Node& node);

}  // namespace TransformMd

}  // namespace tessavel::inline StageLib::inline Components
