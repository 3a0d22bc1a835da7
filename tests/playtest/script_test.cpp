/*
 * Plays short scripts against tiny scenes written here as text, and checks what the script player
 * does with them. The Probe component turns the callbacks and button calls it gets into log lines,
 * so a test can tell from the log what reached the game. Each Play builds a fresh session and
 * hands back the message of the failure, while the streams and the shots folder belong to the
 * fixture and gather what all the scripts of one test leave. An error in the log fails the script
 * unless an "expect log" step claims it.
 */
#include "playtest/script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/handlers.h"
#include "engine/widgets.h"
#include "store/cache.h"
#include "store/disk.h"

namespace tessavel::playtest {
namespace {

using engine::Current;
using testing::AllOf;
using testing::HasSubstr;

/// Tells the log of whatever happens to it.
class Probe : public engine::Component, public engine::TapHandler {
  void OnStart() override {
    // Only First checks, since the store may still hold "memory" when Second loads in the same
    // run. After a restart First starts again, and a key that survived would fail the script
    // through this error.
    if (GetScene().Name() == "First" && CacheMd::ContainsKey("memory")) engine::LogError("the store was not forgotten");
    if (Current().GetPreferences().HasKey("kept")) engine::LogInfo("preference kept");
  }
  void OnFrame() override {
    // Only a drag to the right counts: "drag 100 100 300 100" moves X by +200.
    if (Current().GetInput().IsMouseButtonHeld(0) && Current().GetInput().Axis("Mouse X") > 0)
      engine::LogInfo("swiped");
  }
  void OnTap(const engine::Tap& tap) override { engine::LogInfo("tapped " + tap.hit.Name()); }
  void OnFocus(bool focused) override { engine::LogInfo(focused ? "focus gained" : "focus lost"); }
  void OnDisable() override { engine::LogInfo("disabled"); }

  // Writes to both places, because a restart must drop the store's key but keep the preference.
  void Remember() {
    static_cast<void>(CacheMd::WriteKeyVal("memory", "1"));
    Current().GetPreferences().Set("kept", 1);
  }
  void Complain() { engine::LogError("complaint"); }
  void Throw() { throw std::runtime_error("thrown"); }
  // The reward comes through the inner callback, so "rewarded" is logged only once the ad grants
  // it, not when it is shown.
  void ShowAd() {
    Current().Ads().LoadRewardedAd("unit", [](auto ad, auto) { ad->Show([](auto) { engine::LogInfo("rewarded"); }); });
  }

  // The scene text calls these by name, as in Things.Remember; a new button action has to be
  // listed here too.
  SCENE_MEMBERS(Probe, Component, Remember, Complain, Throw, ShowAd)
};

class SceneLoaderView : public engine::Component {
  void Load(std::string scene) { Current().LoadScene(scene); }
  void Quit() { Current().Quit(); }

  SCENE_MEMBERS(SceneLoaderView, Component, Load, Quit)
};

// Crate stands in front of the smaller Behind on the same axis, so Behind is shown and yet no tap
// can reach it. The buttons are 100 wide and 120 apart, which leaves gaps of 20: Complain, with x
// 1, spans 120 to 220 and has its centre at 170.
constexpr const char* First = R"(
- {name: Camera, Camera: {}}
- name: Things
  Probe: {}
  SceneLoaderView: {}
  children:
    - {name: Crate, pos: [0, 0, 2], shapes: [{box: 0.5}], BoxCollider: {}}
    - {name: Behind, pos: [0, 0, 3], BoxCollider: {size: 0.2}}
    - {name: Hidden, active: false, BoxCollider: {size: 1}}
- name: Hud
  Canvas: {}
  children:
    - {name: Note, Label: {text: "No. #1\n\"two\""}}
    - each:
        - {name: Remember, x: 0, call: Things.Remember}
        - {name: Complain, x: 1, call: Things.Complain}
        - {name: ShowAd, x: 2, call: Things.ShowAd}
        - {name: Leave, x: 3, call: Things.Load(Second)}
        - {name: Break, x: 4, call: Things.Load(Broken)}
        - {name: Quit, x: 5, call: Things.Quit}
      name: $name
      Rect: {anchor: BottomLeft, at: [$x*120, 0], size: [100, 80]}
      Button: {on_click: $call}
)";

// Throw is the only button here, so random play has nothing else to press and soon meets the
// exception.
constexpr const char* Second = R"(
- {name: Things, Probe: {}}
- {name: Hud, Canvas: {}, children: [{name: Throw, Button: {on_click: Things.Throw}}]}
)";

class Script : public testing::Test {
 protected:
  /// Plays the lines on a new session, and gives the failure's message: empty if there is none.
  std::string Play(const std::string& lines) {
    // Broken names a component that nobody registers. It does no harm until a script loads it.
    SessionOptions options{.files = {{"scenes/First.yaml", First},
                                     {"scenes/Second.yaml", Second},
                                     {"scenes/Broken.yaml", "- {Nonsense: {}}"}},
                           .application = {.scenes = {"First", "Second", "Broken"}, .first_scene = "First"}};
    options.application.components.Add<Probe>().Add<SceneLoaderView>();
    // Reading the script is inside the try as well, so a malformed step comes back as a message
    // just like a step that fails in play. Other exceptions pass through and fail the test itself.
    try {
      std::istringstream text(lines);
      const auto steps = ReadScript(text, "test");
      Session session(std::move(options));
      ScriptPlayer player(session, {.shots = shots_.Path(), .out = &out_, .log = &log_});
      player.Play(steps);
      player.Finish();
      return "";
    } catch (const Failure& failure) {
      return failure.what();
    }
  }

  TemporaryFolder shots_;
  std::ostringstream out_;
  std::ostringstream log_;
};

