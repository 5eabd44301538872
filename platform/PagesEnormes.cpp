#include "platform/PagesEnormes.h"

#include <sys/mman.h>

namespace platform {

void ConseillerPagesEnormes(void* debut, size_t octets) {
#ifdef MADV_HUGEPAGE
  if (debut && octets > 0) (void)::madvise(debut, octets, MADV_HUGEPAGE);
#else
  (void)debut;
  (void)octets;
#endif
}

}  // namespace platform
