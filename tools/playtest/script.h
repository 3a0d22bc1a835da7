#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "playtest/session.h"

/// Play scripts: docs/playtest.md describes the language.
namespace tessavel::playtest {

struct ScriptStep {
  /// "file:line: text", to begin a message with.
  std::string place;
  /// Never empty.
  std::vector<std::string> words;
};

/// Throws a Failure for a line that is no step, so that a slip is found before anything is played.
std::vector<ScriptStep> ReadScript(std::istream& text, const std::string& name);
std::vector<ScriptStep> ReadScript(const std::filesystem::path& file);

struct ScriptOptions {
  /// If empty, `shot` does nothing.
  std::filesystem::path shots;
  /// Gets the answers of `where`.
  std::ostream* out = nullptr;
  /// Gets a copy of the game's log.
  std::ostream* log = nullptr;
};

/// Plays steps on a session, and keeps track of the lines in its log that no step has claimed.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(Session& session, ScriptOptions options = {})
      : session_(session), options_(std::move(options)) {}

  /// Throws a Failure that names the step and says why.
  void Play(const ScriptStep& step);
  void Play(const std::vector<ScriptStep>& steps);
  /// Quits properly. Throws a Failure that lists the error lines that are still unclaimed, if there are any.
  void Finish();

  /// What ReadScript checks.
  static void Check(const ScriptStep& step);

 private:
  using Words = std::vector<std::string>;
  struct Command;
  struct Entry {
    engine::LogLine line;
    std::string place;
  };

  static const Command& CommandFor(const Words& words);

  void ReadLog();
  void Press(const std::string& name, std::uint32_t count);
  void ExpectScene(const std::string& name) const;
  void ExpectShown(const std::string& name, bool shown) const;
  void ExpectText(const std::string& name, const std::string& text) const;
  void ExpectLog(const std::string& text);
  void Where(const std::string& name) const;
  void Shot(std::filesystem::path file);
  void Random(std::uint32_t seed, std::uint32_t count);

  Session& session_;
  ScriptOptions options_;
  std::string place_ = "at the start";
  std::vector<Entry> unclaimed_;
};

}  // namespace tessavel::playtest
