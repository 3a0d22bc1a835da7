/*
 * Builds a prism in the world from two rings of corners and estimates distances to it. Between
 * places the corners first, as the centre, the face planes and the fitted box all derive from
 * them.
 */
#include "platform/render/geometry/prism.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace tessavel::platform {

std::optional<Prism> Prism::Between(std::span<const glm::vec3> bottom, std::span<const glm::vec3> top,
                                    const glm::mat4& world) {
  // Written as a negation so that a determinant that isn't a number is rejected too.
  if (bottom.size() < 3 || !(std::abs(glm::determinant(glm::mat3(world))) > 1e-12f)) return std::nullopt;
  Prism prism{.Sides = static_cast<int>(bottom.size())};
  const int n = prism.Sides;
  prism.Centre = glm::vec3(0);
  for (int i = 0; i < n; ++i) {
    prism.Bottom[i] = world * glm::vec4(bottom[i], 1);
    prism.Top[i] = world * glm::vec4(top[i], 1);
    prism.Centre += (prism.Bottom[i] + prism.Top[i]) / (2.f * n);
  }

  for (int face = 0; face < prism.Faces(); ++face) {
    const auto& ring = face == n ? prism.Bottom : prism.Top;
    const int next = (face + 1) % n;
    // A side's normal comes from its two diagonals, which still works if its top or bottom edge
    // has shrunk to nothing. The ends use three corners spread round the ring: 0, 2 and 5 of
    // eight.
    glm::vec3 normal = face < n ? glm::cross(prism.Top[next] - prism.Bottom[face], prism.Top[face] - prism.Bottom[next])
                                : glm::cross(ring[n / 3] - ring[0], ring[2 * n / 3] - ring[0]);
    if (!(glm::length(normal) > 1e-12f)) return std::nullopt;
    const glm::vec3 on = ring[face < n ? face : 0];
    // Turned away from the centre, so neither the direction of the rings nor a mirroring matrix
    // matters.
    normal = glm::normalize(glm::dot(normal, on - prism.Centre) < 0 ? -normal : normal);
    prism.Planes[face] = glm::vec4(normal, -glm::dot(normal, on));
  }

  const auto axis = [&](int i) { return glm::normalize(glm::vec3(world[i])); };
  // Without shear the axes are at right angles, so the transpose is the inverse.
  prism.ToBox = glm::transpose(glm::mat3(axis(0), axis(1), axis(2)));
  for (int i = 0; i < n; ++i) {
    for (const glm::vec3 corner : {prism.Bottom[i], prism.Top[i]}) {
      prism.Bounds.Add(corner);
      prism.Box.Add(prism.ToBox * (corner - prism.Centre));
    }
  }
  const glm::vec3 size = prism.Box.High - prism.Box.Low;
  std::array spans{size.x, size.y, size.z};
  std::ranges::sort(spans);
  prism.Spans = {spans[0], spans[1], spans[2]};
  return prism;
}

float Prism::Distance(glm::vec3 point) const {
  float distance = Box.Distance(ToBox * (point - Centre));
  // The box and each side plane give a distance that is at most the true one, so the largest is
  // the best estimate. With four sides the box alone has to do.
  if (Sides != 4) {
    for (int face = 0; face < Sides; ++face) distance = std::max(distance, Outside(face, point));
  }
  return distance;
}

}  // namespace tessavel::platform
