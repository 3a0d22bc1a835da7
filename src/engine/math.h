#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <string>

/// Space is left-handed: +x right, +y up, +z forward. Lengths are metres and angles degrees.
namespace tessavel::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

/// Applies roll (z), then pitch (x), then yaw (y). Yaw 90 looks along +x; a positive pitch looks down.
Quat FromEuler(Vec3 angles);
/// Each angle in [0, 360), with rounding noise removed. Straight up or down, the roll is 0 and the yaw holds the turn.
Vec3 ToEuler(Quat rotation);
/// No rotation for an axis of no length.
Quat AngleAxis(float degrees, Vec3 axis);

/// Both clamp `rate` to 0..1 and give exactly `to` at 1.
Vec3 Lerp(Vec3 from, Vec3 to, float rate);
Quat Slerp(Quat from, Quat to, float rate);

/// The angle between two vectors, negative when `axis` . (`from` x `to`) is; 0 when either has no length.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// "(1.00, 2.50, -3.00)"
std::string ToString(Vec3 vector);

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
  /// The direction is not normalised again, so distances along both rays agree.
  Ray Transformed(const Mat4& matrix) const;
};

/// A box along the axes. It is empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
  Vec3 Extents() const { return Size() * 0.5f; }
  /// Bits 0 to 2 of `index` choose the high side of x, y and z.
  Vec3 Corner(int index) const;

  void Add(Vec3 point);
  void Add(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
  /// The distance at which the ray enters; none when it misses or starts inside.
  std::optional<float> Entry(const Ray& ray) const;
};

/// A flat rectangle along the axes.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
};

}  // namespace tessavel::engine
