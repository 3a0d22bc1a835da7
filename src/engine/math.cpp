/*
 * Converts between quaternions and Euler angles, blends poses, and carries rays and boxes through
 * matrices. The trigonometry runs in double and is rounded to float at the end, which keeps angles
 * stable when they are read and set again. An empty box has its min above its max, so Add works on
 * it unchanged, while Transformed and Entry have to test for it first.
 */
#include "engine/math.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tessavel::engine {
namespace {

/// Degrees in [0, 360). A rotation holds floats, so an angle this close to a round one was that round one.
float ReadOut(double radians) {
  constexpr double kNoise = 1e-4;
  double degrees = glm::degrees(radians);
  const double rounded = std::round(degrees * 100) / 100;
  // 89.99996 becomes 90, but 12.3456 stays, being 0.0044 away from 12.35.
  if (std::abs(degrees - rounded) < kNoise) degrees = rounded;
  // Floor rather than truncation brings negative angles round: -90 - 360 * -1 = 270.
  const auto wrapped = static_cast<float>(degrees - 360 * std::floor(degrees / 360));
  // Whatever is not strictly between 0 and 360 after the rounding to float, NaN included, reads as
  // 0.
  return wrapped > 0 && wrapped < 360 ? wrapped : 0;
}

}  // namespace

Quat FromEuler(Vec3 angles) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(angles));
  return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
              glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 ToEuler(Quat rotation) {
  // These two vectors point along half the difference and half the sum of yaw and roll, and their lengths give the
  // pitch. Straight up or down one of them vanishes and the other still holds the whole turn.
  const glm::dquat q(rotation);
  const glm::dvec2 difference(q.w + q.x, q.y - q.z);
  const glm::dvec2 sum(q.w - q.x, q.y + q.z);
  const double half_difference = std::atan2(difference.y, difference.x);
  const double half_sum = std::atan2(sum.y, sum.x);

  constexpr double kVanished = 1e-5;
  if (glm::length(sum) < kVanished) return {90, ReadOut(2 * half_difference), 0};
  if (glm::length(difference) < kVanished) return {270, ReadOut(2 * half_sum), 0};
  // Level, both lengths are equal, so the pitch is 2 * 45 - 90 = 0 degrees. Only their ratio
  // counts, so a quaternion slightly off unit length gives the same pitch.
  const double pitch = 2 * std::atan2(glm::length(difference), glm::length(sum)) - glm::half_pi<double>();
  return {ReadOut(pitch), ReadOut(half_sum + half_difference), ReadOut(half_sum - half_difference)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  // Normalising a zero vector would give NaN.
  if (axis == Vec3(0)) return kNoRotation;
  return Quat(glm::angleAxis(glm::radians(double{degrees}), glm::normalize(glm::dvec3(axis))));
}

Vec3 Lerp(Vec3 from, Vec3 to, float rate) { return rate >= 1 ? to : rate > 0 ? from + (to - from) * rate : from; }

Quat Slerp(Quat from, Quat to, float rate) {
  if (rate >= 1) return to;
  return rate > 0 ? Quat(glm::normalize(glm::slerp(glm::dquat(from), glm::dquat(to), double{rate}))) : from;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  if (from == Vec3(0) || to == Vec3(0)) return 0;
  const glm::dvec3 cross = glm::cross(glm::dvec3(from), glm::dvec3(to));
  // This needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
  // digits.
  const double angle = glm::degrees(std::atan2(glm::length(cross), glm::dot(glm::dvec3(from), glm::dvec3(to))));
  // The axis supplies only the sign, so its length does not matter. Exactly opposite vectors have
  // no cross product and give +180.
  return static_cast<float>(glm::dot(glm::dvec3(axis), cross) < 0 ? -angle : angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation equals multiplying by a scale matrix on its right, so the
  // scale acts first.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

std::string ToString(Vec3 vector) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z); }

Ray Ray::Transformed(const Mat4& matrix) const {
  // The 0 keeps the matrix's translation out of the direction.
  return {Vec3(matrix * glm::vec4(origin, 1)), Vec3(matrix * glm::vec4(direction, 0))};
}

Vec3 Bounds::Corner(int index) const {
  return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
}

void Bounds::Add(Vec3 point) { Add(Bounds{point, point}); }

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 own_size = Size();
  Vec3 size(0);
  // Absolute values add up what each side of the box contributes, whichever way it points: a unit
  // cube turned 45 degrees about y becomes 1.41 wide and deep.
  for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * own_size[axis];
  return Around(Vec3(matrix * glm::vec4(Center(), 1)), size);
}

std::optional<float> Bounds::Entry(const Ray& ray) const {
  if (IsEmpty()) return std::nullopt;
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    const float to_min = min[axis] - ray.origin[axis];
    const float to_max = max[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these two faces never crosses them, and dividing would give infinity or
    // NaN. It misses unless it starts between them.
    if (speed == 0) {
      if (to_min > 0 || to_max < 0) return std::nullopt;
      continue;
    }
    // The ray is inside the box while it is between the faces of all three axes: from the latest
    // entry to the earliest exit. From z = -5 along +z, a box from -1 to 1 gives 4 and 6. A
    // negative speed swaps near and far, hence the inner min and max.
    enter = std::max(enter, std::min(to_min / speed, to_max / speed));
    leave = std::min(leave, std::max(to_min / speed, to_max / speed));
  }
  return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace tessavel::engine
