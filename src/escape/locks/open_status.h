#pragma once

#include "stage/name.h"
#include "stage/values.h"

/// Whether a door panel, a drawer or a dial is open, about or along which axis, and how far.
namespace tessavel::OpenStatusMd {

inline constexpr std::string_view ModuleName = "OpenStatusMd";

BOOST_DEFINE_FIXED_ENUM_CLASS(OpenStatusE, std::int32_t, Slided, Rotated, Closed)

struct OpenStatusDto {
  OpenStatusMd::OpenStatusE OpenStatusE;
  std::string ParentName;
  AxisMd::AxisDto Axis;
  float Distance;
};
RECORD(OpenStatusDto, OpenStatusE, ParentName, Axis, Distance);

template <OpenStatusE Case>
struct Status {
  static constexpr OpenStatusE Kind = Case;

  NameMd::Name ParentName;
  AxisMd::AxisU Axis;
  float Distance;  ///< a length when slided, degrees when rotated
  RECORD_TEMPLATE(Status,
                  Case == OpenStatusE::Slided    ? "Slided"
                  : Case == OpenStatusE::Rotated ? "Rotated"
                                                 : "Closed",
                  ParentName, Axis, Distance);
};

using Slided = Status<OpenStatusE::Slided>;
using Rotated = Status<OpenStatusE::Rotated>;
using Closed = Status<OpenStatusE::Closed>;
using OpenStatusU = std::variant<Slided, Rotated, Closed>;

inline const OpenStatusU DefaultOpenStatus = Closed{NameMd::DefaultName, AxisMd::DefaultAxis, 0};

/// Takes any distance, and a parent name of any type.
Result<OpenStatusU> Create(const OpenStatusDto& openStatusDto);
/// Closed is always stored with the distance 0.
OpenStatusDto Value(const OpenStatusU& openStatus);
NameMd::Name ParentName(const OpenStatusU& openStatus);

}  // namespace tessavel::OpenStatusMd
