/*
 * Declares float intervals in two forms: a DTO that names its type and may hold any bounds, and
 * one struct for each type.
 */
#pragma once

#include "core/result.h"

namespace tessavel::IntervalMd {

inline constexpr std::string_view ModuleName = "IntervalMd";

BOOST_DEFINE_ENUM_CLASS(IntervalType, Closed, RightOpen)

struct FloatIntervalDto {
  // Qualified because the field has the same name as its type.
  IntervalMd::IntervalType IntervalType;
  float Left;
  float Right;
};
RECORD(FloatIntervalDto, IntervalType, Left, Right);

/// [Left, Right]
struct ClosedFloatInterval {
  // Left <= Right holds after CreateClosedInterval; the struct itself checks nothing.
  float Left;
  float Right;
};
RECORD(ClosedFloatInterval, Left, Right);

/// [Left, Right)
struct RightOpenFloatInterval {
  float Left;
  float Right;
};
RECORD(RightOpenFloatInterval, Left, Right);

using FloatInterval = std::variant<ClosedFloatInterval, RightOpenFloatInterval>;

Result<ClosedFloatInterval> CreateClosedInterval(FloatIntervalDto intervalDto);
Result<RightOpenFloatInterval> CreateRightOpenInterval(FloatIntervalDto intervalDto);
FloatIntervalDto Value(const FloatInterval& interval);

/// NaN passes unchanged.
float Clamp(ClosedFloatInterval interval, float value);
/// Wraps an angle into an interval that holds 0, such as [0, 360) or [-180, 180).
float AngleClamp(RightOpenFloatInterval interval, float value);

}  // namespace tessavel::IntervalMd

// A specialization has to stand in a namespace that encloses its template, so it comes after
// IntervalMd is closed.
template <>
struct tessavel::MemberTraits<tessavel::IntervalMd::FloatIntervalDto> : PlainValueTraits<IntervalMd::FloatIntervalDto> {
};
