#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessavel::test {

/// What the error line of a record that starts over names: "Error: COMPONENT.Start: KEY cannot be read, and starts
/// over: REASON".
struct StartingOverLine {
  std::string component;
  std::string key;
};

inline constexpr std::string_view StartingOverOpening = "Error: ", StartingOverStart = ".Start: ",
                                  StartingOverClosing = " cannot be read, and starts over: ";

/// The component and the key of a start-over line; none if `line` is no such line.
inline std::optional<StartingOverLine> ReadStartingOver(std::string_view line) {
  if (!line.starts_with(StartingOverOpening)) return std::nullopt;
  line.remove_prefix(StartingOverOpening.size());
  const std::size_t start = line.find(StartingOverStart), closing = line.find(StartingOverClosing);
  if (start == line.npos || closing == line.npos || start > closing) return std::nullopt;
  const std::string_view component = line.substr(0, start);
  const std::string_view key =
      line.substr(start + StartingOverStart.size(), closing - start - StartingOverStart.size());
  if (component.empty() || key.empty() || component.find(' ') != component.npos) return std::nullopt;
  return StartingOverLine{std::string(component), std::string(key)};
}

/// Whether `line` is the start-over line of `key`, from any component.
inline bool IsStartingOver(std::string_view line, std::string_view key) {
  const std::optional<StartingOverLine> read = ReadStartingOver(line);
  return read && read->key == key;
}

}  // namespace tessavel::test
