#pragma once

#include "platform/render/gl/objects.h"
#include "platform/render/gl/shelf_packer.h"
#include "platform/render/solid/solid_world.h"

namespace tessavel::platform {

/// The texture that holds all light maps. Light is worked out on the processor, only for tiles that are in sight, and
/// then stays until it goes stale; so drawing it costs one texture look-up, however many lamps there are.
class LightAtlas {
 public:
  static constexpr glm::ivec2 Size{1536, 1024};

  LightAtlas() : texture_(gl::MakeTexture(GL_RGBA8, Size)), packer_(Size) {}

  /// Brings the light of all that is in sight up to date. Returns false when the atlas is full.
  bool Light(const SolidWorld& world, const Sighting& sighting, WorkerPool& workers);
  /// Every world that was lit must forget its light maps too.
  void Clear() { packer_.Clear(); }
  GLuint Texture() const { return texture_; }

 private:
  bool Allocate(const Mesh& mesh, const Patch& patch, LightMap& map);

  gl::Texture texture_;
  ShelfPacker packer_;
};

}  // namespace tessavel::platform
