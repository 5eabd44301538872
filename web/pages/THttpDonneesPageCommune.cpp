#include "web/pages/THttpDonneesPageCommune.h"

#include "core/Traduction.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "platform/ContexteProcessus.h"
#include "web/protocol/GenreEspace.h"
#include "web/protocol/THttpNavigateur.h"
#include "web/protocol/TTraitementRequetePost.h"

namespace web::pages {

using X = web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;

std::function<String()>& THttpDonneesPageCommune::VersionProgramme() {
  static platform::EtatProcessus<std::function<String()>> version("web.pages.VersionProgramme");
  return *version;
}

void THttpDonneesPageCommune::AjouterVersion(TNoeudXml ANoeud) {
  const auto& version = VersionProgramme();
  X::CreerString(ANoeud, u"LienSiteQuorvel", core::Traduire(u"VlqHttpDonnees.LienSiteQuorvel"));
  X::CreerString(ANoeud, u"Version", web::protocol::Remplacer(core::Traduire(u"VlqHttpDonnees.TitrePourLien"), u"%version",
                                                          version ? version() : String()));
}

void THttpDonneesPageCommune::Page(TNoeudXml ANoeud, TNoeudXml, const TContexteAppel& AContexte) {
  auto& base = AContexte.Base;
  const auto* etablissements = base.RequetesEtablissementBase();
  X::CreerString(ANoeud, u"NomEtablissement", etablissements ? etablissements->NomPrincipal() : String());
  AjouterVersion(ANoeud);
  const core::TDateTime premiereDate = base.ParametresAnnee() ? base.ParametresAnnee()->PremiereDate() : 0;
  for (core::Integer rang = 1; rang <= web::protocol::NombreEspaces(); ++rang) {
    const E espace = web::protocol::EspaceDeRang(rang);
    if (!web::protocol::TTraitementRequeteRozozUva::EspacePublie(espace)) continue;
    X::CreerString(ANoeud, u"AnneeScolaire", core::Traduire(u"VlqHttp.AnneeScolaire"));
    X::CreerDateTime(ANoeud, u"PremiereDate", premiereDate, true);
    const Cardinal categorie =
        TVlqHttpDivers::GetCategoriePublication(base, 0, u"Espace", static_cast<Cardinal>(espace));
    TNoeudXml bouton = X::CreerCategorie(ANoeud, u"BoutonEspace", -1, -1,
                                         TVlqHttpDivers::GetTraductionPublication(base, categorie, u"Nom", 0));
    X::CreerColor(bouton, u"Couleur", TVlqHttpDivers::GetCouleurPublication(base, categorie, u"Couleur_Texte", 0));
    X::CreerString(bouton, u"Url", web::protocol::PageDEspace(espace));
  }
}

}  // namespace web::pages
