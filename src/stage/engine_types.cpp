/*
 * Writes a colour with three decimals per channel, so close colours can read alike.
 */
#include "stage/engine_types.h"

#include <fmt/core.h>

namespace tessavel {

std::string MemberTraits<Color>::Text(const Color& c) {
  return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
}

}  // namespace tessavel
