#include "donneesweb/THttpDonneesPageCommune.h"

#include "core/Traduction.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "webclient/GenreEspace.h"
#include "webclient/THttpNavigateur.h"
#include "webclient/TTraitementRequetePost.h"

namespace donneesweb {

using X = webclient::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;

std::function<String()>& THttpDonneesPageCommune::VersionProgramme() {
  static std::function<String()> version;
  return version;
}

void THttpDonneesPageCommune::AjouterVersion(TNoeudXml ANoeud) {
  const auto& version = VersionProgramme();
  X::CreerString(ANoeud, u"LienSiteQuorvel", core::Traduire(u"VlqHttpDonnees.LienSiteQuorvel"));
  X::CreerString(ANoeud, u"Version", webclient::Remplacer(core::Traduire(u"VlqHttpDonnees.TitrePourLien"), u"%version",
                                                          version ? version() : String()));
}

void THttpDonneesPageCommune::Page(TNoeudXml ANoeud, TNoeudXml) {
  auto& base = model::queries::BaseXiVlqCourante();
  const auto* etablissements = base.RequetesEtablissementBase();
  X::CreerString(ANoeud, u"NomEtablissement", etablissements ? etablissements->NomPrincipal() : String());
  AjouterVersion(ANoeud);
  const core::TDateTime premiereDate = base.ParametresAnnee() ? base.ParametresAnnee()->PremiereDate() : 0;
  for (core::Integer rang = 1; rang <= webclient::NombreEspaces(); ++rang) {
    const E espace = webclient::EspaceDeRang(rang);
    if (!webclient::TTraitementRequeteRozozUva::EspacePublie(espace)) continue;
    X::CreerString(ANoeud, u"AnneeScolaire", core::Traduire(u"VlqHttp.AnneeScolaire"));
    X::CreerDateTime(ANoeud, u"PremiereDate", premiereDate, true);
    const Cardinal categorie = TVlqHttpDivers::GetCategoriePublication(0, u"Espace", static_cast<Cardinal>(espace));
    TNoeudXml bouton =
        X::CreerCategorie(ANoeud, u"BoutonEspace", -1, -1, TVlqHttpDivers::GetTraductionPublication(categorie, u"Nom", 0));
    X::CreerColor(bouton, u"Couleur", TVlqHttpDivers::GetCouleurPublication(categorie, u"Couleur_Texte", 0));
    X::CreerString(bouton, u"Url", webclient::PageDEspace(espace));
  }
}

}  // namespace donneesweb
