/*
 * Builds the checked value types that element records are made of: layers, codes, axes and
 * colours. Bad input mostly comes back as an error Result, while a colour is pulled into range
 * instead.
 */
#include "stage/values.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/unicode.h"
#include "store/interval.h"

namespace tessavel::inline StageLib::inline Components {

// Tests the rule before constructing, because the Layer constructor throws on the same rule. Thus
// -1 gives an error here and not an exception.
Result<LayerMd::Layer> LayerMd::Create(std::int32_t value) {
  if (!Layer::Allows(value)) return CreateErrMsg(ModuleName, "Create", Layer::Rule);
  return Layer(value);
}

namespace PassMd {

Result<bool> Check(std::string_view passDto) {
  return Catching(ModuleName, "Check", [&]() -> Result<bool> {
    static const unicode::Pattern pattern("[a-zA-Z0-9]+");
    return pattern.IsFoundIn(passDto);
  });
}

// The pattern need only be found somewhere, and the text is kept whole: "#7" becomes a Pass
// holding "#7", while "##" is an error. A check that itself failed is reported separately from a
// mismatch.
Result<Pass> Create(const std::string& passDto) {
  const Result<bool> fits = Check(passDto);
  if (fits.IsError()) return CreateExnMsg(ModuleName, "Create", fits.ErrorValue());
  if (fits.ResultValue()) return Pass{passDto};
  return CreateErrMsg(ModuleName, "Create", Quote(passDto) + " does not match the pattern [a-zA-Z0-9]+");
}

}  // namespace PassMd

namespace AxisMd {

AxisU Create(const AxisDto& axisDto) {
  const Vec3 vector = Vector3Md::Create(axisDto.AxisVec);
  switch (axisDto.AxisDir) {
    case AxisE::X: return AxisX{vector};
    case AxisE::Y: return AxisY{vector};
    case AxisE::Z: return AxisZ{vector};
  }
  Unreachable();
}

Result<AxisU> Validate(const AxisDto& axisDto) {
  // enum_to_string returns the given nullptr for a value that is no enumerator, such as 3. This
  // must come before Create, whose switch has no case for it.
  if (boost::describe::enum_to_string(axisDto.AxisDir, nullptr) == nullptr) {
    return CreateErrMsg(ModuleName, "Validate",
                        "AxisDir must be X, Y or Z, not " + std::to_string(static_cast<int>(axisDto.AxisDir)));
  }
  return Create(axisDto);
}

AxisDto Value(const AxisU& axis) {
  return Match(axis, []<AxisE Kind>(const Axis<Kind>& one) { return AxisDto{Kind, Vector3Md::Value(one.AxisVec)}; });
}

Vec3 AxisVec(const AxisU& axis) { return Vector3Md::Create(Value(axis).AxisVec); }

Direction GetDirection(const AxisU& vertical, Vec3 curAngles) {
  const float angle = Is<AxisX>(vertical) ? curAngles.z : Is<AxisY>(vertical) ? curAngles.x : curAngles.y;
  // fmod keeps the sign of the angle, so negatives are shifted up by 360: -90 becomes 270, which
  // is West, and 450 becomes 90, which is East. -360 becomes 360 and falls through to North.
  const float turn = std::fmod(angle, 360.F) + (angle < 0 ? 360.F : 0.F);
  if (turn >= 45 && turn < 135) return Direction::East;
  if (turn >= 135 && turn < 225) return Direction::South;
  if (turn >= 225 && turn < 315) return Direction::West;
  return Direction::North;
}

}  // namespace AxisMd

namespace ColorMd {

// 1.5 becomes 1 and -0.2 becomes 0. The Result comes from building the interval, not from the
// channels.
Result<ColorDto> Clamp(ColorDto colDto) {
  return IntervalMd::CreateClosedInterval({IntervalMd::IntervalType::Closed, 0, 1}).Map([&](const auto& interval) {
    const auto clamp = std::bind_front(IntervalMd::Clamp, interval);
    return ColorDto{clamp(colDto.R), clamp(colDto.G), clamp(colDto.B), clamp(colDto.A)};
  });
}

Result<Color> Create(ColorDto colDto) {
  return Clamp(colDto).Map([](ColorDto c) { return Color{c.R, c.G, c.B, c.A}; });
}

}  // namespace ColorMd

}  // namespace tessavel::inline StageLib::inline Components
