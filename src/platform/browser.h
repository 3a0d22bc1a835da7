#pragma once

#include <filesystem>
#include <string>

namespace tessavel::platform {

/// Hands the user's browser, through no shell, a web address or the HTML page of that name in the folder `pages`. Any
/// other text, and a failure, is an error line.
void OpenInBrowser(const std::filesystem::path& pages, const std::string& address);

}  // namespace tessavel::platform
