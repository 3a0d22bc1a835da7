/*
 * Flattens a `shapes` list into single shapes, each with its full transform and material.
 * AddShapes expands the list, reads the common keys of each map and then either takes a geometry
 * or calls itself for a group or model, handing its transform and material down. Keys ties the
 * steps together: whatever is read is removed from it, and anything left at the end is an error.
 */
#include "engine/loading/shape_reader.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/loading/scene_builder.h"

namespace tessavel::engine {
namespace {

float Length(const SceneValue& value) {
  const float length = value.AsFloat();
  if (length < 0) value.Fail("a length cannot be negative");
  return length;
}

// The items are read before they are counted, so a bad item is reported ahead of a wrong number of
// them.
std::vector<float> Lengths(const SceneValue& value, std::size_t fewest, std::size_t most, const char* form) {
  std::vector<float> lengths;
  for (const SceneValue& item : value.Items()) lengths.push_back(Length(item));
  if (lengths.size() < fewest || lengths.size() > most) value.Fail(std::string("expected ") + form);
  return lengths;
}

std::vector<Vec2> Points(const SceneValue& value, std::size_t fewest) {
  std::vector<Vec2> points;
  for (const SceneValue& item : value.Items()) {
    if (!item.IsList()) item.Fail("expected a point of 2 numbers");
    points.push_back(item.AsVec2());
  }
  if (points.size() < fewest) value.Fail("expected at least " + std::to_string(fewest) + " points");
  return points;
}

/// One shape's map. It notes which keys were asked for, so that any other can be refused.
class Keys {
 public:
  // Expand has already applied these two, so they are dropped here to keep RefuseRest from
  // rejecting them.
  explicit Keys(const SceneValue& map) : entries_(map.Entries()) {
    Take("each");
    Take("if");
  }

  std::optional<SceneValue> Take(std::string_view key) {
    const auto found = std::ranges::find_if(entries_, [key](const auto& entry) { return entry.first == key; });
    if (found == entries_.end()) return std::nullopt;
    // Copied before the erase, which would invalidate it. A second Take of the same key finds
    // nothing.
    const SceneValue value = found->second;
    entries_.erase(found);
    return value;
  }

  float TakeLength(std::string_view key, float fallback) {
    const auto value = Take(key);
    return value ? Length(*value) : fallback;
  }

  Vec3 TakeVec3(std::string_view key, float fallback) {
    const auto value = Take(key);
    return value ? value->AsVec3() : Vec3(fallback);
  }

  // Must come after every Take, as it fails on the first entry still there.
  void RefuseRest() const {
    for (const auto& [key, value] : entries_) value.Fail("'" + std::string(key) + "' does not belong in this shape");
  }

 private:
  std::vector<std::pair<std::string_view, SceneValue>> entries_;
};

// The first kind found wins, and a second one stays in `keys` to be refused: with `box` and
// `sphere` in one map, the error names `sphere`. In the same way `round` is accepted only by the
// kinds that take it.
std::optional<Geometry> TakeGeometry(Keys& keys) {
  if (const auto value = keys.Take("box")) {
    const Vec3 size = value->AsVec3();
    // The two differ as soon as one component is negative; a size of 0 passes.
    if (size != glm::abs(size)) value->Fail("a length cannot be negative");
    return Box{size, keys.TakeLength("round", 0)};
  }
  if (const auto value = keys.Take("cylinder")) {
    const auto sizes = Lengths(*value, 2, 3, "[radius, height] or [radius, height, top radius]");
    // The lengths are written as radius, height, top radius but stored with the top radius second.
    // [1, 2] gives 1, 1, 2, and [1, 2, 0.5] gives 1, 0.5, 2.
    return Cylinder{sizes[0], sizes[sizes.size() == 3 ? 2 : 0], sizes[1], keys.TakeLength("round", 0)};
  }
  if (const auto value = keys.Take("cone")) {
    const auto sizes = Lengths(*value, 2, 2, "[radius, height]");
    // A cone is a cylinder whose top radius is 0.
    return Cylinder{sizes[0], 0, sizes[1]};
  }
  if (const auto value = keys.Take("sphere")) return Sphere{Length(*value)};
  if (const auto value = keys.Take("torus")) {
    const auto sizes = Lengths(*value, 2, 2, "[radius, tube radius]");
    // More than a full turn is cut to 360, so 400 gives 360; a negative arc is refused as a
    // length.
    return Torus{sizes[0], sizes[1], std::min(keys.TakeLength("arc", 360), 360.0f)};
  }
  if (const auto value = keys.Take("lathe")) return Lathe{Points(*value, 2)};
  if (const auto value = keys.Take("extrude")) {
    return Extrusion{Points(*value, 3), keys.TakeLength("depth", Extrusion{}.depth), keys.TakeLength("round", 0)};
  }
  if (const auto value = keys.Take("quad")) {
    const auto sizes = Lengths(*value, 1, 2, "[width, height]");
    // With a single length, front and back are the same item, which makes a square.
    return Quad{{sizes.front(), sizes.back()}};
  }
  return std::nullopt;
}

void AddShapes(const SceneValue& list, const Mat4& outer_transform, const Material& outer_material,
               std::vector<Shape>& shapes) {
  SceneBuilder& builder = list.Builder();
  // Held through the recursion below, so a group or model that contains itself fails at the
  // nesting limit.
  const SceneBuilder::Nesting nesting(list);
  for (const SceneValue& map : builder.Expand(list)) {
    Keys keys(map);
    const Vec3 position = keys.TakeVec3("pos", 0);
    const Vec3 angles = keys.TakeVec3("rot", 0);
    // The outer transform stands on the left, so it acts on the shape after the local one. Without
    // rotation or scale, a shape at [0, 2, 0] in a group at [1, 0, 0] ends up at [1, 2, 0].
    const Mat4 transform = outer_transform * Compose(position, FromEuler(angles), keys.TakeVec3("scale", 1));
    const auto written = keys.Take("mat");
    // A written `mat` replaces the inherited material as a whole and is in turn inherited by what
    // lies inside.
    const Material material = written ? builder.GetPalette().ReadMaterial(*written) : outer_material;

    if (auto geometry = TakeGeometry(keys)) {
      shapes.push_back({std::move(*geometry), transform, material});
    } else if (const auto group = keys.Take("group")) {
      AddShapes(*group, transform, material, shapes);
    } else if (const auto model = keys.Take("model")) {
      // Only the `shapes` of the model's file are used. `with` is taken in this branch alone, so
      // it is refused on other shapes.
      const auto its_shapes = builder.Include(*model, keys.Take("with")).Find("shapes");
      if (!its_shapes) model->Fail(model->AsText() + " has no shapes");
      AddShapes(*its_shapes, transform, material, shapes);
    } else {
      map.Fail("a shape needs one of box, cylinder, cone, sphere, torus, lathe, extrude, quad, model and group");
    }
    keys.RefuseRest();
  }
}

}  // namespace

void ReadShapes(const SceneValue& list, std::vector<Shape>& shapes) { AddShapes(list, Mat4(1), {}, shapes); }

}  // namespace tessavel::engine
