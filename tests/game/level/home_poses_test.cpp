/*
 * Checks how the next of eight home poses is picked from a position, a yaw and a direction, first
 * by hand-picked cases near the edges, then by stepping Forward.
 */
#include "game/level/home_poses.h"

#include <gtest/gtest.h>

namespace tessavel::Params {
namespace {

TEST(Params, PicksTheNextHomePose) {
  using enum Direction;
  const struct {
    float Z, Yaw;
    Direction Input;
    int Expected;
  } cases[] = {
      {2, 270, Right, 0},     {5, 0, Left, 7},          {11.5F, 180, Forward, 2}, {2, 90, Back, 5},
      {2, 0.0005F, Right, 1}, {2, 359.9995F, Right, 0}, {4.0005F, 0, Right, 1},   {4.001F, 0, Right, 5},
  };
  for (const auto& [z, yaw, input, expected] : cases) {
    EXPECT_EQ(NextHomeIdx({0, 1.7F, z}, {25, yaw, 0}, input), expected) << z << ", " << yaw;
  }
  // Forward leads to the other group of four: 1 gives 5, and 5 gives 1.
  for (int home = 0; home < 8; ++home) {
    EXPECT_EQ(NextHomeIdx(HomePositions[home], HomeAngles[home], Forward), (home + 4) % 8);
  }
}

}  // namespace
}  // namespace tessavel::Params
