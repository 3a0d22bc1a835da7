/*
 * Plays whole games on SDL's offscreen driver and checks how they end and what they log. `Run`
 * writes a small game to a temporary folder and returns once it is over; meanwhile its `Actor`
 * does one scripted action in each frame, and its hooks log what reaches them. The tests then
 * compare the log in order.
 */
#include "platform/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "playtest/session.h"
#include "store/disk.h"

namespace tessavel::platform {
namespace {

using engine::Current;
using testing::ElementsAre;
using testing::HasSubstr;
using Action = std::function<void()>;

/// Does one thing in each frame, and logs its hooks.
class Actor : public engine::Component {
 public:
  explicit Actor(std::vector<Action> actions) : actions_(std::move(actions)) {}

 private:
  void OnFrame() override {
    if (frame_ < actions_.size()) actions_[frame_]();
    // Keeps a game that does not end from hanging the test: with one action, frame 11 fails it and
    // quits.
    if (++frame_ == actions_.size() + 10) {
      ADD_FAILURE() << "the game is still running";
      Current().Quit();
    }
  }
  void OnFocus(bool focused) override { engine::LogInfo(focused ? "focused" : "blurred"); }
  void OnDisable() override { engine::LogInfo("disabled"); }

  std::vector<Action> actions_;
  std::size_t frame_ = 0;
};

Action Push(SDL_Event event) {
  // The lambda holds its own copy, since it runs after `Push` has returned; it is mutable because
  // SDL takes a non-const pointer.
  return [event]() mutable { SDL_PushEvent(&event); };
}

Action PushToWindow(SDL_WindowEventID what) {
  return Push({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

class InAWindow : public testing::Test {
 protected:
  int Run(std::vector<Action> actions) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("XDG_DATA_HOME", folder_.Path().c_str(), 1);
    std::filesystem::create_directories(folder_.Path() / "assets/scenes");
    // Only First gets a file; Missing is listed as a scene but has none, so loading it fails.
    disk::Replace(folder_.Path() / "assets/scenes/First.yaml", "- {Camera: {}, Actor: {}}");
    Application application{.name = "Test", .scenes = {"First", "Missing"}, .first_scene = "First"};
    application.components.Add<Actor>("Actor", std::move(actions));
    // A test may call `Run` repeatedly, and each check expects the lines of one run only.
    log_.Clear();
    return RunInWindow(application, folder_.Path());
  }

  playtest::TemporaryFolder folder_;
  engine::LogCapture log_;
};

TEST_F(InAWindow, EveryWayOfQuittingRunsTheDisableHooksAndGivesZero) {
  // Left unhandled, each of these signals would kill the test process itself.
  const Action ways[] = {Push({.type = SDL_QUIT}), [] { Current().Quit(); }, [] { std::raise(SIGTERM); },
                         [] { std::raise(SIGINT); }, [] { std::raise(SIGHUP); }};
  for (const Action& quit : ways) {
    EXPECT_EQ(Run({[] {}, [] { engine::LogInfo("running"); }, quit}), 0);
    EXPECT_THAT(log_.Infos(), ElementsAre("running", "disabled"));
  }
}

TEST_F(InAWindow, ASceneThatCannotBeLoadedEndsTheGameInGoodOrder) {
  // No action quits here: the failed load itself must end the game before the `Actor` gives up.
  EXPECT_EQ(Run({[] { Current().LoadSceneAsync("Missing"); }}), 1);
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("Missing.yaml")));
  EXPECT_THAT(log_.Infos(), ElementsAre("disabled"));
}

TEST_F(InAWindow, LosingFocusAndBeingMinimisedReachTheFocusHook) {
  Run({PushToWindow(SDL_WINDOWEVENT_FOCUS_LOST), PushToWindow(SDL_WINDOWEVENT_FOCUS_GAINED),
       PushToWindow(SDL_WINDOWEVENT_MINIMIZED), PushToWindow(SDL_WINDOWEVENT_RESTORED), Push({.type = SDL_QUIT})});
  EXPECT_THAT(log_.Infos(), ElementsAre("blurred", "focused", "blurred", "focused", "disabled"));
}

TEST_F(InAWindow, TheDeviceIsAHandheldWhileAFingerIsUsedSoThatSwipesAreRead) {
  const Action note = [] {
    const bool by_finger = Current().GetDevice().Type() == engine::DeviceType::Handheld;
    engine::LogInfo(by_finger && Current().GetInput().FirstTouch() ? "finger" : "mouse");
  };
  // No finger-up is pushed, so the touch still lasts when the next frame notes it; the mouse press
  // then switches the device back.
  Run({note, Push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.5f}}), note,
       Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}}), note, Push({.type = SDL_QUIT})});
  EXPECT_THAT(log_.Infos(), ElementsAre("mouse", "finger", "mouse", "disabled"));
}

}  // namespace
}  // namespace tessavel::platform
