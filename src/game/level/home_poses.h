#pragma once

#include <array>

#include "game/level/constants.h"

/// Where the camera stands between zooms, and how the arrows move it from one home pose to the next.
namespace tessavel::Params {

// The camera's home poses, at room * 4 + facing. Facing 0 looks along +z, and each next one 90 degrees to the right.
inline constexpr std::array<Vec3, 8> HomePositions{{
    {0, CameraHeight, 0.2F},
    {-1.8F, CameraHeight, 2},
    {0, CameraHeight, 3.8F},
    {1.8F, CameraHeight, 2},
    // West of the room's middle, so that the sofa's arm and the side table show beside their open drawers.
    {-1.3F, CameraHeight, 5},
    {-3.6F, CameraHeight, 8},
    {-1, CameraHeight, 11.5F},
    {1.4F, CameraHeight, 8},
}};
inline constexpr std::array<Vec3, 8> HomeAngles{
    {{25, 0, 0}, {25, 90, 0}, {25, 180, 0}, {25, 270, 0}, {25, 0, 0}, {25, 90, 0}, {25, 180, 0}, {25, 270, 0}}};

enum class Direction { Forward, Right, Back, Left };
BOOST_DESCRIBE_ENUM(Direction, Forward, Right, Back, Left)

int _roomIdx(Vec3 position);
/// The home pose after a turn, or for Forward and Back the same facing in the other room. A yaw that is not within Eps
/// of 0, 90 or 180 counts as 270.
int NextHomeIdx(Vec3 position, Vec3 angles, Direction inputDir);

}  // namespace tessavel::Params
