#include "store/texts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/unicode.h"
#include "store/numbers.h"

namespace tessavel {
namespace {

void Require(bool holds, std::string_view rule) {
  if (!holds) throw std::invalid_argument(std::string(rule));
}

/// The rule of a text kind that a regular expression defines.
class PatternRule {
 public:
  explicit PatternRule(std::string_view expression) : _expression(expression), _pattern(expression) {}

  /// For a constructor.
  std::string Enforce(std::string text) const {
    Require(!text.empty(), Empty);
    Require(_pattern.IsFoundIn(text), Mismatch("value"));
    return text;
  }

  /// Makes a `Case` of the text, and gives it as a `T`.
  template <class Case, class T = Case>
  Result<T> Create(std::string_view moduleName, std::string_view funName, const std::string& text) const {
    if (text.empty()) return CreateErrMsg(moduleName, funName, Empty);
    if (!_pattern.IsFoundIn(text)) return CreateErrMsg(moduleName, funName, Mismatch(text));
    return T(Case(text));
  }

 private:
  static constexpr std::string_view Empty = "empty string";

  std::string Mismatch(std::string_view subject) const { return fmt::format("{} must match {}", subject, _expression); }

  std::string_view _expression;
  unicode::Pattern _pattern;
};

const PatternRule& LowerCase() {
  static const PatternRule rule("^[a-z]+$");
  return rule;
}

const PatternRule& UpperCase() {
  static const PatternRule rule("^[A-Z]+$");
  return rule;
}

const PatternRule& Digits() {
  static const PatternRule rule(R"(^\d+$)");
  return rule;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

namespace NeStrMd {

NeStr::NeStr(std::string value) : Value(std::move(value)) { Require(!Value.empty(), "0 < NeStr.Length"); }

Result<NeStr> Create(const std::string& value) {
  if (value.empty()) return CreateErrMsg(ModuleName, "Create", "0 < NeStr.Length");
  return NeStr(value);
}

}  // namespace NeStrMd

namespace LeStrMd {

LeStr::LeStr(std::string value) : Value(std::move(value)) { Require(!Value.empty(), "0 < LeStr.Length"); }

Result<LeStr> Create(std::int32_t maxLen, const std::string& lessThanOrEqualStr) {
  TRY(PIntMd::Create32(maxLen));
  if (lessThanOrEqualStr.empty()) return CreateErrMsg(ModuleName, "Create", "LeStr must not be null or empty");
  if (std::cmp_greater(unicode::Length(lessThanOrEqualStr), maxLen)) {
    return CreateErrMsg(ModuleName, "Create", fmt::format("LeStr.Length <= {0}", maxLen));
  }
  return LeStr(lessThanOrEqualStr);
}

}  // namespace LeStrMd

namespace ACharMd {

LcChar::LcChar(char16_t value) : Value(value) { Require(unicode::IsLower(value), "value must be a lower case char"); }

UcChar::UcChar(char16_t value) : Value(value) { Require(unicode::IsUpper(value), "value must be a upper case char"); }

Result<AChar> CreateLowerCaseChar(char16_t c) {
  if (unicode::IsLower(c)) return AChar(LcChar(c));
  return CreateErrMsg(ModuleName, "CreateLowerCaseChar", ToString(c) + " is not a lower case char");
}

Result<AChar> CreateUpperCaseChar(char16_t c) {
  if (unicode::IsUpper(c)) return AChar(UcChar(c));
  return CreateErrMsg(ModuleName, "CreateUpperCaseChar", ToString(c) + " is not a upper case char");
}

char16_t Value(const AChar& c) {
  return Match(c, [](const auto& letter) { return letter.Value; });
}

}  // namespace ACharMd

namespace AStrMd {

LcStr::LcStr(std::string value) : Value(LowerCase().Enforce(std::move(value))) {}

UcStr::UcStr(std::string value) : Value(UpperCase().Enforce(std::move(value))) {}

Result<AStr> CreateLowerCaseStr(const std::string& s) {
  return LowerCase().Create<LcStr, AStr>(ModuleName, "CreateLowerCaseStr", s);
}

Result<AStr> CreateUpperCaseStr(const std::string& s) {
  return UpperCase().Create<UcStr, AStr>(ModuleName, "CreateUpperCaseStr", s);
}

std::string Value(const AStr& s) {
  return Match(s, [](const auto& letters) { return letters.Value; });
}

}  // namespace AStrMd

namespace DCharMd {

DChar::DChar(char16_t value) : Value(value) { Require(IsDigit(value), "value must match [0-9]"); }

Result<DChar> Create(char16_t c) {
  if (!IsDigit(c)) return CreateErrMsg(ModuleName, "Create", ToString(c) + " must match [0-9]");
  return DChar(c);
}

}  // namespace DCharMd

namespace DStrMd {

DStr::DStr(std::string value) : Value(Digits().Enforce(std::move(value))) {}

Result<DStr> Create(const std::string& s) { return Digits().Create<DStr>(ModuleName, "Create", s); }

}  // namespace DStrMd

namespace StringMd {
namespace {

enum class End { Head, Tail };

std::string RemoveFrom(End end, std::string_view key, std::string_view str) {
  const std::u16string keyUnits = unicode::ToUtf16(key);
  std::u16string units = unicode::ToUtf16(str);
  if (keyUnits.size() > units.size()) return std::string(str);
  const std::size_t start = end == End::Head ? 0 : units.size() - keyUnits.size();
  if (!unicode::CollatesEqual(units.substr(start, keyUnits.size()), keyUnits)) return std::string(str);
  return unicode::ToUtf8(units.erase(start, keyUnits.size()));
}

}  // namespace

std::string RemoveFromHead(std::string_view key, std::string_view str) { return RemoveFrom(End::Head, key, str); }

std::string RemoveFromTail(std::string_view key, std::string_view str) { return RemoveFrom(End::Tail, key, str); }

std::string ToUpper(std::string_view str) { return unicode::ToUpper(str); }

std::string ToLower(std::string_view str) { return unicode::ToLower(str); }

std::string Reverse(std::string_view str) {
  std::u16string units = unicode::ToUtf16(str);
  std::ranges::reverse(units);
  return unicode::ToUtf8(units);
}

std::vector<std::string> Split(std::string_view str, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = str.find(separator)) != str.npos; str.remove_prefix(end + separator.size())) {
    pieces.emplace_back(str.substr(0, end));
  }
  pieces.emplace_back(str);
  return pieces;
}

std::string Replace(std::string_view str, std::string_view from, std::string_view to) {
  return fmt::to_string(fmt::join(Split(str, from), to));
}

}  // namespace StringMd

}  // namespace tessavel
