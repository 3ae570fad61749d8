#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace kestro::test {

// Makes permission bits bind the calling thread even when the tests run as root: the two
// capabilities that bypass them are lowered from the effective set, and raised again when the
// object goes (they stay permitted meanwhile).
class PermissionBitsBind {
 public:
  PermissionBitsBind() {
    if (::syscall(SYS_capget, &header_, saved_.data()) != 0) {
      throw std::runtime_error("capget failed");
    }
    Capabilities lowered = saved_;
    for (const unsigned capability : {unsigned{CAP_DAC_OVERRIDE}, unsigned{CAP_DAC_READ_SEARCH}}) {
      lowered[capability / 32].effective &= ~(1u << (capability % 32));
    }
    if (::syscall(SYS_capset, &header_, lowered.data()) != 0) {
      throw std::runtime_error("capset failed");
    }
  }
  ~PermissionBitsBind() { ::syscall(SYS_capset, &header_, saved_.data()); }
  PermissionBitsBind(const PermissionBitsBind&) = delete;
  PermissionBitsBind& operator=(const PermissionBitsBind&) = delete;

 private:
  using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  Capabilities saved_{};
};

}  // namespace kestro::test
