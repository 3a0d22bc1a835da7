#pragma once

#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/layers.h"
#include "engine/math.h"

namespace tessavel::engine {

class SceneValue;

/// The layers that a camera sees; in a scene file, a list of their names or numbers.
struct CullingLayers {
  LayerMask mask = kAllLayers;
};
void ReadField(const SceneValue& value, CullingLayers& field);

/// Looks along its node's forward axis and fills the screen. One of greater depth draws over one of lesser.
class Camera : public Component {
 public:
  /// The live cameras from the lowest depth up.
  static std::vector<Camera*> InDepthOrder(const Scene& scene);
  /// The first of those, or null.
  static Camera* Main(const Scene& scene);

  /// Vertical, in degrees.
  float FieldOfView() const { return fov_; }
  void SetFieldOfView(float degrees) { SetVisible(fov_, degrees); }
  LayerMask CullingMask() const { return layers_.mask; }
  void SetCullingMask(LayerMask mask) { SetVisible(layers_.mask, mask); }
  bool Sees(const Node& node) const;

  int Depth() const { return depth_; }
  float Near() const { return near_; }
  float Far() const { return far_; }
  /// What the main camera clears the screen to.
  Color Background() const { return background_; }

  /// From the world to the camera's frame, in which +z is ahead.
  Mat4 ViewMatrix() const;
  /// From there to OpenGL's clip space, for the present screen.
  Mat4 ProjectionMatrix() const;

  /// Starts on the near plane; its direction has length 1.
  Ray ScreenPointToRay(Vec2 point) const;
  /// None for a point that is not in front of the camera.
  std::optional<Vec2> WorldToScreenPoint(Vec3 point) const;

 private:
  void OnLoaded() override;
  /// Half the width and height of the view at a distance of 1.
  Vec2 HalfView() const;

  float fov_ = 60;
  float near_ = 0.03f;
  float far_ = 40;
  int depth_ = 0;
  CullingLayers layers_;
  Color background_{0, 0, 0, 1};

  SCENE_MEMBERS(Camera, Component, fov_, near_, far_, depth_, layers_, background_)
};

}  // namespace tessavel::engine
