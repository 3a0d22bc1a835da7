#pragma once

#include "core/validate.h"
#include "stage/name.h"

namespace tessavel::inline StageLib::inline Components {

/// Lists of names, to and from their stored form.
namespace NameMd {

/// Accepts names of any type. The error tells of every one that fails.
Result<Array<Name>> CreateNames(const Array<std::string>& nameDtos, const JoinedFailure& failure);
Array<std::string> Values(const Array<Name>& names);
bool Contains(const Array<Name>& names, const std::string& nameDto);

}  // namespace NameMd
}  // namespace tessavel::inline StageLib::inline Components
