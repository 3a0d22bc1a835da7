/*
 * Drops, carries, freezes and wakes a rigid body, and checks when overlapping triggers report. The
 * first three tests share one scene, a key falling into a drawer, and vary the settings of the
 * body. The others move colliders by hand and compare the trigger entries in the journal.
 * Positions are compared within small tolerances where the simulation settles them.
 */
#include "engine/physics.h"

#include "engine/probe.h"

namespace tessavel::engine {
namespace {

class PhysicsTest : public ProbeTest {
 protected:
  /// A key 4 mm thick, standing on its origin, above a drawer whose thin bottom has its top at y = 0.5.
  void DropKey(const std::string& body) {
    // The text of body ends the YAML and becomes the value of RigidBody, so that key has to stay
    // last. Key is a child at height 1 of a drawer at 0.5 and starts at 1.5. The larger box is not
    // solid and must not hold it up.
    Begin(R"(
      - name: Drawer
        pos: [0, 0.5, 0]
        BoxCollider: [{size: [0.4, 0.01, 0.4], center: [0, -0.005, 0]}, {size: 0.6, solid: false}]
        children:
          - name: Key
            pos: [0.05, 1, 0]
            rot: [0, 30, 0]
            BoxCollider: {size: [0.06, 0.004, 0.02], center: [0, 0.002, 0]}
            Probe: {}
            RigidBody: )" +
          body);
  }
};

TEST_F(PhysicsTest, ABodyFallsLandsOnceAndRidesOnItsParent) {
  for (const char* body : {"{}", "{constraints: 122}"}) {
    SCOPED_TRACE(body);
    DropKey(body);
    Wait(0.3f);
    // Free fall for 0.3 s covers 9.81 * 0.09 / 2, about 0.44, so the key should be near 1.06.
    EXPECT_NEAR(Get("Key").Position().y, 1.5f - 9.81f * 0.3f * 0.3f / 2, 0.06f);
    Wait(2);
    EXPECT_TRUE(Near(Get("Key").Position(), {0.05f, 0.5f, 0}, 0.003f));

    // Moving the parent carries the resting key along. The journal must still hold the one
    // collision from the landing.
    Get("Drawer").SetPosition({0, 0.5f, -0.5f});
    Wait(1);
    EXPECT_TRUE(Near(Get("Key").Position(), {0.05f, 0.5f, -0.5f}, 0.003f));
    EXPECT_THAT(Happened(), ElementsAre("Key.collision"));

    // A body at rest must leave the revision alone, or an unchanged picture would count as new.
    const std::uint64_t at_rest = GetEngine().Revision();
    Wait(1);
    EXPECT_EQ(GetEngine().Revision(), at_rest);
  }
}

TEST_F(PhysicsTest, ABodyFrozenAsItLandsLiesOnTheSurface) {
  DropKey("{}");
  Get<Probe>("Key").on_collision = [&](const Collision& collision) {
    EXPECT_EQ(collision.other.Name(), "Drawer");
    // The key must already lie at the contact height when the callback runs, because freezing it
    // there keeps whatever height it has.
    EXPECT_EQ(collision.contacts.at(0).y, Get("Key").Position().y);
    Get<RigidBody>("Key").SetConstraints(RigidBody::kFreezeAll);
  };
  Wait(1);
  // Takes the support away: only the freeze can hold the key now.
  Get<BoxCollider>("Drawer").SetEnabled(false);
  Wait(1);
  EXPECT_TRUE(Near(Get("Key").Position(), {0.05f, 0.5f, 0}, 0.001f));
  EXPECT_THAT(Happened(), ElementsAre("Key.collision"));
}

TEST_F(PhysicsTest, AKinematicBodyHangsUntilReleasedAndARestingOneWakesWhenItsSupportGoes) {
  DropKey("{kinematic: true}");
  Wait(1);
  EXPECT_EQ(Get("Key").Position().y, 1.5f);
  Get<RigidBody>("Key").SetKinematic(false);
  Wait(2);
  EXPECT_NEAR(Get("Key").Position().y, 0.5f, 0.003f);
  // A resting body has to notice that its support is gone. Half a second of fall is about 1.2,
  // enough to pass from 0.5 to below 0.
  Get<BoxCollider>("Drawer").SetEnabled(false);
  Wait(0.5f);
  EXPECT_LT(Get("Key").Position().y, 0);
}

TEST_F(PhysicsTest, TriggersFireWhenOverlapBegins) {
  Begin(R"(
    - {name: Frame, BoxCollider: {size: 5}, Probe: {}}
    - {name: A, BoxCollider: {size: [0.5, 1, 0.02], center: [0.25, 0, 0], trigger: true}, Probe: {}}
    - {name: B, pos: [-0.2, 0, -0.3], BoxCollider: {size: [0.5, 1, 0.02], trigger: true}, Probe: {}}
  )");
  for (int round = 0; round < 2; ++round) {
    Step(2);
    EXPECT_THAT(Happened(), IsEmpty());
    // A reaches from x = 0 to 0.5 and swings about its edge at x = 0. At 90 degrees it lies along
    // -z and crosses B at z = -0.3. At 95 they still overlap, which adds no entry. Turning back to
    // 0 parts them, so the second round fires again.
    Get("A").SetEulerAngles({0, 90, 0});
    Step(2);
    Get("A").SetEulerAngles({0, 95, 0});
    Step(2);
    EXPECT_THAT(Happened(), ElementsAre("A.trigger", "B.trigger"));
    Get("A").SetEulerAngles({0, 0, 0});
  }
}

// A collider counts as its nearest body's, however far up that is. Two colliders of one body never meet, and a solid
// collider without a body is no one's business.
TEST_F(PhysicsTest, TriggersGoByTheBodyAboveTheCollider) {
  Begin(R"(
    - {name: Wall, BoxCollider: {size: 5}, Probe: {}}
    - name: Cart
      pos: [3, 0, 0]
      RigidBody: {kinematic: true}
      children:
        - {name: Sensor, BoxCollider: {size: 0.5, trigger: true}, Probe: {}}
        - {name: Box, children: [{name: Side, BoxCollider: {size: 0.5}, Probe: {}}]}
    - {name: Gate, pos: [0, 0, 3], BoxCollider: {size: 0.5, trigger: true}, Probe: {}}
  )");
  Step(2);
  EXPECT_THAT(Happened(), IsEmpty());
  // Sensor and Side overlap from the start but share the body of Cart, so they stay silent. At the
  // gate each of them forms a pair with Gate, and both sides of a pair are told, which makes four
  // entries.
  Get("Cart").SetPosition({0, 0, 3});
  Step(2);
  EXPECT_THAT(Happened(), ElementsAre("Sensor.trigger", "Gate.trigger", "Gate.trigger", "Side.trigger"));
}

}  // namespace
}  // namespace tessavel::engine
