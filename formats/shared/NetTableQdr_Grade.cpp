#include "formats/shared/NetTableQdr_Grade.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationGrade;

model::shared::TypeOrigineCreationGrade OrigineCreationGradeDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(
      ALibelle, {{u"PEGC", O::OCG_Pre_PEGC}, {u"AGREGE", O::OCG_Pre_AGREGE}, {u"AE", O::OCG_Pre_AE}});
}

QUORVEL_INSTANCIER_LISTE_PERSONNEL(Grade, u"GRADE")

}  // namespace formats::shared
