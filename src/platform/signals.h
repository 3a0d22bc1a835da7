#pragma once

namespace tessavel::platform {

/// From now on Ctrl-C, SIGTERM and a closed terminal ask the process to quit instead of ending it, and a log that
/// nobody reads any more does it no harm.
void CatchQuitSignals();

bool QuitSignalled();

/// From now on those signals end the process again, as when it waits for nothing but the player.
void EndOnQuitSignals();

}  // namespace tessavel::platform
