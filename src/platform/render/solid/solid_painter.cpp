/*
 * Turns a sighting into batches of triangles in one shared buffer and draws them with a shader
 * chosen by feature bits. Draw sorts and merges the solids, fills their vertices on the workers,
 * uploads once, and draws what is not clear; DrawClearBeyond then goes on through the clear
 * batches from the same position. For a camera at rest, Draw also asks the GPU which solids' boxes
 * are hidden, and later frames leave those solids out as long as a query on their boxes does not
 * say otherwise. LeftOutShowed collects the answers that Draw did not wait for.
 */
#include "platform/render/solid/solid_painter.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/render/solid/light_atlas.h"

namespace tessavel::platform {
namespace {

/// Below this a highlight would hardly show, and the cheaper shader is used.
constexpr float LeastGloss = 0.25f;
/// So many indices are sent between flushes. A software driver draws nothing before a flush; with one every few
/// thousand triangles its threads draw while the rest is still being sent. Each flush it has not drawn yet holds
/// memory, so they are not more frequent.
constexpr size_t IndicesPerFlush = 20'000;

// Colours and light are both kept as about the square root of their energy, so their product needs no conversion.
constexpr const char* Shader = R"(
VARYING vec2 vLight;
flat VARYING vec4 vLightLimits;
flat VARYING vec4 vColor;
VARYING float vGlow;
#if PICTURED
VARYING vec2 vPicture;
#endif
#if GLOSSY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
flat VARYING float vGloss;
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 light;
layout(location = 2) in vec2 picture;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 normalAndGloss;
layout(location = 5) in float glow;
layout(location = 6) in vec4 lightLimits;
uniform mat4 viewProjection;
uniform vec3 eye;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vLight = light;
  vLightLimits = lightLimits;
  vColor = color;
  vGlow = glow;
#if PICTURED
  vPicture = picture;
#endif
#if GLOSSY
  vNormal = normalAndGloss.xyz;
  vGloss = normalAndGloss.w;
  vToEye = eye - position;
#endif
}

#else
uniform sampler2D lightAtlas;
uniform sampler2D picture;
uniform vec3 toHighlight;
out vec4 result;

void main() {
  // At an edge the pixel's centre may lie outside the triangle, and so in a neighbour's light map.
  vec4 light = texture(lightAtlas, clamp(vLight, vLightLimits.xy, vLightLimits.zw));
  light.rgb *= LIGHT_RANGE;
  vec4 color = vec4(vColor.rgb, 1.0);
#if PICTURED
  color *= texture(picture, vPicture);
#endif
  vec3 shade = color.rgb * (light.rgb * max(1.0 - vGlow, 0.0) + vGlow * 1.05);
  vec3 shine = vec3(0.0);
  float opacity = vColor.a;
#if GLOSSY
  vec3 normal = normalize(vNormal);
  vec3 toEye = normalize(vToEye);
  float facing = max(dot(normal, toEye), 0.0);
  vec3 mirrored = 2.0 * facing * normal - toEye;
  float polish = vGloss * vGloss;
  // The highlight is that of a tall window, so that upright things get a streak.
  vec3 miss = (mirrored - toHighlight) * vec3(1.0, 0.55, 1.0);
  float spot = 1.0 / (1.0 + dot(miss, miss) * (2.0 + 16.0 * polish));
  float rim = (1.0 - facing) * (1.0 - facing);
  // The room mirrors as bright above and dark below, in the surface's own colour as metal has it.
  shade *= 1.0 + polish * 0.26 * clamp(mirrored.y * 2.0 + 0.9, -1.0, 0.6) * max(1.0 - vGlow, 0.0);
  shine = light.rgb * polish *
          (spot * spot * (0.55 + 0.3 * light.a) * (0.65 + 0.5 * color.rgb) + rim * rim * 0.25);
  opacity += (1.0 - opacity) * rim * polish * 0.6;
#endif
#if BLENDED
  shade = shade * opacity + shine * color.a;
  float alpha = color.a * opacity;
#else
  shade += shine;
  float alpha = 1.0;
#endif
  // Bright colours roll off softly into white, and a fine grain hides the steps of slow gradients.
  shade = min(shade, 1.2);
  vec3 excess = max(shade - 0.8, 0.0);
  float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  result = vec4(shade - 1.25 * excess * excess + grain * alpha * (1.5 / 255.0), alpha);
}
#endif
)";

