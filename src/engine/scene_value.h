#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/event.h"
#include "engine/math.h"

namespace tessavel::engine {

class Node;
class SceneBuilder;
struct Scope;
struct YamlNode;

/// A value written in a scene file, with its parameters filled in. Whatever does not fit throws a SceneError that names
/// the file and line. It is valid only while the scene is being built.
class SceneValue {
 public:
  SceneValue(const YamlNode& yaml, const Scope* scope, SceneBuilder& builder);

  [[noreturn]] void Fail(const std::string& cause) const;

  /// Nothing is written, as after "key:".
  bool IsNull() const;
  bool IsList() const;
  bool IsMap() const;

  bool AsBool() const;
  /// A number, or arithmetic on numbers and parameters.
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::int64_t AsInteger(std::int64_t lowest, std::int64_t highest) const;
  std::string AsText() const;
  /// A list of numbers, or one number for all.
  Vec2 AsVec2() const;
  Vec3 AsVec3() const;
  Color AsColor() const;
  /// A layer's name or number.
  int AsLayer() const;
  /// The node of that name that is nearest in the tree to the one being read; "." is that node itself.
  Node& AsNode() const;
  /// Makes "Node.Handler" or "Node.Handler(argument)" a listener of the event.
  void BindTo(Event& event) const;

  template <class T>
  T AsAsset() const {
    if (auto asset = FindAsset<T>(Assets(), T::kFolder + AsText())) return *asset;
    Fail("there is no asset " + (T::kFolder + AsText()) + T::kExtension);
  }

  /// A list's items. Nothing counts as an empty list, and anything else as a list of one.
  std::vector<SceneValue> Items() const;
  /// A map's keys and values, as written. Nothing counts as an empty map.
  std::vector<std::pair<std::string_view, SceneValue>> Entries() const;
  std::optional<SceneValue> Find(std::string_view key) const;

  SceneBuilder& Builder() const { return *builder_; }

 private:
  friend class SceneBuilder;

  const AssetSource& Assets() const;
  const std::string& Scalar(const char* expected) const;
  SceneValue Parameter(std::string_view name) const;
  /// A value that reads as `text` and stands at the same place in the file.
  SceneValue WithText(std::string text) const;
  Node& NodeNamed(const std::string& name) const;

  const YamlNode* yaml_;
  const Scope* scope_;
  SceneBuilder* builder_;
};

}  // namespace tessavel::engine
