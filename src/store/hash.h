#pragma once

#include "core/result.h"

namespace tessavel::HashMd {

inline constexpr std::string_view ModuleName = "HashMd";

/// SHA-256 of the text as 64 lowercase hexadecimal digits.
Result<std::string> GetSHA256Hash(std::string_view input);

}  // namespace tessavel::HashMd
