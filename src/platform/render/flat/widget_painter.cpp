/*
 * Turns widgets, overlay boxes, particles and halos into flat shapes for flat_. Each is placed by
 * a Sheet: a matrix to clip space from a plane whose origin is the shape's centre and whose y
 * points up, and the number of screen pixels to a unit there. That number decides how finely text
 * and sprites are drawn and how wide a smoothed edge is.
 */
#include "platform/render/flat/widget_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace tessavel::platform {

WidgetPainter::Sheet WidgetPainter::Sheet::Around(glm::vec2 centre, float degrees) const {
  return {glm::rotate(glm::translate(ToClip, glm::vec3(centre, 0)), glm::radians(degrees), {0, 0, 1}), PixelsPerUnit,
          Brightness};
}

WidgetPainter::Sheet WidgetPainter::ScreenSheet(glm::vec2 size) const {
  // The height alone sets the scale: 1280 units on 2560 pixels give 2 pixels to a unit.
  return {glm::ortho(0.f, size.x, 0.f, size.y), screenPixels_.y / size.y};
}

WidgetPainter::Sheet WidgetPainter::FacingSheet(glm::vec3 centre, const View& view) {
  const glm::mat4 toWorld({view.Right, 0}, {view.Up, 0}, {view.Forward, 0}, glm::vec4(centre, 1));
  // PixelSlope is the size of a pixel at distance 1, so at distance 10 a unit spans a tenth of the
  // pixels. Near keeps a centre at the eye from dividing by zero.
  return {view.ViewProjection * toWorld, 1 / (std::max(glm::distance(centre, view.Eye), view.Near) * view.PixelSlope)};
}

void WidgetPainter::AddOnScreen(const engine::DrawnCanvas& canvas) { AddWidgets(canvas, ScreenSheet(canvas.size)); }

void WidgetPainter::AddInWorld(const engine::DrawnCanvas& canvas, const View& view, glm::vec3 brightness) {
  const glm::mat4 toWorld = canvas.canvas->ToWorld();
  const glm::vec3 centre = toWorld * glm::vec4(canvas.size / 2.f, 0, 1);
  // For a canvas beside or behind the eye the forward depth is near or below zero, so half the
  // distance takes over: depth 2 at distance 10 gives 5.
  const float depth =
      std::max({glm::dot(centre - view.Eye, view.Forward), glm::distance(centre, view.Eye) / 2, view.Near});
  const float lift = 1.2f * MaxSolidLift;
  // Shrinks the canvas towards the eye. Each point stays on its line of sight, so the image is
  // unchanged, but it comes nearer than a surface on which it lies: with a lift of 0.01, from 10
  // away to 9.9.
  const glm::mat4 lifted = glm::scale(glm::translate(glm::mat4(1), view.Eye * lift), glm::vec3(1 - lift)) * toWorld;
  AddWidgets(canvas, {view.ViewProjection * lifted, glm::length(toWorld[1]) / (depth * view.PixelSlope),
                      glm::vec4(brightness, 1)});
}

void WidgetPainter::AddWidgets(const engine::DrawnCanvas& canvas, const Sheet& whole) {
  for (const engine::DrawnWidget& widget : canvas.widgets) {
    const Sheet sheet = whole.Around(widget.area.Center(), widget.angle);
    const glm::vec2 size = widget.area.Size();
    const glm::vec4 color = Premultiplied(ToVector(widget.color) * sheet.Brightness);
    if (const engine::Label* label = widget.label) {
      // Anchors count up from the bottom, TextStyle down from the top: the top left, (0, 1),
      // becomes (0, 0).
      const glm::vec2 anchor = engine::AnchorPoint(label->Align());
      AddText(sheet, size, label->Text(),
              {label->Size(), label->Weight(), {anchor.x, 1 - anchor.y}, label->LineSpacing(), label->Wraps()}, color);
    } else if (widget.sprite != nullptr) {
      if (color.a > 0) AddSprite(sheet, size, *widget.sprite, color);
    } else if (color.a > 0 || widget.border > 0) {
      const glm::vec4 borderColor = Premultiplied(ToVector(widget.border_color) * sheet.Brightness);
      flat_.AddPanel(sheet.ToClip, {size / 2.f, color, widget.radius, widget.border, borderColor},
                     1 / sheet.PixelsPerUnit);
    }
  }
}

