/*
 * Turns parsed scene files into nodes, components and field values. Queue binds a file's
 * parameters and puts its node maps on a stack; BuildNodes pops them one by one, and Build follows
 * their includes, creates the node and queues its children in turn. Components are attached on the
 * way, but their settings only gather in placed_ until Finish has made the whole tree, set the
 * fields and called OnLoaded. Values carry pointers to a YAML node and a scope, so the parsed
 * files and scopes_ must stay in place until then.
 */
#include "engine/loading/scene_builder.h"

#include <algorithm>
#include <cctype>

#include "engine/engine.h"
#include "engine/loading/shape_reader.h"
#include "engine/mesh.h"

namespace tessavel::engine {
namespace {

// Bounds the nesting of lists and groups, the chain of includes and the depth of the tree, so that
// a circle ends in an error.
constexpr int kDeepest = 64;
// The largest count that one name under `each` may ask for; several names multiply.
constexpr int kMostRepetitions = 10000;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::ranges::find(keys, key) != keys.end();
}

void RefuseOtherKeys(const SceneValue& map, std::initializer_list<std::string_view> keys, const char* where) {
  for (const auto& [key, value] : map.Entries()) {
    if (!IsOneOf(key, keys)) value.Fail("'" + std::string(key) + "' does not belong " + where);
  }
}

/// The nodes of a file that holds a list of them; none if it is one node.
std::optional<SceneValue> NodeList(const SceneValue& file) {
  if (!file.IsMap()) return file;
  const auto nodes = file.Find("nodes");
  // `params` may stand here because Bind has already used it. Any other key would be lost, as only
  // the list goes on.
  if (nodes) RefuseOtherKeys(file, {"params", "nodes"}, "beside 'nodes'");
  return nodes;
}

// The words are compared first, so `true` and `false` never reach AsNumber. An empty text does not
// hold, and a number holds unless it is 0.
bool Holds(const SceneValue& condition) {
  const std::string text = condition.AsText();
  return text == "true" || (text != "false" && !text.empty() && condition.AsNumber() != 0);
}

}  // namespace

// The innermost scope wins, so a name given by `each` hides a parameter of the same name further
// out.
const Scope::Parameter* Scope::Find(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::name);
  return found != parameters.end() ? &*found : outer ? outer->Find(name) : nullptr;
}

// The pointers handed out stay valid, since a std::map does not move its entries. A missing file
// is not remembered, so the next call asks `assets` again.
const YamlNode* SceneFiles::Open(const std::string& path) {
  if (const auto found = parsed.find(path); found != parsed.end()) return &found->second;
  const std::optional<std::string> text = assets.Read(path);
  if (!text) return nullptr;
  const auto entry = parsed.try_emplace(path).first;  // its key is the name that the nodes keep
  try {
    return &(entry->second = ParseYaml(*text, entry->first));
  } catch (...) {
    // Otherwise the empty entry would pass for a parsed file at the next call.
    parsed.erase(entry);
    throw;
  }
}

SceneBuilder::Nesting::Nesting(const SceneValue& value) : depth_(value.Builder().nesting_) {
  // The check comes before the increment because a constructor that throws gets no destructor call
  // to undo it. With 64 levels held, the next one fails.
  if (depth_ >= kDeepest) value.Fail("this goes round in a circle");
  ++depth_;
}

SceneBuilder::SceneBuilder(Scene& scene, SceneFiles& files) : scene_(scene), files_(files) {
  if (const YamlNode* palette = files_.Open("palette.yaml")) palette_.Define(SceneValue(*palette, nullptr, *this));
}

void SceneBuilder::CheckTemplate(Engine& engine, SceneFiles& files, const std::string& path) {
  // Noted before the trial, so a template that asks for itself while being tried returns here
  // instead of recursing. A failed trial takes the note back, and the next request tries again.
  if (!files.checked_templates.insert(path).second) return;
  try {
    Scene trial(engine, path);
    SceneBuilder builder(trial, files);
    builder.Queue(path, nullptr);
    builder.Finish();
    if (trial.Roots().size() != 1) files.Open(path)->Fail("a template is one node");
  } catch (...) {
    files.checked_templates.erase(path);
    throw;
  }
}

