/*
 * Keeps the solids of the shown meshes from frame to frame, with their triangles and light maps,
 * and finds which of them a camera sees. Update runs first: it places what moved, notes where
 * shadows changed, brings the occluder tree up to date and marks the light tiles that this reaches
 * as stale. Look then culls the solids, picks or builds a rendition of each for its distance and
 * gathers the faces turned to the eye. Both use sight_, which Look resets, so Update measures the
 * changed screen area in the view of the Look before it.
 */
#include "platform/render/solid/solid_world.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/node.h"
#include "platform/render/geometry/approximate.h"
#include "platform/render/geometry/tessellate.h"

namespace tessavel::platform {
namespace {

// A pixel of 1/256 m gives a texel of 6/256, about 0.023 m. The limits take over at 1/4096 m,
// where 0.0015 becomes 0.002, and at 1/64 m, where 0.094 becomes 0.05.
constexpr float PixelsPerTexel = 6;
constexpr float FinestTexel = 0.002f, CoarsestTexel = 0.05f;
constexpr size_t VertexBudget = 150'000;

bool IsClear(const engine::Material& material) { return material.opacity * material.color.a < 1; }

/// A picture that is fitted may well have holes.
bool MayHaveHoles(const engine::Material& material) { return material.picture && material.tile == glm::vec2(0); }

// An occluder is made from the geometry alone, so a quad with a fitted picture would cast the
// shadow of its whole rectangle. It casts none instead.
bool CastsShadow(const engine::Shape& shape) {
  const bool cutOut = std::holds_alternative<engine::Quad>(shape.geometry) && MayHaveHoles(shape.material);
  return !IsClear(shape.material) && !cutOut && shape.material.glow < 0.5f;
}

/// Whether it is worth asking what a solid hides.
bool BlocksSight(const Solid& solid, float distance) {
  const engine::Shape& shape = *solid.Shape;
  if (!std::holds_alternative<engine::Box>(shape.geometry) || solid.Body.Prisms.empty()) return false;
  // Up to 2 m away the fixed 0.1 decides. Beyond that the demand grows with distance: at 4 m the
  // span must exceed 0.2.
  return solid.Body.Prisms[0].Spans.y > 0.05f * distance && solid.Body.Prisms[0].Spans.y > 0.1f &&
         !IsClear(shape.material) && !MayHaveHoles(shape.material);
}

// Visits the tiles of all renditions, not just of the one last shown, so that one that comes back
// into use does not bring old light with it.
template <typename Visit>
void EachTile(Solid& solid, const Visit& visit) {
  for (Rendition& rendition : solid.Renditions) {
    for (LightMap& map : rendition.LightMaps) std::ranges::for_each(map.Tiles, visit);
  }
}

}  // namespace

void SolidWorld::Place(Model& model, const engine::Mesh& mesh) {
  model.Solids.resize(mesh.Shapes().size());
  model.Bounds = {};
  model.PoseRevision = mesh.GetNode().PoseRevision();
  for (size_t i = 0; i < model.Solids.size(); ++i) {
    Solid& solid = model.Solids[i];
    const engine::Shape& shape = mesh.Shapes()[i];
    const engine::Bounds bounds = engine::BoundsOf(shape.geometry);
    solid.Shape = &shape;
    solid.LocalBounds = {bounds.min, bounds.max};
    solid.World = mesh.GetNode().WorldMatrix() * shape.transform;
    solid.Bounds = solid.LocalBounds.Transformed(solid.World);
    solid.Body = Occluder(Approximate(shape.geometry, solid.World));
    solid.CastsShadow = mesh.CastsShadow() && CastsShadow(shape);
    const glm::vec3 scale(glm::length(solid.World[0]), glm::length(solid.World[1]), glm::length(solid.World[2]));
    // Triangles are built for a scale, so they are kept until it has drifted by about a tenth from
    // the one stored here. From (1, 1, 1) to 1.05 on each axis the distance is 0.087 against a
    // limit of 0.18, and they stay; at 1.2 it is 0.35 against 0.21, and they go. The negated test
    // also drops them when the scale is not a number.
    if (!(glm::distance(scale, solid.Scale) < 0.1f * glm::length(scale))) {
      solid.Scale = scale;
      solid.Renditions.clear();
    }
    EachTile(solid, [](LightTile& tile) { tile.Stale = true; });
    model.Bounds.Add(solid.Bounds);
    model.HasLamp = model.HasLamp || solid.IsLamp();
  }
}

void SolidWorld::NoteChange(const Model& model) {
  Change change{{}, 0};
  for (const Solid& solid : model.Solids) {
    if (!solid.CastsShadow) continue;
    change.Bounds.Add(solid.Body.Bounds);
    change.Reach = std::max(change.Reach, solid.Body.Reach);
  }
  if (change.Bounds.Empty()) return;
  for (Change& other : changes_) {
    // Changes within 0.1 of each other become one, which bounds the work in Update. The old and
    // the new place of a thing that moves slowly merge this way.
    if (other.Bounds.SquaredDistance(change.Bounds) > 0.01f) continue;
    other.Bounds.Add(change.Bounds);
    other.Reach = std::max(other.Reach, change.Reach);
    return;
  }
  changes_.push_back(change);
}

// Tests the model, then the solid, then the tile. This finds every tile only if `affected` holds
// for a region whenever it holds for a part of it, as tests by distance do.
template <typename Affected>
Aabb SolidWorld::MarkStale(const Affected& affected) {
  Aabb area;
  for (Model* model : shown_) {
    if (!affected(model->Bounds)) continue;
    for (Solid& solid : model->Solids) {
      if (solid.Renditions.empty() || !affected(solid.Bounds)) continue;
      EachTile(solid, [&](LightTile& tile) {
        if (tile.Stale || !affected(tile.Bounds.Transformed(solid.World))) return;
        tile.Stale = true;
        area.Add(sight_.Find(tile.Bounds, solid.World));
      });
    }
  }
  return area;
}

bool SolidWorld::Relight(Lighting lighting) {
  if (lighting == lighting_) return false;
  std::vector<LightSource> switched;
  // Collects the sources that only one of the two lightings has. A lamp that was altered counts
  // twice, as it was and as it is, so the tiles that it used to reach go stale too.
  for (const auto& [from, to] : {std::pair(&lighting, &lighting_), {&lighting_, &lighting}}) {
    std::ranges::copy_if(from->Sources, std::back_inserter(switched),
                         [to](const LightSource& source) { return std::ranges::count(to->Sources, source) == 0; });
  }
  MarkStale([&](const Aabb& region) {
    const auto reaches = [&](const LightSource& source) { return region.Distance(source.Position) < source.Range; };
    // If the lightings differ but no source does, there is no range to go by, and every tile goes
    // stale.
    return switched.empty() || lighting.FromAbove != lighting_.FromAbove || std::ranges::any_of(switched, reaches);
  });
  lighting_ = std::move(lighting);
  return true;
}

Aabb SolidWorld::Update(std::span<const engine::Mesh* const> meshes, Lighting lighting) {
  ++frame_;
  changes_.clear();
  std::vector<Model*> shown;
  bool rebuild = false;
  Aabb changed;
  for (const engine::Mesh* mesh : meshes) {
    Model& model = *shown.emplace_back(&models_[mesh]);
    model.LastUpdate = frame_;
    if (model.Shown && model.PoseRevision == mesh->GetNode().PoseRevision()) continue;
    // Called before Place for what the model leaves behind and after it for what it now covers,
    // since shadows change at both ends of a move.
    const auto note = [&] {
      NoteChange(model);
      changed.Add(sight_.Find(model.Bounds));
      if (model.HasLamp && sight_.Sees(model.Bounds)) changed = WholeScreen;  // its halo reaches further
    };
    if (model.Shown) note();
    Place(model, *mesh);
    if (frame_ > 1) note();
    rebuild = rebuild || !model.Shown;
    model.Shown = true;
  }
  // shown_ still holds the last frame's models here; those that this frame did not stamp are gone.
  // Their tiles need no marking, because Place marks them all when the model is shown again.
  for (Model* model : shown_) {
    if (model->LastUpdate == frame_) continue;
    NoteChange(*model);
    model->Shown = false;
    rebuild = true;
  }
  shown_ = std::move(shown);

  if (rebuild) {
    std::vector<const Occluder*> occluders;
    for (const Model* model : shown_) {
      for (const Solid& solid : model->Solids) {
        if (solid.CastsShadow) occluders.push_back(&solid.Body);
      }
    }
    occluders_.Build(std::move(occluders));
  } else if (!changes_.empty()) {
    // A move leaves the set of occluders as it was: Place writes the new bodies over the old ones,
    // so the tree need not be built again.
    occluders_.Refit();
  }

  // Must come before the loop, which asks the new sources whose shadows may have moved.
  const bool relit = Relight(std::move(lighting));
  for (const Change& change : changes_) {
    changed.Add(MarkStale([&](const Aabb& region) {
      return region.SquaredDistance(change.Bounds) < change.Reach * change.Reach ||
             std::ranges::any_of(lighting_.Sources, [&](const LightSource& source) {
               return source.Shadows && region.Distance(source.Position) < source.Range &&
                      source.MayShade(change.Bounds, region);
             });
    }));
  }
  return rebuild || relit ? WholeScreen : changed;
}

void SolidWorld::FindSolids(const View& view) {
  sight_.Reset(view.ViewProjection, view.Eye, view.Near);
  std::vector<SeenSolid>& seen = sighting_.Solids;
  seen.clear();
  for (Model* model : shown_) {
    if (!sight_.Sees(model->Bounds)) continue;
    for (Solid& solid : model->Solids) {
      const float distance = solid.Bounds.Distance(view.Eye);
      // Leaves out what is smaller than a pixel: at 10 m and a slope of 0.001, a half diagonal
      // under 0.01.
      const bool speck = glm::length(solid.Bounds.Half()) < distance * view.PixelSlope;
      // FindPatches inverts this matrix, so a solid squashed flat must not get through.
      const bool collapsed = !(std::abs(glm::determinant(glm::mat3(solid.World))) > 1e-15f);
      if (!speck && !collapsed) seen.push_back({&solid, nullptr, distance});
    }
  }
  // With the nearest first, a box can block what lies behind it before that is tested. Solids are
  // erased only once all blockers are in.
  std::ranges::stable_sort(seen, {}, &SeenSolid::Distance);
  const auto hidden = [&](const SeenSolid& s) { return !sight_.Sees(s.Source->LocalBounds, s.Source->World); };
  for (const SeenSolid& s : seen) {
    if (BlocksSight(*s.Source, s.Distance) && !hidden(s)) sight_.Block(s.Source->Body.Prisms[0]);
  }
  std::erase_if(seen, hidden);
}

void SolidWorld::FindPatches(const View& view, WorkerPool& workers) {
  // Each solid's faces that face the eye are found on all cores, then joined in order.
  facing_.resize(std::max(facing_.size(), sighting_.Solids.size()));
  // Each task writes to its own entry of facing_ alone, so they need no lock. The entries outlive
  // the frame to reuse their memory.
  workers.ForEach(sighting_.Solids.size(), [&](size_t s) {
    const SeenSolid& seen = sighting_.Solids[s];
    auto& [patches, indices] = facing_[s];
    patches.clear();
    indices.clear();
    const Mesh& mesh = seen.Shown->Surface;
    const glm::mat3 axes(seen.Source->World);
    // Taking the eye into the solid's own space once saves transforming every vertex for the
    // facing test.
    const glm::vec3 eye = glm::inverse(axes) * (view.Eye - glm::vec3(seen.Source->World[3]));
    for (uint32_t p = 0; p < mesh.Patches.size(); ++p) {
      const std::span v = mesh.VerticesOf(mesh.Patches[p]);
      const std::span all = mesh.IndicesOf(mesh.Patches[p]);
      const auto first = static_cast<uint32_t>(indices.size());
      for (size_t i = 0; i < all.size(); i += 3) {
        const glm::vec3 a = v[all[i]].Position;
        if (glm::dot(glm::cross(v[all[i + 1]].Position - a, v[all[i + 2]].Position - a), eye - a) > 0) {
          indices.insert(indices.end(), all.begin() + i, all.begin() + i + 3);
        }
      }
      if (indices.size() > first) patches.push_back({p, first, static_cast<uint32_t>(indices.size()) - first});
    }
  });
  sighting_.Indices.clear();
  sighting_.Patches.clear();
  for (size_t s = 0; s < sighting_.Solids.size(); ++s) {
    SeenSolid& seen = sighting_.Solids[s];
    const auto& [patches, indices] = facing_[s];
    seen.FirstPatch = static_cast<uint32_t>(sighting_.Patches.size());
    seen.PatchCount = static_cast<uint32_t>(patches.size());
    const auto offset = static_cast<uint32_t>(sighting_.Indices.size());
    for (SeenPatch patch : patches) {
      // Makes the index count from the start of the joined list: if earlier solids gave 30
      // indices, a patch that began at 6 now begins at 36.
      patch.FirstIndex += offset;
      sighting_.Patches.push_back(patch);
    }
    sighting_.Indices.insert(sighting_.Indices.end(), indices.begin(), indices.end());
  }
}

const Sighting& SolidWorld::Look(const View& view, float coarseness, WorkerPool& workers) {
  // Trimming erases renditions, so it has to happen before this call takes pointers to any.
  if (vertices_ > VertexBudget) Trim();
  FindSolids(view);
  std::vector<const SeenSolid*> unbuilt;
  for (SeenSolid& seen : sighting_.Solids) {
    // Of a large thing that is close, most is still far away.
    const float distance = std::max({seen.Distance, 0.5f * glm::length(seen.Source->Bounds.Half()), view.Near});
    // The level is the power of two nearest to a pixel's size there: 4 m at a slope of 0.001 gives
    // 0.004, so level -8, or 1/256 m. Levels run from -17 to 0.
    const int level = static_cast<int>(std::round(std::log2(std::clamp(distance * view.PixelSlope, 1e-5f, 1.f))));
    std::vector<Rendition>& renditions = seen.Source->Renditions;
    const auto found = std::ranges::find(renditions, level, &Rendition::Level);
    if (found == renditions.end()) unbuilt.push_back(&seen);
    seen.Shown = found != renditions.end() ? &*found : &renditions.emplace_back(Rendition{.Level = level});
    seen.Shown->LastUse = frame_;
  }
  workers.ForEach(unbuilt.size(), [&](size_t i) {
    const Solid& solid = *unbuilt[i]->Source;
    Rendition& rendition = *unbuilt[i]->Shown;
    const float pixel = std::ldexp(1.f, rendition.Level);
    const glm::vec3 size = 2.f * solid.LocalBounds.Half() * solid.Scale;
    rendition.TexelSize = coarseness * std::max(std::clamp(PixelsPerTexel * pixel, FinestTexel, CoarsestTexel),
                                                std::max({size.x, size.y, size.z}) / MeshBuilder::MaxTexels);
    rendition.Surface = Tessellate(solid.Shape->geometry, {pixel, rendition.TexelSize, solid.Scale});
    rendition.LightMaps.resize(rendition.Surface.Patches.size());
  });
  // Summed after the parallel part, because the tasks would otherwise share this counter.
  for (const SeenSolid* seen : unbuilt) vertices_ += seen->Shown->Surface.Vertices.size();
  FindPatches(view, workers);
  return sighting_;
}

void SolidWorld::Trim() {
  std::vector<std::pair<uint64_t, size_t>> uses;
  for (const auto& [mesh, model] : models_) {
    for (const Solid& solid : model.Solids) {
      for (const Rendition& r : solid.Renditions) uses.emplace_back(r.LastUse, r.Surface.Vertices.size());
    }
  }
  std::ranges::sort(uses, std::greater());
  uint64_t oldestKept = frame_;
  vertices_ = 0;
  for (const auto& [lastUse, vertices] : uses) {
    // Goes from the latest use to the oldest and stops only between frames, once half the budget
    // is filled. In frame 50, with 60,000 vertices last used in 49, 30,000 in 48 and 10,000 in 40,
    // it keeps the first two groups, 90,000 in all, and drops the third.
    if (lastUse < oldestKept && lastUse + 1 < frame_ && vertices_ > VertexBudget / 2) break;
    oldestKept = lastUse;
    vertices_ += vertices;
  }
  for (auto& [mesh, model] : models_) {
    for (Solid& solid : model.Solids) {
      std::erase_if(solid.Renditions, [&](const Rendition& rendition) { return rendition.LastUse < oldestKept; });
    }
  }
}

// The solids keep their places, and the next Look builds them anew. What the last Look returned
// points into these renditions and must not be used afterwards.
void SolidWorld::Forget() {
  for (auto& [mesh, model] : models_) {
    for (Solid& solid : model.Solids) solid.Renditions.clear();
  }
  vertices_ = 0;
}

glm::vec3 SolidWorld::BrightnessAt(glm::vec3 position, glm::vec3 normal) const {
  constexpr float Spacing = 0.03f;
  const Aabb region = Aabb{position, position}.Grown(glm::vec3(Spacing));
  LightProbe wide, probe;
  wide.Gather(lighting_, occluders_, region, nullptr, Spacing);
  // The vector is the plane through the point: for a normal of (0, 1, 0) at height 2 it is (0, 1,
  // 0, -2).
  probe.Narrow(wide, region, glm::vec4(normal, -glm::dot(normal, position)));
  return glm::vec3(probe.LightAt(position, normal)) * (LightTexelRange / 255);
}

}  // namespace tessavel::platform
