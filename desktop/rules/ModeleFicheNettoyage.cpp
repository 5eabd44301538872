#include "desktop/rules/ModeleFicheNettoyage.h"

#include <cmath>
#include <string>

#include "core/BoiteMessage.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"

namespace desktop::rules {

namespace {

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(TModeleFicheNettoyage::kCleTitre,
                               u"Construire une base \u00E0 partir de celle de l'ann\u00E9e pr\u00E9c\u00E9dente");
  core::DeclarerTexteParDefaut(u"EcnNettoyageL2", u"pour l'ann\u00E9e");
  return true;
}();

}  // namespace

core::String TModeleFicheNettoyage::CleLibelle(int ANumero) {
  const std::string n = std::to_string(ANumero);
  return u"EcnNettoyageL" + core::String(n.begin(), n.end());
}

core::String TModeleFicheNettoyage::TexteL2(const core::String& ANomBase, const core::String& AAnneeScolaire) {
  return ANomBase + u" " + core::Traduire(u"EcnNettoyageL2") + u" " + AAnneeScolaire;
}

void TModeleFicheNettoyage::Afficher(core::TDateTime APremiereDateAnnee) {
  FDate = APremiereDateAnnee + 365;
  auto& o = Options();
  o.PremierJourNouvelleAnnee = FDate;
  FSuppressionEleve = {o.SuppressionEleve, true};
  FSuppressionOption = {o.SuppressionOptionEleve, true};
  FSuppressionService = {o.SuppressionService, true};
  FSuppressionSousService = {o.SuppressionSousService, !o.SuppressionService};
  FHistorique = {o.CompleterHistorique, true};
}

void TModeleFicheNettoyage::ChangerDate(core::TDateTime ADate) {
  FDate = std::trunc(ADate);
  Options().PremierJourNouvelleAnnee = FDate;
}

void TModeleFicheNettoyage::CliquerSuppressionEleve(bool ACochee) {
  auto& o = Options();
  o.SuppressionEleve = ACochee;
  FSuppressionEleve.Cochee = ACochee;
  if (ACochee) {
    o.SuppressionOptionEleve = true;
    FSuppressionOption = {true, false};
  } else {
    FSuppressionOption.Active = true;
  }
}

void TModeleFicheNettoyage::CliquerSuppressionService(bool ACochee) {
  auto& o = Options();
  o.SuppressionService = ACochee;
  FSuppressionService.Cochee = ACochee;
  FSuppressionSousService.Active = !ACochee;
  if (ACochee && !o.SuppressionSousService) {
    o.SuppressionSousService = true;
    FSuppressionSousService.Cochee = true;
  }
}

void TModeleFicheNettoyage::CliquerSuppressionOption(bool ACochee) {
  Options().SuppressionOptionEleve = ACochee;
  FSuppressionOption.Cochee = ACochee;
}

void TModeleFicheNettoyage::CliquerSuppressionSousService(bool ACochee) {
  Options().SuppressionSousService = ACochee;
  FSuppressionSousService.Cochee = ACochee;
}

void TModeleFicheNettoyage::CliquerHistorique(bool ACochee) {
  Options().CompleterHistorique = ACochee;
  FHistorique.Cochee = ACochee;
}

bool ConfirmerNettoyageSansEcran() {
  // OK and cancel: 8 | 4.
  return core::AfficherBoiteMessage(true, core::Traduire(TModeleFicheNettoyage::kCleTitre), {},
                                    core::TZkTMsgDlgType::MDTConfirmation, 12) == core::mrOk;
}

}  // namespace desktop::rules
