/*
 * Collects panels and textured rectangles as quads and draws them in Flush. Both kinds go through
 * AddQuad, which starts a new batch whenever the texture changes, so the order of adding is kept.
 * Texture 0 stands for a panel, whose shape the fragment shader works out from the distance to its
 * outline. Textures must live until Flush, as only their names are stored.
 */
#include "platform/render/flat/flat_painter.h"

#include <algorithm>
#include <glm/common.hpp>

namespace tessavel::platform {
namespace {

// In a panel, inside is the depth within the rounded outline, negative beyond it, and perUnit
// turns it into screen pixels. A hard edge covers half on the outline and fully from half a pixel
// further in. The border gives way to the fill at depth vOutline.w. A soft edge starts off flat:
// half way through the fade it covers 0.375.
constexpr const char* Shader = R"(
VARYING vec2 vPoint;
flat VARYING vec4 vColor;
#ifdef PANEL
flat VARYING vec4 vBorderColor;
flat VARYING vec4 vOutline;
flat VARYING float vSoftness;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 point;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 borderColor;
layout(location = 4) in vec4 outline;
layout(location = 5) in float softness;

void main() {
  gl_Position = position;
  vPoint = point;
  vColor = color;
#ifdef PANEL
  vBorderColor = borderColor;
  vOutline = outline;
  vSoftness = softness;
#endif
}

#else
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef PANEL
  vec2 corner = abs(vPoint) - vOutline.xy + vOutline.z;
  float inside = vOutline.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
  vec2 step = fwidth(vPoint);
  float perUnit = 2.0 / (step.x + step.y);
  float fade = clamp(inside / max(vSoftness, 1e-6), 0.0, 1.0);
  float cover = vSoftness > 0.0 ? fade * fade * (2.0 - fade) : clamp(inside * perUnit + 0.5, 0.0, 1.0);
  result = mix(vBorderColor, vColor, clamp((inside - vOutline.w) * perUnit + 0.5, 0.0, 1.0)) * cover;
#else
  result = texture(picture, vPoint, -0.6) * vColor;
#endif
}
#endif
)";

// Adding a half rounds, as the conversion to bytes cuts off: 0.5 becomes 128.
glm::u8vec4 Pack(glm::vec4 color) { return glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f; }

}  // namespace

FlatPainter::FlatPainter()
    : stream_(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, Position)},
                               {2, GL_FLOAT, offsetof(Vertex, Point)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, BorderColor)},
                               {4, GL_FLOAT, offsetof(Vertex, Outline)},
                               {1, GL_FLOAT, offsetof(Vertex, Softness)}}) {}

void FlatPainter::AddPanel(const glm::mat4& toClip, const Panel& panel, float pixel) {
  const glm::vec2 reach = panel.Half + pixel;  // leaves room to smooth the edge
  // Points span the same range as positions, so the shader sees panel units. Without a border, the
  // fill is passed as border colour too, or the blend at depth 0 would tint the edge. A radius of
  // 50 on halves of 100 and 20 is cut to 20.
  AddQuad(toClip, -reach, reach, 0, -reach, reach,
          {.Color = Pack(panel.Color),
           .BorderColor = Pack(panel.Border > 0 ? panel.BorderColor : panel.Color),
           .Outline = {panel.Half, std::min({panel.Radius, panel.Half.x, panel.Half.y}), panel.Border},
           .Softness = panel.Softness});
}

void FlatPainter::AddTexture(const glm::mat4& toClip, glm::vec2 from, glm::vec2 to, glm::vec4 tint, GLuint texture,
                             glm::vec2 textureFrom, glm::vec2 textureTo) {
  // Flush takes texture 0 for a panel, so a word that could not be drawn must be left out here.
  if (texture != 0) AddQuad(toClip, from, to, texture, textureFrom, textureTo, {.Color = Pack(tint)});
}

void FlatPainter::AddQuad(const glm::mat4& toClip, glm::vec2 from, glm::vec2 to, GLuint texture, glm::vec2 pointFrom,
                          glm::vec2 pointTo, Vertex vertex) {
  // Counted before the vertices are pushed: a second quad gets 4, 5, 6, 6, 5, 7, two triangles
  // that share a diagonal.
  for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<uint32_t>(vertices_.size()) + corner);
  for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
    vertex.Position = toClip * glm::vec4(glm::mix(from, to, corner), 0, 1);
    vertex.Point = glm::mix(pointFrom, pointTo, corner);
    vertices_.push_back(vertex);
  }
  if (batches_.empty() || batches_.back().Texture != texture) batches_.push_back({texture, 0});
  // End is a running count of indices: two panels and then a picture give batches that end at 12
  // and 18.
  batches_.back().End = indices_.size();
}

void FlatPainter::Flush(gl::Mode mode) {
  if (batches_.empty()) return;
  stream_.Upload(std::as_bytes(std::span(vertices_)), indices_);
  gl::SetMode(mode);
  size_t first = 0;
  for (const auto& [texture, end] : batches_) {
    std::optional<gl::Program>& program = texture == 0 ? panelProgram_ : textureProgram_;
    if (!program) program.emplace(Shader, texture == 0 ? "#define PANEL\n" : "");
    program->Use();
    glBindTexture(GL_TEXTURE_2D, texture);
    stream_.Draw(first, end - first);
    first = end;
  }
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace tessavel::platform
