/*
 * Reads named colours and materials and resolves the texts that refer to them. Define stores each
 * entry as it is read, so an entry can refer only to names stored before it. A text is first split
 * by Tinted into a name and its factors, then the name is looked up and the factors are applied.
 * Materials leave ReadMaterial with their transparency held in opacity alone.
 */
#include "engine/loading/palette.h"

#include <algorithm>
#include <boost/describe/class.hpp>
#include <charconv>

#include "engine/fields.h"
#include "engine/loading/arithmetic.h"

namespace tessavel::engine {

// ReadMember finds members through this list, so a field of Material that is missing here is
// rejected as unknown in a scene file.
BOOST_DESCRIBE_STRUCT(Material, (), (color, gloss, glow, opacity, picture, tile))

namespace {

/// "name", "name*shade", "name@alpha" or "name*shade@alpha".
struct Tinted {
  explicit Tinted(const SceneValue& value) : name(value.AsText()) {
    alpha = TakeFactor('@', value);
    shade = TakeFactor('*', value);
  }

  float TakeFactor(char mark, const SceneValue& value) {
    const std::size_t at = name.find(mark);
    if (at == std::string::npos) return 1;
    const auto factor = Evaluate(std::string_view(name).substr(at + 1), [](std::string_view) { return 0.0; });
    // Phrased as a negated range so that a NaN is refused as well.
    if (!factor || !(*factor >= 0 && *factor <= 100)) value.Fail(std::string("expected a factor after '") + mark + "'");
    name.erase(at);
    while (name.ends_with(' ')) name.pop_back();
    return static_cast<float>(*factor);
  }

  Color Shade(Color color) const {
    // Caps each channel at 1 and leaves alpha alone: a shade of 2 turns (0.3, 0.6, 0.1) into (0.6,
    // 1, 0.2).
    return {std::min(color.r * shade, 1.0f), std::min(color.g * shade, 1.0f), std::min(color.b * shade, 1.0f), color.a};
  }

  std::string name;
  float shade = 1;
  float alpha = 1;
};

std::optional<Color> HexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Comparing the end is enough: a character that is no hex digit stops the parse early, and eight
  // digits cannot overflow 32 bits.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha, so "#ff8000" becomes ff8000ff and the shifts below fit both
  // lengths.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{part(24), part(16), part(8), part(0)};
}

}  // namespace

void Palette::Define(const SceneValue& file) {
  for (const auto& [section, entries] : file.Entries()) {
    if (section != "colors" && section != "materials") entries.Fail("a palette holds only 'colors' and 'materials'");
    for (const auto& [name, value] : entries.Entries()) {
      if (section == "colors") {
        colors_.emplace(name, ReadColor(value));
      } else {
        materials_.emplace(name, ReadMaterial(value));
      }
    }
  }
}

Color Palette::ReadColor(const SceneValue& value) const {
  // An unquoted # starts a comment in YAML, which leaves the value null.
  if (value.IsNull()) value.Fail("expected a colour; one that begins with # needs quotes");
  if (value.IsList()) {
    const std::vector<SceneValue> parts = value.Items();
    if (parts.size() != 3 && parts.size() != 4) value.Fail("a colour is a list of 3 or 4 numbers");
    return {parts[0].AsFloat(), parts[1].AsFloat(), parts[2].AsFloat(), parts.size() == 4 ? parts[3].AsFloat() : 1};
  }
  const Tinted tinted(value);
  return tinted.Shade(NamedColor(tinted.name, value)) * Color{1, 1, 1, tinted.alpha};
}

Material Palette::ReadMaterial(const SceneValue& value) const {
  Material material;
  if (value.IsMap()) {
    // The base is read before the loop, wherever it stands in the map, so the other keys override
    // it. It may be any form of material, even a map with a base of its own.
    if (const auto base = value.Find("base")) material = ReadMaterial(*base);
    for (const auto& [key, member] : value.Entries()) {
      if (key != "base" && !ReadMember(key, member, material))
        member.Fail("a material has no '" + std::string(key) + "'");
    }
  } else if (value.IsList() || value.IsNull()) {
    material.color = ReadColor(value);
  } else {
    const Tinted tinted(value);
    // Here a material wins over a colour of the same name, whereas NamedColor looks among the
    // colours first.
    const auto named = materials_.find(tinted.name);
    material = named != materials_.end() ? named->second : Material{NamedColor(tinted.name, value)};
    material.color = tinted.Shade(material.color);
    material.opacity *= tinted.alpha;
  }
  // Moves the colour's alpha into the opacity and resets it to 1, so it counts once even when this
  // material serves as a base: alpha 0.5 with opacity 0.5 gives 0.25, and later reads multiply by
  // 1.
  material.opacity *= std::exchange(material.color.a, 1.0f);
  return material;
}

Color Palette::NamedColor(const std::string& name, const SceneValue& where) const {
  if (const auto named = colors_.find(name); named != colors_.end()) return named->second;
  // Lends only the material's colour; its opacity is not carried over.
  if (const auto named = materials_.find(name); named != materials_.end()) return named->second.color;
  if (const auto hex = HexColor(name)) return *hex;
  where.Fail("'" + name + "' is neither in the palette nor a colour");
}

}  // namespace tessavel::engine
