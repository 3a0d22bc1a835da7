#include "bench/on_screen.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>

#include "bench/stopwatch.h"

namespace tessavel::bench {
namespace {

using namespace std::chrono_literals;

// The window opens at its full size in the middle of the screen.
constexpr glm::ivec2 kScreen{800, 1200};
constexpr glm::ivec2 kWindow{540, 960};
constexpr int kBytesPerPixel = 4;

/// In the dark strip under the item bar's slots. The menus are light there.
constexpr engine::Vec2 kOnItemBar{360, 1274};
constexpr int kDark = 130;

glm::ivec2 ToScreen(engine::Vec2 point) {
  return (kScreen - kWindow) / 2 + glm::ivec2(point * engine::Vec2(kWindow) / platform::kFrameSize);
}

void Await(auto&& holds) {
  for (const auto deadline = std::chrono::steady_clock::now() + 30s; !holds(); std::this_thread::sleep_for(1ms)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the screen did not change");
  }
}

}  // namespace

OnScreen::OnScreen()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kScreen.x, kScreen.y), "-fbdir",
               folder_.Path(), "-nolisten", "tcp", "-noreset"}) {
  setenv("DISPLAY", fmt::format(":{}", std::stoi(server_.ReadLine())).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

double OnScreen::Launch(const std::filesystem::path& data_home) {
  game_.reset();
  Await([&] { return BrightnessAt(kOnItemBar) == 0; });
  setenv("XDG_DATA_HOME", data_home.c_str(), 1);
  return SecondsOf([&] {
    game_.emplace(std::vector<std::string>{TESSAVEL_BUILD_FOLDER "/tessavel"});
    Await([&] { return BrightnessAt(kOnItemBar) > 0; });
  });
}

void OnScreen::Click(engine::Vec2 point) {
  const glm::ivec2 at = ToScreen(point);
  Process({"xdotool", "mousemove", std::to_string(at.x), std::to_string(at.y), "mousedown", "1", "mouseup", "1"})
      .Finish();
}

double OnScreen::ClickIntoGame(engine::Vec2 point) {
  return SecondsOf([&] {
    Click(point);
    Await([&] { return BrightnessAt(kOnItemBar) < kDark; });
  });
}

int OnScreen::BrightnessAt(engine::Vec2 point) const {
  // The server keeps its pixels at the end of this file. The second byte of each is its green.
  const glm::ivec2 at = ToScreen(point);
  std::ifstream pixels(folder_.Path() / "Xvfb_screen0", std::ios::binary);
  pixels.seekg(((at.y - kScreen.y) * kScreen.x + at.x) * kBytesPerPixel + 1, std::ios::end);
  return pixels.get();
}

}  // namespace tessavel::bench
