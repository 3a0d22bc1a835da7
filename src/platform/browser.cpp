#include "platform/browser.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/log.h"

namespace tessavel::platform {
namespace {

namespace fs = std::filesystem;

/// Empty for anything else, since the desktop would open any file or start a program just as readily.
std::string Locate(const fs::path& pages, const std::string& address) {
  if (address.starts_with("https://") || address.starts_with("http://")) return address;
  if (!address.ends_with(".html") || address.find('/') != address.npos) return "";
  std::error_code missing;
  return fs::canonical(pages / address, missing);
}

}  // namespace

void OpenInBrowser(const fs::path& pages, const std::string& address) {
  const std::string location = Locate(pages, address);
  if (location.empty()) {
    engine::LogError(fmt::format("Cannot open '{}': it is neither a web address nor a page of the game", address));
  } else if (SDL_OpenURL(location.c_str()) != 0) {
    engine::LogError(fmt::format("Cannot open '{}': {}", address, SDL_GetError()));
  }
}

}  // namespace tessavel::platform
