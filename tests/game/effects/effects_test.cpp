/*
 * Plays the effects of a toy that is zoomed on, and checks what is shown, heard and logged while
 * they run and after they end. The first tap on the toy only zooms; the next one plays the effect,
 * either by itself or through the zoom receiver. The models swap: the still one hides while the
 * switched one moves, and some effects swap them back. A last group of checks covers the poses
 * that a watch reports.
 */
#include "game/effects/model_effects.h"
#include "game/effects/watch.h"
#include "support/room_fixture.h"

namespace tessavel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Effects : public RoomFixture {
 protected:
  /// A zoom target with `components`, a still model, a switched one, a switch to spare and a particle object.
  void LoadToy(const std::string& components) {
    // The components are spliced into the toy's own map, so they must be entries parted by commas,
    // without one at the end. The toy's turn of 10 degrees about y shows up in the angles of its
    // children.
    LoadRoom(R"(
      - {name: Toy_01, pos: [0, 0.5, 3], rot: [0, 10, 0], scale: 2, BoxCollider: {size: 0.3},
         ZoomWorkerView: {_zoomPosOffset: [0, 0, -1]}, )" +
                 components + R"(,
         children: [{name: Still_01}, {name: Activatable_Model, ActivatableView: {}},
                    {name: Activatable_Prize, ActivatableView: {}}, {name: Particle_01, active: false, ParticleView: {}}]}
    )",
             {"Hum"});
  }

  /// Leaves the camera zoomed on the toy, so that the next tap plays `effect`.
  void ZoomOnToyWith(const std::string& effect) {
    LoadToy("ZoomReceiverView: {_actionName: Play}, " + effect);
    TapAndWait("Toy_01");
    ASSERT_FALSE(IsShown("Activatable_Model"));
  }
};

