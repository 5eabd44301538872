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

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteService() {
  static const auto regles = ReglesFormatListePersonnel(
      u"TNetModaliteServiceZKTAvant1500", u"TNetModaliteServiceZKTAvant1600",
      &ClasseNetXi<TNetModaliteServiceZKTAvant1500>, &ClasseNetXi<TNetModaliteServiceZKTAvant1600>);
  return regles;
}

objectdb::TNetXi* InstancierModaliteService(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiModaliteService, TNetModaliteService>(ANetBase, u"MODALITESERVICE",
                                                                                       ReglesFormatModaliteService());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxModaliteService>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
