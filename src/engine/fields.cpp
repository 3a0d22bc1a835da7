/*
 * Converts one scene value into one typed field, with the overload chosen by the field's type.
 * Simple kinds pass the work to an accessor of SceneValue, while characters, templates and events
 * need checks of their own. The header's templates for lists, optionals and described structs call
 * back into these overloads for what they hold.
 */
#include "engine/fields.h"

#include <locale>

#include "engine/loading/scene_builder.h"

namespace tessavel::engine {
namespace {

// An empty text means no asset and yields a default T, without asking for an asset at all.
template <class T>
T AssetOrNone(const SceneValue& value) {
  return value.AsText().empty() ? T{} : value.AsAsset<T>();
}

}  // namespace

void ReadField(const SceneValue& value, bool& field) { field = value.AsBool(); }
void ReadField(const SceneValue& value, float& field) { field = value.AsFloat(); }
void ReadField(const SceneValue& value, double& field) { field = value.AsNumber(); }
void ReadField(const SceneValue& value, std::string& field) { field = value.AsText(); }
void ReadField(const SceneValue& value, Vec2& field) { field = value.AsVec2(); }
void ReadField(const SceneValue& value, Vec3& field) { field = value.AsVec3(); }
void ReadField(const SceneValue& value, Color& field) { field = value.AsColor(); }
void ReadField(const SceneValue& value, Sprite& field) { field = AssetOrNone<Sprite>(value); }
void ReadField(const SceneValue& value, AudioClip& field) { field = AssetOrNone<AudioClip>(value); }
void ReadField(const SceneValue& value, Node*& field) { field = value.IsNull() ? nullptr : &value.AsNode(); }

void ReadField(const SceneValue& value, char& field) {
  const std::string text = value.AsText();
  // The size counts bytes, so a character that takes two bytes in UTF-8 is refused here.
  if (text.size() != 1) value.Fail("expected one ASCII character");
  field = text.front();
}

void ReadField(const SceneValue& value, char16_t& field) {
  const std::string text = value.AsText();
  const std::u8string bytes(text.begin(), text.end());
  const char8_t* end = bytes.data() + bytes.size();
  const char8_t* read = nullptr;
  char16_t* written = nullptr;
  std::mbstate_t state{};
  // The output has room for one unit. "ab" therefore stops after the a, with read short of end,
  // while a character beyond U+FFFF needs two units and an empty text gives none, so nothing is
  // written.
  std::use_facet<std::codecvt<char16_t, char8_t, std::mbstate_t>>(std::locale::classic())
      .in(state, bytes.data(), end, read, &field, &field + 1, written);
  if (read != end || written == &field) value.Fail("expected one character");
}

void ReadField(const SceneValue& value, Template& field) {
  field = AssetOrNone<Template>(value);
  if (field) value.Builder().CheckTemplate(field.path);
}

void ReadField(const SceneValue& value, Event& field) {
  // Drops earlier bindings, so that reading a field again replaces its handlers instead of adding
  // to them.
  field = {};
  for (const SceneValue& call : value.Items()) call.BindTo(field);
}

}  // namespace tessavel::engine
