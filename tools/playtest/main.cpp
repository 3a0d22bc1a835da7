// Plays a script on the real game: see docs/playtest.md.

#include <iostream>

#include "playtest/script.h"

namespace {

using namespace tessavel::playtest;

struct Arguments {
  std::string data;
  std::string shots = ".";
  std::string script;
};

std::optional<Arguments> ReadArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  std::size_t next = 0;
  for (; next + 1 < words.size() && (words[next] == "--data" || words[next] == "--shots"); next += 2) {
    (words[next] == "--data" ? arguments.data : arguments.shots) = words[next + 1];
  }
  if (next + 1 != words.size() || words[next].starts_with("--")) return std::nullopt;
  arguments.script = words[next];
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const auto arguments = ReadArguments({argv + 1, argv + argc});
  if (!arguments) {
    std::cerr << "usage: playtest [--data DIR] [--shots DIR] SCRIPT\n";
    return 2;
  }
  try {
    const auto steps = arguments->script == "-" ? ReadScript(std::cin, "-") : ReadScript(arguments->script);
    Session session({.data = arguments->data});
    ScriptPlayer player(session, {.shots = arguments->shots, .out = &std::cout, .log = &std::cerr});
    player.Play(steps);
    player.Finish();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
