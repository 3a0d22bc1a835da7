/*
 * Converts an open status between its stored form and a variant with one type per state. Create
 * picks the type from the enum and checks the parent name and the axis; Value reads the enum back
 * from the type.
 */
#include "escape/locks/open_status.h"

namespace tessavel::OpenStatusMd {
namespace {

template <class Case>
Result<OpenStatusU> CreateCase(std::string_view funName, const OpenStatusDto& dto) {
  TRY_LET(parentName, NameMd::CreateNameWithDto(dto.ParentName).WrapErr(ModuleName, funName));
  TRY_LET(axis, AxisMd::Validate(dto.Axis).WrapErr(ModuleName, funName));
  // The distance is taken over unchecked for all three cases, Closed included.
  return OpenStatusU(Case{parentName, axis, dto.Distance});
}

}  // namespace

Result<OpenStatusU> Create(const OpenStatusDto& openStatusDto) {
  switch (openStatusDto.OpenStatusE) {
    case OpenStatusE::Slided: return CreateCase<Slided>("_createSlided", openStatusDto);
    case OpenStatusE::Rotated: return CreateCase<Rotated>("_createRotated", openStatusDto);
    case OpenStatusE::Closed: return CreateCase<Closed>("_createClosed", openStatusDto);
  }
  return CreateErrMsg(ModuleName, "Create", "OpenStatus must be Slided, Rotated or Closed.");
}

OpenStatusDto Value(const OpenStatusU& openStatus) {
  return Match(openStatus, []<OpenStatusE Case>(const Status<Case>& status) {
    // A Closed made from a record with the distance 0.3 still holds 0.3 in the model, but is
    // written back with 0.
    const float distance = Case == OpenStatusE::Closed ? 0 : status.Distance;
    return OpenStatusDto{Case, status.ParentName.Value, AxisMd::Value(status.Axis), distance};
  });
}

NameMd::Name ParentName(const OpenStatusU& openStatus) {
  return Match(openStatus, [](const auto& status) { return status.ParentName; });
}

}  // namespace tessavel::OpenStatusMd
