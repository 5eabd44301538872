#include "web/pages/VlqHttpDonneesAide.h"

#include <vector>

#include "business/people/VlqAppreciationGenerique.h"
#include "business/people/VlqFamilleGenerique.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using model::assessment::TypeGenreFamilleGenerique;
using model::shared::TypeGenreOngletInternet;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

// ---- appraisal assistant

// The family genres of an appraisal tab, in increasing order.
std::vector<TypeGenreFamilleGenerique> GenresDeLOnglet(Integer AOnglet) {
  using F = TypeGenreFamilleGenerique;
  switch (static_cast<TypeGenreOngletInternet>(AOnglet)) {
    case TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBulletin:
    case TypeGenreOngletInternet::Onglet_Saisie_AppreciationsReleve:
      return {F::Comportement, F::Progression, F::Conseil};
    case TypeGenreOngletInternet::Onglet_Saisie_AppreciationsGenerales:
      return {F::Assiduite, F::Autonomie, F::Globale, F::Demande, F::Avis, F::Decision, F::CPE};
    case TypeGenreOngletInternet::Onglet_Saisie_AppreciationsBrevet_ParDiscipline:
      return {F::FG_Annuelle};
    default:
      return {};
  }
}

void EcrireFamille(model::queries::TBaseXiVlq& b, TNoeudXml AType, Cardinal AFamille, Cardinal AProfesseur) {
  const auto* famille = b.XiFamilleGenerique()->Lire(AFamille);
  const TNoeudXml categorie = TXmlDonneesFamilleGenerique::CreerNoeud(
      AType, u"Categorie", AFamille, -1, web::protocol::kLibelleCourant, -1, famille && famille->NumeroProfesseur != 0);
  auto* textes = b.XiAppreciationGenerique();
  for (const Cardinal n :
       business::people::TAppreciationGenerique::GetListeArticlesDeFamilleGeneriquePourProfesseur(AFamille, AProfesseur,
                                                                                                  true)) {
    const auto* texte = textes->Lire(n);
    TXmlDonneesAppreciationGenerique::CreerNoeud(categorie, u"AppreciationGenerique", n, -1,
                                                 web::protocol::kLibelleCourant, -1, texte && texte->NumeroProfesseur != 0);
  }
}

// ---- help

// The nodes one call works with: the two lists of the answer, the section
// being filled and the roots of the section and item files. They point
// into this call's answer and documents, so they die with the call.
struct TypeEtatAide {
  TNoeudXml Rubriques;
  TNoeudXml Items;
  TNoeudXml Rubrique;
  TNoeudXml RacineItems;
  TNoeudXml RacineRubriques;
};

// A test's folder: process-wide, back to none at each reset of the process context.
std::filesystem::path& RepertoireFixe() {
  static platform::EtatProcessus<std::filesystem::path> r("web.pages.Aide.Repertoire");
  return *r;
}

std::filesystem::path RepertoireApplication() {
  return RepertoireFixe().empty() ? platform::RepertoireExecutable() : RepertoireFixe();
}

// The document of a help file, without root when the file is missing, not
// XML, or its name would leave the program's folder.
std::unique_ptr<webserver::TDocumentXml> LireFichierAide(core::StringView ANom) {
  auto document = std::make_unique<webserver::TDocumentXml>();
  String chemin = u"wwwroot\\aide\\";
  chemin += ANom;
  if (const auto fichier = platform::CheminSousRacine(RepertoireApplication(), std::u16string_view(chemin)))
    webserver::TXmlDonnees::LireFichier(*document, *fichier);
  return document;
}

Integer Attribut(TNoeudXml ANoeud, bool (*ALire)(Integer&, TNoeudXml, core::StringView)) {
  Integer v = 0;
  (void)ALire(v, ANoeud, u"");
  return v;
}
Integer Genre(TNoeudXml ANoeud) { return Attribut(ANoeud, &X::GetGenre); }
Integer Position(TNoeudXml ANoeud) { return Attribut(ANoeud, &X::GetPosition); }
// Read with each LF as CR LF.
String Libelle(TNoeudXml ANoeud) {
  String l;
  (void)X::GetLibelle(l, ANoeud);
  return l;
}

std::vector<TNoeudXml> Enfants(TNoeudXml ANoeud, core::StringView ANom) {
  return ANoeud.EstNul() ? std::vector<TNoeudXml>() : ANoeud.Enfants(ANom);
}

