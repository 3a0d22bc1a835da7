/*
 * Asks the running engine for the version and the time step at each call.
 */
#include "game/level/constants.h"

#include "engine/engine.h"
#include "game/level/settings.h"

namespace tessavel::Params {

const std::string Author = settings::Author;

std::string Version() { return engine::Current().GetDevice().AppVersion(); }

std::string DisplayTitle() { return "Tessavel Ver. " + Version(); }

// A frame of 0.01 with a fixed step of 0.02 gives 0.02.
float DeltaTime() { return std::max(engine::Current().DeltaTime(), engine::Current().FixedDeltaTime()); }

}  // namespace tessavel::Params
