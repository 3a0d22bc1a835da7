#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <vector>

#include "platform/render/gl/objects.h"

namespace tessavel::platform {

/// A rectangle with rounded corners around the origin. Its colours are premultiplied.
struct Panel {
  glm::vec2 Half{0};
  glm::vec4 Color{1};
  float Radius = 0;
  float Border = 0;
  glm::vec4 BorderColor{0};
  /// The width over which it fades out towards its edge.
  float Softness = 0;
};

inline glm::vec4 Premultiplied(glm::vec4 color) { return {glm::vec3(color) * color.a, color.a}; }

/// Draws flat things, on the screen or in the world, in the order in which they are added. Each lies in the xy plane of
/// a frame that `toClip` takes to clip space.
class FlatPainter {
 public:
  FlatPainter();

  /// `pixel` is about the size of a screen pixel in the panel's units.
  void AddPanel(const glm::mat4& toClip, const Panel& panel, float pixel);
  /// Stretches a part of a premultiplied texture between two corners.
  void AddTexture(const glm::mat4& toClip, glm::vec2 from, glm::vec2 to, glm::vec4 tint, GLuint texture,
                  glm::vec2 textureFrom = {0, 0}, glm::vec2 textureTo = {1, 1});
  /// Draws what was added.
  void Flush(gl::Mode mode);

 private:
  struct Vertex {
    glm::vec4 Position;
    glm::vec2 Point;  ///< in the panel or the texture
    glm::u8vec4 Color;
    glm::u8vec4 BorderColor;
    glm::vec4 Outline;  ///< half the size, the radius and the border
    float Softness;
  };
  struct Batch {
    GLuint Texture;  ///< 0 for panels
    size_t End;
  };

  void AddQuad(const glm::mat4& toClip, glm::vec2 from, glm::vec2 to, GLuint texture, glm::vec2 pointFrom,
               glm::vec2 pointTo, Vertex vertex);

  gl::Stream stream_;
  std::optional<gl::Program> panelProgram_;
  std::optional<gl::Program> textureProgram_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace tessavel::platform
