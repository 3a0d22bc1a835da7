#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessavel::engine {

/// `Exception` and `LoadFailure` are the error lines that the engine writes itself: for an exception that escaped a
/// hook, listener or task, and for a scene that could not be loaded.
enum class LogKind { Info, Error, Exception, LoadFailure };

struct LogLine {
  LogKind kind = LogKind::Info;
  std::string text;

  bool IsError() const { return kind != LogKind::Info; }
};

/// The longest line, in bytes, that the log keeps; the rest of a longer one is dropped.
inline constexpr std::size_t MaxLineLength = 4096;

/// Lines go to the newest live LogCapture, or else to standard error. No engine is needed.
void Log(LogKind kind, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogKind::Info, text); }
inline void LogError(std::string_view text) { Log(LogKind::Error, text); }

/// Runs `action`; an exception that escapes it becomes an error line.
void RunGuarded(const std::function<void()>& action);

/// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  std::vector<std::string> Infos() const;
  std::vector<std::string> Errors() const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log(LogKind kind, std::string_view text);

  std::vector<LogLine> lines_;
};

}  // namespace tessavel::engine