/// Only depth counts for the boxes that stand in for solids.
constexpr const char* BoxShader = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;

void main() { gl_Position = viewProjection * vec4(position, 1.0); }
#else
out vec4 result;

void main() { result = vec4(0.0); }
#endif
)";

/// How much larger a solid's box is than what is drawn of it, in metres at a distance of a metre: more than the depth
/// buffer can tell apart.
constexpr float BoxMargin = 0.002f;
/// Nearer than this, a solid's box might reach through the near plane, where it would be cut away.
constexpr float LeastBoxDistance = 0.25f;

/// The smaller a solid, the more it is lifted, so that a small face flush with a larger one does not flicker.
float LiftOf(const Solid& solid) {
  // The area is that of three faces measured in half sizes. From 8 upwards there is no lift, and
  // at 1/4096 or less it is the full MaxSolidLift: (3 + 12) / 15 = 1. The small addend keeps the
  // logarithm finite for a solid without extent.
  const glm::vec3 size = solid.LocalBounds.Half() * solid.Scale;
  const float area = size.x * size.y + size.y * size.z + size.z * size.x;
  return MaxSolidLift * std::clamp((3 - std::log2(area + 1e-9f)) / 15, 0.f, 1.f);
}

float Largest(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }

/// Where the vertices of a solid go, lifted towards the eye.
std::pair<glm::vec3, glm::mat3> PlacementOf(const Solid& solid, const View& view) {
  // Fill and AppendBox both take their placement from here, so a box encloses the vertices as they
  // are drawn, lift included.
  const float lift = LiftOf(solid);
  return {view.Lift(solid.World[3], lift), glm::mat3(solid.World) * (1 - lift)};
}

/// The factor and offset that take a patch's fitted picture to the material's own.
std::pair<glm::vec2, glm::vec2> PictureMapping(const Solid& solid, const Mesh& mesh, const Patch& patch) {
  const engine::Shape& shape = *solid.Shape;
  // Without a tile size the fitted picture is used as it is, once over the patch.
  if (!(shape.material.tile.x > 0 && shape.material.tile.y > 0)) return {glm::vec2(1), glm::vec2(0)};
  const glm::vec2 perUnit = Largest(solid.Scale) / shape.material.tile;
  glm::vec2 start(0);
  if (std::holds_alternative<engine::Box>(shape.geometry)) {
    // The pattern runs on from box to box of one node, as over the pieces of a wall.
    const std::span grid = mesh.VerticesOf(patch);
    // Projects the shape's position onto the direction from the patch's first grid point to `end`.
    // The small addend keeps a side of no length from dividing by zero.
    const auto along = [&](const MeshVertex& end) {
      const glm::vec3 axis = glm::mat3(shape.transform) * (end.Position - grid[0].Position);
      return glm::dot(axis, glm::vec3(shape.transform[3])) / (glm::length(axis) + 1e-9f);
    };
    // The ends of the first row and of the first column give the two directions. Unscaled boxes 2
    // wide at 0 and 2 along a wall start at -1 and 1, so the second takes up the pattern where the
    // first leaves off.
    start =
        glm::vec2(along(grid[patch.Columns - 1]), along(grid[grid.size() - patch.Columns])) - patch.PictureSize / 2.f;
  }
  // With a scale of 1, a patch of 2 by 1 and a tile of 0.5 by 0.5 get a factor of 4 by 2, which is
  // how often the pattern repeats.
  return {patch.PictureSize * perUnit, start * perUnit};
}

}  // namespace

// The attributes are listed in the order of the locations 0 to 6 in Shader, and the two must
// change together. The box shader reads just the position.
SolidPainter::SolidPainter()
    : stream_(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                               {2, GL_FLOAT, offsetof(Vertex, Light)},
                               {2, GL_FLOAT, offsetof(Vertex, Picture)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
                               {4, GL_BYTE, offsetof(Vertex, NormalAndGloss)},
                               {1, GL_FLOAT, offsetof(Vertex, Glow)},
                               {4, GL_FLOAT, offsetof(Vertex, LightLimits)}}),
      boxes_(BoxShader, "") {}

