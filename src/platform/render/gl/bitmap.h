#pragma once

#include <SDL_surface.h>

#include <memory>

namespace tessavel::platform {

struct FreeBitmap {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Pixels in memory, as SDL and its picture and font libraries hand them out.
using Bitmap = std::unique_ptr<SDL_Surface, FreeBitmap>;

}  // namespace tessavel::platform
