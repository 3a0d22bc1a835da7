#pragma once

#include "platform/host.h"

namespace tessavel {

/// The game, in the form in which the platform runs it.
platform::Application MakeApplication();

}  // namespace tessavel
