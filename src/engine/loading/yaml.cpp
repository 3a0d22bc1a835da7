/*
 * Builds a YamlNode tree from the events of yaml-cpp's parser. TreeMaker keeps the lists and maps
 * that are still open on a stack; each finished node goes through Add into the innermost of them,
 * or becomes the root if none is open. Only the first document of a text is read, and a text
 * without one leaves the Null root.
 */
#include "engine/loading/yaml.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/engine.h"

namespace tessavel::engine {
namespace {

using Kind = YamlNode::Kind;

class TreeMaker : public YAML::EventHandler {
 public:
  explicit TreeMaker(std::string_view file) : root_{.file = file} {}

  YamlNode TakeRoot() { return std::move(root_); }

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Kind::Null, mark), anchor); }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Add records a list or map under its anchor only when it closes, so an anchor not found here
    // is still open.
    if (!anchored_.contains(anchor)) Make(Kind::Null, mark).Fail("an alias lies inside its own anchor");
    Add(anchored_.at(anchor), YAML::NullAnchor);
  }

  // The unnamed tag is ignored, so a quoted "5" and a plain 5 give the same node.
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    YamlNode node = Make(Kind::Scalar, mark);
    node.text = text;
    Add(std::move(node), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open_.push_back({Make(Kind::List, mark), anchor});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open_.push_back({Make(Kind::Map, mark), anchor});
  }

  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

 private:
  struct Open {
    YamlNode node;
    YAML::anchor_t anchor;
    std::optional<YamlNode> key;  // that waits for its value
  };

  // The library counts lines from 0.
  YamlNode Make(Kind kind, const YAML::Mark& mark) const { return {kind, root_.file, mark.line + 1}; }

  void Close() {
    Open closed = std::move(open_.back());
    // Popped before Add, which takes the last open entry as the parent.
    open_.pop_back();
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(YamlNode node, YAML::anchor_t anchor) {
    // Recorded before the node gets a key, so that an alias brings only the value to its new
    // place.
    if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    Open& parent = open_.back();
    if (parent.node.kind == Kind::Map) {
      // In a map, nodes arrive as key and value in turn. For `a: 1`, the scalar `a` waits in
      // `key`, and then `1` takes over its text and line and joins the children.
      if (!parent.key) {
        if (node.kind != Kind::Scalar) node.Fail("a key must be a name");
        if (parent.node.Find(node.text)) node.Fail("'" + node.text + "' is given twice");
        parent.key = std::move(node);
        return;
      }
      node.key = std::move(parent.key->text);
      node.line = parent.key->line;
      parent.key.reset();
    }
    parent.node.children.push_back(std::move(node));
  }

  YamlNode root_;
  std::vector<Open> open_;
  std::map<YAML::anchor_t, YamlNode> anchored_;
};

}  // namespace

const YamlNode* YamlNode::Find(std::string_view wanted) const {
  // Callers may ask any kind of node; one that is not a map simply has no such key.
  if (kind != Kind::Map) return nullptr;
  for (const YamlNode& child : children) {
    if (child.key == wanted) return &child;
  }
  return nullptr;
}

void YamlNode::Fail(const std::string& cause) const { throw SceneError(fmt::format("{}:{}: {}", file, line, cause)); }

YamlNode ParseYaml(const std::string& text, std::string_view file) {
  std::istringstream stream(text);
  TreeMaker maker(file);
  try {
    YAML::Parser(stream).HandleNextDocument(maker);
  } catch (const YAML::Exception& error) {
    // The library's own errors leave as a SceneError too, with the file and a line counted from 1.
    YamlNode{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
  }
  return maker.TakeRoot();
}

}  // namespace tessavel::engine
