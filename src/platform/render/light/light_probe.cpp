/*
 * Computes light map texels from the lamps and the bodies near a point. Gather collects candidates
 * for a region through the occluder tree, Narrow copies those that still matter to a part of it,
 * and LightAt works from these short lists alone. Nearby bodies darken the surroundings through
 * Openness, while blockers, grouped by beam, dim each lamp through Visibility. The lists hold
 * pointers, so the lighting and the occluders must outlive the probe.
 */
#include "platform/render/light/light_probe.h"

#include <algorithm>
#include <bit>

#include "platform/render/light/direction_set.h"

namespace tessavel::platform {
namespace {

/// What is left of the surrounding light in a closed corner: warm, as after a few bounces, and enough to read by.
const glm::vec3 CornerLight(0.32f, 0.245f, 0.2f);
/// How far direct light reaches around a curve.
constexpr float Wrap = 0.12f;

/// A frame for DirectionSet whose z is `axis`.
glm::mat3 FrameAround(glm::vec3 axis, float spread) {
  // Any direction will do that surfaces and lights seldom point in.
  const glm::vec3 x = glm::normalize(glm::cross(axis, glm::vec3(0.53f, 0.21f, -0.82f)) + 1e-9f) * spread;
  const glm::vec3 y = glm::cross(axis, x);
  // glm takes columns, so writing the vectors across them makes x, y and axis the rows, as
  // DirectionSet wants.
  return {{x.x, y.x, axis.x}, {x.y, y.y, axis.y}, {x.z, y.z, axis.z}};
}

// Tests the point of the body's box that lies farthest along the normal: if even that is below the
// plane, all of the body is. One that just touches the plane is kept.
bool Behind(const Prism& body, const glm::vec4& plane) {
  const glm::vec3 normal(plane);
  const glm::vec3 local = body.ToBox * normal;
  return glm::dot(normal, body.Centre) + glm::dot(local, body.Box.Centre()) +
             glm::dot(glm::abs(local), body.Box.Half()) + plane.w <
         0;
}

float Sum(glm::vec3 color) { return color.r + color.g + color.b; }

}  // namespace

void LightProbe::Gather(const Lighting& lighting, const OccluderTree& tree, const Aabb& region, const Occluder* self,
                        float spacing) {
  lighting_ = &lighting;
  spacing_ = spacing;
  neighbours_.clear();
  blockers_.clear();
  beams_.clear();
  const auto eachBody = [&](const auto& touches, const auto& visit) {
    tree.Query(touches, [&](const Occluder& occluder) {
      if (&occluder == self) return;
      for (const Prism& body : occluder.Prisms) {
        if (body.Spans.y > spacing * 0.3f) visit(body);  // anything finer would fall between the points
      }
    });
  };

  eachBody([&](const Aabb& bounds, float reach) { return bounds.SquaredDistance(region) < reach * reach; },
           [&](const Prism& body) {
             neighbours_.push_back({&body, Occluder::ReachOf(body)});
           });

  for (const LightSource& source : lighting.Sources) {
    if (region.Distance(source.Position) >= source.Range) continue;
    const auto first = static_cast<std::ptrdiff_t>(blockers_.size());
    if (source.Shadows) {
      eachBody([&](const Aabb& bounds, float) { return source.MayShade(bounds, region); },
               [&](const Prism& body) { AddBlocker(body, source); });
    }
    // The largest come first: once one of them hides the whole light, the rest need no look.
    std::ranges::sort(blockers_.begin() + first, blockers_.end(), {},
                      [](const Blocker& blocker) { return -blocker.Body->Spans.y; });
    // A lamp without shadows or blockers still gets a beam, with an empty range. End is an index,
    // since blockers_ may move as it grows.
    beams_.push_back({&source, blockers_.size()});
  }
}

// A segment whose two ends lie outside the same face cannot meet a convex body. So the faces that
// have the whole ball outside are noted, and the farthest one even if the ball cuts its plane.
void LightProbe::AddBlocker(const Prism& body, const LightSource& source) {
  unsigned clear = 0;
  int farthest = 0;
  for (int face = 0; face < body.Faces(); ++face) {
    const float outside = body.Outside(face, source.Position);
    if (outside >= source.Radius) clear |= 1u << face;
    if (outside > body.Outside(farthest, source.Position)) farthest = face;
  }
  // A lamp's own fittings throw no shadow, and the ceiling that cuts through its ball throws none below itself.
  const float distance = body.Outside(farthest, source.Position);
  // With a radius of 0.1, a lamp 0.05 away from a body ignores it if its Spans.y is under 0.2. A
  // lamp whose centre is inside a body ignores it whatever its size.
  if (distance <= 0 || (distance < source.Radius && body.Spans.y < std::min(2 * source.Radius, 0.5f))) return;
  blockers_.push_back({&body, clear | 1u << farthest});
}

// `wider` must be another probe, as the lists here are emptied before it is read.
void LightProbe::Narrow(const LightProbe& wider, const Aabb& region, const std::optional<glm::vec4>& plane) {
  lighting_ = wider.lighting_;
  spacing_ = wider.spacing_;
  neighbours_.clear();
  touching_.clear();
  blockers_.clear();
  beams_.clear();
  const auto hidden = [&](const Prism& body) { return plane && Behind(body, *plane); };

  for (const Neighbour& neighbour : wider.neighbours_) {
    const float squared = neighbour.Body->Bounds.SquaredDistance(region);
    if (squared >= neighbour.Reach * neighbour.Reach || hidden(*neighbour.Body)) continue;
    neighbours_.push_back(neighbour);
    if (squared == 0) touching_.push_back(neighbour.Body);
  }

  const glm::vec3 centre = region.Centre(), half = region.Half();
  size_t at = 0;
  for (const Beam& beam : wider.beams_) {
    for (; at < beam.End; ++at) {
      const Blocker& blocker = wider.blockers_[at];
      const Prism& body = *blocker.Body;
      bool clear = false;
      for (unsigned faces = blocker.ClearFaces; faces != 0 && !clear; faces &= faces - 1) {
        const int face = std::countr_zero(faces);
        // The right side is how far the region's box reaches along the face's normal, so the whole
        // region must be outside. For a normal of (0, 1, 0) and a half size of (1, 0.2, 1) that
        // takes more than 0.2.
        clear = body.Outside(face, centre) > glm::dot(glm::abs(glm::vec3(body.Planes[face])), half);
      }
      if (!clear && beam.Source->MayShade(body.Bounds, region) && !hidden(body)) blockers_.push_back(blocker);
    }
    // Kept even when no blocker is left, or the lamp itself would be lost.
    beams_.push_back({beam.Source, blockers_.size()});
  }
}

/// A point just under the edge of something that lies on the surface is blended into what is seen beside that edge. It
/// is moved out from under it, or its darkness would fray the edge.
glm::vec3 LightProbe::Uncover(glm::vec3 point, glm::vec3 normal) const {
  const float margin = 0.15f * spacing_;
  for (const Prism* body : touching_) {
    float best = -1.5f * spacing_;
    int exit = -1;
    bool covered = true;
    for (int face = 0; face < body->Faces() && covered; ++face) {
      const float outside = body->Outside(face, point);
      const float slope = glm::dot(glm::vec3(body->Planes[face]), normal);
      const bool sideways = std::abs(slope) < 0.7f;
      // The point starts 0.15 spacings above the surface, so a downward face up to 0.45 spacings
      // above the surface still covers it.
      covered = outside < (sideways ? margin : slope < 0 ? 2 * margin : 0);
      if (sideways && outside > best) best = outside, exit = face;
    }
    // The point ends `margin` outside the nearest sideways face: with a spacing of 0.1 and a best
    // of -0.04 the shift is 0.055.
    if (covered && exit >= 0) point += glm::vec3(body->Planes[exit]) * (margin - best);
  }
  return point;
}

float LightProbe::Openness(glm::vec3 point, glm::vec3 normal) const {
  if (neighbours_.empty()) return 1;
  const glm::mat3 frame = FrameAround(normal, 1);
  DirectionSet blocked;
  for (const auto& [body, reach] : neighbours_) {
    const float nearness = 1 - body->Distance(point) / reach;
    if (nearness <= 0.01f) continue;
    DirectionSet hit = DirectionSet::Hitting(*body, point, frame);
    // A body fades with distance by losing directions: at a nearness of 0.5 the share is 0.35, or
    // 90 of the 256. The masks are joined by or, so a direction blocked by two bodies counts once.
    blocked |= hit &= DirectionSet::Share(nearness * (0.4f + 0.6f * nearness));
  }
  return 1 - blocked.Fraction();
}

float LightProbe::Visibility(glm::vec3 point, const LightSource& source, std::span<const Blocker> blockers) {
  if (blockers.empty()) return 1;
  // 194 of the 256 directions lie in the beam, so an open view divides 0.758 by itself and gives
  // 1.
  static const float beamFraction = 1 - DirectionSet::OutsideBeam().Fraction();
  const glm::vec3 toLight = source.Position - point;
  const float distance = glm::length(toLight) + 1e-6f;
  const float slope = std::min(source.Radius / distance, 0.8f);
  // This scale maps the rim of the ball to the edge of the beam: a radius of 0.1 at distance 1
  // gives 0.1 / 1.6 = 0.0625.
  const glm::mat3 frame = FrameAround(toLight / distance, slope / DirectionSet::BeamSlope);
  // With everything outside the beam blocked from the start, Full means that the whole light is
  // hidden.
  DirectionSet blocked = DirectionSet::OutsideBeam();
  for (const auto& [body, clearFaces] : blockers) {
    unsigned faces = clearFaces;
    while (faces != 0 && body->Outside(std::countr_zero(faces), point) <= 0) faces &= faces - 1;
    if (faces != 0) continue;
    blocked |= DirectionSet::Hitting(*body, point, frame);
    if (blocked.Full()) return 0;
  }
  return (1 - blocked.Fraction()) / beamFraction;
}

LightTexel LightProbe::LightAt(glm::vec3 position, glm::vec3 normal) const {
  const glm::vec3 point = Uncover(position + normal * (0.15f * spacing_), normal);
  const float open = Openness(point, normal);

  glm::vec3 direct(0);
  float unshaded = 1e-3f;
  size_t first = 0;
  for (const auto& [source, end] : beams_) {
    const std::span blockers = std::span(blockers_).subspan(first, end - first);
    // Has to move on before the `continue` below, or the next lamp would get this one's blockers
    // too.
    first = end;
    const glm::vec3 toLight = source->Position - point;
    const float distance = glm::length(toLight) + 1e-6f;
    // At a right angle Wrap still leaves 0.12 / 1.12, about 0.107; the light ends where the cosine
    // is -0.12.
    const float strength = source->Falloff(distance) * (glm::dot(normal, toLight) / distance + Wrap) / (1 + Wrap);
    if (strength < 0.002f) continue;
    unshaded += Sum(source->Color) * strength;
    direct += source->Color * (strength * Visibility(point, *source, blockers));
  }

  // Upright faces differ a little by the way they look, so that corners read even where no lamp reaches.
  const glm::vec3 around =
      glm::mix(lighting_->FromBelow, lighting_->FromAbove, normal.y * 0.5f + 0.5f) * (1 - 0.12f * normal.x * normal.x);
  const glm::vec3 light =
      around * glm::mix(CornerLight, glm::vec3(1), open * (0.45f + 0.55f * open)) + direct * (0.45f + 0.55f * open);
  // The square root leaves more steps for dark tones. A light of 1.4 squared, 1.96, reaches 255
  // and anything brighter is clipped.
  const glm::vec4 texel(glm::sqrt(glm::max(light, 0.f)) / LightTexelRange, Sum(direct) / unshaded);
  return LightTexel(glm::clamp(texel, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace tessavel::platform
