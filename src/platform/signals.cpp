/*
 * Turns the signals that ask a process to quit into a flag for the main loop to poll.
 */
#include "platform/signals.h"

#include <atomic>
#include <csignal>

namespace tessavel::platform {
namespace {

std::atomic<bool> signalled = false;
// A handler can interrupt its own thread anywhere, so waiting for a lock there could hang.
static_assert(decltype(signalled)::is_always_lock_free);

void Catch(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  // Lets interrupted system calls resume where they can, instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchQuitSignals() {
  signalled = false;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) Catch(signal, [](int) { signalled = true; });
  Catch(SIGPIPE, [](int) {});  // not SIG_IGN, which the browser would inherit
}

bool QuitSignalled() { return signalled; }

void EndOnQuitSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) Catch(signal, SIG_DFL);
}

}  // namespace tessavel::platform
