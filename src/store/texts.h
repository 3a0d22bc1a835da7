#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/option.h"

// Validated texts and characters. `Create…` refuses a bad value with an error result; the constructors throw
// std::invalid_argument.

namespace tessavel {

namespace NeStrMd {

inline constexpr std::string_view ModuleName = "NeStrMd";

/// A text that is not empty.
struct NeStr {
  explicit NeStr(std::string value);
  std::string Value;
};
RECORD(NeStr, Value);

Result<NeStr> Create(const std::string& value);
inline std::string Value(const NeStr& neStr) { return neStr.Value; }

}  // namespace NeStrMd

namespace LeStrMd {

inline constexpr std::string_view ModuleName = "LeStrMd";

/// A text that is not empty, and no longer than the length it was created with.
struct LeStr {
  explicit LeStr(std::string value);
  std::string Value;
};
RECORD(LeStr, Value);

Result<LeStr> Create(std::int32_t maxLen, const std::string& lessThanOrEqualStr);
inline std::string Value(const LeStr& leStr) { return leStr.Value; }

}  // namespace LeStrMd

/// A letter of any script.
namespace ACharMd {

inline constexpr std::string_view ModuleName = "ACharMd";

struct LcChar {
  explicit LcChar(char16_t value);
  char16_t Value;
};
RECORD(LcChar, Value);

struct UcChar {
  explicit UcChar(char16_t value);
  char16_t Value;
};
RECORD(UcChar, Value);

using AChar = std::variant<LcChar, UcChar>;

Result<AChar> CreateLowerCaseChar(char16_t c);
Result<AChar> CreateUpperCaseChar(char16_t c);
char16_t Value(const AChar& c);

}  // namespace ACharMd

/// One or more of a to z, or of A to Z.
namespace AStrMd {

inline constexpr std::string_view ModuleName = "AStrMd";

struct LcStr {
  explicit LcStr(std::string value);
  std::string Value;
};
RECORD(LcStr, Value);

struct UcStr {
  explicit UcStr(std::string value);
  std::string Value;
};
RECORD(UcStr, Value);

using AStr = std::variant<LcStr, UcStr>;

Result<AStr> CreateLowerCaseStr(const std::string& s);
Result<AStr> CreateUpperCaseStr(const std::string& s);
std::string Value(const AStr& s);

}  // namespace AStrMd

namespace DCharMd {

inline constexpr std::string_view ModuleName = "DCharMd";

/// One of 0 to 9.
struct DChar {
  explicit DChar(char16_t value);
  char16_t Value;
};
RECORD(DChar, Value);

Result<DChar> Create(char16_t c);
inline char16_t Value(DChar dc) { return dc.Value; }

}  // namespace DCharMd

namespace DStrMd {

inline constexpr std::string_view ModuleName = "DStrMd";

/// One or more decimal digits of any script.
struct DStr {
  explicit DStr(std::string value);
  std::string Value;
};
RECORD(DStr, Value);

Result<DStr> Create(const std::string& s);
inline std::string Value(const DStr& s) { return s.Value; }

}  // namespace DStrMd

namespace StringMd {

inline constexpr std::string_view ModuleName = "StringMd";

inline std::string ValueOrEmpty(const Option<std::string>& strOp) { return strOp.ValueOr(""); }

// These two compare as a dictionary does, not code unit by code unit.
std::string RemoveFromHead(std::string_view key, std::string_view str);
std::string RemoveFromTail(std::string_view key, std::string_view str);

std::string ToUpper(std::string_view str);
std::string ToLower(std::string_view str);
std::string Reverse(std::string_view str);

/// Cuts at every `separator`, which is not empty, and keeps empty pieces.
std::vector<std::string> Split(std::string_view str, std::string_view separator);
/// Replaces every occurrence of `from`, which is not empty, from left to right.
std::string Replace(std::string_view str, std::string_view from, std::string_view to);

}  // namespace StringMd

}  // namespace tessavel
