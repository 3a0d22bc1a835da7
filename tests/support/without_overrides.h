#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessavel::test {

/// While it lives, this thread is refused files as any user is, even where it runs as root. False `Works()` where the
/// system does not let it drop the rights.
class WithoutOverrides {
 public:
  WithoutOverrides() {
    if (syscall(SYS_capget, &header_, usual_) != 0) return;
    __user_cap_data_struct less[2] = {usual_[0], usual_[1]};
    less[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
    works_ = syscall(SYS_capset, &header_, less) == 0;
  }
  WithoutOverrides(const WithoutOverrides&) = delete;
  WithoutOverrides& operator=(const WithoutOverrides&) = delete;
  ~WithoutOverrides() {
    if (works_) syscall(SYS_capset, &header_, usual_);
  }

  bool Works() const { return works_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct usual_[2]{};
  bool works_ = false;
};

}  // namespace tessavel::test
