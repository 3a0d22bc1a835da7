#pragma once

#include <array>
#include <glm/ext/vector_int4_sized.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/gl/picture_cache.h"

#include "platform/render/solid/solid.h"
#include "platform/render/view.h"

namespace tessavel::platform {

/// Draws what is in sight. It merges all of it into one stream of triangles, so that a frame takes about one draw call
/// for each picture in view.
class SolidPainter {
 public:
  SolidPainter();

  /// Draws the opaque solids and those with holes. The clear ones wait for DrawClearBeyond.
  void Draw(const Sighting& sighting, const View& view, GLuint lightAtlas, PictureCache& pictures);
  bool HasClearBeyond(float distance) const { return next_ < batches_.size() && batches_[next_].Distance >= distance; }
  /// Draws the waiting solids that are at least that far away, the farthest first.
  void DrawClearBeyond(float distance);
  /// Compiles one more of its shaders ahead of their use. Returns false when none was left.
  bool Prepare();

 private:
  enum class Cover { Opaque, Holed, Clear };
  enum Feature { Pictured = 1, Glossy = 2, Blended = 4, AllFeatures = 7 };

  struct Vertex {
    glm::vec3 Position;
    glm::vec2 Light;
    glm::vec2 Picture;
    glm::u8vec4 Color;
    glm::i8vec4 NormalAndGloss;
    float Glow;
    glm::vec4 LightLimits;
  };
  struct Batch {
    Cover Kind;
    int Features;
    GLuint Picture;
    float Distance;
    const SeenSolid* First;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
  };

  Batch BatchOf(const SeenSolid& seen, PictureCache& pictures) const;
  void Append(const Sighting& sighting, const SeenSolid& seen);
  const gl::Program& ProgramFor(int features);
  void DrawNext();

  gl::Stream stream_;
  std::array<std::optional<gl::Program>, AllFeatures + 1> programs_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
  size_t next_ = 0;
  View view_;
};

}  // namespace tessavel::platform
