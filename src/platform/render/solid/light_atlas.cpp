/*
 * Brings light maps up to date in three stages: stale tiles that are in sight are gathered into
 * groups, worker threads work out their texels in memory, and the calling thread sends those to
 * the texture. A patch gets its corner in the atlas and its tiles when it first comes up without
 * them. The gathered work points into the solids' light maps, so these must stay where they are
 * until the round is finished.
 */
#include "platform/render/solid/light_atlas.h"

#include <bitset>
#include <glm/gtc/matrix_inverse.hpp>

namespace tessavel::platform {
namespace {

/// Tiles of one solid are lit in groups, which share the search for what shades them.
constexpr size_t TilesPerGroup = 6;
/// The tiles that are held in memory before they are sent to the texture.
constexpr size_t GroupsPerRound = 512;

// At the right and bottom of a map Size may be less than a full tile; the texels are then packed
// in rows of Size.x.
struct TileWork {
  uint32_t PatchIndex;
  LightTile* Tile;
  glm::ivec2 First;
  glm::ivec2 Size;
  std::array<LightTexel, LightTile::Size * LightTile::Size> Texels;
};

// First is an index and not a pointer, since the list of tiles may move in memory while it grows.
struct Group {
  const SeenSolid* Seen;
  size_t First;
  size_t Count;
};

// Bounds and flatness come from sample points. In a map 20 texels wide, column 1 owns texels 8 to
// 15 and is sampled from 7 to 16.
LightTile MakeTile(const Mesh& mesh, const Patch& patch, glm::ivec2 index) {
  // The texels around the tile count too: what is seen of them is blended with its own.
  const glm::ivec2 low = glm::max(index * LightTile::Size - 1, 0);
  const glm::ivec2 high = glm::min((index + 1) * LightTile::Size, mesh.TexelsOf(patch) - 1);
  LightTile tile{.Column = static_cast<uint8_t>(index.x), .Row = static_cast<uint8_t>(index.y), .Flat = true};
  const int steps = patch.Columns * patch.Rows == 4 ? 1 : 3;
  const glm::vec3 normal = mesh.PointAt(patch, low).Normal;
  for (int y = 0; y <= steps; ++y) {
    for (int x = 0; x <= steps; ++x) {
      const MeshVertex point = mesh.PointAt(patch, low + (high - low) * glm::ivec2(x, y) / steps);
      tile.Bounds.Add(point.Position);
      tile.Flat = tile.Flat && glm::dot(point.Normal, normal) > 0.9999f;
    }
  }
  // The samples of a curved tile can miss its furthest point, so its box gets some slack.
  if (!tile.Flat) tile.Bounds = tile.Bounds.Grown(tile.Bounds.Half() * 0.15f);
  return tile;
}

/// The edge of a sharp shadow would show the texels as steps, so there each takes in four points around it.
template <typename LightAt>
void FillTile(TileWork& work, const LightAt& lightAt) {
  constexpr int SharpStep = 22;
  const int width = work.Size.x, count = width * work.Size.y;
  const auto place = [&](int i) { return glm::vec2(i % width, i / width); };
  // Edges are marked on the plain texels first; averaging in the same pass would blur the steps
  // that are looked for.
  std::bitset<LightTile::Size * LightTile::Size> onEdge;
  for (int i = 0; i < count; ++i) {
    work.Texels[i] = lightAt(place(i));
    for (const int before : {i % width > 0 ? i - 1 : -1, i - width}) {
      if (before >= 0 && std::abs(work.Texels[i].g - work.Texels[before].g) > SharpStep)
        onEdge[i] = onEdge[before] = true;
    }
  }
  for (int i = 0; i < count && work.Tile->Flat; ++i) {
    if (!onEdge[i]) continue;
    glm::ivec4 sum(work.Texels[i]);
    for (const glm::vec2 offset : {glm::vec2(0.25f, 0.6f), {0.6f, -0.25f}, {-0.25f, -0.6f}, {-0.6f, 0.25f}}) {
      sum += glm::ivec4(lightAt(place(i) + offset));
    }
    // Adding 2 rounds to the nearest: 200, 200, 100, 100 and 100 add up to 700, and 702 / 5 gives
    // 140.
    work.Texels[i] = (sum + 2) / 5;
  }
}

// Runs on several threads at once, so each has its own probes. The lights and occluders are
// gathered once for the whole group and then narrowed for each tile.
void LightGroup(const SolidWorld& world, const SeenSolid& seen, std::span<TileWork> tiles) {
  thread_local LightProbe wide, probe;
  const Solid& solid = *seen.Source;
  const Mesh& mesh = seen.Shown->Surface;
  const float spacing = seen.Shown->TexelSize;
  const glm::mat3 turn = glm::inverseTranspose(glm::mat3(solid.World));
  const auto regionOf = [&](const TileWork& work) {
    return work.Tile->Bounds.Transformed(solid.World).Grown(glm::vec3(spacing / 2));
  };
  Aabb region;
  for (const TileWork& work : tiles) region.Add(regionOf(work));
  wide.Gather(world.Lights(), world.Occluders(), region, &solid.Body, spacing);

  for (TileWork& work : tiles) {
    const Patch& patch = mesh.Patches[work.PatchIndex];
    const auto pointAt = [&](glm::vec2 inTile) {
      const glm::vec2 at =
          glm::clamp(glm::vec2(work.First) + inTile, glm::vec2(0), glm::vec2(mesh.TexelsOf(patch) - 1));
      const MeshVertex point = mesh.PointAt(patch, at);
      return std::pair(glm::vec3(solid.World * glm::vec4(point.Position, 1)),
                       glm::normalize(turn * (point.Normal + 1e-6f)));
    };
    std::optional<glm::vec4> plane;
    if (work.Tile->Flat) {
      const auto [position, normal] = pointAt({0, 0});
      // The plane lies a tenth of a texel above the surface, along its normal. Curved tiles have
      // no single plane and pass none.
      plane = glm::vec4(normal, -glm::dot(normal, position) - 0.1f * spacing);
    }
    probe.Narrow(wide, regionOf(work), plane);
    FillTile(work, [&](glm::vec2 inTile) {
      const auto [position, normal] = pointAt(inTile);
      return probe.LightAt(position, normal);
    });
  }
}

void Send(glm::ivec2 corner, glm::ivec2 size, const LightTexel* texels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels);
}

}  // namespace

