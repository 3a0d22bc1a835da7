#include "no_links.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace tessavel {
namespace {

std::atomic<int> living = 0;
std::atomic<int> refused = 0;

/// What a file system without hard links answers.
bool Refuse() {
  if (living == 0) return false;
  ++refused;
  errno = EPERM;
  return true;
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

NoLinks::NoLinks() { ++living; }

NoLinks::~NoLinks() { --living; }

int NoLinks::Refused() { return refused; }

}  // namespace tessavel

extern "C" int link(const char* from, const char* to) {
  using Link = int (*)(const char*, const char*);
  static const Link next = tessavel::Next<Link>("link");
  return tessavel::Refuse() ? -1 : next(from, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
  using LinkAt = int (*)(int, const char*, int, const char*, int);
  static const LinkAt next = tessavel::Next<LinkAt>("linkat");
  return tessavel::Refuse() ? -1 : next(fromFolder, from, toFolder, to, flags);
}