TEST_F(Effects, ParticlesShowForTheirTimeAndOnlyFromAListedTarget) {
  LoadToy(
      "ParticleParentView: {_particleName: Particle_01, _playTime: 3, _soundName: Hum, _zoomTargets: [Bed_01, Toy_01]},"
      "ZoomReceiverView: {}");
  // At this tap nothing is zoomed on yet, so the target is not in the list and the effect only
  // logs the names it would accept.
  TapAndWait("Toy_01");
  EXPECT_FALSE(IsShown("Particle_01"));
  EXPECT_THAT(log.Infos(), ElementsAre("  not in Bed_01 Toy_01 "));

  TapAndWait("Toy_01");
  TapAndWait("Toy_01");  // neither sounds nor prolongs it
  EXPECT_TRUE(IsShown("Particle_01"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Hum"));
  // The waits within the two taps count towards the three seconds, so 0.9 more is enough. Had the
  // second tap prolonged the effect, it would still be showing.
  Wait(0.9F);
  EXPECT_FALSE(IsShown("Particle_01"));
  Tap("Toy_01");
  EXPECT_TRUE(IsShown("Particle_01"));
}

TEST_F(Effects, ASoundPlaysOnceByItsOwnTapOrByTheReceiver) {
  const struct {
    std::string marked, receiver;
    // Unmarked, the sound plays by its own tap whatever the receiver says. Marked, it needs a
    // receiver that has a sound name, and even then Hum is heard, not Any. Marked with no such
    // name, it stays silent.
    std::size_t times;
  } cases[] = {{"false", "", 1}, {"false", "_soundName: Any", 1}, {"true", "_soundName: Any", 1}, {"true", "", 0}};
  for (const auto& [marked, receiver, times] : cases) {
    // Each case must start from an empty store, not from what the case before left in it.
    CacheMd::DeleteAllContents();
    LoadToy("SoundView: {_soundName: Hum, _zoomTargets: Toy_01, _playedFromZoomReceiver: " + marked +
            "}, ZoomReceiverView: {" + receiver + "}");
    TapAndWait("Toy_01");
    EXPECT_THAT(TakeSounds(), IsEmpty());
    TapAndWait("Toy_01");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(times, "Hum")) << marked << " " << receiver;
  }
}

TEST_F(Effects, APropellerTurnsOnceAFrameAndIsPutBack) {
  ZoomOnToyWith(
      "PropellerView: {_playedFromZoomReceiver: true, _propeller: Still_01, _propellerRotating: Activatable_Model,"
      "_rotateAxis: [0, 0, 1], _rotateTime: 2}");
  Tap("Toy_01");
  EXPECT_THAT(log.Infos(), Contains(" Toy_01 "));
  EXPECT_FALSE(IsShown("Still_01"));
  EXPECT_FALSE(PropellerView::PlayAction(Get<PropellerView>("Toy_01")));
  // The turning has already begun, so the angle is read first. Three frames then add 33 degrees
  // about z, which is 11 a frame, while y keeps the toy's 10.
  const Vec3 before = Get("Activatable_Model").EulerAngles();
  Step(3);
  EXPECT_TRUE(Near(Get("Activatable_Model").EulerAngles(), {0, 10, before.z + 33}, 0.01F));
  Wait(1.7F);
  EXPECT_TRUE(IsShown("Activatable_Model"));
  Wait(0.3F);
  EXPECT_TRUE(IsShown("Still_01"));
  EXPECT_FALSE(IsShown("Activatable_Model"));
  EXPECT_TRUE(Near(Get("Activatable_Model").EulerAngles(), {0, 10, 0}, 0.01F));

  Tap("Toy_01");
  EXPECT_TRUE(IsShown("Activatable_Model"));
  // A play cut short by a reload is not resumed: the turning model is hidden again.
  Reload();
  EXPECT_FALSE(IsShown("Activatable_Model"));
}

TEST_F(Effects, AModelGrowsOnceAndFiresItsEvent) {
  ZoomOnToyWith(
      "ScaleView: {_playedFromZoomReceiver: true, _scalable: Still_01, _scalableScaling: Activatable_Model,"
      "_scaleAxis: [1, 2, 0], _scaleTime: 2, _completedAction: Activatable_Prize.TurnOnFromEvent(true)}");
  TapAndWait("Toy_01");
  EXPECT_FALSE(IsShown("Still_01"));
  EXPECT_FALSE(IsShown("Activatable_Prize"));
  Wait(1);
  EXPECT_TRUE(IsShown("Activatable_Prize"));
  TapAndWait("Toy_01");
  // The growth is half the axis added to 1: 1 + 0.5*1 = 1.5 on x, 1 + 0.5*2 = 2 on y, and z stays
  // 1. The second tap has added nothing.
  EXPECT_TRUE(Near(Get("Activatable_Model").LocalScale(), {1.5F, 2, 1}));
  Reload();
  EXPECT_TRUE(IsShown("Activatable_Model"));
}

TEST_F(Effects, AModelThatResetsCanGrowAgain) {
  ZoomOnToyWith(
      "ScaleView: {_playedFromZoomReceiver: true, _scalable: Still_01, _scalableScaling: Activatable_Model,"
      "_scaleTime: 1, _resetAfterPlay: true}");
  for (int round = 0; round < 2; ++round) {
    Tap("Toy_01");
    Wait(0.5F);
    EXPECT_NEAR(Get("Activatable_Model").LocalScale().x, 1.27F, 0.03F);
    Wait(0.6F);
    EXPECT_TRUE(IsShown("Still_01"));
    EXPECT_FALSE(IsShown("Activatable_Model"));
    EXPECT_TRUE(Near(Get("Activatable_Model").LocalScale(), Vec3(1)));
  }
}

TEST_F(Effects, AThrustIsShownForItsTime) {
  ZoomOnToyWith("ThrustView: {_playedFromZoomReceiver: true, _thrust: Activatable_Model}");
  TapAndWait("Toy_01");
  TapAndWait("Toy_01");
  // No time is set above, so the view's own applies. The two waits bracket its end.
  Wait(2.5F);
  EXPECT_TRUE(IsShown("Activatable_Model"));
  Wait(0.4F);
  EXPECT_FALSE(IsShown("Activatable_Model"));
}

TEST_F(Effects, AWatchTellsItsOwnPoseFromItsParentsAndItsRoots) {
  Load(R"(
      - {name: Root_01, pos: [1, 0, 0], rot: [0, 90, 0], scale: 2, WatchView: {}, children: [
          {name: Wall_01, pos: [0, 1, 0], rot: [0, 20, 0], children: [{name: Clock_01, scale: 3, WatchView: {}}]}]}
  )");
  auto& watch = Get<WatchView>("Clock_01");
  watch.SetLocalPosition({0, 1, 0});
  watch.SetLocalEulerAngles({0, -10, 0});
  // The root scales by 2, so the wall's 1 up becomes y 2 and the clock's 1 up adds 2 more, giving
  // 4. The turns add up to 90 + 20 - 10 = 100 degrees, and the local -10 reads as 350. LossyScale
  // gives the 2 from above the clock, without its own 3.
  EXPECT_TRUE(Near(watch.Position(), {1, 4, 0}));
  EXPECT_TRUE(Near(watch.EulerAngles(), {0, 100, 0}, 0.01F));
  EXPECT_TRUE(Near(watch.LocalEulerAngles(), {0, 350, 0}, 0.01F));
  EXPECT_TRUE(Near(watch.ParentPosition(), {1, 2, 0}));
  EXPECT_TRUE(Near(watch.RootEulerAngles(), {0, 90, 0}, 0.01F));
  EXPECT_TRUE(Near(watch.LossyScale(), Vec3(2)));
  EXPECT_TRUE(Near(Get<WatchView>("Root_01").ParentPosition(), Vec3(0)));
}

TEST_F(Effects, AnUnmarkedOrMiswiredEffectChangesNothing) {
  // Three ways to do nothing: the thrust is not marked for the receiver, the propeller lacks its
  // turning model, and the scaling model has no ActivatableView. The still model must not be
  // hidden before such a fault is found.
  ZoomOnToyWith(
      "ThrustView: {_thrust: Activatable_Model}, PropellerView: {_playedFromZoomReceiver: true, _propeller: Still_01},"
      "ScaleView: {_playedFromZoomReceiver: true, _scalable: Still_01, _scalableScaling: Particle_01}");
  TapAndWait("Toy_01");
  EXPECT_TRUE(IsShown("Still_01"));
  EXPECT_FALSE(IsShown("Activatable_Model"));
  EXPECT_THAT(log.Errors(),
              ElementsAre("Toy_01._propellerRotating is not set",
                          "Error: SceneNodeMd.GetComponent: Particle_01 has no component: ActivatableView"));
}

}  // namespace
}  // namespace tessavel::test