// Every section of the file of that genre, under the answer's list at
// position APosition; the last one written is the section the items go to.
void CopierRubriques(TypeEtatAide& AEtat, Integer AGenre, Integer APosition) {
  AEtat.Rubrique = {};
  for (const TNoeudXml r : Enfants(AEtat.RacineRubriques, u"Rubrique")) {
    if (Genre(r) != AGenre) continue;
    AEtat.Rubrique = X::CreerCategorie(AEtat.Rubriques, u"Rubrique", AGenre, -1, Libelle(r), APosition);
    for (const TNoeudXml o : Enfants(r, u"Onglet"))
      X::CreerCategorie(AEtat.Rubrique, u"Onglet", Genre(o), -1, Libelle(o));
  }
}

void CopierItems(TypeEtatAide& AEtat, Integer AGenre, Integer APosition) {
  for (const TNoeudXml item : Enfants(AEtat.RacineItems, u"Itemaide")) {
    if (Genre(item) != AGenre) continue;
    const String libelle = Libelle(item);
    // A section none of the section file's entries describes has no node
    // to take its items: they reach the item list only.
    if (!AEtat.Rubrique.EstNul()) X::CreerCategorie(AEtat.Rubrique, u"Itemaide", AGenre, -1, libelle, APosition);
    if (!X::GetCategorieParGenre(AEtat.Items, u"Itemaide", AGenre).EstNul()) continue;
    const TNoeudXml copie = X::CreerCategorie(AEtat.Items, u"Itemaide", AGenre, -1, libelle);
    webserver::TypeHttpVariable type{};
    if (X::GetType(type, item, u"Donnees")) continue;
    String valeur;
    (void)X::GetValeur(valeur, type, item, u"Donnees");
    X::CreerVariable(copie, u"Donnees", type, valeur);
  }
}

}  // namespace

void THttpDonneesAssistantSaisieAppreciations::Page(TNoeudXml AReponse, TNoeudXml ARequete,
                                                    const TContexteAppel& AContexte) {
  Cardinal professeur = 0;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  Integer onglet = -1;
  (void)X::GetGenre(onglet, ARequete, u"Onglet");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeTypesAppreciations", -1, -1);
  for (const TypeGenreFamilleGenerique genre : GenresDeLOnglet(onglet)) {
    const TNoeudXml type = X::CreerCategorie(liste, u"TypeAppreciation", static_cast<Integer>(genre), -1);
    // The teacher's and the shared ones, in the family index's order.
    using business::people::TFamilleGenerique;
    for (const Cardinal f : TFamilleGenerique::GetListeArticlesDeGenrePourProfesseur(genre, professeur, true))
      EcrireFamille(AContexte.Base, type, f, professeur);
  }
}

void THttpDonneesAide::Page(TNoeudXml AReponse, TNoeudXml, const TContexteAppel& AContexte) {
  const auto aide = LireFichierAide(u"aide.xml");
  const auto items = LireFichierAide(u"itemsaide.xml");
  const auto rubriques = LireFichierAide(u"rubriques.xml");
  TypeEtatAide etat;
  etat.RacineItems = items->Document.Racine();
  etat.RacineRubriques = rubriques->Document.Racine();
  etat.Rubriques = X::CreerCategorie(AReponse, u"Rubriques_l", -1, -1);
  etat.Items = X::CreerCategorie(AReponse, u"Itemsaide_l", -1, -1);
  const Integer espace = static_cast<Integer>(AContexte.Espace);
  for (const TNoeudXml e : Enfants(aide->Document.Racine(), u"Espace")) {
    if (Genre(e) != espace) continue;
    for (const TNoeudXml rubrique : Enfants(e, u"Rubrique")) {
      CopierRubriques(etat, Genre(rubrique), Position(rubrique));
      for (const TNoeudXml item : Enfants(rubrique, u"Itemaide")) CopierItems(etat, Genre(item), Position(item));
    }
  }
}

void THttpDonneesAide::FixerRepertoireApplication(const std::filesystem::path& ARepertoire) {
  RepertoireFixe() = ARepertoire;
}

void InscrireProducteursAide() {
  InscrireProducteurPage(u"PageAssistantSaisieAppreciations",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesAssistantSaisieAppreciations::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
  InscrireProducteurPage(u"Aide", [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesAide::Page(AAppel.Reponse, AAppel.Requete, AContexte);
  });
}

}  // namespace web::pages
