/*
 * Reads typed values out of a scene file's YAML, with parameters and arithmetic filled in on the
 * way. A SceneValue is a light handle: it points to a YAML node, to the scope in which names are
 * looked up, and to the builder that owns the shared state. Readers such as AsNumber and AsText
 * call Parameter for each name they meet, which gives a new SceneValue that is read in turn. A
 * value that does not fit ends in Fail, and the code after such a call relies on it not returning.
 */
#include "engine/scene_value.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/loading/arithmetic.h"
#include "engine/loading/scene_builder.h"

namespace tessavel::engine {
namespace {

using Kind = YamlNode::Kind;

/// The name if the text is nothing but "$name".
std::string_view WholeParameter(std::string_view text) {
  // "$speed" gives "speed", while "$speed * 2" gives nothing because text is left over after the
  // name.
  if (!text.starts_with('$')) return {};
  const std::string_view name = LeadingName(text.substr(1));
  return name.size() + 1 == text.size() ? name : std::string_view{};
}

/// The length of the bracketed group that `text` begins with; 0 if it begins with none or never closes it.
std::size_t GroupLength(std::string_view text) {
  // For "(a+(b))c" the depth goes 1, 2, 1, 0 and reaches 0 at index 6, so the length is 7. Text
  // that starts with anything but an opening bracket has a depth of 0 or less at once and gives 0.
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    depth += (text[i] == '(') - (text[i] == ')');
    if (depth <= 0) return i == 0 ? 0 : i + 1;
  }
  return 0;
}

template <class Vector>
Vector ReadVector(const SceneValue& value) {
  // A single number fills every axis, so 2 read as a Vec3 is (2, 2, 2).
  if (!value.IsList()) return Vector(value.AsFloat());
  const std::vector<SceneValue> items = value.Items();
  if (std::ssize(items) != Vector::length()) value.Fail(fmt::format("expected {} numbers", Vector::length()));
  Vector vector(0);
  for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = items[axis].AsFloat();
  return vector;
}

}  // namespace

SceneValue::SceneValue(const YamlNode& yaml, const Scope* scope, SceneBuilder& builder)
    : yaml_(&yaml), scope_(scope), builder_(&builder) {
  // The handle is swapped for the parameter's value at once, so a parameter can stand for a list
  // or a map and not only for text. This must come after the members are set, since Parameter uses
  // them.
  if (const std::string_view name = WholeParameter(yaml.text); !name.empty()) *this = Parameter(name);
}

void SceneValue::Fail(const std::string& cause) const { yaml_->Fail(cause); }

bool SceneValue::IsNull() const { return yaml_->kind == Kind::Null; }
bool SceneValue::IsList() const { return yaml_->kind == Kind::List; }
bool SceneValue::IsMap() const { return yaml_->kind == Kind::Map; }

bool SceneValue::AsBool() const {
  const std::string& text = Scalar("true or false");
  if (text != "true" && text != "false") Fail("expected true or false, not '" + text + "'");
  return text == "true";
}

double SceneValue::AsNumber() const {
  const SceneBuilder::Nesting nesting(*this);
  const auto number =
      Evaluate(Scalar("a number"), [this](std::string_view name) { return Parameter(name).AsNumber(); });
  // The comparison is negated so that NaN, for which it is false, fails too. A number too large
  // for a float is refused as well, such as 1e39.
  if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) {
    Fail("expected a number, not '" + yaml_->text + "'");
  }
  return *number;
}

std::int64_t SceneValue::AsInteger(std::int64_t lowest, std::int64_t highest) const {
  // Just under 2 to the power of 53, up to which a double holds every whole number exactly.
  constexpr double kLargestExact = 9e15;
  const double number = AsNumber();
  const bool whole = std::abs(number) < kLargestExact && number == std::round(number);
  // The cast is made only for a number known to be whole and in range, as casting a double that
  // does not fit is undefined.
  const std::int64_t integer = whole ? static_cast<std::int64_t>(number) : 0;
  if (!whole || integer < lowest || integer > highest) {
    Fail(fmt::format("expected a whole number from {} to {}", lowest, highest));
  }
  return integer;
}

std::string SceneValue::AsText() const {
  if (IsNull()) return {};
  const SceneBuilder::Nesting nesting(*this);
  std::string text;
  std::string_view rest = Scalar("a text");
  // Each round copies the text before a dollar sign and then replaces what follows it. "$$"
  // becomes a single "$", and a "$" with neither a name nor a closed group after it stays as it
  // is.
  for (std::size_t dollar = 0; (dollar = rest.find('$')) != std::string_view::npos;) {
    text += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    if (const std::size_t length = GroupLength(rest)) {
      const std::string_view inner = rest.substr(1, length - 2);
      // A bare name in brackets is inserted as text, so it need not be a number. Anything else is
      // calculated: with n at 2, "$(n + 1)" gives "3". The format keeps six significant digits, so
      // 1234567 would come out as 1.23457e+06.
      text += LeadingName(inner) == inner ? Parameter(inner).AsText()
                                          : fmt::format("{:g}", WithText(fmt::format("$({})", inner)).AsNumber());
      rest.remove_prefix(length);
    } else if (const std::string_view name = LeadingName(rest); !name.empty()) {
      text += Parameter(name).AsText();
      rest.remove_prefix(name.size());
    } else {
      text += '$';
      if (rest.starts_with('$')) rest.remove_prefix(1);
    }
  }
  return text.append(rest);
}

