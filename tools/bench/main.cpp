// Measures the game on the real level with the software driver, and prints each figure beside its limit. Beside the
// frames it prints two simpler ones, which show how fast this machine draws. It wants a quiet machine. With --no-build
// it leaves out the slowest measurement.

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <thread>

#include "bench/on_screen.h"
#include "bench/stopwatch.h"
#include "engine/engine.h"
#include "engine/registry.h"
#include "engine/stand_ins.h"
#include "escape/locks/openable_model.h"
#include "game/flow/save_file.h"
#include "game/game.h"
#include "game/level/constants.h"
#include "game/level/home_poses.h"
#include "game/level/save_context.h"
#include "no_links.h"
#include "platform/render/renderer.h"
#include "playtest/script.h"
#include "store/data.h"

namespace tessavel::bench {
namespace {

using namespace std::chrono_literals;
using playtest::ScriptPlayer;
using playtest::ScriptStep;
using playtest::Session;
using playtest::TemporaryFolder;

/// From the first view of the main room through all eight home poses.
const std::vector<std::string> kTour = {"Button_Right", "Button_Right", "Button_Right", "Button_Left",
                                        "Door_01",      "Button_Right", "Button_Right", "Button_Right"};

constexpr platform::PixelSize kFrame{540, 960};

/// Sixty lit boxes before a wall: a frame much simpler than a room's, with the same steps.
constexpr const char* kBoxes = R"(
- {Camera: {}}
- {Light: {kind: Ambient, intensity: 0.4}}
- {pos: [0, 2, 1], Light: {range: 12, radius: 0.1, shadows: true}}
- shapes: [{box: [8, 12, 0.1], pos: [0, 0, 7]}]
- {each: {x: 6, y: 10}, pos: [$x*0.55 - 1.375, $y*0.55 - 2.475, 6], rot: [20, 30, 0], shapes: [{box: 0.3}]}
)";

void Report(std::string_view what, double figure, double limit, std::string_view unit) {
  fmt::print("{:<48}{:>8.3g} {:<4} at most {:g}{}\n", what, figure, unit, limit, figure > limit ? "   MISSED" : "");
  std::fflush(stdout);
}

/// A figure that has no limit, but tells how fast this machine is.
void Note(std::string_view what, double figure, std::string_view unit) {
  fmt::print("{:<48}{:>8.3g} {}\n", what, figure, unit);
  std::fflush(stdout);
}

const std::vector<ScriptStep>& Walkthrough() {
  static const auto steps = playtest::ReadScript(TESSAVEL_SOURCE_FOLDER "/tests/play/walkthrough.play");
  return steps;
}

bool IsInGame(const Session& session) { return session.Scene().Name() == "GameScene"; }

void PlayIntoMainRoom(Session& session) {
  ScriptPlayer player(session);
  for (const ScriptStep& step : Walkthrough()) {
    player.Play(step);
    if (IsInGame(session) && Params::_roomIdx(session.Scene().Find(Params::CameraName)->Position()) == 1) return;
  }
}

/// The time of each tap of the walkthrough that stays in the game scene: both its frames, without drawing.
std::vector<double> TimeTaps() {
  std::vector<double> times;
  Session session;
  ScriptPlayer player(session);
  for (const ScriptStep& step : Walkthrough()) {
    if (step.words[0] != "press" || !IsInGame(session)) {
      player.Play(step);
      continue;
    }
    for (int count = step.words.size() > 2 ? std::stoi(step.words[2]) : 1; count > 0; --count) {
      const engine::Vec2 point = session.Where(step.words[1]).point;
      const double seconds = SecondsOf([&] { session.Tap(point); });
      if (IsInGame(session)) times.push_back(seconds);
      session.Wait(1.1F);
    }
  }
  return times;
}

void MeasureTaps() {
  const std::array runs{TimeTaps(), TimeTaps(), TimeTaps()};
  double slowest = 0;
  for (std::size_t tap = 0; tap < runs[0].size(); ++tap) {
    slowest = std::max(slowest, MedianOf(runs.size(), [&, run = 0]() mutable { return runs[run++][tap]; }));
  }
  Report("slowest tap, handler and store included", slowest * 1e3, 1, "ms");
}

void MeasureStore() {
  Session session;
  PlayIntoMainRoom(session);
  Report("a save point, flush included", MedianOf(21, [&] { return SecondsOf([&] { session.Blur(); }); }) * 1e3, 10,
         "ms");
  {
    // As on a file system without hard links: the save before is copied.
    const NoLinks refused;
    Report("a save point where the save before is copied",
           MedianOf(21, [&] { return SecondsOf([&] { session.Blur(); }); }) * 1e3, 10, "ms");
  }

  const SaveContext context = CheckSaveContext(Params::Context(), "bench", "MeasureStore").ResultValue();
  const auto round_trip = [&] {
    const auto panel = DataMd::LoadFromJson<DoorPanelMd::DoorPanelDto>(context, "DoorPanelLock_Door01").ResultValue();
    DataMd::SaveAsJson(context, panel.Name, panel).ResultValue();
  };
  Report("one load and save of a door panel", MedianOf(2001, [&] { return SecondsOf(round_trip); }) * 1e6, 39, "us");

  // The menu reads the save and the one before it whole, every record decrypted and read as its kind.
  session.Blur();
  session.Blur();
  const auto path = SaveFile::LevelPath();
  Report("the menu's check of a whole save",
         MedianOf(21, [&] { return SecondsOf([&] { SaveFile::Check(path, Params::Title); }); }) * 1e3, 20, "ms");
}

/// The median time of a frame of the whole scene, until the driver has drawn it.
double FrameSeconds(platform::Surface& surface, platform::Renderer& renderer, const engine::Scene& scene) {
  return MedianOf(31, [&] {
    return SecondsOf([&] {
      renderer.Invalidate();
      renderer.Draw(scene, {0, 0, kFrame.Width, kFrame.Height});
      surface.Finish();
    });
  });
}

void MeasureFrames() {
  Session session;
  PlayIntoMainRoom(session);
  const auto surface = platform::Surface::OpenOffscreen(kFrame);
  platform::Renderer renderer(*surface, session.GetEngine().Assets());
  double slowest = FrameSeconds(*surface, renderer, session.Scene());
  for (const std::string& target : kTour) {
    session.Press(target);
    slowest = std::max(slowest, FrameSeconds(*surface, renderer, session.Scene()));
  }
  Report("slowest home pose, one frame at 540 by 960", slowest * 1e3, 12, "ms");

  const double bare = MedianOf(31, [&] {
    return SecondsOf([&] {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      surface->Present();
      surface->Finish();
    });
  });
  Note("a bare window, cleared and shown, at 540 by 960", bare * 1e3, "ms");

  engine::StandIns outside;
  outside.assets.files = {{"scenes/Boxes.yaml", kBoxes}};
  const engine::ComponentRegistry components;
  engine::Engine boxes(outside.AsServices(), components, {"Boxes"});
  boxes.SetScreenSize(kFrame.Width, kFrame.Height);
  boxes.OpenScene("Boxes");
  platform::Renderer sample(*surface, outside.assets);
  const double sampled = FrameSeconds(*surface, sample, boxes.ActiveScene());
  Note("60 lit boxes, one frame at 540 by 960", sampled * 1e3, "ms");
  Note("the boxes' frame over the bare window's", sampled / bare, "");
}

void MeasureProgram() {
  // A session without a window makes the saved game, and finds out where to click.
  const TemporaryFolder saved;
  std::vector<engine::Vec2> tour;
  engine::Vec2 new_game;
  engine::Vec2 continue_game;
  {
    Session session({.data = saved.Path() / GameName});
    new_game = session.Where("ButtonNewGame").point;
    PlayIntoMainRoom(session);
    session.Restart();
    continue_game = session.Where("ButtonContinue").point;
    session.Press("ButtonContinue");
    for (const std::string& target : kTour) {
      tour.push_back(session.Where(target).point);
      session.Press(target);
    }
  }

  OnScreen screen;
  const auto enter = [&](const std::filesystem::path& data_home, engine::Vec2 button) {
    screen.Launch(data_home);
    std::this_thread::sleep_for(1s);  // the player reads the menu
    return screen.ClickIntoGame(button);
  };
  Report("launch to the menu's first frame", MedianOf(5, [&] { return screen.Launch(saved.Path()); }), 0.5, "s");
  const TemporaryFolder empty;
  Report("New Game to a playable room",
         MedianOf(5, [&, run = 0]() mutable { return enter(empty.Path() / std::to_string(run++), new_game); }), 0.5,
         "s");
  Report("Continue to a playable room, the larger one", MedianOf(5, [&] { return enter(saved.Path(), continue_game); }),
         0.5, "s");

  for (const engine::Vec2 point : tour) {
    screen.Click(point);
    std::this_thread::sleep_for(1200ms);
  }
  const double before = screen.Game().ProcessorSeconds();
  const double idle = SecondsOf([] { std::this_thread::sleep_for(5s); });
  Report("processor use while the picture stands still", (screen.Game().ProcessorSeconds() - before) / idle * 100, 5,
         "%");
  Report("peak memory, after all eight home poses", screen.Game().PeakMegabytes(), 180, "MB");
}

void MeasureBuild() {
  const TemporaryFolder folder;
  const double seconds = SecondsOf([&] {
    Process({"cmake", "-S", TESSAVEL_SOURCE_FOLDER, "--preset", "release", "-B", folder.Path()}).Finish();
    Process({"cmake", "--build", folder.Path()}).Finish();
  });
  Report(fmt::format("clean optimised build on {} cores", std::thread::hardware_concurrency()), seconds / 60, 4, "min");
}

}  // namespace
}  // namespace tessavel::bench

int main(int argc, char** argv) {
  using namespace tessavel::bench;
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  try {
    MeasureFrames();
    MeasureTaps();
    MeasureStore();
    MeasureProgram();
    if (argc < 2 || std::string_view(argv[1]) != "--no-build") MeasureBuild();
  } catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
  }
}
