/*
 * Follows components through their life in a running engine: creation, enabling, start, tasks,
 * scene switches, loss of focus and quitting. Probes write their hooks into a journal, and most
 * tests load a small YAML scene, step frames and compare the journal with the expected order.
 * Others watch the error log, the saved preferences or the sounds that are playing. Begin empties
 * the journal after loading, while Load leaves the opening hooks in it.
 */
#include <thread>

#include "engine/audio.h"
#include "engine/mailbox.h"
#include "engine/probe.h"

namespace tessavel::engine {
namespace {

using LifeTest = ProbeTest;

constexpr const char* kTappable = R"(
  - {name: Eye, Camera: {}}
  - {name: Door, pos: [0, 0, 2], BoxCollider: {size: 1}, Probe: {}}
)";

// The coroutine takes the function by value, so its own copy lives until the wait is over, even
// when the caller passed a temporary.
Task After(float seconds, std::function<void()> action) {
  co_await Seconds{seconds};
  action();
}

// count is 1 before the first wait and passes + 1 at the end. The task writes through the
// reference, so the variable must outlive it.
Task Repeat(int passes, float seconds, int& count) {
  for (count = 1; count <= passes; ++count) co_await Seconds{seconds};
}

TEST_F(LifeTest, HooksRunInExecutionOrderAndThenSceneOrder) {
  // Z comes first in the scene but has the highest order, 9, and A comes last with the lowest, -9.
  // B and C share an order and keep their scene order. Each component is created and enabled in
  // one go, and the starts follow once all of them are enabled.
  Load("[{name: Z, LateProbe: {}}, {name: B, Probe: {}}, {name: C, Probe: {}}, {name: A, EarlyProbe: {}}]");
  EXPECT_THAT(Happened(), ElementsAre("A.create", "A.enable", "B.create", "B.enable", "C.create", "C.enable",
                                      "Z.create", "Z.enable", "A.start", "B.start", "C.start", "Z.start"));
}

TEST_F(LifeTest, ANodeShownLateStartsThen) {
  Load(R"(
    - {name: A, EarlyProbe: {hides: Hidden, shows: Shown}}
    - {name: Hidden, Probe: {}}
    - {name: Shown, active: false, Probe: {}}
    - {name: Z, LateProbe: {}}
  )");
  // A's start hides Hidden before its turn, so Hidden never starts here. Shown is created, enabled
  // and started at once, ahead of Z, which was still waiting.
  EXPECT_THAT(Happened(),
              ElementsAre("A.create", "A.enable", "Hidden.create", "Hidden.enable", "Z.create", "Z.enable", "A.start",
                          "Hidden.disable", "Shown.create", "Shown.enable", "Shown.start", "Z.start"));
  // The first showing brings the start that Hidden missed. The second has only enable and disable,
  // because a component starts once.
  for (const Journal& expected :
       {Journal{"Hidden.enable", "Hidden.start", "Hidden.disable"}, Journal{"Hidden.enable", "Hidden.disable"}}) {
    Get("Hidden").SetActive(true);
    Step();
    Get("Hidden").SetActive(false);
    EXPECT_EQ(Happened(), expected);
  }
}

TEST_F(LifeTest, ADisabledComponentIsCreatedButWaitsToStart) {
  Load("[{name: A, Probe: {enabled: false}}]");
  EXPECT_THAT(Happened(), ElementsAre("A.create"));
  Get<Probe>("A").SetEnabled(true);
  Step();
  EXPECT_THAT(Happened(), ElementsAre("A.enable", "A.start"));
}

TEST_F(LifeTest, LookupsSeeInterfacesAndPassOverHiddenNodesOnRequest) {
  Load("[{name: Twin, active: false, children: [{name: A, LateProbe: {}}]}, {name: Twin, Probe: {}}]");
  // Both nodes are called Twin. A plain Find returns the first even though it is hidden, and false
  // as the second argument passes over it.
  EXPECT_FALSE(GetScene().Find("Twin")->ActiveSelf());
  EXPECT_TRUE(GetScene().Find("Twin", false)->ActiveSelf());
  // A is not switched off itself, but its parent is, and that hides it from this search.
  EXPECT_EQ(GetScene().Find<TapHandler>("A", false), nullptr);
  EXPECT_THAT(GetScene().FindAll<TapHandler>(), ElementsAre(&Get<Probe>("A"), &Get<Probe>("Twin")));

  Probe& added = GetScene().CreateNode("New").AddComponent<Probe>(&journal);
  EXPECT_THAT(GetScene().FindAll<TapHandler>(false), ElementsAre(&Get<Probe>("Twin"), &added));
  // The template argument is left out of the name.
  EXPECT_EQ(TypeNameOf<OrderedProbe<9>>(), "OrderedProbe");
}

TEST_F(LifeTest, AWaitEndsAlthoughItsNodeWasHidden) {
  Begin(kTappable);
  int ended = 0;
  const TaskHandle task = Get<Probe>("Door").StartTask(After(0.5f, [&] { ++ended; }));
  Get("Door").SetActive(false);
  // This task begins on a node that is already hidden, the one above on a node hidden afterwards.
  // Both end at the fifteenth step, since 0.5 s is 15 frames of 1/30 s.
  Get<Probe>("Door").StartTask(After(0.5f, [&] { ++ended; }));

  Step(14);
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(task.IsRunning());
  Step();
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(LifeTest, AQuarterSecondMoveEndsOnTimeAtThirtyFrames) {
  Begin(kTappable);
  int passes = 0;
  // Thirteen waits end within eight frames, so each is shorter than a frame and time left over
  // must count towards the next. If every wait were rounded up to a whole frame, the move would
  // take thirteen.
  const TaskHandle move = Get<Probe>("Door").StartTask(Repeat(13, Engine::kFixedDeltaTime, passes));
  EXPECT_EQ(passes, 1);
  Step(7);
  EXPECT_TRUE(move.IsRunning());
  Step();
  EXPECT_FALSE(move.IsRunning());
}

TEST_F(LifeTest, AWaitOfNoLengthTakesOneFrameFromWhereverItBegan) {
  Begin(kTappable);
  int passes = 0;
  // A wait of zero still gives way until the next frame. Otherwise the hundred passes would run
  // through inside the tap, but the count is 1 after it and grows by one with each step.
  Get<Probe>("Door").on_tap = [&] { Get<Probe>("Door").StartTask(Repeat(100, 0, passes)); };
  Tap("Door");
  EXPECT_EQ(passes, 1);
  Step(3);
  EXPECT_EQ(passes, 4);
}

TEST_F(LifeTest, AnExceptionBecomesAnErrorLineAndTheGameGoesOn) {
  Begin(kTappable);
  Probe& door = Get<Probe>("Door");
  // The exception leaves OnTap before it notes the tap, which is why the journal has no "tap"
  // entry. One error comes from the tap and one from the first task. The second task still runs.
  door.on_tap = [&] { door.Throw(); };
  door.StartTask(After(0.01f, door.on_tap));
  door.StartTask(After(0.01f, [&] { door.Note("after"); }));
  Tap("Door");

  EXPECT_THAT(Happened(), ElementsAre("Door.after"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
  log.Clear();
}

TEST_F(LifeTest, AnExceptionWithAHugeMessageLeavesALineOfBoundedLength) {
  Begin(kTappable);
  Probe& door = Get<Probe>("Door");
  // The message is about 10 MB and starts with a letter of two bytes. The logged line must come to
  // exactly MaxLineLength, prefix included.
  door.on_tap = [] { throw std::runtime_error("ö" + std::string(10'000'000, 'x')); };
  Tap("Door");
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_THAT(log.Errors()[0], testing::StartsWith("Unhandled exception: öxxx"));
  EXPECT_EQ(log.Errors()[0].size(), MaxLineLength);
  log.Clear();
}

TEST_F(LifeTest, ASceneSwitchInsideAHandlerWaitsForItsReturn) {
  AddScene("Next", "[{name: Hall, Probe: {}}]");
  Begin(kTappable);
  // This wait is still pending when the scene goes. The Wait(2) at the end gives it ample time to
  // fire if it had survived.
  Get<Probe>("Door").StartTask(After(1, [] { ADD_FAILURE() << "a task outlived its scene"; }));
  Get<Probe>("Door").on_tap = [] { Current().LoadScene("Next"); };
  Tap("Door");

  // The tap is noted after on_tap returns, so its place before Door.disable shows that the handler
  // finished in the old scene.
  EXPECT_THAT(Happened(), ElementsAre("Door.tap Door", "Door.disable", "Hall.create", "Hall.enable", "Hall.start"));
  EXPECT_EQ(GetScene().Name(), "Next");
  Wait(2);
}

TEST_F(LifeTest, ASlowLoadReportsRealProgressWhileTheOldSceneRuns) {
  // Three rooms of 300 nodes make 900, enough to spread the load over several frames. Counting
  // starts at 0, so the last node is Thing_2_299.
  AddScene("Big", "[{each: {room: 3}, children: [{each: {i: 300}, name: Thing_$(room)_$i}]}]");
  Begin(kTappable);
  const auto load = GetEngine().LoadSceneAsync("Big");
  std::vector<float> progress;
  // The bound of 100 frames turns a load that never ends into a failure instead of a hang.
  for (int frame = 0; frame < 100 && !load->done; ++frame) {
    EXPECT_EQ(GetScene().Name(), "Test");
    progress.push_back(load->progress);
    Step();
  }

  EXPECT_GT(progress.size(), 3u);
  // Looks for a neighbouring pair that does not rise. Finding none means that progress grew in
  // every frame.
  EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
  // 0.9 is the last value seen while the old scene is still present. 1 appears only after the
  // switch.
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_EQ(load->progress, 1);
  EXPECT_TRUE(IsShown("Thing_2_299"));
}

TEST_F(LifeTest, ABrokenSceneLeavesThePresentOneRunning) {
  // B refers to a node that does not exist. A is sound, yet none of its hooks may run, because the
  // scene is refused as a whole.
  AddScene("Broken", "[{name: A, Probe: {}}, {name: B, Probe: {hides: Nobody}}]");
  Begin(kTappable);
  GetEngine().LoadScene("Broken");
  Step();
  const auto load = GetEngine().LoadSceneAsync("Broken");
  Step(3);
  Tap("Door");

  // done also becomes true when a load fails, so code that waits for it does not wait for ever.
  EXPECT_TRUE(load->done);
  EXPECT_THAT(Happened(), ElementsAre("Door.tap Door"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("scenes/Broken.yaml:1:"), HasSubstr("scenes/Broken.yaml:1:")));
  log.Clear();
}

TEST_F(LifeTest, LosingFocusAndQuittingRunTheirHooksAndSaveThePreferences) {
  Begin(kTappable);
  outside.preferences.Set("BGM", 0.25f);
  GetEngine().SetFocus(false);
  // Losing focus twice in a row counts once: one blur and one save. Regaining it saves nothing.
  GetEngine().SetFocus(false);
  GetEngine().SetFocus(true);
  EXPECT_THAT(Happened(), ElementsAre("Door.blur", "Door.focus"));
  EXPECT_EQ(outside.preferences.saved.size(), 1u);

  outside.preferences.Set("SFX", 1.0f);
  Get<Probe>("Door").on_tap = [] { Current().Quit(); };
  Tap("Door");
  // After Quit the second tap reaches no one, so the journal holds a single tap.
  Tap("Door");
  EXPECT_THAT(Happened(), ElementsAre("Door.tap Door", "Door.disable"));
  EXPECT_TRUE(GetEngine().HasQuit());
  EXPECT_EQ(outside.preferences.saved.size(), 2u);
}

TEST_F(LifeTest, ACallbackFromAnotherThreadRunsInTheNextFrameUnlessItsSceneHasGone) {
  Begin(kTappable);
  Probe& door = Get<Probe>("Door");
  // The wrapper may be called on any thread. It only queues the call, and the lambda itself runs
  // on the frame loop while the scene of door still exists.
  const auto callback = OnFrameLoop(door, [&door](const std::string& what) { door.Note(what); });
  std::thread(callback, std::string("reward")).join();
  EXPECT_THAT(Happened(), IsEmpty());
  Step();
  EXPECT_THAT(Happened(), ElementsAre("Door.reward"));

  // One call is queued before the reload and one after it. Both must be dropped, since the lambda
  // refers to a Probe that the reload destroyed.
  callback("before");
  Reload();
  callback("after");
  journal.clear();
  Step();
  EXPECT_THAT(Happened(), IsEmpty());
}

TEST_F(LifeTest, EachAudioSourceHasAVoiceThatEndsWithItsScene) {
  AddClips({"Music", "Click"});
  Load("[{name: Player, AudioSource: [{}, {}]}]");
  const auto sources = Get("Player").GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  sources[0]->PlayLooped(*FindAsset<AudioClip>(outside.assets, "sounds/Music"), 0.5f);
  // Stopping the second source must leave the loop of the first alone, although both belong to one
  // node.
  sources[1]->PlayOneShot(*FindAsset<AudioClip>(outside.assets, "sounds/Click"), 1);
  sources[1]->Stop();

  EXPECT_THAT(outside.sound.PlayedClips(), ElementsAre("Music", "Click"));
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_FALSE(sources[1]->IsPlaying());
  Reload();
  EXPECT_THAT(outside.sound.playing, IsEmpty());
}

}  // namespace
}  // namespace tessavel::engine
