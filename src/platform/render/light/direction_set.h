#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>

#include "platform/render/geometry/prism.h"

namespace tessavel::platform {

/// A subset of 256 fixed directions that are spread around +z as the cosine law has it. Testing all of them against a
/// convex body takes one table look-up for each edge of its silhouette, so it gives the softness of 256 rays, free of
/// noise, for the price of about one.
class DirectionSet {
 public:
  /// The directions that hit `body` from `point`, which lies outside it. The rows of `frame` are the world's vectors
  /// for x, y and z; shortening the first two narrows the spread from a hemisphere to a beam.
  static DirectionSet Hitting(const Prism& body, glm::vec3 point, const glm::mat3& frame);
  /// An evenly spread `share` of all directions. A larger share holds every smaller one.
  static const DirectionSet& Share(float share);

  /// The directions that lean from +z by more than atan(BeamSlope).
  static const DirectionSet& OutsideBeam();
  static constexpr float BeamSlope = 1.6f;

  /// How much of the whole this is, from 0 to 1.
  float Fraction() const;
  bool Full() const { return (bits_[0] & bits_[1] & bits_[2] & bits_[3]) == ~uint64_t{0}; }

  DirectionSet& operator|=(const DirectionSet& other) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
    return *this;
  }
  DirectionSet& operator&=(const DirectionSet& other) {
    for (size_t i = 0; i < bits_.size(); ++i) bits_[i] &= other.bits_[i];
    return *this;
  }

 private:
  struct Tables;
  static const Tables& GetTables();

  alignas(16) std::array<uint64_t, 4> bits_{};
};

}  // namespace tessavel::platform
