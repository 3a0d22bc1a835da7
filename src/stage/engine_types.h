#pragma once

#include "core/record.h"
#include "engine/assets.h"
#include "engine/node.h"

// The engine's types that the layers above use everywhere, and how they behave as members of records.

namespace tessavel {

using engine::Color;
using engine::Node;
using engine::Sprite;
using engine::Vec3;

using Nodes = std::vector<Node*>;
using Sprites = std::vector<Sprite>;

template <>
struct MemberTraits<Vec3> {
  static auto Key(const Vec3& v) { return std::tuple(v.x, v.y, v.z); }
  static std::string Text(const Vec3& v) { return engine::ToString(v); }
};

template <>
struct MemberTraits<Color> {
  static auto Key(const Color& c) { return std::tuple(c.r, c.g, c.b, c.a); }
  static std::string Text(const Color& c);
};

template <>
struct MemberTraits<Sprite> {
  static const std::string& Key(const Sprite& sprite) { return sprite.path; }
  static std::string Text(const Sprite& sprite) { return sprite.name; }
};

template <>
struct MemberTraits<Node> {
  static std::string Text(const Node& node) { return node.Name(); }
};

}  // namespace tessavel
