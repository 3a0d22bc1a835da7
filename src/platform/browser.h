#pragma once

#include <string>

namespace tessavel::platform {

/// Hands a web address to the user's browser, through no shell. Any other text, and a failure, is an error line.
void OpenInBrowser(const std::string& url);

}  // namespace tessavel::platform
