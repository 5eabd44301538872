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
  static const auto regles = ReglesFormatListePersonnel(u"TNetModaliteServiceZKTAvant1500", u"TNetModaliteServiceZKTAvant1600",
                                                        &ClasseNetXi<TNetModaliteServiceZKTAvant1500>,
                                                        &ClasseNetXi<TNetModaliteServiceZKTAvant1600>);
  return regles;
}

void TGestionnaireArticlesInitiauxModaliteService::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<O, const char16_t*> lignes[] = {{O::OCMS_Pre_MiTemps, u"WinModaliteService/DefautMITMPS"}, {O::OCMS_Pre_TempsPlein, u"WinModaliteService/DefautTMPSPLEIN"}, {O::OCMS_Pre_TempsPartage, u"WinModaliteService/DefautTMPSPART"}};
  auto* table = Table<TXiModaliteService>();
  if (!table) return;
  const auto service = Service<model::contracts::IServiceModaliteService>();
  for (const auto& [origine, cle] : lignes) {
    const String libelle = Texte(cle);
    AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& c) { s.Creer(libelle, c); });
    });
  }
}

objectdb::TNetXi* InstancierModaliteService(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiModaliteService, TNetModaliteService>(ANetBase, u"MODALITESERVICE", ReglesFormatModaliteService());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxModaliteService>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
