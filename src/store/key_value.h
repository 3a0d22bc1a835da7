#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/result.h"

namespace tessavel {

using KeyVals = std::map<std::string, std::string, std::less<>>;
using Lines = std::vector<std::string>;

/// Converts between entries and their lines: key, separator, value.
namespace KeyValueMd {

inline constexpr std::string_view ModuleName = "KeyValueMd";

/// Each line ends with a line feed.
Result<Lines> ToLines(char separator, const KeyVals& keyVals);
Result<std::string> ToString(char separator, const KeyVals& keyVals);
/// In dictionary order, without line ends.
Result<Lines> ToSortedLines(char separator, const KeyVals& keyVals);
Result<std::string> ToSortedString(char separator, const KeyVals& keyVals);

/// Skips empty lines. Fails on a line without exactly one separator, and on a repeated key.
Result<KeyVals> ToKeyVals(char separator, const Lines& lines);
/// What can still be taken from lines that ToKeyVals refuses: the entries of the lines with exactly one separator,
/// but for a key that stands on more than one line, since which of them is right cannot be told.
KeyVals ReadableKeyVals(char separator, const Lines& lines);
Result<std::string> GetValue(const KeyVals& keyVals, std::string_view key);

/// The lines as one text, with a line feed after each.
std::string JoinLines(const Lines& lines);

}  // namespace KeyValueMd
}  // namespace tessavel
