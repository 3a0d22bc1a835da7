/*
 * Turns a scene's lights into the Lighting that probes work with: ambient lights are summed,
 * directional ones become balls 200 away, and point lights carry over. Defaults step in for a
 * missing ambient light and, separately, for an empty list.
 */
#include "platform/render/light/scene_lighting.h"

#include <algorithm>

#include "engine/node.h"

namespace tessavel::platform {
namespace {

/// Light from below has bounced off a wooden floor.
const glm::vec3 FloorTint(0.96f, 0.86f, 0.76f);
const glm::vec3 DefaultAmbient(0.56f, 0.54f, 0.52f);

/// `softness` is the light's radius as seen from a metre away.
LightSource Distant(glm::vec3 from, glm::vec3 color, float softness, bool shadows) {
  // A softness of 0.35 gives a radius of 70 at this distance. Against a range of 1e5 the loss by
  // falloff is next to nothing.
  constexpr float Distance = 200;
  return {glm::normalize(from) * Distance, color, 1e5f, softness * Distance, shadows};
}

}  // namespace

Lighting LightingOf(std::span<const engine::Light* const> lights, const View& view) {
  Lighting lighting;
  std::optional<glm::vec3> ambient;
  for (const engine::Light* light : lights) {
    const glm::vec3 tone(ToVector(light->GetColor()));
    // Squaring makes the colour roughly linear: 0.5 becomes 0.25.
    const glm::vec3 color = tone * tone * light->Intensity();
    const engine::Node& node = light->GetNode();
    const float radius = std::max(light->Radius(), 0.01f);
    switch (light->Kind()) {
      case engine::LightKind::Ambient: ambient = ambient.value_or(glm::vec3(0)) + color; break;
      case engine::LightKind::Directional:
        lighting.Sources.push_back(Distant(-node.Forward(), color, 0.012f + radius / 10, light->CastsShadows()));
        break;
      case engine::LightKind::Point:
        lighting.Sources.push_back({node.Position(), color, light->Range(), radius, light->CastsShadows()});
        break;
    }
  }
  // A single ambient light is enough to leave the studio lamps out.
  if (lights.empty()) {
    lighting.Sources = {Distant(view.Up * 0.8f - view.Right * 0.55f - view.Forward, {0.72f, 0.68f, 0.6f}, 0.35f, true),
                        Distant(view.Right + view.Up * 0.3f + view.Forward * 0.5f, {0.3f, 0.34f, 0.4f}, 0.3f, false)};
  }
  lighting.FromAbove = ambient.value_or(DefaultAmbient);
  lighting.FromBelow = lighting.FromAbove * FloorTint;
  return lighting;
}

}  // namespace tessavel::platform
