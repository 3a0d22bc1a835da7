#pragma once

namespace tessavel {

/// While one lives, every hard link that the process asks for is refused, as a file system without them refuses it.
/// A program that links this library takes the system's link calls through it; without one alive they pass on.
class NoLinks {
 public:
  NoLinks();
  NoLinks(const NoLinks&) = delete;
  NoLinks& operator=(const NoLinks&) = delete;
  ~NoLinks();

  /// How many links were refused since the first one lived.
  static int Refused();
};

}  // namespace tessavel
