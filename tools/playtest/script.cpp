#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/widgets.h"
#include "playtest/random_play.h"

namespace tessavel::playtest {
namespace {

using Words = std::vector<std::string>;

/// Splits at blanks, up to a word that begins with "#". Within double quotes, `\n` is a line feed and `\"` a quote.
Words Split(const std::string& line) {
  std::istringstream stream(line);
  Words words;
  while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
    std::string& word = words.emplace_back();
    if (stream.peek() != '"') {
      stream >> word;
      continue;
    }
    stream.ignore();
    for (char letter = 0; stream.get(letter) && letter != '"'; word += letter) {
      if (letter == '\\' && stream.get(letter) && letter == 'n') letter = '\n';
    }
    if (!stream) throw Failure("a quote is not closed");
  }
  return words;
}

/// A number from 0 to 2^32 - 1.
template <class T>
std::optional<T> ToNumber(const std::string& word) {
  T number{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  const bool in_range = static_cast<double>(number) >= 0 && static_cast<double>(number) <= UINT32_MAX;
  return error == std::errc() && end == word.data() + word.size() && in_range ? std::optional(number) : std::nullopt;
}

engine::Vec2 PointAt(const Words& words, std::size_t index) {
  return {*ToNumber<float>(words[index]), *ToNumber<float>(words[index + 1])};
}

std::string TextFrom(const Words& words, std::size_t index) {
  return fmt::format("{}", fmt::join(std::span(words).subspan(index), " "));
}

/// Whether the words have the form, such as "tap X Y". TEXT stands for one word or more.
bool Fits(const Words& words, const Words& form) {
  if (form.back() == "TEXT" ? words.size() < form.size() : words.size() != form.size()) return false;
  return std::equal(form.begin(), form.end(), words.begin(), [](const std::string& slot, const std::string& word) {
    if (slot == "NAME" || slot == "FILE" || slot == "TEXT") return true;
    if (slot == "SEED" || slot == "COUNT") return ToNumber<std::uint32_t>(word).has_value();
    if (slot == "SECONDS" || slot == "X" || slot == "Y") return ToNumber<float>(word).has_value();
    return slot == word;
  });
}

engine::Node& NodeNamed(const engine::Scene& scene, const std::string& name) {
  engine::Node* node = scene.Find(name, false);
  if (!node) node = scene.Find(name);
  if (!node) throw Failure(fmt::format("{} has no node {}", scene.Name(), name));
  return *node;
}

}  // namespace

std::vector<ScriptStep> ReadScript(std::istream& text, const std::string& name) {
  std::vector<ScriptStep> steps;
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    ScriptStep step{fmt::format("{}:{}: {}", name, number, line)};
    try {
      step.words = Split(line);
      if (step.words.empty()) continue;
      ScriptPlayer::Check(step);
    } catch (const Failure& failure) {
      throw Failure(fmt::format("{}\n  {}", step.place, failure.what()));
    }
    steps.push_back(std::move(step));
  }
  if (!text.eof()) throw Failure("cannot read " + name);
  return steps;
}

std::vector<ScriptStep> ReadScript(const std::filesystem::path& file) {
  std::ifstream text(file);
  return ReadScript(text, file.string());
}

struct ScriptPlayer::Command {
  const char* form;
  void (*play)(ScriptPlayer& player, const Words& words);
};

const ScriptPlayer::Command& ScriptPlayer::CommandFor(const Words& words) {
  using P = ScriptPlayer&;
  using W = const Words&;
  static constexpr Command commands[] = {
      {"tap NAME", [](P p, W w) { p.session_.Tap(w[1]); }},
      {"tap X Y", [](P p, W w) { p.session_.Tap(PointAt(w, 1)); }},
      {"press NAME", [](P p, W w) { p.Press(w[1], 1); }},
      {"press NAME COUNT", [](P p, W w) { p.Press(w[1], *ToNumber<std::uint32_t>(w[2])); }},
      {"drag X Y X Y", [](P p, W w) { p.session_.Drag(PointAt(w, 1), PointAt(w, 3)); }},
      {"wait SECONDS", [](P p, W w) { p.session_.Wait(*ToNumber<float>(w[1])); }},
      {"where NAME", [](P p, W w) { p.Where(w[1]); }},
      {"expect scene NAME", [](P p, W w) { p.ExpectScene(w[2]); }},
      {"expect shown NAME", [](P p, W w) { p.ExpectShown(w[2], true); }},
      {"expect hidden NAME", [](P p, W w) { p.ExpectShown(w[2], false); }},
      {"expect text NAME TEXT", [](P p, W w) { p.ExpectText(w[2], TextFrom(w, 3)); }},
      {"expect log TEXT", [](P p, W w) { p.ExpectLog(TextFrom(w, 2)); }},
      {"shot FILE", [](P p, W w) { p.Shot(w[1]); }},
      {"blur", [](P p, W) { p.session_.Blur(); }},
      {"restart", [](P p, W) { p.session_.Restart(); }},
      {"kill", [](P p, W) { p.session_.Kill(); }},
      {"random SEED COUNT", [](P p, W w) { p.Random(*ToNumber<std::uint32_t>(w[1]), *ToNumber<std::uint32_t>(w[2])); }},
  };
  std::vector<std::string_view> similar;
  for (const Command& command : commands) {
    const Words form = Split(command.form);
    if (Fits(words, form)) return command;
    if (form[0] == words[0]) similar.push_back(command.form);
  }
  throw Failure(similar.empty() ? "there is no such step" : fmt::format("write {}", fmt::join(similar, " or ")));
}