// On failure the map stays empty, so a later call tries again.
bool LightAtlas::Allocate(const Mesh& mesh, const Patch& patch, LightMap& map) {
  const glm::ivec2 size = mesh.TexelsOf(patch);
  const std::optional<glm::ivec2> corner = packer_.Take(size);
  if (!corner) return false;
  map.Corner = *corner;
  // Rounds up: 20 texels need (20 + 7) / 8 = 3 tiles, the last of them 4 texels wide.
  const glm::ivec2 tiles = (size + LightTile::Size - 1) / LightTile::Size;
  map.Tiles.reserve(static_cast<size_t>(tiles.x) * tiles.y);
  for (int y = 0; y < tiles.y; ++y) {
    for (int x = 0; x < tiles.x; ++x) map.Tiles.push_back(MakeTile(mesh, patch, {x, y}));
  }
  // A tile that is taken to be hidden may still show through a slit.
  if (map.Tiles.size() > 1) Send(*corner, size, std::vector(size.x * size.y, LightTexel(90, 84, 78, 0)).data());
  return true;
}

bool LightAtlas::Light(const SolidWorld& world, const Sighting& sighting, WorkerPool& workers) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<TileWork> tiles;
  std::vector<Group> groups;
  // Texels are read right after ForEach, which must therefore have finished all groups. Stale is
  // cleared only once a tile has been sent.
  const auto finishRound = [&] {
    const auto tilesOf = [&](const Group& group) { return std::span(tiles).subspan(group.First, group.Count); };
    workers.ForEach(groups.size(), [&](size_t i) { LightGroup(world, *groups[i].Seen, tilesOf(groups[i])); });
    for (const Group& group : groups) {
      for (const TileWork& work : tilesOf(group)) {
        Send(group.Seen->Shown->LightMaps[work.PatchIndex].Corner + work.First, work.Size, work.Texels.data());
        work.Tile->Stale = false;
      }
    }
    tiles.clear();
    groups.clear();
  };

  for (const SeenSolid& seen : sighting.Solids) {
    const Mesh& mesh = seen.Shown->Surface;
    for (const SeenPatch& patch : sighting.PatchesOf(seen)) {
      LightMap& map = seen.Shown->LightMaps[patch.Index];
      if (map.Tiles.empty() && !Allocate(mesh, mesh.Patches[patch.Index], map)) return false;
      for (LightTile& tile : map.Tiles) {
        // The sole tile of a small patch needs no test, as the patch itself is in sight.
        if (!tile.Stale || (map.Tiles.size() > 1 && !world.GetSight().Sees(tile.Bounds, seen.Source->World))) continue;
        if (groups.empty() || groups.back().Seen != &seen || groups.back().Count == TilesPerGroup) {
          // This must come before the new group is added, because it empties both lists and the
          // group's First is taken from the size of one.
          if (groups.size() == GroupsPerRound) finishRound();
          groups.push_back({&seen, tiles.size(), 0});
        }
        ++groups.back().Count;
        const glm::ivec2 first = glm::ivec2(tile.Column, tile.Row) * LightTile::Size;
        const glm::ivec2 size = glm::min(mesh.TexelsOf(mesh.Patches[patch.Index]) - first, LightTile::Size);
        tiles.push_back({patch.Index, &tile, first, size});
      }
    }
  }
  finishRound();
  return true;
}

}  // namespace tessavel::platform