void WidgetPainter::Add(const Overlay& overlay) {
  const glm::vec2 frame = engine::Canvas::kDesignSize;
  for (const OverlayBox& box : overlay) {
    const glm::vec2 centre = box.Position + box.Size / 2.f;
    // Boxes count down from the top, the sheet up from the bottom: in a frame 1280 high, a centre
    // at 200 goes to 1080.
    const Sheet sheet = ScreenSheet(frame).Around({centre.x, frame.y - centre.y});
    if (box.Fill.a > 0) {
      flat_.AddPanel(sheet.ToClip, {box.Size / 2.f, Premultiplied(box.Fill), box.CornerRadius},
                     1 / sheet.PixelsPerUnit);
    }
    AddText(sheet, box.Size, box.Text,
            {box.TextSize, box.Bold ? engine::FontWeight::Bold : engine::FontWeight::Regular},
            Premultiplied(box.TextColor));
  }
}

void WidgetPainter::Add(const engine::ParticleSystem& system, const View& view) {
  for (const engine::Particle& particle : system.Particles()) {
    const Sheet sheet = FacingSheet(particle.position, view).Around({0, 0}, particle.angle);
    glm::vec4 color = Premultiplied(ToVector(particle.color));
    // Lowering alpha after premultiplying keeps the light but hides less of what is behind: 0.8
    // becomes 0.2.
    if (system.Glows()) color.a *= 0.25f;  // pure added light would vanish against a pale wall
    const float radius = particle.size / 2;
    if (system.GetSprite()) {
      AddSprite(sheet, glm::vec2(particle.size), system.GetSprite(), color);
    } else {
      // The fade reaches 0 at the outline, so no extra pixel is needed around it. The inner fifth
      // of the radius has full strength.
      flat_.AddPanel(sheet.ToClip,
                     {.Half = glm::vec2(radius), .Color = color, .Radius = radius, .Softness = 0.8f * radius}, 0);
    }
  }
}

void WidgetPainter::AddHalo(glm::vec3 centre, float radius, glm::vec3 color, const View& view) {
  // It floats in front, where the wall behind a lamp cannot cut it off.
  const float lift = std::min(radius / glm::distance(centre, view.Eye), 0.5f);
  // Nearer to the eye it would look larger, so the radius shrinks by the same share.
  radius *= 1 - lift;
  flat_.AddPanel(FacingSheet(view.Lift(centre, lift), view).ToClip,
                 {.Half = glm::vec2(radius),
                  .Color = {color, 0.9f * std::max({color.r, color.g, color.b})},
                  .Radius = radius,
                  .Softness = radius},
                 0);
}

void WidgetPainter::AddText(const Sheet& sheet, glm::vec2 size, const std::string& text, const TextStyle& style,
                            glm::vec4 color) {
  // The negated comparison also skips a size that is NaN.
  if (text.empty() || !(style.Size * sheet.PixelsPerUnit > 1)) return;
  // Goes from the top left with y down to the centre with y up: in a box of 200 by 100, (0, 0)
  // becomes (-100, 50).
  const auto place = [&](glm::vec2 point) { return glm::vec2(point.x - size.x / 2, size.y / 2 - point.y); };
  for (const SetWord& word : typesetter_.Set(text, style, size, sheet.PixelsPerUnit)) {
    flat_.AddTexture(sheet.ToClip, place(word.Low), place(word.High), color, word.Texture, word.TextureLow,
                     word.TextureHigh);
  }
}

void WidgetPainter::AddSprite(const Sheet& sheet, glm::vec2 size, const engine::Sprite& sprite, glm::vec4 tint) {
  const PictureTexture& picture = pictures_.Get(sprite.path, std::max(size.x, size.y) * sheet.PixelsPerUnit);
  const glm::vec2 topLeft(-size.x / 2, size.y / 2);
  // Starting from the top left puts the texture's first row at the top.
  flat_.AddTexture(sheet.ToClip, topLeft, -topLeft, tint, picture.Texture);
}

}  // namespace tessavel::platform
