#pragma once

#include <span>
#include <unordered_map>

#include "engine/mesh.h"
#include "platform/render/geometry/sight.h"
#include "platform/render/light/light_probe.h"
#include "platform/render/light/worker_pool.h"
#include "platform/render/solid/solid.h"
#include "platform/render/view.h"

namespace tessavel::platform {

/// The shapes that one camera draws, kept from frame to frame with what has been built and lit of them. When something
/// moves, shows or hides, only the light that this can change goes stale.
class SolidWorld {
 public:
  /// Catches up with the scene. Returns the part of the screen that this changes for the view of the last Look.
  Aabb Update(std::span<const engine::Mesh* const> meshes, Lighting lighting);
  /// Finds what `view` has in sight and builds it as finely as its distance asks for. `coarseness` stretches the
  /// texels.
  const Sighting& Look(const View& view, float coarseness, WorkerPool& workers);
  /// Drops all that has been built and lit.
  void Forget();

  /// Whether the last Update moved any shadows.
  bool Reshaded() const { return !changes_.empty(); }
  const Lighting& Lights() const { return lighting_; }
  const OccluderTree& Occluders() const { return occluders_; }
  /// As of the last Look.
  const Sight& GetSight() const { return sight_; }
  /// The factor on the colour of a surface there.
  glm::vec3 BrightnessAt(glm::vec3 position, glm::vec3 normal) const;

 private:
  struct Model {
    std::vector<Solid> Solids;
    Aabb Bounds;
    uint64_t PoseRevision = 0;
    uint64_t LastUpdate = 0;
    bool Shown = false;
    bool HasLamp = false;
  };
  /// A place where shadows have changed.
  struct Change {
    Aabb Bounds;
    float Reach;
  };

  static void Place(Model& model, const engine::Mesh& mesh);
  void NoteChange(const Model& model);
  /// Returns whether it differs.
  bool Relight(Lighting lighting);
  template <typename Affected>
  Aabb MarkStale(const Affected& affected);  // returns the part of the screen that it touched
  void FindSolids(const View& view);
  void FindPatches(const View& view, WorkerPool& workers);
  void Trim();

  std::unordered_map<const engine::Mesh*, Model> models_;
  std::vector<Model*> shown_;
  std::vector<Change> changes_;
  Lighting lighting_;
  OccluderTree occluders_;
  Sight sight_;
  Sighting sighting_;
  /// For each solid in sight, its patches and faces that face the eye, as FindPatches gathers them.
  std::vector<std::pair<std::vector<SeenPatch>, std::vector<uint32_t>>> facing_;
  uint64_t frame_ = 0;
  size_t vertices_ = 0;  ///< in all renditions, or somewhat more
};

}  // namespace tessavel::platform
