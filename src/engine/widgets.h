#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <optional>
#include <string>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/math.h"

/// Widgets lie on the nearest canvas at or above them and are drawn in tree order. They are placed by their Rect, in
/// the canvas's pixels from its lower left corner, y upward; the poses of their nodes play no part.
namespace tessavel::engine {

class Camera;

/// `Screen` lies over all cameras. `Backdrop` fills the screen too, but behind what its camera draws. `World` is
/// centred on its node and is seen from the node's -z side only.
enum class CanvasMode { Screen, Backdrop, World };
BOOST_DESCRIBE_ENUM(CanvasMode, Screen, Backdrop, World)

class Canvas : public Component {
 public:
  /// The frame that a canvas on the screen fits into it; a screen of another shape adds room along one axis.
  static constexpr Vec2 kDesignSize{720, 1280};

  CanvasMode Mode() const { return mode_; }
  /// Among canvases on the screen, a higher order lies on top; equals lie in scene order.
  int Order() const { return order_; }
  /// The camera that the scene names, or else the main camera; null if there is none.
  Camera* WorldCamera() const;
  /// In its own pixels.
  Vec2 Size() const;
  /// Screen pixels to one of its own, for a canvas on the screen.
  float ScreenScale() const;
  /// From its own pixels to the world, for a canvas in the world.
  Mat4 ToWorld() const;
  /// For a canvas in the world: from lit like paper, 0, to shining like a display, 1.
  float Glow() const { return glow_; }

 private:
  void OnLoaded() override;

  CanvasMode mode_ = CanvasMode::Screen;
  int order_ = 0;
  Camera* camera_ = nullptr;
  Vec2 size_{100};
  std::optional<float> width_;
  float glow_ = 0;

  SCENE_MEMBERS(Canvas, Component, mode_, order_, camera_, size_, width_, glow_)
};

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };
BOOST_DESCRIBE_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// (0, 0) for the lower left corner to (1, 1) for the upper right.
Vec2 AnchorPoint(Anchor anchor);

/// A node's rectangle within its parent's: each corner is an anchor in the parent plus an offset. Along an axis of no
/// size the anchors are the parent's two edges. A node without a Rect fills its parent.
class Rect : public Component {
 public:
  /// The lower left corner's offset from its anchor.
  Vec2 OffsetMin() const { return offset_min_; }
  void SetOffsetMin(Vec2 offset) { SetVisible(offset_min_, offset); }
  /// The upper right corner's.
  Vec2 OffsetMax() const { return offset_max_; }
  void SetOffsetMax(Vec2 offset) { SetVisible(offset_max_, offset); }
  /// Degrees anticlockwise by which the node's own image and label are drawn turned.
  float Angle() const { return angle_; }

  Area Within(const Area& parent) const;

 private:
  void OnLoaded() override;

  Anchor anchor_ = Anchor::Center;
  Vec2 at_{0};
  Vec2 size_{0};
  Vec2 margin_{0};
  float angle_ = 0;
  Vec2 anchor_min_{0};
  Vec2 anchor_max_{1};
  Vec2 offset_min_{0};
  Vec2 offset_max_{0};

  SCENE_MEMBERS(Rect, Component, anchor_, at_, size_, margin_, angle_)
};

/// A sprite stretched over the rectangle and tinted, or without one a panel of colour with rounded corners.
class Image : public Component {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite) { SetVisible(sprite_, sprite); }
  Color GetColor() const { return color_; }
  float Radius() const { return radius_; }
  float Border() const { return border_; }
  Color BorderColor() const { return border_color_; }
  bool BlocksTaps() const { return blocks_taps_; }

 private:
  Sprite sprite_;
  Color color_;
  float radius_ = 0;
  float border_ = 0;
  Color border_color_{0, 0, 0, 1};
  bool blocks_taps_ = true;

  SCENE_MEMBERS(Image, Component, sprite_, color_, radius_, border_, border_color_, blocks_taps_)
};

enum class FontWeight { Regular, Medium, Bold };
BOOST_DESCRIBE_ENUM(FontWeight, Regular, Medium, Bold)

/// Text in the rectangle. Taps pass through it.
class Label : public Component {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text) { SetVisible(text_, text); }
  /// The font's size in canvas pixels.
  float Size() const { return size_; }
  Color GetColor() const { return color_; }
  FontWeight Weight() const { return weight_; }
  Anchor Align() const { return align_; }
  /// Whether lines break at the rectangle's width as well as at line feeds.
  bool Wraps() const { return wrap_; }
  /// A multiple of the font's own.
  float LineSpacing() const { return line_spacing_; }

 private:
  std::string text_;
  float size_ = 32;
  Color color_{0, 0, 0, 1};
  FontWeight weight_ = FontWeight::Regular;
  Anchor align_ = Anchor::Center;
  bool wrap_ = true;
  float line_spacing_ = 1;

  SCENE_MEMBERS(Label, Component, text_, size_, color_, weight_, align_, wrap_, line_spacing_)
};

/// A button's tints. The game is played by taps, so only normal, pressed and disabled ever show, and they show at once.
struct ColorBlock {
  Color normal;
  Color highlighted;
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color selected;
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  float multiplier = 1;
  float fade_duration = 0;

  bool operator==(const ColorBlock&) const = default;
};
BOOST_DESCRIBE_STRUCT(ColorBlock, (), (normal, highlighted, pressed, selected, disabled, multiplier, fade_duration))

/// Takes the taps on its rectangle and on the images below it, and tints the image on its own node.
class Button : public Component {
 public:
  Event& OnClick() { return on_click_; }
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Color Tint() const;

 private:
  friend class TapRouter;

  void OnDisable() override { pressed_ = false; }
  void SetPressed(bool pressed);

  Event on_click_;
  ColorBlock colors_;
  bool pressed_ = false;

  SCENE_MEMBERS(Button, Component, on_click_, colors_)
};

/// A value from 0 to 1, drawn as a track, a fill and a knob as high as the rectangle. One that is not interactive is a
/// progress bar: it has no knob and takes no taps.
class Slider : public Component {
 public:
  float Value() const { return value_; }
  /// Clamps the value, and tells the listeners if it changed.
  void SetValue(float value);
  Signal<float>& OnValueChanged() { return on_value_changed_; }

  bool IsInteractive() const { return interactive_; }
  Color TrackColor() const { return track_color_; }
  Color FillColor() const { return fill_color_; }
  Color KnobColor() const { return knob_color_; }
  /// The height of the track.
  float Thickness() const { return thickness_; }

 private:
  void OnLoaded() override;

  float value_ = 0;
  bool interactive_ = true;
  Color track_color_{0.8f, 0.8f, 0.8f, 1};
  Color fill_color_{0.3f, 0.3f, 0.3f, 1};
  Color knob_color_;
  float thickness_ = 16;
  Signal<float> on_value_changed_;

  SCENE_MEMBERS(Slider, Component, value_, interactive_, track_color_, fill_color_, knob_color_, thickness_)
};

}  // namespace tessavel::engine
