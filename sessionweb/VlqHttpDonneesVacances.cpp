#include "sessionweb/VlqHttpDonneesVacances.h"

#include "donneesweb/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"

namespace sessionweb {

using webclient::TXmlDonneesProduit;

void THttpDonneesVacances::PageVacances(webclient::TNoeudXml AReponse) {
  auto& base = model::queries::BaseXiVlqCourante();
  const auto* annee = base.ParametresAnnee();
  auto* feries = base.XiJourFerie();
  if (!annee || !feries) return;
  const core::TDateTime premiere = annee->PremiereDate();
  TXmlDonneesProduit::CreerDateTime(AReponse, u"PremiereDate", premiere, false);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"DerniereDate", annee->DerniereDate(), false);
  for (core::Cardinal n : feries->IndexParDateDebut()->NumerosArticles()) {
    const auto& ferie = *feries->Lire(n);
    if (ferie.DateDebut < premiere) continue;
    const webclient::TNoeudXml vacance = donneesweb::TXmlDonneesProduitTemp::CreerJourFerie(
        AReponse, u"Vacance", -1, static_cast<core::Integer>(n), webclient::kLibelleCourant, -1);
    TXmlDonneesProduit::CreerDateTime(vacance, u"DateDebut", ferie.DateDebut, false);
    TXmlDonneesProduit::CreerDateTime(vacance, u"DateFin", ferie.DateFin, false);
  }
}

void InscrireProducteurVacances() {
  webclient::InscrireProducteurSession(u"PageVacances", [](webclient::TypeAppelProducteur& AAppel) {
    THttpDonneesVacances::PageVacances(AAppel.Reponse);
  });
}

}  // namespace sessionweb
