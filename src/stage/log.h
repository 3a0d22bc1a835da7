#pragma once

#include "core/result.h"
#include "engine/log.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

/// Writes info and error lines to the engine's log.
namespace Dg {

template <class T>
std::string Piece(const T& value) {
  return " " + ToString(value) + " ";
}

template <std::convertible_to<std::string_view> Name, class T>
std::string Piece(const std::pair<Name, T>& named) {
  return Piece(ToString(named.first) + " = " + ToString(named.second));
}

/// One line of the values' text forms, each between blanks. A std::pair of a name and a value reads "name = value".
template <class... Args>
void Log(const Args&... args) {
  engine::LogInfo((std::string() + ... + Piece(args)));
}

/// The node's position and angles in the world.
void Log(const Node& node);

/// The text as it stands.
void LogError(std::string_view errMsg);
void LogError(const EMsg& eMsg);

/// Any other values: as Log.
template <class... Args>
requires(sizeof...(Args) != 1 ||
         !(std::convertible_to<Args, std::string_view> && ...)) void LogError(const Args&... args) {
  engine::LogError((std::string() + ... + Piece(args)));
}

/// A warning becomes an info line, and any other message an error line.
void LogByKind(const EMsg& eMsg);

// These end a chain. Each writes one line if `res` failed, and tells whether it did.

/// Always as an error line.
template <class T>
bool LogIfError(const Result<T>& res) {
  if (res.IsError()) LogError(res.ToUnit().ErrorValue());
  return res.IsError();
}

template <class T>
bool LogByKind(const Result<T>& res) {
  if (res.IsError()) LogByKind(res.ToUnit().ErrorValue());
  return res.IsError();
}

/// By kind too, but the line is the message record's text form.
template <class T>
bool LogWarningOrError(const Result<T>& res) {
  if (res.IsOk()) return false;
  const EMsg eMsg = res.ToUnit().ErrorValue();
  engine::Log(eMsg.IsWarningMsg() ? engine::LogKind::Info : engine::LogKind::Error, ToString(eMsg));
  return true;
}

}  // namespace Dg

/// The trace hook. It writes nothing, so a comment is handed over as its format and arguments, and never formatted.
namespace LogMd {

inline constexpr std::string_view ModuleName = "LogMd";

inline constexpr std::string_view UpdateFormat = "{0}.Update: {1} {2} -> {3}";
inline constexpr std::string_view ShortUpdateFormat = "{0}.update {1} {2} -> {3}";

template <class T>
T Log([[maybe_unused]] const auto& comment, T ret) {
  return ret;
}

template <class T>
Result<T> LogError([[maybe_unused]] std::string_view comment, Result<T> res) {
  return res;
}

/// The last step of a presenter's Update: traces it and gives `next` back.
template <class Next>
Next LogUpdate(std::string_view moduleName, const auto& msg, const auto& model, const Next& next,
               std::string_view format = UpdateFormat) {
  return Log(std::tie(format, moduleName, msg, model, next), next);
}

}  // namespace LogMd

}  // namespace tessavel::inline StageLib::inline Components