void ScriptPlayer::Check(const ScriptStep& step) { CommandFor(step.words); }

void ScriptPlayer::Play(const ScriptStep& step) {
  ReadLog();
  place_ = step.place;
  try {
    CommandFor(step.words).play(*this, step.words);
  } catch (const std::exception& error) {
    ReadLog();
    throw Failure(fmt::format("{}\n  {}", place_, error.what()));
  }
  ReadLog();
}

void ScriptPlayer::Play(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& step : steps) Play(step);
}

void ScriptPlayer::Finish() {
  ReadLog();
  place_ = "on quitting";
  session_.Quit();
  ReadLog();
  std::vector<std::string> errors;
  for (const auto& [line, place] : unclaimed_) {
    if (line.IsError()) errors.push_back(fmt::format("{}\n  logged an error: {}", place, line.text));
  }
  if (!errors.empty()) throw Failure(fmt::format("{}", fmt::join(errors, "\n")));
}

void ScriptPlayer::ReadLog() {
  for (engine::LogLine& line : session_.TakeLog()) {
    if (options_.log) *options_.log << (line.IsError() ? "[error] " : "[info] ") << line.text << '\n';
    unclaimed_.push_back({std::move(line), place_});
  }
}

void ScriptPlayer::Press(const std::string& name, std::uint32_t count) {
  for (std::uint32_t press = 0; press < count; ++press) session_.Press(name);
}

void ScriptPlayer::ExpectScene(const std::string& name) const {
  if (session_.Scene().Name() != name) throw Failure("the scene is " + session_.Scene().Name());
}

void ScriptPlayer::ExpectShown(const std::string& name, bool shown) const {
  if (NodeNamed(session_.Scene(), name).ActiveInHierarchy() != shown) {
    throw Failure(name + (shown ? " is hidden" : " is shown"));
  }
}

void ScriptPlayer::ExpectText(const std::string& name, const std::string& text) const {
  const auto* label = NodeNamed(session_.Scene(), name).GetComponentInChildren<engine::Label>();
  if (!label || !label->IsLive()) throw Failure(name + " shows no label");
  if (label->Text() != text) throw Failure(fmt::format("the text is {:?}", label->Text()));
}

void ScriptPlayer::ExpectLog(const std::string& text) {
  const auto found = std::ranges::find_if(
      unclaimed_, [&](const Entry& entry) { return entry.line.text.find(text) != std::string::npos; });
  if (found == unclaimed_.end()) throw Failure("no unclaimed line of the log holds that text");
  unclaimed_.erase(found);
}

void ScriptPlayer::Where(const std::string& name) const {
  const auto [point, size] = session_.Where(name);
  if (options_.out) {
    *options_.out << fmt::format("{} at {:.0f} {:.0f} size {:.0f} x {:.0f}\n", name, point.x, point.y, size.x, size.y);
  }
}

void ScriptPlayer::Shot(std::filesystem::path file) {
  if (file.is_absolute() || std::ranges::count(file, "..") > 0) throw Failure("a shot must lie below the shots folder");
  if (options_.shots.empty()) return;
  file = options_.shots / file;
  if (file.extension() != ".png") file += ".png";
  std::filesystem::create_directories(file.parent_path());
  session_.Shot(file);
}

void ScriptPlayer::Random(std::uint32_t seed, std::uint32_t count) {
  RandomPlayer player(session_, seed);
  for (std::uint32_t input = 0; input < count; ++input) {
    player.Act();
    for (const engine::LogLine& line : session_.TakeLog()) {
      if (line.kind == engine::LogKind::Exception || line.kind == engine::LogKind::LoadFailure) {
        throw Failure(fmt::format("input {} logged: {}", input + 1, line.text));
      }
    }
  }
}

}  // namespace tessavel::playtest
