#include "formats/shared/NetTableQdr_ModaliteAffectation.h"
#include "model/params/ParametresSelonPays.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationModaliteAffectation;

model::shared::TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDuLibelle(
    const String& ALibelle) {
  const bool italie = model::params::PaysDeLInstallation() == 1;
  return OrigineDuLibelleAncien<O>(ALibelle, {{italie ? u"POST. DEF." : u"POSTE DEF", O::OCMA_Pre_PosteDefinitif},
                                              {u"REMPLACEME", O::OCMA_Pre_Remplacement}});
}

QUORVEL_INSTANCIER_LISTE_PERSONNEL(ModaliteAffectation, u"MODALITEAFFECTATION")

}  // namespace formats::shared
