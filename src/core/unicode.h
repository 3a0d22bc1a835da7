#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Texts are UTF-8. Where a length or an index counts, it counts UTF-16 code units.
namespace tessavel::unicode {

/// An invalid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char16_t unit);
/// Reads arbitrary bytes as UTF-8: an invalid sequence becomes U+FFFD.
std::string Decode(std::string_view bytes);
std::size_t Length(std::string_view text);

bool IsLower(char16_t unit);
bool IsUpper(char16_t unit);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Dictionary order. Texts that the dictionary ranks alike go by code unit, so only equal texts tie.
bool CollatesBefore(std::string_view a, std::string_view b);
/// Whether the dictionary ranks the two alike, as it does two spellings of one accented letter.
bool CollatesEqual(std::u16string_view a, std::u16string_view b);

/// A regular expression. `\d` is any decimal digit, and `$` also matches before one final line feed.
class Pattern {
 public:
  explicit Pattern(std::string_view expression);
  ~Pattern();

  /// The leftmost match, or the empty text.
  std::string Find(std::string_view text) const;
  /// Whether some non-empty stretch of the text matches.
  bool IsFoundIn(std::string_view text) const { return !Find(text).empty(); }

 private:
  struct Compiled;
  std::unique_ptr<Compiled> _compiled;
};

}  // namespace tessavel::unicode
