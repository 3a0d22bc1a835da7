#pragma once

#include "platform/host.h"

namespace tessavel::platform {

/// Where the running program's file lies, whatever the working directory.
std::filesystem::path ProgramFolder();

/// Plays the application in a window, with the assets in `folder`, until it or the user quits. Returns the exit status:
/// 0, or 1 after one line in the log that says what is missing, which a message box shows too. The disable hooks run
/// either way.
int RunInWindow(const Application& application, const std::filesystem::path& folder = ProgramFolder());

}  // namespace tessavel::platform
