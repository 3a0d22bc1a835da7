#pragma once

#include "platform/host.h"

namespace tessavel::platform {

/// Plays the application in a window, with the assets that lie beside the program, until it or the user quits. Returns
/// the exit status: 0, or 1 after one line in the log that says what is missing. The disable hooks run either way.
int RunInWindow(const Application& application);

}  // namespace tessavel::platform