// Works out how a solid must be drawn, as a batch of its own that Draw may merge with its
// neighbours. The distance kept for sorting is that of the centre of its bounds, not the Distance
// of the sighting.
SolidPainter::Batch SolidPainter::BatchOf(const SeenSolid& seen, PictureCache& pictures) const {
  const Solid& solid = *seen.Source;
  const engine::Material& material = solid.Shape->material;
  Batch batch{Cover::Opaque, material.gloss >= LeastGloss ? Glossy : 0, 0,
              glm::distance(solid.Bounds.Centre(), view_.Eye), &seen};
  if (material.picture) {
    const float tile = std::max(material.tile.x, material.tile.y);
    const float metres = tile > 0 ? tile : 2 * Largest(solid.LocalBounds.Half() * solid.Scale);
    // Estimates how many pixels one repeat, or the whole fitted picture, covers on screen. With a
    // PixelSlope of 0.001, 1 metre at a distance of 4 covers 250. The near limit keeps the divisor
    // from reaching zero.
    const float pixels = metres / (std::max(seen.Distance, view_.Near) * view_.PixelSlope);
    const PictureTexture& picture =
        pictures.Get(material.picture.path, tile > 0 ? std::min(pixels, 512.f) : pixels, tile > 0);
    batch.Picture = picture.Texture;
    batch.Features |= Pictured;
    if (!picture.Opaque) batch.Kind = Cover::Holed;
  }
  // This comes after the picture's test, so a see-through material counts as clear even if its
  // picture has holes.
  if (material.opacity * material.color.a < 1) batch.Kind = Cover::Clear;
  if (batch.Kind != Cover::Opaque) batch.Features = batch.Features | Blended;
  return batch;
}

// Must count just what Fill writes: all vertices of each seen patch, but only the indices of its
// triangles that face the camera. Otherwise neighbouring solids would overwrite each other.
SolidPainter::Place SolidPainter::SizeOf(const Sighting& sighting, const SeenSolid& seen) {
  const Mesh& mesh = seen.Shown->Surface;
  Place size;
  for (const SeenPatch& patch : sighting.PatchesOf(seen)) {
    size.Vertex += mesh.VerticesOf(mesh.Patches[patch.Index]).size();
    size.Index += patch.IndexCount;
  }
  return size;
}

// Runs on several threads at once. Each call writes only to the range that starts at its own
// place, and the buffers must already have their final size.
void SolidPainter::Fill(const Sighting& sighting, const SeenSolid& seen, Place place) {
  const Solid& solid = *seen.Source;
  const engine::Material& material = solid.Shape->material;
  const Mesh& mesh = seen.Shown->Surface;
  const auto [origin, axes] = PlacementOf(solid, view_);
  const bool glossy = material.gloss >= LeastGloss;
  const bool lamp = solid.IsLamp();
  // Normals are used only for gloss and lamps, so the inverse is spared for the rest. It keeps
  // normals upright on the surface when the scale is uneven.
  const glm::mat3 turn = glossy || lamp ? glm::inverseTranspose(axes) : axes;
  const glm::vec4 color = ToVector(material.color) * glm::vec4(1, 1, 1, material.opacity);
  // One vertex is reused for the whole solid, so fields that are not set below keep these values.
  // The 0.5 rounds the colour as it becomes bytes: 0.5 gives 127.5 + 0.5 = 128.
  Vertex vertex{.Color = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f, .NormalAndGloss{}, .Glow = material.glow};
  Vertex* vertexOut = vertices_.data() + place.Vertex;
  uint32_t* indexOut = indices_.data() + place.Index;

  for (const SeenPatch& seenPatch : sighting.PatchesOf(seen)) {
    const Patch& patch = mesh.Patches[seenPatch.Index];
    const auto base = static_cast<uint32_t>(vertexOut - vertices_.data());
    // Half a texel leads to the centre of the first one. A map 20 texels wide at corner 8 is read
    // from 8.5 to 27.5, so blending between texels takes in nothing of the map beside it.
    const glm::vec2 corner = glm::vec2(seen.Shown->LightMaps[seenPatch.Index].Corner) + 0.5f;
    const glm::vec2 lastTexel = corner + glm::vec2(mesh.TexelsOf(patch) - 1);
    vertex.LightLimits = {corner / glm::vec2(LightAtlas::Size), lastTexel / glm::vec2(LightAtlas::Size)};
    const auto [pictureScale, pictureOffset] = PictureMapping(solid, mesh, patch);
    for (const MeshVertex& source : mesh.VerticesOf(patch)) {
      vertex.Position = origin + axes * source.Position;
      vertex.Light = (corner + source.Texel) / glm::vec2(LightAtlas::Size);
      vertex.Picture = source.Picture * pictureScale + pictureOffset;
      if (glossy)
        vertex.NormalAndGloss = glm::vec4(glm::normalize(turn * source.Normal), std::min(material.gloss, 1.f)) * 127.f;
      if (lamp) {
        const float facing =
            glm::dot(glm::normalize(turn * source.Normal), glm::normalize(view_.Eye - vertex.Position));
        // A lamp with a glow of 1 gets 1.10 where it faces the eye and 0.85 where it is seen
        // edge-on.
        vertex.Glow = material.glow * (0.85f + 0.25f * facing);
      }
      *vertexOut++ = vertex;
    }
    // The sighting's indices count from the start of their patch: index 5 of a patch whose
    // vertices start at 120 becomes 125.
    for (const uint32_t index : std::span(sighting.Indices).subspan(seenPatch.FirstIndex, seenPatch.IndexCount)) {
      *indexOut++ = base + index;
    }
  }
}

