/*
 * Turns a camera pose into a room and a facing, and these into an index of the home poses.
 */
#include "game/level/home_poses.h"

namespace tessavel::Params {
namespace {

int FacingOf(float yaw) {
  for (int facing = 0; facing < 3; ++facing) {
    const float heading = 90.F * static_cast<float>(facing);
    if (heading - Eps < yaw && yaw < heading + Eps) return facing;
  }
  return 3;
}

}  // namespace

// The border lies at 4.001, so a z of exactly 4 is still room 0.
int _roomIdx(Vec3 position) { return position.z >= CenterWallZ + Eps ? 1 : 0; }

int NextHomeIdx(Vec3 position, Vec3 angles, Direction inputDir) {
  const int room = _roomIdx(position);
  const int facing = FacingOf(angles.y);
  if (inputDir == Direction::Right) return room * 4 + (facing + 1) % 4;
  // Adding 3 steps back by one without going negative: facing 0 gives 3.
  if (inputDir == Direction::Left) return room * 4 + (facing + 3) % 4;
  return (1 - room) * 4 + facing;
}

}  // namespace tessavel::Params
