#pragma once
// Transparent huge pages for large blocks filled at once. Filling fresh
// memory faults once per page; a block of megabytes taken on a huge-page
// boundary and offered to the kernel faults once per 2 MiB instead of once
// per 4 KiB. Where the kernel keeps huge pages off, or declines the advice,
// the block stays on ordinary pages: slower to fill, otherwise the same.
#include <cstddef>

namespace platform {

inline constexpr size_t kTaillePageEnorme = size_t{2} << 20;

// Worth asking for a block of that many bytes.
inline bool PagesEnormesUtiles(size_t octets) { return octets >= kTaillePageEnorme; }

// Offers [debut, debut + octets) to huge pages; debut is on a huge-page
// boundary. Nothing is reported: a refused advice changes nothing.
void ConseillerPagesEnormes(void* debut, size_t octets);

}  // namespace platform