// Adds to the end of the shared buffers, so it may run only after the workers are done with them
// and before the upload. The box is fitted to the patches in sight, not to the whole solid.
SolidPainter::Span SolidPainter::AppendBox(const Sighting& sighting, const SeenSolid& seen) {
  const auto [origin, axes] = PlacementOf(*seen.Source, view_);
  const Mesh& mesh = seen.Shown->Surface;
  Aabb drawn;
  for (const SeenPatch& patch : sighting.PatchesOf(seen)) {
    for (const MeshVertex& vertex : mesh.VerticesOf(mesh.Patches[patch.Index]))
      drawn.Add(origin + axes * vertex.Position);
  }
  const Aabb box = drawn.Grown(glm::vec3(BoxMargin * (1 + seen.Distance)));
  const size_t first = indices_.size();
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (const bool high : {false, true}) {
      const float side = high ? box.High[axis] : box.Low[axis];
      // Keeps the faces that look towards the eye, three at most. With the eye at 5 and a box from
      // -1 to 1, the face at 1 stays and the one at -1 goes. An eye inside the box would get no
      // face at all.
      if (high ? view_.Eye[axis] <= side : view_.Eye[axis] >= side) continue;
      const auto base = static_cast<uint32_t>(vertices_.size());
      for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
        glm::vec3 point;
        point[axis] = side;
        point[u] = glm::mix(box.Low[u], box.High[u], corner.x);
        point[v] = glm::mix(box.Low[v], box.High[v], corner.y);
        vertices_.push_back({.Position = point});
      }
      for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + corner);
    }
  }
  return {first, indices_.size() - first};
}

