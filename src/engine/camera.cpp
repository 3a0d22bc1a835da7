/*
 * Turns a camera's node and lens settings into matrices, and converts between screen points and
 * the world. The projection and both conversions rest on HalfView, so picking agrees with what is
 * drawn. Screen points have y growing downward and the camera's frame has it upward, hence the
 * sign changes.
 */
#include "engine/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/engine.h"
#include "engine/scene_value.h"

namespace tessavel::engine {

void ReadField(const SceneValue& value, CullingLayers& field) {
  // The list replaces the default of all layers, so an empty list sees none.
  field.mask = 0;
  for (const SceneValue& layer : value.Items()) field.mask |= LayerMask{1} << layer.AsLayer();
}

std::vector<Camera*> Camera::InDepthOrder(const Scene& scene) {
  std::vector<Camera*> cameras = scene.FindLive<Camera>();
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

Camera* Camera::Main(const Scene& scene) {
  const std::vector<Camera*> cameras = InDepthOrder(scene);
  return cameras.empty() ? nullptr : cameras.front();
}

bool Camera::Sees(const Node& node) const { return HasLayer(layers_.mask, node.Layer()); }

Mat4 Camera::ViewMatrix() const {
  // The inverse of the node's placement: turn the world back, then shift by the position turned
  // likewise. The node's scale is left out.
  const Quat back = glm::inverse(GetNode().Rotation());
  return Compose(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfView() * near_;
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_, far_);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec2 from_center = point / GetScene().GetEngine().ScreenSize() * 2.0f - 1.0f;
  const Vec3 direction = GetNode().Rotation() * Vec3(from_center * HalfView() * Vec2(1, -1), 1);
  // The direction still has a forward part of 1 here, so multiplying by near_ lands on the near
  // plane; only the returned copy is normalised.
  return {GetNode().Position() + direction * near_, glm::normalize(direction)};
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 point) const {
  const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
  // Also refuses NaN, and keeps the division below away from zero.
  if (!(seen.z > 0)) return std::nullopt;
  const Vec2 from_center = Vec2(seen.x, -seen.y) / (HalfView() * seen.z);
  return (from_center + 1.0f) * 0.5f * GetScene().GetEngine().ScreenSize();
}

void Camera::OnLoaded() {
  if (fov_ <= 0 || fov_ >= 180) throw std::invalid_argument("fov must lie between 0 and 180");
  if (near_ <= 0 || far_ <= near_) throw std::invalid_argument("near must lie between 0 and far");
}

Vec2 Camera::HalfView() const {
  const Vec2 screen = GetScene().GetEngine().ScreenSize();
  // On a screen of 200 by 100 with a field of view of 90, the tangent of 45 degrees is 1 and the
  // result is (2, 1).
  return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fov_) / 2);
}

}  // namespace tessavel::engine
