#pragma once

#include "engine/picture.h"
#include "platform/render/flat/flat_painter.h"
#include "platform/render/flat/typesetter.h"
#include "platform/render/gl/picture_cache.h"
#include "platform/render/overlay.h"
#include "platform/render/view.h"

namespace tessavel::platform {

/// Turns widgets, overlays and particles into flat things to draw.
class WidgetPainter {
 public:
  WidgetPainter(FlatPainter& flat, Typesetter& typesetter, PictureCache& pictures, glm::vec2 screenPixels)
      : flat_(flat), typesetter_(typesetter), pictures_(pictures), screenPixels_(screenPixels) {}

  void AddOnScreen(const engine::DrawnCanvas& canvas);
  /// `brightness` multiplies its colours.
  void AddInWorld(const engine::DrawnCanvas& canvas, const View& view, glm::vec3 brightness);
  void Add(const Overlay& overlay);
  void Add(const engine::ParticleSystem& system, const View& view);
  /// A faint glow around something that shines.
  void AddHalo(glm::vec3 centre, float radius, glm::vec3 color, const View& view);

 private:
  /// A plane to draw in.
  struct Sheet {
    /// The sheet with its origin moved to `centre`, and turned anticlockwise.
    Sheet Around(glm::vec2 centre, float degrees = 0) const;

    glm::mat4 ToClip;
    float PixelsPerUnit;
    glm::vec4 Brightness{1};
  };

  Sheet ScreenSheet(glm::vec2 size) const;
  static Sheet FacingSheet(glm::vec3 centre, const View& view);
  void AddWidgets(const engine::DrawnCanvas& canvas, const Sheet& sheet);
  /// These draw around the sheet's origin.
  void AddText(const Sheet& sheet, glm::vec2 size, const std::string& text, const TextStyle& style, glm::vec4 color);
  void AddSprite(const Sheet& sheet, glm::vec2 size, const engine::Sprite& sprite, glm::vec4 tint);

  FlatPainter& flat_;
  Typesetter& typesetter_;
  PictureCache& pictures_;
  glm::vec2 screenPixels_;
};

}  // namespace tessavel::platform
