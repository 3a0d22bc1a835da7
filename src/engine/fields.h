#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/node.h"
#include "engine/scene_value.h"
#include "engine/type_name.h"

/// The types that a scene file can set. For another, overload `ReadField` in that type's namespace.
namespace tessavel::engine {

void ReadField(const SceneValue& value, bool& field);
void ReadField(const SceneValue& value, float& field);
void ReadField(const SceneValue& value, double& field);
/// One character: a single byte, or a single UTF-16 code unit.
void ReadField(const SceneValue& value, char& field);
void ReadField(const SceneValue& value, char16_t& field);
void ReadField(const SceneValue& value, std::string& field);
void ReadField(const SceneValue& value, Vec2& field);
void ReadField(const SceneValue& value, Vec3& field);
void ReadField(const SceneValue& value, Color& field);
void ReadField(const SceneValue& value, Sprite& field);
void ReadField(const SceneValue& value, AudioClip& field);
void ReadField(const SceneValue& value, Template& field);
void ReadField(const SceneValue& value, Event& field);
void ReadField(const SceneValue& value, Node*& field);

template <std::integral T>
requires(sizeof(T) < sizeof(std::int64_t) || std::is_signed_v<T>) void ReadField(const SceneValue& value, T& field) {
  field = static_cast<T>(value.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// A component or interface, by its node's name.
template <class T>
requires std::is_polymorphic_v<T>
void ReadField(const SceneValue& value, T*& field) {
  field = value.IsNull() ? nullptr : value.AsNode().GetComponent<T>();
  if (!field && !value.IsNull()) value.Fail(value.AsText() + " has no component " + TypeNameOf<T>());
}

/// An enumeration described by Boost.Describe, by an enumerator's name.
template <class T>
requires boost::describe::has_describe_enumerators<T>::value void ReadField(const SceneValue& value, T& field) {
  const std::string name = value.AsText();
  std::string known;
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
    known.append(" ").append(enumerator.name);
    if (name != enumerator.name) return;
    field = enumerator.value;
    found = true;
  });
  if (!found) value.Fail("'" + name + "' is not one of" + known);
}

template <class T>
void ReadField(const SceneValue& value, std::optional<T>& field) {
  field.reset();
  if (!value.IsNull()) ReadField(value, field.emplace());
}

template <class T>
void ReadField(const SceneValue& value, std::vector<T>& field) {
  field.clear();
  for (const SceneValue& item : value.Items()) {
    T element{};
    ReadField(item, element);
    field.push_back(std::move(element));
  }
}

/// Sets the member `key` of a struct described by Boost.Describe; false if it has none of that name.
template <class T>
bool ReadMember(std::string_view key, const SceneValue& value, T& record) {
  bool found = false;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>([&](auto member) {
    if (key != member.name) return;
    ReadField(value, record.*member.pointer);
    found = true;
  });
  return found;
}

/// A described struct, from a map of those members that differ from what it holds.
template <class T>
requires boost::describe::has_describe_members<T>::value void ReadField(const SceneValue& value, T& field) {
  for (const auto& [key, member] : value.Entries()) {
    if (!ReadMember(key, member, field)) member.Fail("unknown field '" + std::string(key) + "'");
  }
}

}  // namespace tessavel::engine
