#pragma once
// What a base archive carries beside the base: six Booleans, one byte each
// on the wire, in this order.
#include "core/DescriptionTypesMacros.h"

namespace model::contracts {

struct TypeChoixRecuperation {
  bool AvecPhotos = false;
  bool AvecLettresType = false;
  bool AvecCourriersArchives = false;
  bool AvecDocumentsJoints = false;
  bool AvecInternetCategorie = false;
  bool AvecJournalEvt = false;
};
QUORVEL_DECRIRE_RECORD(TypeChoixRecuperation, AvecPhotos, AvecLettresType, AvecCourriersArchives, AvecDocumentsJoints,
                       AvecInternetCategorie, AvecJournalEvt)

}  // namespace model::contracts
