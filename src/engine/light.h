#pragma once

#include <boost/describe/enum.hpp>

#include "engine/component.h"
#include "engine/math.h"

namespace tessavel::engine {

enum class LightKind { Point, Directional, Ambient };
BOOST_DESCRIBE_ENUM(LightKind, Point, Directional, Ambient)

/// Lights what is seen by the cameras that see its layer. A directional light shines along its node's forward axis.
class Light : public Component {
 public:
  LightKind Kind() const { return kind_; }
  Color GetColor() const { return color_; }
  float Intensity() const { return intensity_; }
  /// The distance at which a point light has faded out.
  float Range() const { return range_; }
  /// The size of what shines: the larger, the softer its shadows.
  float Radius() const { return radius_; }
  bool CastsShadows() const { return shadows_; }

 private:
  LightKind kind_ = LightKind::Point;
  Color color_;
  float intensity_ = 1;
  float range_ = 5;
  float radius_ = 0.35f;
  bool shadows_ = false;

  SCENE_MEMBERS(Light, Component, kind_, color_, intensity_, range_, radius_, shadows_)
};

}  // namespace tessavel::engine
