#pragma once

#include "stage/name.h"
#include "stage/values.h"

/// Whether the camera is zoomed on an object, and the home pose that it stands at or will return to.
namespace tessavel::ZoomStatusMd {

inline constexpr std::string_view ModuleName = "ZoomStatusMd";

BOOST_DEFINE_ENUM_CLASS(ZoomStatusE, Zoomed, Home)

struct ZoomStatusDto {
  ZoomStatusE ZoomStatus;
  std::string ParentName;  ///< the camera's own name
  std::string TargetName;  ///< empty at home
  Vector3Md::Vector3Dto HomePosition;
  Vector3Md::Vector3Dto HomeAngles;
};
RECORD(ZoomStatusDto, ZoomStatus, ParentName, TargetName, HomePosition, HomeAngles);

struct Zoomed {
  NameMd::Name ParentName;
  Option<NameMd::Name> TargetNameOp;  ///< always some
  Vec3 HomePosition;
  Vec3 HomeAngles;
};
RECORD(Zoomed, ParentName, TargetNameOp, HomePosition, HomeAngles);

/// At the home pose, or on the way there.
struct Home {
  NameMd::Name ParentName;
  Vec3 HomePosition;
  Vec3 HomeAngles;
  Option<NameMd::Name> TargetNameOp = None{};  ///< always none
};
RECORD(Home, ParentName, HomePosition, HomeAngles, TargetNameOp);

using ZoomStatusU = std::variant<Zoomed, Home>;

inline const ZoomStatusU DefaultZoomStatus = Home{NameMd::DefaultName, Vec3(0), Vec3(0)};

Result<ZoomStatusU> Create(const ZoomStatusDto& dto);
ZoomStatusDto Value(const ZoomStatusU& status);

}  // namespace tessavel::ZoomStatusMd
