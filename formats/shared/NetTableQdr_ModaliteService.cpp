#include "formats/shared/NetTableQdr_ModaliteService.h"
#include "model/params/ParametresSelonPays.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationModaliteService;

model::shared::TypeOrigineCreationModaliteService OrigineCreationModaliteServiceDuLibelle(const String& ALibelle) {
  const bool italie = model::params::PaysDeLInstallation() == 1;
  return OrigineDuLibelleAncien<O>(ALibelle, {{u"MI-TMPS", O::OCMS_Pre_MiTemps},
                                              {u"TMPS PART", O::OCMS_Pre_TempsPartage},
                                              {italie ? u"TEMPO PIENO" : u"TMPS PLEIN", O::OCMS_Pre_TempsPlein}});
}

QUORVEL_INSTANCIER_LISTE_PERSONNEL(ModaliteService, u"MODALITESERVICE")

}  // namespace formats::shared
