#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/loading/palette.h"
#include "engine/loading/yaml.h"
#include "engine/registry.h"
#include "engine/scene.h"

namespace tessavel::engine {

/// The parameters that a value can see. Each is kept as written, with the scope that it was written in.
struct Scope {
  struct Parameter {
    std::string_view name;
    const YamlNode* yaml;
    const Scope* scope;
  };

  const Parameter* Find(std::string_view name) const;

  std::vector<Parameter> parameters;
  const Scope* outer = nullptr;
};

/// What all of an engine's loads share. Each file is parsed once.
struct SceneFiles {
  SceneFiles(const AssetSource& assets, const ComponentRegistry& components) : assets(assets), components(components) {}

  /// Null if there is no such file.
  const YamlNode* Open(const std::string& path);

  const AssetSource& assets;
  const ComponentRegistry components;
  std::map<std::string, YamlNode> parsed;
  std::set<std::string> checked_templates;
};

/// Makes nodes from files in two passes: first the tree, in as many portions as the caller likes, then the components'
/// fields, which may name any node. Every mistake throws a SceneError.
class SceneBuilder {
 public:
  /// Held while reading something that can hold itself, so that a circle is an error and not a crash.
  class Nesting {
   public:
    explicit Nesting(const SceneValue& value);
    ~Nesting() { --depth_; }

   private:
    int& depth_;
  };

  SceneBuilder(Scene& scene, SceneFiles& files);
  SceneBuilder(const SceneBuilder&) = delete;

  /// Tries a template out in a scene of its own, the first time it is asked.
  static void CheckTemplate(Engine& engine, SceneFiles& files, const std::string& path);

  void Queue(const std::string& path, Node* parent);
  /// Makes up to `count` more nodes; true when there are none left.
  bool BuildNodes(int count);
  /// From 0 to 1. Each node's share is split among its children.
  float Progress() const { return queue_.empty() ? 1 : std::min(progress_, 1.0f); }
  /// Makes the remaining nodes and sets all fields.
  void Finish();

  // For the readers of values.

  const Palette& GetPalette() const { return palette_; }
  void CheckTemplate(const std::string& path) { CheckTemplate(scene_.GetEngine(), files_, path); }
  /// The maps of a list of nodes or shapes, with inner lists spliced in and `each` and `if` applied.
  std::vector<SceneValue> Expand(const SceneValue& list);
  /// The content of the file that `path` names, with its parameters set.
  SceneValue Include(const SceneValue& path, const std::optional<SceneValue>& arguments);

 private:
  friend class SceneValue;

  struct QueuedNode {
    SceneValue map;
    Node* parent;
    float share;
    int depth;
  };

  /// A component, and the maps that set its fields: an included file's first, then the includer's.
  struct Placed {
    Component* component;
    const ComponentType* type;
    std::vector<SceneValue> settings;
  };

  const YamlNode& KeepScalar(const YamlNode& place, std::string text);
  SceneValue Bind(const YamlNode& file, const std::optional<SceneValue>& arguments, const YamlNode& includer);
  std::vector<const Scope*> Repetitions(const SceneValue& each, const Scope* outer);
  void QueueNodes(const std::vector<SceneValue>& lists, Node* parent, float share, int depth);
  void Build(const QueuedNode& queued);
  /// `maps` go from the innermost included file outward; gives their lists of children.
  std::vector<SceneValue> Furnish(Node& node, const std::vector<SceneValue>& maps);
  void PlaceComponents(Node& node, std::string_view type_name, const SceneValue& value, std::size_t first_of_node);
  void SetFields(const Placed& placed);

  Scene& scene_;
  SceneFiles& files_;
  Palette palette_;
  std::deque<Scope> scopes_;
  std::deque<YamlNode> scalars_;
  std::vector<QueuedNode> queue_;  // the next is last
  std::vector<Placed> placed_;
  Node* reading_ = nullptr;  // whose fields are being set
  float progress_ = 0;
  int nesting_ = 0;
};

}  // namespace tessavel::engine