Vec2 SceneValue::AsVec2() const { return ReadVector<Vec2>(*this); }
Vec3 SceneValue::AsVec3() const { return ReadVector<Vec3>(*this); }
Color SceneValue::AsColor() const { return builder_->palette_.ReadColor(*this); }

int SceneValue::AsLayer() const {
  const std::string text = AsText();
  // Text that does not begin with a name is read as a layer number instead.
  if (LeadingName(text).empty()) return static_cast<int>(AsInteger(0, kLayerCount - 1));
  if (NameToLayer(text) < 0) Fail("there is no layer named " + text);
  return NameToLayer(text);
}

Node& SceneValue::AsNode() const { return NodeNamed(AsText()); }

void SceneValue::BindTo(Event& event) const {
  if (builder_->files_.components.IgnoresUnknown()) return;
  const std::string text = AsText();
  // For "Door.Open(2)" the bracket is at 9 and the dot at 4, which gives the node "Door", the
  // handler "Open" and the argument "2". The target is cut off before the dot is sought, so a dot
  // inside the argument does no harm.
  const std::size_t bracket = text.ends_with(')') ? text.find('(') : std::string::npos;
  const std::string target = text.substr(0, bracket);
  // The last dot counts, so a node's name may contain dots itself.
  const std::size_t dot = target.rfind('.');
  if (dot == std::string::npos) Fail("expected Node.Handler, not '" + text + "'");
  // With nothing before the dot, as in ".Open", the node being read is meant.
  const Node& node = NodeNamed(dot == 0 ? "." : target.substr(0, dot));
  const std::string name = target.substr(dot + 1);
  const std::string argument = bracket == std::string::npos ? "" : text.substr(bracket + 1, text.size() - bracket - 2);

  for (const SceneBuilder::Placed& placed : builder_->placed_) {
    if (&placed.component->GetNode() != &node) continue;
    const auto handler = placed.type->handlers.find(name);
    if (handler == placed.type->handlers.end()) continue;
    // The first component on the node with such a handler gets the call. The argument is read now,
    // so one of the wrong type fails while the scene loads and not when the event fires.
    return event.Bind(placed.type->name + '.' + name, handler->second(*placed.component, WithText(argument)));
  }
  Fail(node.Name() + " has no component with the handler " + name);
}

std::vector<SceneValue> SceneValue::Items() const {
  // A single value counts as a list of one, and so does a map.
  if (!IsList() && !IsNull()) return {*this};
  std::vector<SceneValue> items;
  items.reserve(yaml_->children.size());
  for (const YamlNode& child : yaml_->children) items.emplace_back(child, scope_, *builder_);
  return items;
}

std::vector<std::pair<std::string_view, SceneValue>> SceneValue::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  std::vector<std::pair<std::string_view, SceneValue>> entries;
  entries.reserve(yaml_->children.size());
  for (const YamlNode& child : yaml_->children) entries.emplace_back(child.key, SceneValue(child, scope_, *builder_));
  return entries;
}

std::optional<SceneValue> SceneValue::Find(std::string_view key) const {
  const YamlNode* child = yaml_->Find(key);
  return child ? std::optional(SceneValue(*child, scope_, *builder_)) : std::nullopt;
}

const AssetSource& SceneValue::Assets() const { return builder_->files_.assets; }

const std::string& SceneValue::Scalar(const char* expected) const {
  if (yaml_->kind != Kind::Scalar) Fail(std::string("expected ") + expected);
  return yaml_->text;
}

SceneValue SceneValue::Parameter(std::string_view name) const {
  const SceneBuilder::Nesting nesting(*this);
  const Scope::Parameter* parameter = scope_ ? scope_->Find(name) : nullptr;
  if (!parameter) Fail("there is no parameter '" + std::string(name) + "'");
  // The value keeps the scope stored with the parameter, so names inside it are looked up there
  // and not where it is used.
  return SceneValue(*parameter->yaml, parameter->scope, *builder_);
}

SceneValue SceneValue::WithText(std::string text) const {
  // The builder keeps the new text, because a SceneValue only points to its YAML node and would
  // dangle if that were a local.
  return SceneValue(builder_->KeepScalar(*yaml_, std::move(text)), scope_, *builder_);
}

Node& SceneValue::NodeNamed(const std::string& name) const {
  if (name == ".") return *builder_->reading_;
  const std::vector<Node*>& candidates = builder_->scene_.NodesNamed(name);
  if (name.empty() || candidates.empty()) Fail("there is no node named '" + name + "'");
  // The search widens from the node being read to its ancestors, so the closest match wins. If two
  // rows each hold an "Icon", a button in the second row finds its own, because that row is
  // searched before the parent of both. Only when no ancestor holds a match does the first in the
  // scene count.
  for (const Node* around = builder_->reading_; around; around = around->Parent()) {
    for (Node* candidate : candidates) {
      if (candidate->IsAtOrBelow(*around)) return *candidate;
    }
  }
  return *candidates.front();
}

}  // namespace tessavel::engine
