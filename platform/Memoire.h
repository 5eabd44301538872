#pragma once
// Memory the process is about to fill.
#include <cstddef>

namespace platform {

// Takes the pages under [debut, debut + octets) now, in one call, rather
// than one fault per page as they are first written; their content is left
// as it is. Only the whole pages inside the range; the whole huge pages
// inside it are asked as huge pages. False when the system could not (an
// older kernel): the pages then fault in as before.
bool PreparerPages(void* debut, size_t octets);

// The transparent huge page size, 0 when the system has none.
size_t TaillePageEnorme();

}  // namespace platform
