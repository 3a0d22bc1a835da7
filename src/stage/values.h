#pragma once

#include "core/option.h"
#include "stage/engine_types.h"

namespace tessavel::inline StageLib::inline Components {

namespace ActiveMd {

inline constexpr std::string_view ModuleName = "ActiveMd";

/// Whether a scene object is shown.
struct Active {
  bool Value;
};
RECORD(Active, Value);

inline constexpr Active DefaultActive{true};

inline Active Create(bool value) { return {value}; }
inline bool Value(Active active) { return active.Value; }
inline Active SetActive(Active active, bool value) { return With(active, &Active::Value, value); }

}  // namespace ActiveMd

namespace LayerMd {

inline constexpr std::string_view ModuleName = "LayerMd";

struct Layer {
  static constexpr const char* Rule = "Layer value must be [0,31]";
  static constexpr bool Allows(std::int32_t value) { return value >= 0 && value < engine::kLayerCount; }

  constexpr explicit Layer(std::int32_t value) : Value(value) {
    if (!Allows(value)) throw std::invalid_argument(Rule);
  }

  std::int32_t Value;
};
RECORD(Layer, Value);

inline constexpr Layer DefaultLayer{0};

Result<Layer> Create(std::int32_t value);
inline std::int32_t Value(Layer layer) { return layer.Value; }
inline Layer SetLayer(Layer layer, std::int32_t value) { return With(layer, &Layer::Value, value); }

}  // namespace LayerMd

namespace PassMd {

inline constexpr std::string_view ModuleName = "PassMd";

/// A code as entered.
struct Pass {
  std::string Value;
};
RECORD(Pass, Value);

/// Whether the text holds an ASCII letter or digit anywhere.
Result<bool> Check(std::string_view passDto);
Result<Pass> Create(const std::string& passDto);
inline std::string Value(const Pass& pass) { return pass.Value; }
inline std::string ValueOrEmpty(const Option<Pass>& passOp) { return passOp.Map(Value).ValueOr(""); }

}  // namespace PassMd

namespace Vector3Md {

inline constexpr std::string_view ModuleName = "Vector3Md";

/// The stored form of a position, Euler angles, a scale or a direction.
struct Vector3Dto {
  float X;
  float Y;
  float Z;
};
RECORD(Vector3Dto, X, Y, Z);

inline constexpr Vector3Dto VecZero{0, 0, 0};
inline constexpr Vector3Dto VecOne{1, 1, 1};
inline constexpr Vector3Dto VecUp{0, 1, 0};

inline Vec3 Create(Vector3Dto vec3Dto) { return {vec3Dto.X, vec3Dto.Y, vec3Dto.Z}; }
inline Vector3Dto Value(Vec3 vec3) { return {vec3.x, vec3.y, vec3.z}; }
inline Vector3Dto Add(Vector3Dto va, Vector3Dto vb) { return Value(Create(va) + Create(vb)); }
inline Vector3Dto Sub(Vector3Dto va, Vector3Dto vb) { return Value(Create(va) - Create(vb)); }
inline Vector3Dto Mult(Vector3Dto v, float d) { return Value(Create(v) * d); }

}  // namespace Vector3Md

namespace AxisMd {

inline constexpr std::string_view ModuleName = "AxisMd";

BOOST_DEFINE_ENUM_CLASS(AxisE, X, Y, Z)
BOOST_DEFINE_ENUM_CLASS(Direction, North, South, East, West)
BOOST_DEFINE_ENUM_CLASS(MoveDirection, Forward, Back, Left, Right)

struct AxisDto {
  AxisE AxisDir;
  Vector3Md::Vector3Dto AxisVec;
};
RECORD(AxisDto, AxisDir, AxisVec);

/// What a door panel, drawer or dial moves about or along. The vector is kept as given: it need not have length 1, nor
/// point along the axis that the case names.
template <AxisE Kind>
struct Axis {
  Vec3 AxisVec;
  RECORD_TEMPLATE(Axis, Kind == AxisE::X ? "AxisX" : Kind == AxisE::Y ? "AxisY" : "AxisZ", AxisVec);
};

using AxisX = Axis<AxisE::X>;
using AxisY = Axis<AxisE::Y>;
using AxisZ = Axis<AxisE::Z>;
using AxisU = std::variant<AxisX, AxisY, AxisZ>;

inline constexpr AxisU DefaultAxis = AxisX{Vec3(0)};

/// Throws on an AxisDir that names no axis: a scene field names one of them.
AxisU Create(const AxisDto& axisDto);
/// The axis of a stored record, which damage can leave with an AxisDir that names no axis: that is an error.
Result<AxisU> Validate(const AxisDto& axisDto);
AxisDto Value(const AxisU& axis);
Vec3 AxisVec(const AxisU& axis);
inline AxisU CreateAxisX(Vector3Md::Vector3Dto direction) { return Create({AxisE::X, direction}); }
inline AxisU CreateAxisY(Vector3Md::Vector3Dto direction) { return Create({AxisE::Y, direction}); }

/// The compass point nearest to one of the angles: z for AxisX, x for AxisY, y for AxisZ.
Direction GetDirection(const AxisU& vertical, Vec3 curAngles);

}  // namespace AxisMd

namespace ColorMd {

inline constexpr std::string_view ModuleName = "ColorMd";

struct ColorDto {
  float R;
  float G;
  float B;
  float A;
};
RECORD(ColorDto, R, G, B, A);

/// Brings each channel into [0, 1].
Result<ColorDto> Clamp(ColorDto colDto);
/// Clamps.
Result<Color> Create(ColorDto colDto);
inline ColorDto Value(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace ColorMd

}  // namespace tessavel::inline StageLib::inline Components

namespace tessavel {

template <>
struct MemberTraits<Vector3Md::Vector3Dto> : PlainValueTraits<Vector3Md::Vector3Dto> {};

template <>
struct MemberTraits<ColorMd::ColorDto> : PlainValueTraits<ColorMd::ColorDto> {};

}  // namespace tessavel
