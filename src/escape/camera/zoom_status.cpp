/*
 * Converts the camera's zoom state between its stored form and the variant the game works with.
 * Create picks a builder by the ZoomStatus tag, and each builder checks the names before it makes
 * its alternative. Value goes the other way and cannot fail.
 */
#include "escape/camera/zoom_status.h"

namespace tessavel::ZoomStatusMd {
namespace {

Result<ZoomStatusU> _createZoomed(const ZoomStatusDto& dto) {
  constexpr std::string_view funName = "_createZoomed";
  if (dto.ZoomStatus != ZoomStatusE::Zoomed) return CreateErrMsg(ModuleName, funName, "ZoomStatus must be Zoomed.");
  TRY_LET(parentName, NameMd::CreateNameWithDto(dto.ParentName).WrapErr(ModuleName, funName));
  TRY_LET(targetName, NameMd::CreateNameWithDto(dto.TargetName).WrapErr(ModuleName, funName));
  return ZoomStatusU(
      Zoomed{parentName, Some{targetName}, Vector3Md::Create(dto.HomePosition), Vector3Md::Create(dto.HomeAngles)});
}

Result<ZoomStatusU> _createHome(const ZoomStatusDto& dto) {
  constexpr std::string_view funName = "_createHome";
  if (dto.ZoomStatus != ZoomStatusE::Home) return CreateErrMsg(ModuleName, funName, "ZoomStatus must be Home.");
  TRY_LET(parentName, NameMd::CreateNameWithDto(dto.ParentName).WrapErr(ModuleName, funName));
  // A home record that still names a target contradicts itself and is refused, so a loaded Home
  // has no target.
  if (!dto.TargetName.empty()) return CreateErrMsg(ModuleName, funName, "TargetName must be empty.");
  return ZoomStatusU(Home{parentName, Vector3Md::Create(dto.HomePosition), Vector3Md::Create(dto.HomeAngles)});
}

}  // namespace

Result<ZoomStatusU> Create(const ZoomStatusDto& dto) {
  switch (dto.ZoomStatus) {
    case ZoomStatusE::Home: return _createHome(dto);
    case ZoomStatusE::Zoomed: return _createZoomed(dto);
  }
  // Reached when the stored number matches neither enumerator.
  return CreateErrMsg(ModuleName, "Create", "ZoomStatus must be Zoomed or Home.");
}

ZoomStatusDto Value(const ZoomStatusU& status) {
  const ZoomStatusE kind = Is<Zoomed>(status) ? ZoomStatusE::Zoomed : ZoomStatusE::Home;
  // One generic lambda serves both alternatives because Home carries a TargetNameOp too; being
  // none there, it is written as the empty string that _createHome demands.
  return Match(status, [kind](const auto& any) {
    return ZoomStatusDto{kind, any.ParentName.Value, NameMd::ValueOrEmpty(any.TargetNameOp),
                         Vector3Md::Value(any.HomePosition), Vector3Md::Value(any.HomeAngles)};
  });
}

}  // namespace tessavel::ZoomStatusMd
