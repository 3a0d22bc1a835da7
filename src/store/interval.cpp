/*
 * Builds checked intervals from a plain DTO, turns them back, and brings numbers into them by
 * cutting off or by wrapping round. Both of the latter rely on the order of bounds that the Create
 * functions enforce.
 */
#include "store/interval.h"

#include <cmath>

namespace tessavel::IntervalMd {
namespace {

constexpr std::string_view WrongType = "interval type not supported";

}  // namespace

Result<ClosedFloatInterval> CreateClosedInterval(FloatIntervalDto intervalDto) {
  const auto [type, left, right] = intervalDto;
  if (type != IntervalType::Closed) return CreateErrMsg(ModuleName, "CreateClosedInterval", WrongType);
  // Written as a negation so that a NaN bound, for which every comparison is false, is refused
  // too.
  if (!(left <= right)) return CreateErrMsg(ModuleName, "CreateClosedInterval", "left <= right");
  return ClosedFloatInterval{left, right};
}

Result<RightOpenFloatInterval> CreateRightOpenInterval(FloatIntervalDto intervalDto) {
  const auto [type, left, right] = intervalDto;
  if (type != IntervalType::RightOpen) return CreateErrMsg(ModuleName, "CreateRightOpenInterval", WrongType);
  // Equal bounds would hold no number and give AngleClamp a width of 0 to divide by.
  if (!(left < right)) return CreateErrMsg(ModuleName, "CreateRightOpenInterval", "left < right");
  return RightOpenFloatInterval{left, right};
}

FloatIntervalDto Value(const FloatInterval& interval) {
  const IntervalType type = Is<ClosedFloatInterval>(interval) ? IntervalType::Closed : IntervalType::RightOpen;
  return Match(interval, [&](const auto& bounds) { return FloatIntervalDto{type, bounds.Left, bounds.Right}; });
}

float Clamp(ClosedFloatInterval interval, float value) {
  if (value < interval.Left) return interval.Left;
  return value > interval.Right ? interval.Right : value;
}

float AngleClamp(RightOpenFloatInterval interval, float value) {
  const float width = interval.Right - interval.Left;
  // fmod keeps the sign of `value`, so one width may have to be added or taken off. In [0, 360),
  // -30 leaves -30 and gives 330; in [-180, 180), 190 leaves 190 and gives -170.
  const float rest = std::fmod(value, width);
  if (value < interval.Left) return interval.Left <= rest ? rest : width + rest;
  if (value >= interval.Right) return rest < interval.Right ? rest : rest - width;
  return value;
}

}  // namespace tessavel::IntervalMd
