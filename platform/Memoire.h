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

// Gives the system back the whole free pages inside the heap, after a
// phase (a base's load) that freed much of what it took. Nothing else
// changes: those pages fault in again, zeroed, if the heap takes them back.
void RendrePagesLibres();

// The transparent huge page size, 0 when the system has none.
size_t TaillePageEnorme();

}  // namespace platform