void SceneBuilder::Queue(const std::string& path, Node* parent) {
  const YamlNode* file = files_.Open(path);
  if (!file) throw SceneError(path + ": there is no such file");
  // No arguments are given, so the parameters take their defaults. The file stands as its own
  // includer, and the error for a parameter without a default points into it.
  const SceneValue content = Bind(*file, std::nullopt, *file);
  QueueNodes({NodeList(content).value_or(content)}, parent, 1, 0);
}

bool SceneBuilder::BuildNodes(int count) {
  for (; count > 0 && !queue_.empty(); --count) {
    // Copied out first, because Build pushes to queue_. An entry that includes a list of nodes
    // uses up one of `count` without making a node itself.
    const QueuedNode next = queue_.back();
    queue_.pop_back();
    Build(next);
  }
  return queue_.empty();
}

void SceneBuilder::Finish() {
  BuildNodes(std::numeric_limits<int>::max());
  // All fields are set before the first OnLoaded runs, so a hook does not meet a component of this
  // load that is half set.
  for (const Placed& placed : placed_) SetFields(placed);
  for (const Placed& placed : placed_) {
    try {
      placed.component->OnLoaded();
    } catch (const std::exception& refusal) {
      // `settings` is not empty, as PlaceComponents adds one right after making the component. The
      // last comes from the outermost file that sets it.
      placed.settings.back().Fail(placed.type->name + ": " + refusal.what());
    }
  }
}

std::vector<SceneValue> SceneBuilder::Expand(const SceneValue& list) {
  const Nesting nesting(list);
  std::vector<SceneValue> maps;
  for (const SceneValue& item : list.Items()) {
    if (item.IsList() || item.IsNull()) {
      std::ranges::copy(Expand(item), std::back_inserter(maps));
      continue;
    }
    if (!item.IsMap()) item.Fail("expected a map, not '" + item.AsText() + "'");
    // `each` is read in the item's own scope, but `if` in the scope of each repetition, so a
    // condition can use the names that `each` gives.
    const auto each = item.Find("each");
    for (const Scope* scope : each ? Repetitions(*each, item.scope_) : std::vector{item.scope_}) {
      const SceneValue map(*item.yaml_, scope, *this);
      if (const auto condition = map.Find("if"); !condition || Holds(*condition)) maps.push_back(map);
    }
  }
  return maps;
}

SceneValue SceneBuilder::Include(const SceneValue& path, const std::optional<SceneValue>& arguments) {
  const std::string name = path.AsText() + ".yaml";
  const YamlNode* file = files_.Open(name);
  if (!file) path.Fail("there is no file " + name);
  return Bind(*file, arguments, *path.yaml_);
}

const YamlNode& SceneBuilder::KeepScalar(const YamlNode& place, std::string text) {
  const auto kind = text.empty() ? YamlNode::Kind::Null : YamlNode::Kind::Scalar;
  // A deque leaves its elements in place as it grows, so the reference holds as long as the
  // builder. The file and line of `place` serve for error messages.
  return scalars_.emplace_back(YamlNode{kind, place.file, place.line, {}, std::move(text)});
}

SceneValue SceneBuilder::Bind(const YamlNode& file, const std::optional<SceneValue>& arguments,
                              const YamlNode& includer) {
  // Parameters and values point to this scope, so scopes_ must be a deque; a growing vector would
  // move it.
  Scope& scope = scopes_.emplace_back();
  const YamlNode* declared = file.Find("params");
  if (arguments) {
    for (const auto& [name, value] : arguments->Entries()) {
      if (!declared || !declared->Find(name)) {
        arguments->Fail(std::string(file.file) + " has no parameter '" + std::string(name) + "'");
      }
      scope.parameters.push_back({name, value.yaml_, value.scope_});
    }
  }
  if (declared) {
    if (declared->kind != YamlNode::Kind::Map) declared->Fail("expected a map of parameters and their defaults");
    for (const YamlNode& fallback : declared->children) {
      // Arguments were added first, so they win. If a file declares w as 2 and h with no default,
      // passing only w as 3 keeps the 3 and then fails for h.
      if (scope.Find(fallback.key)) continue;
      if (fallback.kind == YamlNode::Kind::Null) {
        includer.Fail(std::string(file.file) + " needs the parameter '" + fallback.key + "'");
      }
      // A default is tied to the new scope, among the file's own parameters, while an argument
      // keeps the scope of the place that passed it.
      scope.parameters.push_back({fallback.key, &fallback, &scope});
    }
  }
  return SceneValue(file, &scope, *this);
}

