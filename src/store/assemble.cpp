#include "store/assemble.h"

#include <dlfcn.h>

namespace tessavel::AssembleMd {

Assembly GetAssembly() {
  static const char anchor = 0;
  Dl_info info{};
  if (dladdr(&anchor, &info) == 0) return {};
  return {info.dli_fname, info.dli_fbase};
}

}  // namespace tessavel::AssembleMd
