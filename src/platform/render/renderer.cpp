/*
 * Composes frames from pictures of a scene and presents them when something may have changed. Draw
 * skips a frame whose setting and engine revision are as before. Otherwise Compose takes a
 * picture, Update works out which area of the screen may differ, and that area is redrawn in the
 * kept buffers: for each camera the backdrops, the solids, then canvases and particles, and at the
 * end the overlays. Worlds, atlas and caches live on between frames, and an empty shown_ makes the
 * next Draw redo the whole.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/picture.h"
#include "platform/render/fingerprint.h"
#include "platform/render/flat/widget_painter.h"
#include "platform/render/gl/frame_buffers.h"
#include "platform/render/light/scene_lighting.h"
#include "platform/render/solid/light_atlas.h"
#include "platform/render/solid/solid_painter.h"

namespace tessavel::platform {
namespace {

View ViewOf(const engine::Camera& camera, int height) {
  const engine::Node& node = camera.GetNode();
  const glm::mat4 projection = camera.ProjectionMatrix();
  // PixelSlope is the height of a pixel at distance 1: with a projection[1][1] of 1 and 1000 rows
  // it is 0.002.
  return {.ViewProjection = projection * camera.ViewMatrix(),
          .Eye = node.Position(),
          .Right = node.Right(),
          .Up = node.Up(),
          .Forward = node.Forward(),
          .Near = camera.Near(),
          .PixelSlope = 2 / (projection[1][1] * height)};
}

/// The part of the screen that shows a canvas in the world.
Aabb AreaOf(const engine::DrawnCanvas& canvas, const SolidWorld& world) {
  return world.GetSight().Find({glm::vec3(0), glm::vec3(canvas.size, 0)}, canvas.canvas->ToWorld());
}

bool HasDepth(const engine::CameraPass& pass) { return !pass.meshes.empty() || !pass.world_canvases.empty(); }

}  // namespace

class Renderer::Impl {
 public:
  Impl(Surface& surface, const engine::AssetSource& assets) : surface_(surface), pictures_(assets) {}

  bool Draw(const engine::Scene& scene, Viewport viewport, const Overlay& overlay) {
    if (viewport.Width <= 0 || viewport.Height <= 0) return false;
    const Setting setting{scene.Id(), surface_.Size(), viewport, overlay};
    const bool same = setting == shown_;
    // The new revision is stored at once, whatever `same` says, so each one counts as new in a
    // single call.
    const bool revised = std::exchange(revision_, scene.GetEngine().Revision()) != scene.GetEngine().Revision();
    if (same && !revised) {
      PrepareOneMore();
      return false;
    }
    shown_.reset();  // in case of an exception
    const bool drew = Compose(scene, {viewport.Width, viewport.Height}, overlay, !same);
    if (drew) {
      buffers_->Show({viewport.X, viewport.Y}, setting.Surface);
      surface_.Present();
    }
    shown_ = setting;
    return drew;
  }

  void Invalidate() { shown_.reset(); }

  void SavePng(const engine::Scene& scene, const std::filesystem::path& file, const Overlay& overlay) {
    // The buffers are about to hold another picture, perhaps of another size, so the next Draw
    // cannot build on them.
    shown_.reset();
    Compose(scene, surface_.Size(), overlay, true);
    buffers_->SavePng(file);
  }

 private:
  /// What a frame's look depends on besides the state of its scene.
  struct Setting {
    uint64_t SceneId;
    PixelSize Surface;
    Viewport Place;
    Overlay Boxes;
    bool operator==(const Setting&) const = default;
  };

  /// Uses an idle moment, as in the menu, for one of the things that the first frame of a room would wait for.
  void PrepareOneMore() {
    if (solids_.Prepare()) return;
    // buffers_ exists by now, as shown_ is set only after a Compose.
    if (atlas_) return buffers_->Prepare();
    glReleaseShaderCompiler();
    atlas_.emplace();
  }

  /// Catches up with the picture and returns the part of the screen that may differ from the last one. So a fan that
  /// spins costs little, and nothing while it is out of sight.
  Aabb Update(const engine::Picture& picture, int height) {
    // worlds_ is keyed by camera addresses, which mean nothing in another scene.
    if (std::exchange(sceneId_, picture.scene_id) != picture.scene_id) {
      worlds_.clear();
      solids_.Forget();
      if (atlas_) atlas_->Clear();
    }
    const size_t fingerprint = FingerprintOf(picture);
    // A new fingerprint gives up the whole screen. With the same one, only changed solids,
    // reshaded canvases and particles add their areas.
    Aabb changed = std::exchange(fingerprint_, fingerprint) != fingerprint ? WholeScreen : Aabb{};
    for (const engine::CameraPass& pass : picture.passes) {
      SolidWorld& world = worlds_[pass.camera];
      changed.Add(world.Update(pass.meshes, LightingOf(pass.lights, ViewOf(*pass.camera, height))));
      // Canvases take their brightness from the world, so they have to be redrawn when its shading
      // changes.
      if (!world.Reshaded()) continue;
      for (const engine::DrawnCanvas& canvas : pass.world_canvases) changed.Add(AreaOf(canvas, world));
    }
    // Both the old and the new area are needed, or particles would leave a trail where they were.
    changed.Add(particleArea_);
    changed.Add(ParticleArea(picture));
    return changed;
  }

  Aabb ParticleArea(const engine::Picture& picture) {
    Aabb area;
    for (const engine::CameraPass& pass : picture.passes) {
      for (const engine::ParticleSystem* system : pass.particles) {
        Aabb bounds;
        for (const engine::Particle& particle : system->Particles()) {
          // Half the diagonal of a unit square is about 0.707, so the box holds a square particle
          // however it is turned.
          bounds.Add(Aabb{particle.position, particle.position}.Grown(glm::vec3(0.71f * particle.size)));
        }
        if (!bounds.Empty()) area.Add(worlds_[pass.camera].GetSight().Find(bounds));
      }
    }
    return area;
  }

  /// Brings the picture in the buffers up to date; returns false if it was already.
  bool Compose(const engine::Scene& scene, PixelSize size, const Overlay& overlay, bool whole) {
    // New buffers hold no earlier picture to build on; a change of size comes with `whole` set by
    // both callers.
    if (!buffers_ || buffers_->Size() != size) buffers_.emplace(size);
    const engine::Picture picture = engine::TakePicture(scene);
    Aabb changed = Update(picture, size.Height);
    if (whole) changed = WholeScreen;
    if (changed.Empty()) return false;
    buffers_->Confine(changed.Low, changed.High);
    WidgetPainter widgets(flat_, typesetter_, pictures_, glm::vec2(size.Width, size.Height));

    const glm::vec4 background(glm::vec3(ToVector(picture.background)), 1);
    const bool sampled = std::ranges::any_of(picture.passes, HasDepth);
    sampled ? buffers_->BeginSamples(background) : buffers_->BeginPicture(background);
    glFlush();  // a software driver then clears while the first pass is looked at
    for (const engine::CameraPass& pass : picture.passes) {
      for (const engine::DrawnCanvas& canvas : pass.backdrops) widgets.AddOnScreen(canvas);
      flat_.Flush(gl::Mode::BlendedOnTop);
      if (!HasDepth(pass) && pass.particles.empty()) continue;
      // Each further camera draws over what came before, whatever its depth.
      if (&pass != &picture.passes.front()) buffers_->ClearDepth();
      DrawPass(pass, ViewOf(*pass.camera, size.Height), widgets);
    }
    // The overlays go onto the resolved picture, not into the samples.
    if (sampled) buffers_->Resolve();

    for (const engine::DrawnCanvas& canvas : picture.overlays) widgets.AddOnScreen(canvas);
    widgets.Add(overlay);
    flat_.Flush(gl::Mode::BlendedOnTop);
    pictures_.Trim();
    typesetter_.Trim();
    if (glGetError() == GL_OUT_OF_MEMORY) throw std::runtime_error("The graphics driver is out of memory");
    particleArea_ = ParticleArea(picture);  // as this frame's cameras saw them
    // Goes round again, whole, until the painter reports that nothing it left out shows.
    if (solids_.LeftOutShowed()) return Compose(scene, size, overlay, true);
    return true;
  }

  /// When the light atlas is full it starts afresh; should even one view not fit, with coarser texels.
  const Sighting& LookAndLight(SolidWorld& world, const View& view) {
    if (!atlas_) atlas_.emplace();
    // The first try may fail just because the atlas is full of earlier texels, so the second has
    // the same coarseness but starts from an empty one.
    for (const float coarseness : {1.f, 1.f, 2.f, 4.f, 16.f}) {
      const Sighting& sighting = world.Look(view, coarseness, workers_);
      if (atlas_->Light(world, sighting, workers_)) return sighting;
      atlas_->Clear();
      // All worlds share the atlas, so each must forget what it had there.
      for (auto& [camera, each] : worlds_) each.Forget();
    }
    throw std::runtime_error("The scene has more surfaces in view than can be lit");
  }

  void DrawPass(const engine::CameraPass& pass, const View& view, WidgetPainter& widgets) {
    SolidWorld& world = worlds_[pass.camera];
    const Sighting& sighting = LookAndLight(world, view);
    solids_.Draw(sighting, view, atlas_->Texture(), pictures_, workers_);

    // Canvases and particles take their turn among the clear solids, from far to near.
    std::multimap<float, std::function<void()>, std::greater<>> flats;
    for (const engine::DrawnCanvas& canvas : pass.world_canvases) {
      const glm::mat4 toWorld = canvas.canvas->ToWorld();
      const glm::vec3 centre = toWorld * glm::vec4(canvas.size / 2.f, 0, 1);
      const glm::vec3 normal = -canvas.canvas->GetNode().Forward();
      // The front of a canvas is turned against its node's Forward; from behind or edge on it is
      // skipped.
      if (glm::dot(normal, view.Eye - centre) <= 0) continue;
      if (AreaOf(canvas, world).Empty()) continue;
      const glm::vec3 lit = glm::clamp(world.BrightnessAt(centre, normal), 0.45f, 1.f);
      // A glow of 1 ignores the light of the room; with a glow of 0.5 a lit value of 0.6 becomes
      // 0.8.
      const glm::vec3 brightness = glm::mix(lit, glm::vec3(1), std::min(canvas.canvas->Glow(), 1.f));
      // The brightness is copied, as it is gone by the time the call runs; the canvas belongs to
      // the pass, which stays.
      flats.emplace(glm::distance(centre, view.Eye), [&, brightness] { widgets.AddInWorld(canvas, view, brightness); });
    }
    for (const engine::ParticleSystem* system : pass.particles) {
      flats.emplace(glm::distance(system->GetNode().Position(), view.Eye), [&, system] { widgets.Add(*system, view); });
    }
    for (const auto& [distance, add] : flats) {
      // The flats gathered so far are farther away than the clear solids about to be drawn, so
      // they must be flushed first. Without such solids they go on in one batch.
      if (solids_.HasClearBeyond(distance)) flat_.Flush(gl::Mode::BlendedInDepth);
      solids_.DrawClearBeyond(distance);
      add();
    }
    flat_.Flush(gl::Mode::BlendedInDepth);
    // What remains are the clear solids nearer than the last flat.
    solids_.DrawClearBeyond(0);

    for (const SeenSolid& seen : sighting.Solids) {
      const Solid& solid = *seen.Source;
      const glm::vec3 half = solid.LocalBounds.Half() * solid.Scale;
      const float radius = std::max({half.x, half.y, half.z});
      // Only small lamps get a halo; one with a largest half size of 0.1 gets 2.4 x 0.1 = 0.24.
      if (!solid.IsLamp() || radius > 0.4f) continue;
      widgets.AddHalo(solid.Bounds.Centre(), 2.4f * radius, 0.36f * glm::vec3(ToVector(solid.Shape->material.color)),
                      view);
    }
    flat_.Flush(gl::Mode::BlendedInDepth);
  }

  Surface& surface_;
  WorkerPool workers_;
  PictureCache pictures_;
  Typesetter typesetter_;
  SolidPainter solids_;
  FlatPainter flat_;
  std::optional<FrameBuffers> buffers_;
  std::optional<LightAtlas> atlas_;
  // Entries appear on first use through operator[] and go only when the scene changes.
  std::map<const engine::Camera*, SolidWorld> worlds_;

  // Of the last frame.
  std::optional<Setting> shown_;
  uint64_t sceneId_ = 0;
  uint64_t revision_ = 0;
  size_t fingerprint_ = 0;
  // Where the last frame's particles were, so that the next one can draw over them.
  Aabb particleArea_;
};

Renderer::Renderer(Surface& surface, const engine::AssetSource& assets)
    : impl_(std::make_unique<Impl>(surface, assets)) {}

// Has to stand here, where Impl is complete, for unique_ptr to be able to delete it.
Renderer::~Renderer() = default;

bool Renderer::Draw(const engine::Scene& scene, Viewport viewport, const Overlay& overlay) {
  return impl_->Draw(scene, viewport, overlay);
}

void Renderer::Invalidate() { impl_->Invalidate(); }

void Renderer::SavePng(const engine::Scene& scene, const std::filesystem::path& file, const Overlay& overlay) {
  impl_->SavePng(scene, file, overlay);
}

}  // namespace tessavel::platform