// A list gives one scope per row, holding all of the row's names. A map gives every combination,
// the last name varying fastest: x with count 2 and z with three values make 6 scopes, first x = 0
// with each z, then x = 1. A count of 0 or an empty list leaves none, so the item vanishes.
std::vector<const Scope*> SceneBuilder::Repetitions(const SceneValue& each, const Scope* outer) {
  std::vector<const Scope*> scopes;
  if (each.IsList()) {
    for (const SceneValue& row : each.Items()) {
      Scope& scope = scopes_.emplace_back(Scope{.outer = outer});
      for (const auto& [name, value] : row.Entries()) scope.parameters.push_back({name, value.yaml_, value.scope_});
      scopes.push_back(&scope);
    }
    return scopes;
  }

  scopes.push_back(outer);
  for (const auto& [name, range] : each.Entries()) {
    std::vector<SceneValue> values = range.IsList() ? range.Items() : std::vector<SceneValue>{};
    const std::int64_t count = range.IsList() ? 0 : range.AsInteger(0, kMostRepetitions);
    for (std::int64_t i = 0; i < count; ++i) values.push_back(range.WithText(std::to_string(i)));
    // Each round takes the scopes made so far and hangs one new scope per value under each of
    // them, so a lookup passes through all the names to `outer`.
    for (const Scope* so_far : std::exchange(scopes, {})) {
      for (const SceneValue& value : values) {
        scopes.push_back(&scopes_.emplace_back(Scope{{{name, value.yaml_, value.scope_}}, so_far}));
      }
    }
  }
  return scopes;
}

void SceneBuilder::QueueNodes(const std::vector<SceneValue>& lists, Node* parent, float share, int depth) {
  std::vector<SceneValue> maps;
  for (const SceneValue& list : lists) std::ranges::copy(Expand(list), std::back_inserter(maps));
  // Nothing lies below this point, so the whole share is done. Otherwise it is passed on: 0.5 over
  // two maps gives each 0.25.
  if (maps.empty()) progress_ += share;
  // The queue is a stack, so pushing in reverse makes the first map come out first, and its
  // descendants before its siblings.
  for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
    queue_.push_back({*map, parent, share / static_cast<float>(maps.size()), depth + 1});
  }
}

// `maps` starts with the queued map and gains one for each file that the last one includes.
void SceneBuilder::Build(const QueuedNode& queued) {
  std::vector<SceneValue> maps{queued.map};
  while (const auto path = maps.back().Find("include")) {
    if (queued.depth + std::ssize(maps) > kDeepest) path->Fail("this goes round in a circle");
    const SceneValue file = Include(*path, maps.back().Find("with"));
    if (const auto list = NodeList(file)) {
      for (const SceneValue& map : maps) {
        RefuseOtherKeys(map, {"include", "with", "each", "if", "params"}, "where a list of nodes is included");
      }
      // The list takes the place of this entry, under the same parent and with the same share; no
      // node is made for the entry itself.
      return QueueNodes({*list}, queued.parent, queued.share, queued.depth);
    }
    // Expand has already run on the including map and does not see this one, so these keys would
    // have no effect here.
    for (const char* key : {"each", "if"}) {
      if (const YamlNode* misplaced = file.yaml_->Find(key)) misplaced->Fail("this belongs where the file is included");
    }
    maps.push_back(file);
  }
  // Catches a map without an `include` that lies too deep, which the check in the loop does not
  // reach.
  if (queued.depth > kDeepest) queued.map.Fail("this goes round in a circle");

  std::optional<SceneValue> name;
  // The includer's map still comes first here, so its name beats that of the included file. The
  // reversal below must wait until after this.
  for (const SceneValue& map : maps) {
    if (!name) name = map.Find("name");
  }
  Node& node = scene_.CreateNode(name ? name->AsText() : "", queued.parent);
  std::ranges::reverse(maps);
  QueueNodes(Furnish(node, maps), &node, queued.share, queued.depth);
}

