#include "platform/Memoire.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it with EINVAL
#endif

bool PreparerPages(void* debut, size_t octets) {
  if (!debut || octets == 0) return true;
  static const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t d = (reinterpret_cast<uintptr_t>(debut) + page - 1) & ~(page - 1);
  const uintptr_t f = (reinterpret_cast<uintptr_t>(debut) + octets) & ~(page - 1);
  if (f <= d) return true;
  return ::madvise(reinterpret_cast<void*>(d), f - d, MADV_POPULATE_WRITE) == 0;
}

}  // namespace platform