// Each "expect log" claims one line, so the two for Crate need both taps to have landed: the one
// by name and the one at 360 640, the middle of the screen.
TEST_F(Script, ActsThroughThePlayersInputAndQuitsProperly) {
  EXPECT_EQ(Play(R"(
    # A comment, and another at the end of a step.
    tap Crate  # in the world
    tap 360 640
    drag 100 100 300 100
    blur
    where Complain
    expect log tapped Crate
    expect log tapped Crate
    expect log swiped
    expect log focus lost
    expect log focus gained
    expect shown Behind
    expect hidden Hidden
    expect text Note "No. #1\n\"two\""
    tap Complain
    wait 0.5
    expect log complaint
    tap Leave
    expect scene Second)"),
            "");
  EXPECT_EQ(out_.str(), "Complain at 170 1240 size 100 x 80\n");
  // One line is from First's Probe when Second replaces it, the other from Second's Probe when the
  // script ends.
  EXPECT_THAT(log_.str(), testing::EndsWith("[info] disabled\n[info] disabled\n"));
}

TEST_F(Script, AFailureNamesItsLineAndWhy) {
  // Each pair is a step that must fail and a part of the reason it must give.
  const std::pair<std::string, std::string> cases[] = {
      {"jump", "no such step"},
      {"tap 1 2 3", "write tap NAME or tap X Y"},
      {"wait soon", "write wait SECONDS"},
      {"wait -1", "write wait SECONDS"},
      {"wait inf", "write wait SECONDS"},
      {"random 1 2.5", "write random SEED COUNT"},
      {"expect log \"open", "quote is not closed"},
      {"tap Nothing", "First has no node Nothing"},
      {"tap Hidden", "Hidden is hidden"},
      {"tap Behind", "no tap reaches Behind"},
      {"expect scene Second", "the scene is First"},
      {"expect shown Hidden", "Hidden is hidden"},
      {"expect hidden Crate", "Crate is shown"},
      {"expect hidden Nothing", "has no node Nothing"},
      {"expect text Note No.", "the text is \"No. #1"},
      {"expect text Crate x", "shows no label"},
      {"expect log never", "no unclaimed line"},
      {"shot ../up.png", "below the shots folder"},
      {"tap Complain", "logged an error: complaint"},
      {"tap Break", "Nonsense"},
  };
  for (const auto& [line, why] : cases) {
    EXPECT_THAT(Play("wait 0.1\n" + line + "\nwait 0.1"), AllOf(HasSubstr("test:2: " + line + "\n"), HasSubstr(why)));
  }
  // The one expectation claims the first complaint. The second stays unclaimed, and the failure
  // names the step that caused it, not the last line.
  EXPECT_THAT(Play("tap Complain\ntap Complain\nexpect log complaint"), HasSubstr("test:2"));
  EXPECT_THAT(Play("tap Quit\nwait 1"), HasSubstr("the game has quit"));
}

TEST_F(Script, RestartRunsTheHooksKillDoesNotAndBothForgetTheStore) {
  EXPECT_EQ(Play("tap Remember\ntap Leave\nrestart\nexpect scene First\nexpect log preference kept"), "");
  // The stream still holds the lines of the first script, which would spoil the exact match below.
  log_.str("");
  EXPECT_EQ(Play("tap Remember\nkill"), "");
  EXPECT_EQ(log_.str(), "[info] disabled\n");  // from the end of the script alone
}

TEST_F(Script, TheAdBlocksAllInputUntilItEnds) {
  // Without the ad, the taps would hit Crate and Complain and the drag would log "swiped". The
  // wait stops short of the reward, so the log must stay empty until the end.
  EXPECT_EQ(Play("tap ShowAd\ntap 360 640\ntap 170 1240\ndrag 100 300 300 300\nwait 4.5"), "");
  EXPECT_EQ(log_.str(), "[info] disabled\n");
  EXPECT_THAT(Play("tap ShowAd\ntap Crate"), HasSubstr("the ad covers Crate"));
  EXPECT_EQ(Play("tap ShowAd\nwait 5.1\nexpect log rewarded\ntap Crate\nexpect log tapped"), "");
  EXPECT_THAT(Play("tap ShowAd\ntap 590 88\ntap Crate\nexpect log tapped\nwait 6\nexpect log rewarded"),
              HasSubstr("test:6"));
}

TEST_F(Script, RandomPlayStaysInTheSceneAndFailsOnlyOnExceptions) {
  // First has buttons that leave, break and quit, and one that logs errors; none of them may end
  // the run. The kept preference proves that the random taps did press Remember.
  EXPECT_EQ(Play("random 1 2000\nexpect scene First\nrestart\nexpect log preference kept"), "");
  const std::string failure = Play("tap Leave\nrandom 1 100");
  EXPECT_THAT(failure, AllOf(HasSubstr("test:2"), HasSubstr("thrown")));
  // The same seed must give the same message, or a failure found by random play could not be
  // replayed.
  EXPECT_EQ(Play("tap Leave\nrandom 1 100"), failure);
}

TEST_F(Script, AShotShowsTheFrameWithTheAdOverIt) {
  // A shot's name may lack its extension and may name a folder that does not exist yet.
  ASSERT_EQ(Play("shot a\nrestart\nshot again/a.png\ntap ShowAd\nshot ad"), "");
  const std::string first = disk::Read(shots_.Path() / "a.png");
  EXPECT_THAT(first, testing::StartsWith("\x89PNG"));
  // Compared inside EXPECT_TRUE so that a mismatch does not print the bytes of two images.
  EXPECT_TRUE(first == disk::Read(shots_.Path() / "again/a.png"));
  EXPECT_FALSE(first == disk::Read(shots_.Path() / "ad.png"));
}

}  // namespace
}  // namespace tessavel::playtest
