/*
 * Exercises the functions that work on live nodes: searches through the tree, poses, timed moves,
 * a click debounce and the loading of scenes. Searches and poses answer at once, whereas moves,
 * debounces and loads need frames, which the tests supply with Step and Wait. Moves and
 * asynchronous loads also need a node with a component on it, so several tests include a bare node
 * to see them refused. Lookups return their failures as results, and a move that cannot run logs
 * its error and still completes.
 */
#include "stage/click_waiter.h"
#include "stage/dialogs.h"
#include "stage/scene_load.h"
#include "stage/scene_node.h"
#include "stage/tree.h"
#include "stage/view.h"
#include "support/stage_fixture.h"

namespace tessavel::test {
namespace {

using namespace TransformMd;
using testing::ElementsAre;

// Hidden is off while Inside, below it, has its own flag on. That pair tells a check of a node's
// own flag from a check of whether it is really shown.
class Tree : public StageFixture {
 protected:
  Tree() {
    Load(R"(
      - name: Top
        scale: 2
        ButtonContinue: {}
        children:
          - {name: Hidden, active: false, ButtonContinue: {}, children: [{name: Inside, ShowDialogCtrl: {}}]}
          - {name: Middle, children: [{name: Leaf}]}
          - {name: Uncle, ButtonContinue: {}}
    )");
  }

  static std::string Names(const Nodes& nodes) {
    std::string names;
    for (const Node* node : nodes) names += node->Name() + " ";
    return names;
  }

  static bool Any(const Node&) { return true; }
};

TEST_F(Tree, IsSearchedUpAndDownByEachNodesOwnFlag) {
  EXPECT_EQ(Names(FindAncestorsByPredicate(false, true, Any, Get("Inside"))), "Inside Hidden Top ");
  // With the first flag set, the way up visits the siblings at each level instead of the parents:
  // Inside, then Middle and Uncle, but neither Hidden, which is off, nor Top.
  EXPECT_EQ(Names(FindAncestorsByPredicate(true, true, Any, Get("Inside"))), "Inside Middle Uncle ");
  // A walk down leaves out Hidden and with it all below. Started at Hidden itself, as in the next
  // line, it does go on to Inside.
  EXPECT_EQ(Names(FindDescendantsByPredicate(false, false, Any, Get("Top"))), "Middle Leaf Uncle ");
  EXPECT_EQ(Names(FindDescendantsByPredicate(false, true, Any, Get("Hidden"))), "Hidden Inside ");

  EXPECT_EQ(FindComponentFromAncestors<ButtonContinue>(false, false, Get("Leaf")).ResultValue()->Name(), "Top");
  EXPECT_EQ(FindComponentFromAncestors<ButtonContinue>(true, false, Get("Leaf")).ResultValue()->Name(), "Uncle");
  // Found although its parent is hidden, since Inside's own flag is on.
  EXPECT_EQ(FindComponentFromDescendants<ShowDialogCtrl>(false, Get("Top")).ResultValue()->Name(), "Inside");
  // Three nodes carry this component, Top among them; two are found.
  EXPECT_EQ(FindComponentsFromDescendants<ButtonContinue>(false, true, Get("Top")).ResultValue().size(), 2U);
}

TEST_F(Tree, ALookupThatMissesSaysWhat) {
  AddSprites({"Key"});
  // Inside can be found as an object but not as an active one, because Hidden above it is off. Top
  // has three children, so index 3 is the first one out of range. Uncle has the component itself,
  // but a search among descendants does not count the start.
  const std::pair<std::string, std::string> cases[] = {
      {Outcome(SceneNodeMd::FindObjectOfType(true, "Inside")), "Ok"},
      {Outcome(SceneNodeMd::FindActive("Inside")), "Error: SceneNodeMd.FindActive: SceneNode not found: Inside"},
      {Outcome(SceneNodeMd::GetComponent<ButtonContinue>(Get("Leaf"))),
       "Error: SceneNodeMd.GetComponent: Leaf has no component: ButtonContinue"},
      {Outcome(SceneNodeMd::LoadFromResources<Sprite>(With(PathMd::Path("/"), &PathMd::Path::Value, "sprites"), "Key")),
       "Ok"},
      {Outcome(SceneNodeMd::LoadFromResources<Sprite>(PathMd::Path("/"), "Key")),
       "Error: SceneNodeMd.LoadFromResources: Object not found: Key"},
      {Outcome(FindSiblingsByPredicate(Any, Get("Top"))), "Error: TransformMd.GetParent: Parent not found"},
      {Outcome(GetChild(3, Get("Top"))), "Error: TransformMd.GetChild: Index out of range"},
      {Outcome(FindComponentFromDescendants<ButtonContinue>(false, Get("Uncle"))),
       "Error: TransformMd.FindTransformByDescendantComponent: Uncle has no active transform with component "
       "ButtonContinue in descendants"},
  };
  for (const auto& [outcome, expected] : cases) EXPECT_EQ(outcome, expected);
}

TEST_F(Tree, PosesAreReadAndSetInTheWorld) {
  EXPECT_EQ(ValueFromStage(Get("Leaf")).Scale, (Vector3Dto{2, 2, 2}));
  const Transform pose{{1, 2, 3}, {0, 90, 0}, Vec3(1)};
  SetTransform(pose, Get("Leaf"));
  EXPECT_EQ(Create(ValueFromStage(Get("Leaf"))), pose);
  // Top is scaled by 2, so a world scale of 1 needs a local scale of one half.
  EXPECT_TRUE(Near(Get("Leaf").LocalScale(), Vec3(0.5F)));

  EXPECT_EQ(RotateTo({0, -90, 0}, Value(pose)).Angles, (Vector3Dto{0, 270, 0}));
  // A flap on turned furniture, opened straight up or down and shut again.
  for (const float pitch : {90.F, -90.F}) {
    EXPECT_EQ(Rotate({-pitch, 0, 0}, Rotate({pitch, 0, 0}, Value(pose))), Value(pose));
  }
}

// The types are written with their namespace because each member bears the name of its type.
struct Posed {
  ActiveMd::Active Active;
  TransformMd::Transform Transform;
};

class Moves : public StageFixture {
 protected:
  Moves() { Load("[{name: Box_01, ButtonContinue: {}}, {name: Bare}]"); }

