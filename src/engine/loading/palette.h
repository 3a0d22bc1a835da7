#pragma once

#include <map>
#include <string>

#include "engine/scene_value.h"
#include "engine/shape.h"

namespace tessavel::engine {

/// The named colours and materials, and the ways in which a scene file writes one.
class Palette {
 public:
  /// Takes in a palette file. An entry may use those before it.
  void Define(const SceneValue& file);

  Color ReadColor(const SceneValue& value) const;
  Material ReadMaterial(const SceneValue& value) const;

 private:
  Color NamedColor(const std::string& name, const SceneValue& where) const;

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Material, std::less<>> materials_;
};

}  // namespace tessavel::engine
