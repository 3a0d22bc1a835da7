#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <vector>

#include "platform/render/light/lighting.h"
#include "platform/render/light/occluder_tree.h"

namespace tessavel::platform {

/// A light map's texel. Red, green and blue hold the square root of the light over LightTexelRange; alpha holds how
/// much of the direct light arrives, which dims highlights.
using LightTexel = glm::u8vec4;
inline constexpr float LightTexelRange = 1.4f;

/// Works out the light on the points of a small region, from a short list of the bodies that matter there.
class LightProbe {
 public:
  /// Gathers what can shade `region`, except `self`. Points will be asked for about `spacing` apart.
  void Gather(const Lighting& lighting, const OccluderTree& tree, const Aabb& region, const Occluder* self,
              float spacing);
  /// Takes from `wider` what matters to some of its region. A flat region gives its `plane`, to drop what lies behind.
  void Narrow(const LightProbe& wider, const Aabb& region, const std::optional<glm::vec4>& plane);

  LightTexel LightAt(glm::vec3 position, glm::vec3 normal) const;

 private:
  struct Neighbour {
    const Prism* Body;
    float Reach;
  };
  struct Blocker {
    const Prism* Body;
    unsigned ClearFaces;  ///< a point outside one of these faces sees the whole light
  };
  struct Beam {
    const LightSource* Source;
    size_t End;  ///< its blockers lie between the previous beam's end and this
  };

  void AddBlocker(const Prism& body, const LightSource& source);
  glm::vec3 Uncover(glm::vec3 point, glm::vec3 normal) const;
  float Openness(glm::vec3 point, glm::vec3 normal) const;
  static float Visibility(glm::vec3 point, const LightSource& source, std::span<const Blocker> blockers);

  const Lighting* lighting_ = nullptr;
  float spacing_ = 0;
  std::vector<Neighbour> neighbours_;
  std::vector<const Prism*> touching_;
  std::vector<Blocker> blockers_;
  std::vector<Beam> beams_;
};

}  // namespace tessavel::platform