  // The inactive flag and the scale of 5 are there to be ignored: a move changes position and
  // angles alone.
  void MoveTo(Vec3 position, Vec3 angles, float duration, const std::string& name = "Box_01") {
    ViewMd::AnimView([&] { ++completions; }, duration, Posed{{false}, {position, angles, Vec3(5)}}, Get(name));
  }

  int completions = 0;
};

TEST_F(Moves, StepAtOnceAndEndOnTimeAtThirtyFramesASecond) {
  MoveTo({12, 0, 0}, {}, 0.25F);  // twelve steps and one more: 0.26 s
  // The first of the twelve steps is taken within the call, hence 12 / 12 = 1 before any frame has
  // passed.
  EXPECT_TRUE(Near(Get("Box_01").Position(), {1, 0, 0}));
  // Seven frames make 0.233 s, short of 0.26; the eighth makes 0.267 s and ends the move.
  Step(7);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Get("Box_01").Position(), Vec3(12, 0, 0));
  EXPECT_EQ(Get("Box_01").WorldScale(), Vec3(1));
  EXPECT_TRUE(IsShown("Box_01"));
}

TEST_F(Moves, ArriveAtEachFacingExactlyEnoughToTellIt) {
  // Each move begins where the last one ended, so errors would add up. The list goes through the
  // quarter turns both ways and crosses between 270 and 0.
  for (const float yaw : {90.F, 180.F, 270.F, 0.F, 270.F, 180.F, 90.F, 0.F}) {
    MoveTo({}, {25, yaw, 0}, 0.25F);
    Wait(0.3F);
    EXPECT_TRUE(Near(Get("Box_01").EulerAngles(), {25, yaw, 0}, 0.0005F));
  }
}

TEST_F(Moves, ThatCannotBeSteppedStillComplete) {
  // A negative, infinite or undefined duration completes at once and leaves the node in place.
  for (const float duration : {-1.F, INFINITY, NAN}) MoveTo({1, 0, 0}, {}, duration);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(Get("Box_01").Position(), Vec3(0));

  MoveTo({1, 0, 0}, {}, 0);
  EXPECT_EQ(Get("Box_01").Position(), Vec3(1, 0, 0));
  // A duration of zero places the node at once, but its completion is still to come, so the count
  // stays at 3. The move on Bare cannot run and completes within the call, making 4.
  EXPECT_EQ(completions, 3);

  MoveTo({1, 0, 0}, {}, 1, "Bare");
  EXPECT_EQ(completions, 4);
  EXPECT_THAT(log.Errors(), ElementsAre("Error: SceneNodeMd.GetComponent: Bare has no component: Component"));
}

TEST_F(Moves, ADebounceEndsAlthoughItsNodeWasHidden) {
  auto& view = Get<ButtonContinue>("Box_01");
  ClickWaiter waiter;
  EXPECT_TRUE(waiter.Accept(0.5F, view));
  Get("Box_01").SetActive(false);
  Wait(0.4F);
  // Refused at 0.4 s of 0.5. The refusal does not start the wait again, or the click at 0.55 s
  // would be refused too.
  EXPECT_FALSE(waiter.Accept(0.5F, view));
  Wait(0.15F);
  EXPECT_TRUE(waiter.Accept(0, view));
  // Even a wait of zero closes the waiter for the moment after an accepted click.
  EXPECT_FALSE(waiter.IsClickable());
}

using SceneLoads = StageFixture;

TEST_F(SceneLoads, ReportProgressAndRefuseAnUnknownScene) {
  AddScene("Next", "[{name: A}]");
  Load("[{name: Loader, ButtonContinue: {}}, {name: Bare}]");
  std::vector<float> progress;
  const auto load = [&](const std::string& scene, const std::string& host) {
    return SceneLoadMd::LoadSceneAsync(
        scene, Get(host), [&](float value) { progress.push_back(value); }, 0.9F);
  };
  EXPECT_EQ(Outcome(SceneLoadMd::LoadScene("Nope")), "Error: SceneLoaderMd.LoadScene: Scene Nope not found");
  EXPECT_TRUE(load("Nope", "Loader").IsError());
  EXPECT_TRUE(load("Next", "Bare").IsError());
  // Time passes here to show that neither refused load goes on in the background.
  Wait(1);
  EXPECT_EQ(SceneLoadMd::GetActiveSceneName(), "Test");

  ASSERT_OK(load("Next", "Loader"));
  // The first value is reported within the call. It is also the only one, so the refused loads
  // reported nothing.
  EXPECT_EQ(progress.size(), 1U);
  Wait(1);
  EXPECT_EQ(SceneLoadMd::GetActiveSceneName(), "Next");
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_LE(progress.back(), 1);
}

}  // namespace
}  // namespace tessavel::test
