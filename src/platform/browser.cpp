#include "platform/browser.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/log.h"

namespace tessavel::platform {

void OpenInBrowser(const std::string& url) {
  // The desktop would open a file or start a program just as readily.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    engine::LogError(fmt::format("Cannot open '{}': it is not a web address", url));
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    engine::LogError(fmt::format("Cannot open '{}': {}", url, SDL_GetError()));
  }
}

}  // namespace tessavel::platform
