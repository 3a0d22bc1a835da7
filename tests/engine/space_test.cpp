/*
 * Checks the conventions for space in the engine: left-handed axes, angles in degrees, world and
 * local poses of nodes, mesh bounds and camera projection. Tests that need nodes load a small
 * scene text through the fixture, fetch nodes by name and compare them with values worked out by
 * hand. EXPECT_EQ on a vector asks for the exact value, while Near leaves room for rounding.
 */
#include "engine/camera.h"
#include "engine/mesh.h"
#include "engine/probe.h"

namespace tessavel::engine {
namespace {

using SpaceTest = ProbeTest;

TEST_F(SpaceTest, AnglesAreLeftHandedAndApplyRollThenPitchThenYaw) {
  EXPECT_TRUE(Near(FromEuler({0, 90, 0}) * kForward, kRight));
  EXPECT_TRUE(Near(FromEuler({90, 0, 0}) * kForward, -kUp));
  // Roll turns right into up, pitch turns up into forward, and yaw turns forward back into right.
  // The reverse order would end at -kRight.
  EXPECT_TRUE(Near(FromEuler({90, 90, 90}) * kRight, kRight));
  EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
  EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
  // A zero vector has no direction, so the angle must come out as 0 and not as NaN.
  EXPECT_EQ(SignedAngle(Vec3(0), kRight, kUp), 0);
}

TEST_F(SpaceTest, AnglesReadOutFromZeroTo360) {
  // Pitch reads as 0 to 90 or 270 to 360, so {180, 0, 0} comes back as the equal rotation {0, 180,
  // 180}. At a pitch of 90, yaw and roll turn about one axis: roll reads 0 and yaw takes 50 - 20 =
  // 30.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, -90, 0}, {0, 270, 0}},     {{0, -1e-6f, 0}, {0, 0, 0}},  {{-5, 360, 725}, {355, 0, 5}},
      {{30, 200, 10}, {30, 200, 10}}, {{180, 0, 0}, {0, 180, 180}}, {{90, 90, 0}, {90, 90, 0}},
      {{-90, 270, 0}, {270, 270, 0}}, {{90, 50, 20}, {90, 30, 0}},
  };
  for (const auto& [given, read] : cases) EXPECT_EQ(ToEuler(FromEuler(given)), read) << ToString(given);
}

TEST_F(SpaceTest, HomePosesSurviveAMoveExactly) {
  Load("[{name: Rig, pos: [0.3, 0, 1], rot: [0, 17, 0], children: [{name: Eye}]}]");
  Node& eye = Get("Eye");
  for (int pose = 0; pose < 8; ++pose) {
    const Vec3 position(0.1f * pose, 1.6f, pose < 4 ? 1.3f : 8.7f);
    const Vec3 angles(25, 90 * (pose % 4), 0);
    const Vec3 from_position = eye.Position();
    const Quat from_rotation = eye.Rotation();
    // The last step has the weight 13/12, so the exact end pose also needs Lerp and Slerp to stop
    // at 1.
    for (int step = 1; step <= 13; ++step) {
      eye.SetPosition(Lerp(from_position, position, step / 12.0f));
      eye.SetRotation(Slerp(from_rotation, FromEuler(angles), step / 12.0f));
    }
    EXPECT_EQ(eye.Position(), position);
    EXPECT_EQ(eye.EulerAngles(), angles);
  }
}

TEST_F(SpaceTest, AFlapThatOpensStraightDownClosesAtItsOwnYaw) {
  for (const float yaw : {0.0f, 37.0f, 90.0f, 180.0f, 270.0f}) {
    for (const float pitch : {90.0f, -90.0f}) {
      const Vec3 open = ToEuler(FromEuler({0, yaw, 0}) * FromEuler({pitch, 0, 0}));
      EXPECT_EQ(ToEuler(FromEuler(open) * FromEuler({-pitch, 0, 0})), Vec3(0, yaw, 0));
    }
  }
}

TEST_F(SpaceTest, ReparentingKeepsTheWorldPose) {
  Load(R"(
    - {name: Old, pos: [1, 0, 0], rot: [0, 90, 0], scale: 2, children: [{name: Key, pos: [0, 0, 1], rot: [10, 0, 0]}]}
    - {name: New, pos: [0, 5, 0], rot: [0, 0, 90], scale: 4, active: false, children: [{name: First}]}
  )");
  Node& key = Get("Key");
  key.SetParent(&Get("New"));

  // Under Old the key's offset (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and lands at x =
  // 1 + 2.
  EXPECT_TRUE(Near(key.Position(), {3, 0, 0}));
  EXPECT_EQ(key.EulerAngles(), Vec3(10, 90, 0));
  EXPECT_EQ(key.WorldScale(), Vec3(2));
  // World scale 2 under a parent of scale 4 leaves 0.5.
  EXPECT_EQ(key.LocalScale(), Vec3(0.5f));
  EXPECT_FALSE(key.ActiveInHierarchy());
  EXPECT_THAT(Get("New").Children(), ElementsAre(&Get("First"), &key));
  EXPECT_THAT(Get("Old").Children(), IsEmpty());

  Get("New").SetPosition({0, 6, 0});
  EXPECT_TRUE(Near(key.Position(), {3, 1, 0}));
  EXPECT_THROW(Get("New").SetParent(&key), std::invalid_argument);
}

TEST_F(SpaceTest, MeshBoundsFollowTheShapesAndTheNode) {
  const std::pair<std::string, Vec3> cases[] = {
      {"box: [1, 2, 3], rot: [0, 90, 0]", {3, 2, 1}},
      {"cylinder: [1, 3, 2]", {4, 3, 4}},
      {"sphere: 1, scale: [1, 2, 1]", {2, 4, 2}},
      {"torus: [1, 0.1], arc: 180", {2.2f, 0.2f, 1.2f}},
      {"lathe: [[0, 1], [2, 1], [1, 4]]", {4, 3, 4}},
      {"extrude: [[0, 0], [2, 0], [0, 1]], depth: 0.5", {2, 1, 0.5f}},
      {"quad: [2, 1]", {2, 1, 0}},
  };
  for (const auto& [shape, size] : cases) {
    Load("[{name: Thing, rot: [0, 90, 0], scale: 2, shapes: [{" + shape + "}]}]");
    EXPECT_TRUE(Near(Get<Mesh>("Thing").LocalBounds().Size(), size)) << shape;
    // The node's yaw of 90 swaps x and z, and its scale doubles the size: the box of {3, 2, 1}
    // spans {2, 4, 6}.
    EXPECT_TRUE(Near(Get<Mesh>("Thing").WorldBounds().Size(), 2.0f * Vec3(size.z, size.y, size.x))) << shape;
  }
}

TEST_F(SpaceTest, ACamerasRaysAgreeWithItsMatrices) {
  Load("[{name: Eye, pos: [1, 2, 3], rot: [25, 90, 0], Camera: {fov: 80}}]");
  const Camera& camera = Get<Camera>("Eye");
  const Vec3 top_left = camera.ScreenPointToRay({180, 320}).At(2);
  // At a yaw of 90 the camera looks along +x, so the left of the screen lies towards +z.
  EXPECT_GT(top_left.z, 3);

  const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(top_left, 1);
  EXPECT_TRUE(Near({clip.x / clip.w, clip.y / clip.w, 0}, {-0.5f, 0.5f, 0}));
  EXPECT_TRUE(Near({*camera.WorldToScreenPoint(top_left), 0}, {180, 320, 0}, 0.01f));
  // This point is one unit behind the camera, so it has no place on the screen.
  EXPECT_FALSE(camera.WorldToScreenPoint({0, 2, 3}));
}

}  // namespace
}  // namespace tessavel::engine
