/*
 * Carries text through ICU for conversion, casing, dictionary order and regular expressions. Text
 * mostly enters through ToIcu and leaves through FromIcu, whose conversions repair malformed
 * input. ICU reports failure in a status code, which Require turns into an exception.
 */
#include "core/unicode.h"

#include <unicode/coll.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <stdexcept>

namespace tessavel::unicode {
namespace {

icu::UnicodeString ToIcu(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

icu::UnicodeString ToIcu(std::u16string_view text) { return {text.data(), static_cast<int32_t>(text.size())}; }

std::string FromIcu(const icu::UnicodeString& text) {
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

void Require(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

// Built on the first call and shared from then on. If creation throws, the static stays
// uninitialised and the next call tries again.
const icu::Collator& Dictionary() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> root(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    Require(status);
    return root;
  }();
  return *collator;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  const icu::UnicodeString units = ToIcu(text);
  return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u16string_view text) { return FromIcu(ToIcu(text)); }

std::string ToUtf8(char16_t unit) { return ToUtf8({&unit, 1}); }

std::string Decode(std::string_view bytes) {
  // Pure ASCII is already valid UTF-8 and is copied as it is; one byte of 0x80 or above sends the
  // whole text through ICU.
  const bool isAscii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
  return isAscii ? std::string(bytes) : FromIcu(ToIcu(bytes));
}

std::size_t Length(std::string_view text) { return ToIcu(text).length(); }

bool IsLower(char16_t unit) { return u_islower(unit); }

bool IsUpper(char16_t unit) { return u_isupper(unit); }

std::string ToLower(std::string_view text) { return FromIcu(ToIcu(text).toLower()); }

std::string ToUpper(std::string_view text) { return FromIcu(ToIcu(text).toUpper()); }

bool CollatesBefore(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult order = Dictionary().compareUTF8(a, b, status);
  Require(status);
  // Composed é (U+00E9) and e with U+0301 rank alike, so the code units decide: 0x65 is below
  // 0xE9, and the two-unit spelling comes first.
  return order == UCOL_EQUAL ? ToIcu(a) < ToIcu(b) : order == UCOL_LESS;
}

bool CollatesEqual(std::u16string_view a, std::u16string_view b) { return Dictionary().equals(ToIcu(a), ToIcu(b)); }

struct Pattern::Compiled {
  std::unique_ptr<icu::RegexPattern> Value;
};

Pattern::Pattern(std::string_view expression) : _compiled(std::make_unique<Compiled>()) {
  UErrorCode status = U_ZERO_ERROR;
  _compiled->Value.reset(icu::RegexPattern::compile(ToIcu(expression), UREGEX_UNIX_LINES, status));
  Require(status);
}

// Defined here, where Compiled is complete, because the unique_ptr needs the full type to delete
// it.
Pattern::~Pattern() = default;

std::string Pattern::Find(std::string_view text) const {
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to this string without copying it, so it has to be a named local that
  // outlives the matcher.
  const icu::UnicodeString input = ToIcu(text);
  const std::unique_ptr<icu::RegexMatcher> matcher(_compiled->Value->matcher(input, status));
  Require(status);
  return matcher->find(status) ? FromIcu(matcher->group(status)) : "";
}

}  // namespace tessavel::unicode
