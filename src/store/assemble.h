#pragma once

#include <string>

namespace tessavel::AssembleMd {

/// A loaded program or shared library.
struct Assembly {
  std::string Location;
  const void* BaseAddress = nullptr;
};

/// The one that holds this code.
Assembly GetAssembly();

}  // namespace tessavel::AssembleMd
