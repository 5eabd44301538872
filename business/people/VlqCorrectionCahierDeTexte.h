#pragma once
// The homework diary's load-time corrections, beside the disciplinary
// files' (VlqDossier.h). They repair rows only through the diary service's
// Boolean wrappers, whose outcome they ignore: an entry whose change fails
// keeps what it held and the walk goes on.
#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"

namespace business::people {

// Every entry without course, in creation order, deleted together with the
// stored files of their documents.
void SupprimerCahiersDeTexteSansCours();
// A base being converted loses its entries without course; a base read
// from before 11.0.0 (version, sub-version and release compared) gets each
// non-empty content wrapped once in an HTML document.
void CorrigerCahiersDeTexteApresChargement(const core::TypeVersion& AVersionLue);

}  // namespace business::people
