#pragma once

#include <optional>

#include "bench/process.h"
#include "playtest/session.h"

namespace tessavel::bench {

/// A virtual screen on which the real program runs. Points are those of the 720 by 1280 frame.
class OnScreen {
 public:
  OnScreen();

  /// Starts the game on that data folder, in place of an earlier one. Gives the seconds until it shows something.
  double Launch(const std::filesystem::path& data_home);
  Process& Game() { return *game_; }

  void Click(engine::Vec2 point);
  /// Clicks, and gives the seconds until the item bar is on the screen.
  double ClickIntoGame(engine::Vec2 point);

 private:
  /// From 0 for black to 255.
  int BrightnessAt(engine::Vec2 point) const;

  playtest::TemporaryFolder folder_;
  Process server_;
  std::optional<Process> game_;
};

}  // namespace tessavel::bench
