/*
 * Starts the game in a window and exits with its result.
 */
#include "app/application.h"
#include "platform/window.h"

int main() { return tessavel::platform::RunInWindow(tessavel::MakeApplication()); }