// Leaves the clear batches for DrawClearBeyond. What is known to be hidden is kept for each
// sighting by its address, so a sighting must stay in place from frame to frame to profit from it.
void SolidPainter::Draw(const Sighting& sighting, const View& view, GLuint lightAtlas, PictureCache& pictures,
                        WorkerPool& workers) {
  view_ = view;
  Seen& seen = views_[&sighting];
  // Comes first, since the answers decide below which solids are suspects and whether a new survey
  // may start.
  ReadSurvey(seen);
  const bool still = seen.LastView == view.ViewProjection;
  seen.LastView = view.ViewProjection;
  // A move makes the survey out of date, but the hidden solids stay suspects, and their boxes are
  // then tested before the frame goes on.
  seen.Surveyed = seen.Surveyed && still;
  const bool survey = still && !seen.Surveyed && seen.Survey.empty();

  std::vector<Batch> singles;
  for (const SeenSolid& seenSolid : sighting.Solids) singles.push_back(BatchOf(seenSolid, pictures));
  // Opaque solids go by shader, then picture, and from near to far, with walls and floors last since they lie behind
  // all else. The others go from far to near.
  std::ranges::stable_sort(singles, {}, [](const Batch& batch) {
    // The negative distance puts the far ones first: -7 sorts before -3.
    if (batch.Kind != Cover::Opaque) return std::tuple(batch.Kind, false, 0, 0u, -batch.Distance);
    const bool vast = Largest(batch.First->Source->Bounds.Half()) > 1.2f;
    return std::tuple(batch.Kind, vast, batch.Features, batch.Picture, batch.Distance);
  });
  const auto boxable = [](const Batch& batch) { return batch.First->Distance > LeastBoxDistance; };
  const auto clear = std::ranges::find(singles, Cover::Clear, &Batch::Kind);
  // Moves the solids last found hidden behind the others that are not clear, keeping the order
  // within both parts. Those too near for a box can't be tested and are never suspects.
  const auto suspects = std::stable_partition(singles.begin(), clear, [&](const Batch& batch) {
    return !boxable(batch) || !seen.Hidden.contains(batch.First->Source);
  });

  // The batches are laid out first, and then the solids' vertices are filled in on all cores.
  batches_.clear();
  firstSuspect_ = firstClear_ = SIZE_MAX;
  std::vector<Place> places;
  Place end;
  for (auto single = singles.begin(); single != singles.end(); ++single) {
    if (single == suspects) firstSuspect_ = batches_.size();
    if (single == clear) firstClear_ = batches_.size();
    // Suspects start a batch of their own so that they can be left out as a whole, and clear
    // solids are not merged so that drawing can stop between any two of them. Opaque and holed
    // ones never mix, as they differ in the Blended bit.
    if (batches_.empty() || single == suspects || single->Kind == Cover::Clear ||
        batches_.back().Features != single->Features || batches_.back().Picture != single->Picture) {
      batches_.emplace_back(*single).FirstIndex = end.Index;
    }
    // Places are running totals: after a solid of 300 indices the next starts at 300, and if it
    // has 120 and joins the batch, the batch counts 420.
    places.push_back(end);
    const Place size = SizeOf(sighting, *single->First);
    end = {end.Vertex + size.Vertex, end.Index + size.Index};
    batches_.back().IndexCount = end.Index - batches_.back().FirstIndex;
  }
  vertices_.resize(end.Vertex);
  indices_.resize(end.Index);
  workers.ForEach(singles.size(), [&](size_t i) { Fill(sighting, *singles[i].First, places[i]); });
  // With no clear solid the mark is still SIZE_MAX and becomes the number of batches. With no
  // suspects either, both marks end up there and the first loop draws everything.
  firstClear_ = std::min(firstClear_, batches_.size());
  firstSuspect_ = std::min(firstSuspect_, firstClear_);
  // The suspects' boxes are appended one after another, so a single span, and with it a single
  // query, covers them all. The survey's boxes must come after them.
  Span suspectBoxes{indices_.size(), 0};
  for (auto single = suspects; single != clear; ++single)
    suspectBoxes.Count += AppendBox(sighting, *single->First).Count;
  std::vector<std::pair<const Solid*, Span>> surveyed;
  for (auto single = singles.begin(); survey && single != clear; ++single) {
    if (boxable(*single)) surveyed.emplace_back(single->First->Source, AppendBox(sighting, *single->First));
  }
  stream_.Upload(std::as_bytes(std::span(vertices_)), indices_);

  // The atlas stays on unit 1 throughout. Unit 0 is left active because DrawNext binds its
  // pictures there.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, lightAtlas);
  glActiveTexture(GL_TEXTURE0);
  for (next_ = 0; next_ < firstSuspect_;) DrawNext();
  if (firstSuspect_ < firstClear_) {
    UseBoxes();
    gl::Query query = Ask(suspectBoxes);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (still) {
      // What was hidden from a camera at rest most likely still is. Waiting for the answer would keep the driver's
      // threads idle while the rest is sent, so it is read once the frame is done (see LeftOutShowed).
      leftOut_.emplace_back(&seen, std::move(query));
    } else if (Showed(query)) {
      while (next_ < firstClear_) DrawNext();
      // One query can't tell which suspect showed, so all are drawn and the whole set is
      // forgotten.
      Unhide(seen);
    }
  }
  // Steps over suspects that were left out, so that DrawClearBeyond starts at the first clear
  // batch.
  next_ = firstClear_;

  if (surveyed.empty()) return;
  UseBoxes();
  // Each solid gets its own query, against the depth of all that was just drawn. The box margin
  // keeps a solid from hiding its own box.
  for (const auto& [solid, boxes] : surveyed) seen.Survey.emplace_back(solid, Ask(boxes));
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  seen.Surveyed = true;
}

// Waits for the answers. A result of true means that the frame lacks something that should be
// seen; the solids are no longer held to be hidden, so another Draw will include them. All queries
// are gone through, since they may belong to different sightings.
bool SolidPainter::LeftOutShowed() {
  bool showed = false;
  for (auto& [seen, query] : leftOut_) {
    if (!Showed(query)) continue;
    Unhide(*seen);
    showed = true;
  }
  leftOut_.clear();
  return showed;
}

