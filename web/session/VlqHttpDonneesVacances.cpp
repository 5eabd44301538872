#include "web/session/VlqHttpDonneesVacances.h"

#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"

namespace web::session {

using web::protocol::TXmlDonneesProduit;

namespace {

void EcrireVacance(web::protocol::TNoeudXml APere, core::Cardinal ANumero, const model::assessment::TypeJourFerie& AFerie) {
  const web::protocol::TNoeudXml vacance = web::pages::TXmlDonneesProduitTemp::CreerJourFerie(
      APere, u"Vacance", -1, static_cast<core::Integer>(ANumero), web::protocol::kLibelleCourant, -1);
  TXmlDonneesProduit::CreerDateTime(vacance, u"DateDebut", AFerie.DateDebut, false);
  TXmlDonneesProduit::CreerDateTime(vacance, u"DateFin", AFerie.DateFin, false);
}

}  // namespace

void THttpDonneesVacances::PageVacances(web::protocol::TNoeudXml AReponse,
                                        const web::pages::TContexteAppel& AContexte) {
  auto& base = AContexte.Base;
  const auto* annee = base.ParametresAnnee();
  auto* feries = base.XiJourFerie();
  if (!annee || !feries) return;
  const core::TDateTime premiere = annee->PremiereDate();
  TXmlDonneesProduit::CreerDateTime(AReponse, u"PremiereDate", premiere, false);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"DerniereDate", annee->DerniereDate(), false);
  for (core::Cardinal n : feries->IndexParDateDebut()->NumerosArticles()) {
    const auto& ferie = *feries->Lire(n);
    if (ferie.DateDebut < premiere) continue;
    EcrireVacance(AReponse, n, ferie);
  }
}

void THttpDonneesVacances::CalendrierFeriesEntreDates(web::protocol::TNoeudXml AReponse,
                                                      web::protocol::TNoeudXml ARequete,
                                                      const web::pages::TContexteAppel& AContexte) {
  core::TDateTime debut = 0, fin = 0;
  TXmlDonneesProduit::GetDateTime(debut, ARequete, u"DateDebut", true);
  TXmlDonneesProduit::GetDateTime(fin, ARequete, u"DateFin", true);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"PremiereDate", debut, true);
  TXmlDonneesProduit::CreerDateTime(AReponse, u"DerniereDate", fin, true);
  const web::protocol::TNoeudXml feries = TXmlDonneesProduit::CreerCategorie(AReponse, u"Ferie", -1, 0);
  auto* table = AContexte.Base.XiJourFerie();
  if (!table) return;
  for (core::Cardinal n : table->IndexParDateDebut()->NumerosArticles()) {
    const auto& ferie = *table->Lire(n);
    if (ferie.DateDebut <= fin && ferie.DateFin >= debut) EcrireVacance(feries, n, ferie);
  }
}

void InscrireProducteurVacances() {
  web::pages::InscrireProducteurPage(
      u"PageVacances", [](web::protocol::TypeAppelProducteur& AAppel, const web::pages::TContexteAppel& AContexte) {
        THttpDonneesVacances::PageVacances(AAppel.Reponse, AContexte);
      });
}

}  // namespace web::session