// Maps are applied from the inside out, so an includer's `pos` replaces the included file's as a
// whole, while `shapes` and `children` from all of them add up.
std::vector<SceneValue> SceneBuilder::Furnish(Node& node, const std::vector<SceneValue>& maps) {
  const std::size_t first_of_node = placed_.size();
  std::vector<SceneValue> children;
  std::vector<Shape> shapes;
  bool casts_shadow = true;
  for (const SceneValue& map : maps) {
    for (const auto& [key, value] : map.Entries()) {
      if (key == "pos") {
        node.SetLocalPosition(value.AsVec3());
      } else if (key == "rot") {
        node.SetLocalEulerAngles(value.AsVec3());
      } else if (key == "scale") {
        node.SetLocalScale(value.AsVec3());
      } else if (key == "active") {
        node.SetActive(value.AsBool());
      } else if (key == "layer") {
        node.layer_ = value.AsLayer();
      } else if (key == "shapes") {
        ReadShapes(value, shapes);
      } else if (key == "shadow") {
        casts_shadow = value.AsBool();
      } else if (key == "children") {
        children.push_back(value);
      } else if (key == "with") {
        if (!map.Find("include")) value.Fail("'with' needs an 'include'");
      } else if (!IsOneOf(key, {"name", "include", "each", "if", "params"})) {
        PlaceComponents(node, key, value, first_of_node);
      }
    }
  }
  // Waits until all maps are read, since any of them may add shapes or change `shadow`.
  if (!shapes.empty()) node.AddComponent<Mesh>(std::move(shapes), casts_shadow);
  return children;
}

void SceneBuilder::PlaceComponents(Node& node, std::string_view type_name, const SceneValue& value,
                                   std::size_t first_of_node) {
  const ComponentType* type = files_.components.Find(type_name);
  if (!type) {
    const bool capitalised = !type_name.empty() && std::isupper(static_cast<unsigned char>(type_name.front()));
    // Only a capitalised name can be passed over as an unknown component; a misspelt lower-case
    // key is refused in any case.
    if (capitalised && files_.components.IgnoresUnknown()) return;
    value.Fail((capitalised ? "unknown component '" : "unknown key '") + std::string(type_name) + "'");
  }
  // The nth map sets the node's nth component of the type, which an included file may have made already.
  std::size_t next = first_of_node;
  // If an included file gives two components of a type and the includer lists three, the first two
  // get a second map of settings and the third is made new. The search starts at `first_of_node`,
  // so other nodes' components are left alone.
  for (const SceneValue& settings : value.IsList() ? Expand(value) : std::vector{value}) {
    while (next < placed_.size() && placed_[next].type != type) ++next;
    if (next == placed_.size()) {
      std::unique_ptr<Component> component = type->create();
      component->type_name_ = type->name;
      placed_.push_back({&node.Attach(std::move(component), type->order), type});
    }
    placed_[next++].settings.push_back(settings);
  }
}

void SceneBuilder::SetFields(const Placed& placed) {
  reading_ = &placed.component->GetNode();
  for (const SceneValue& settings : placed.settings) {
    for (const auto& [key, value] : settings.Entries()) {
      // A registered field comes first, so a type with its own `enabled` field hides the built-in
      // one. Maps run from the included file to the includer, whose values are therefore set last.
      if (const auto field = placed.type->fields.find(key); field != placed.type->fields.end()) {
        field->second(*placed.component, value);
      } else if (key == "enabled") {
        placed.component->enabled_ = value.AsBool();
      } else if (!IsOneOf(key, {"each", "if"})) {
        value.Fail(placed.type->name + " has no field '" + std::string(key) + "'");
      }
    }
  }
}

}  // namespace tessavel::engine
