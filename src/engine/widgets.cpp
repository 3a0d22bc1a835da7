/*
 * Works out where widgets lie and how they react to changes. Canvas relates its own pixels to the
 * screen or the world, while Rect turns its scene members into anchors and offsets on loading,
 * which Within then applies to a parent area. Button redraws only if its tint changed, and Slider
 * tells its listeners only about a new value.
 */
#include "engine/widgets.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/engine.h"

namespace tessavel::engine {

Camera* Canvas::WorldCamera() const { return camera_ ? camera_ : Camera::Main(GetScene()); }

Vec2 Canvas::Size() const {
  return mode_ == CanvasMode::World ? size_ : GetScene().GetEngine().ScreenSize() / ScreenScale();
}

// The smaller ratio lets the whole design frame fit. A screen of 1440 by 1920 gives 2 and 1.5, so
// the scale is 1.5 and Size is 960 by 1280.
float Canvas::ScreenScale() const {
  const Vec2 scales = GetScene().GetEngine().ScreenSize() / kDesignSize;
  return std::min(scales.x, scales.y);
}

Mat4 Canvas::ToWorld() const {
  constexpr float kMillimetre = 0.001f;
  const float pixel = width_ ? *width_ / size_.x : kMillimetre;
  // The shift by half the size puts the canvas's centre, not its corner, on the node.
  return GetNode().WorldMatrix() * Compose(Vec3(size_ * (-pixel / 2), 0), kNoRotation, Vec3(pixel));
}

void Canvas::OnLoaded() {
  if (std::min({size_.x, size_.y, width_.value_or(1)}) <= 0) {
    throw std::invalid_argument("size and width must be above 0");
  }
}

Vec2 AnchorPoint(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, index / 3) * 0.5f;
}

Area Rect::Within(const Area& parent) const {
  return {parent.min + parent.Size() * anchor_min_ + offset_min_,
          parent.min + parent.Size() * anchor_max_ + offset_max_};
}

void Rect::OnLoaded() {
  const Vec2 point = AnchorPoint(anchor_);
  for (int axis = 0; axis < 2; ++axis) {
    const bool fills = size_[axis] == 0;
    anchor_min_[axis] = fills ? 0 : point[axis];
    anchor_max_[axis] = fills ? 1 : point[axis];
    // An axis of size 200 anchored at the far edge, with at -10, gets the offsets -210 and -10.
    offset_min_[axis] = at_[axis] + (fills ? margin_[axis] : -size_[axis] * point[axis]);
    offset_max_[axis] = at_[axis] + (fills ? -margin_[axis] : size_[axis] * (1 - point[axis]));
  }
}

void Button::SetColors(const ColorBlock& colors) {
  const Color before = Tint();
  colors_ = colors;
  if (Tint() != before) Redraw();
}

Color Button::Tint() const {
  const float gain = colors_.multiplier;
  return (!Enabled() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal) * Color{gain, gain, gain, 1};
}

void Button::SetPressed(bool pressed) {
  const Color before = Tint();
  pressed_ = pressed;
  if (Tint() != before) Redraw();
}

void Slider::SetValue(float value) {
  // NaN fails this comparison and becomes 0.
  value = value > 0 ? std::min(value, 1.0f) : 0;
  if (value == value_) return;
  SetVisible(value_, value);
  on_value_changed_.Invoke(value);
}

void Slider::OnLoaded() {
  if (value_ < 0 || value_ > 1) throw std::invalid_argument("value must lie between 0 and 1");
}

}  // namespace tessavel::engine
