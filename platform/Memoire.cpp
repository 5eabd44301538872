#include "platform/Memoire.h"

#include <sys/mman.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdio>

namespace platform {

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14; older kernels refuse it with EINVAL
#endif

size_t TaillePageEnorme() {
  static const size_t taille = [] {
    unsigned long long t = 0;
    if (std::FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", "r")) {
      if (std::fscanf(f, "%llu", &t) != 1) t = 0;
      std::fclose(f);
    }
    return (t & (t - 1)) == 0 ? static_cast<size_t>(t) : size_t{0};
  }();
  return taille;
}

bool PreparerPages(void* debut, size_t octets) {
  if (!debut || octets == 0) return true;
  static const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const uintptr_t d = (reinterpret_cast<uintptr_t>(debut) + page - 1) & ~(page - 1);
  const uintptr_t f = (reinterpret_cast<uintptr_t>(debut) + octets) & ~(page - 1);
  if (f <= d) return true;
#ifdef MADV_HUGEPAGE
  // The whole huge pages inside are offered first: the range is filled at
  // once, so none of them is wasted, and taking them costs one step per huge
  // page instead of one per page. A refused advice leaves ordinary pages.
  if (const uintptr_t h = TaillePageEnorme(); h > page) {
    const uintptr_t hd = (d + h - 1) & ~(h - 1);
    const uintptr_t hf = f & ~(h - 1);
    if (hf > hd) (void)::madvise(reinterpret_cast<void*>(hd), hf - hd, MADV_HUGEPAGE);
  }
#endif
  return ::madvise(reinterpret_cast<void*>(d), f - d, MADV_POPULATE_WRITE) == 0;
}

void RendrePagesLibres() {
#if defined(__GLIBC__)
  (void)::malloc_trim(0);
#endif
}

}  // namespace platform
