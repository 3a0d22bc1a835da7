#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessavel::engine {

/// A parsed value that knows where it was written. It is much cheaper to walk than the YAML library's own tree.
struct YamlNode {
  enum class Kind { Null, Scalar, List, Map };

  const YamlNode* Find(std::string_view wanted) const;
  /// Throws a SceneError.
  [[noreturn]] void Fail(const std::string& cause) const;

  Kind kind = Kind::Null;
  std::string_view file;
  /// For a value in a map, the line of its key.
  int line = 1;
  /// Its key, if it is in a map.
  std::string key;
  std::string text;
  std::vector<YamlNode> children;
};

/// `file` must outlive the result. Throws SceneError.
YamlNode ParseYaml(const std::string& text, std::string_view file);

}  // namespace tessavel::engine