// Turns off writing of depth and colour, so the boxes leave no trace and can't hide one another.
// The caller must turn colour back on.
void SolidPainter::UseBoxes() const {
  boxes_.Use();
  boxes_.Set("viewProjection", view_.ViewProjection);
  gl::SetMode(gl::Mode::Opaque);
  glDepthMask(GL_FALSE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

gl::Query SolidPainter::Ask(Span boxes) const {
  gl::Query query;
  glBeginQuery(GL_ANY_SAMPLES_PASSED, query);
  stream_.Draw(boxes.First, boxes.Count);
  glEndQuery(GL_ANY_SAMPLES_PASSED);
  return query;
}

// Blocks until the GPU has the answer. The value set beforehand counts as showing, so a query that
// yields nothing does not make a solid vanish.
bool SolidPainter::Showed(const gl::Query& query) {
  GLuint shows = GL_TRUE;
  glGetQueryObjectuiv(query, GL_QUERY_RESULT, &shows);
  return shows != GL_FALSE;
}

void SolidPainter::Unhide(Seen& seen) {
  seen.Hidden.clear();
  seen.Surveyed = false;
}

void SolidPainter::ReadSurvey(Seen& seen) const {
  if (seen.Survey.empty()) return;
  GLuint ready = GL_FALSE;
  // GL finishes queries of one kind in order, so once the last is ready the others are too, and
  // reading them does not stall. Until then the old set of hidden solids stays in use.
  glGetQueryObjectuiv(seen.Survey.back().second, GL_QUERY_RESULT_AVAILABLE, &ready);
  if (ready == GL_FALSE) return;
  seen.Hidden.clear();
  for (const auto& [solid, query] : seen.Survey) {
    GLuint shows = GL_TRUE;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &shows);
    if (shows == GL_FALSE) seen.Hidden.insert(solid);
  }
  seen.Survey.clear();
}

void SolidPainter::DrawClearBeyond(float distance) {
  while (HasClearBeyond(distance)) DrawNext();
}

// Builds a program when its combination of features is first needed. The masked bits go into the
// defines as they are, since #if asks only whether they are zero, and {:f} writes the range with a
// decimal point, so that GLSL reads a float.
const gl::Program& SolidPainter::ProgramFor(int features) {
  if (programs_[features]) return *programs_[features];
  return programs_[features].emplace(
      Shader, fmt::format("#define PICTURED {}\n#define GLOSSY {}\n#define BLENDED {}\n#define LIGHT_RANGE {:f}\n",
                          features & Pictured, features & Glossy, features & Blended, LightTexelRange));
}

// Builds at most one program per call, so the cost can be spread out; false means that none was
// missing. The position in the list is the feature bits themselves.
bool SolidPainter::Prepare() {
  const auto missing = std::ranges::find_if(programs_, [](const auto& program) { return !program; });
  if (missing != programs_.end()) ProgramFor(static_cast<int>(missing - programs_.begin()));
  return missing != programs_.end();
}

// Draws one batch and moves on, so the order of the batches is the order on screen. It expects
// picture unit 0 to be active.
void SolidPainter::DrawNext() {
  const Batch& batch = batches_[next_++];
  const gl::Program& program = ProgramFor(batch.Features);
  program.Use();
  program.Set("viewProjection", view_.ViewProjection);
  program.Set("eye", view_.Eye);
  // The highlight is fixed to the camera, coming from behind it on the left and somewhat above, so
  // it wanders over surfaces as the view turns.
  program.Set("toHighlight",
              glm::normalize(glm::vec3(0, 0.15f, 0) + 0.25f * view_.Up - 0.7f * view_.Right - 0.6f * view_.Forward));
  program.Set("lightAtlas", 1);
  glBindTexture(GL_TEXTURE_2D, batch.Picture);
  gl::SetMode(batch.Kind == Cover::Opaque ? gl::Mode::Opaque : gl::Mode::BlendedInDepth);
  stream_.Draw(batch.FirstIndex, batch.IndexCount);
  // The count runs on across batches: with three of 8,000 indices the flush follows the third, at
  // 24,000.
  unflushed_ += batch.IndexCount;
  if (unflushed_ < IndicesPerFlush) return;
  glFlush();
  unflushed_ = 0;
}

}  // namespace tessavel::platform
