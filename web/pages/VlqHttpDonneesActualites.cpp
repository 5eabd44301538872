#include "web/pages/VlqHttpDonneesActualites.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "business/people/VlqInternetCategorie.h"
#include "business/people/VlqInternetListeReponse.h"
#include "business/people/VlqInternetRelationActualitePublic.h"
#include "business/people/VlqInternetReponseQuest.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"

namespace web::pages {

namespace {

namespace bp = business::people;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
using core::TDateTime;
using E = TypeGenreEspace;
using G = model::shared::TypeGenreInternetPublic;
using R = sl::TypeGenreReponseInternetInfosDiverses;
using X = web::protocol::TXmlDonneesProduit;
using model::queries::TBaseXiVlq;

constexpr Cardinal kOngletActualites = 8;

bool EstQuestionnaire(const sl::TypeInternetInfosDiverses& AActualite) { return AActualite.GenreReponse != R::Aucune; }

// Whether an item reached through a class or a group of the student is
// meant for the space's public.
bool PourLePublicDeLEspace(const sl::TypeInternetInfosDiverses& AActualite, E AGenreEspace) {
  switch (AGenreEspace) {
    case E::Espace_Parent: return AActualite.ListePublics.Contient(G::InternetPublic_Parent) || EstQuestionnaire(AActualite);
    case E::Espace_Eleve: return AActualite.ListePublics.Contient(G::InternetPublic_Eleve);
    case E::Espace_Entreprise: return AActualite.ListePublics.Contient(G::InternetPublic_MaitreDeStage);
    default: return false;
  }
}

struct TypeLecteur {
  Cardinal Utilisateur = 0;
  Cardinal Membre = 0;
  E Espace = E::Espace_Commun;
};

TypeLecteur Lecteur(TNoeudXml ARequete, E AGenreEspace) {
  TypeLecteur l;
  l.Espace = AGenreEspace;
  TXmlDonneesVelmare::GetNumeroUtilisateur(l.Utilisateur, AGenreEspace, ARequete, u"Utilisateur");
  TXmlDonneesVelmare::GetNumeroMembre(l.Membre, AGenreEspace, ARequete, u"Membre");
  return l;
}

TCardinalDynArray Visibles(TBaseXiVlq& base, const TypeLecteur& ALecteur) {
  const G public_ = TInternetDivers::GetPublicDEspace(ALecteur.Espace);
  switch (ALecteur.Espace) {
    case E::Espace_Professeur:
    case E::Espace_Academie:
    case E::Espace_Etablissement:
      return bp::TInternetRelationActualitePublic::GetTableauActualitesDePublic(ALecteur.Utilisateur, public_);
    case E::Espace_Parent:
    case E::Espace_Eleve:
    case E::Espace_Entreprise: break;
    default: return {};
  }
  TCardinalDynArray liste;
  if (ALecteur.Membre == 0 || !base.XiEleve()->Lire(ALecteur.Membre)) return liste;
  auto* actualites = base.XiInternetInfosDiverses();
  std::unordered_set<Cardinal> pris;
  const auto prendre = [&](Cardinal APublic, G AGenre) {
    for (const Cardinal n : bp::TInternetRelationActualitePublic::GetTableauActualitesDePublic(APublic, AGenre)) {
      const auto* a = actualites->Lire(n);
      if (a && PourLePublicDeLEspace(*a, ALecteur.Espace) && pris.insert(n).second) liste.push_back(n);
    }
  };
  auto* requetes = base.RequetesEleve();
  for (const Cardinal c : requetes->ListeDesClassesDeLEleveNumero(ALecteur.Membre)) prendre(c, G::InternetPublic_Classe);
  for (const Cardinal g : requetes->ListeDesGroupesDeLEleveNumero(ALecteur.Membre, false))
    prendre(g, G::InternetPublic_Groupe);
  return liste;
}

bool Affichee(TBaseXiVlq& ABase, Cardinal ANumero, E AGenreEspace, TDateTime AAujourdhui) {
  const auto* a = ABase.XiInternetInfosDiverses()->Lire(ANumero);
  if (!a) return false;
  if (EstQuestionnaire(*a) && AGenreEspace != E::Espace_Parent) return false;
  if (AAujourdhui < std::floor(a->DateDePublicationDebut) || AAujourdhui > a->DateDePublicationFin) return false;
  return a->InfoPubliee && bp::TInternetCategorie::EstPublie(a->NumeroCategorie);
}

// Read by the user, or in the parent space answered for the member.
bool AvecReponse(Cardinal ANumero, const TypeLecteur& ALecteur) {
  if (ALecteur.Espace == E::Espace_Parent)
    return bp::TInternetReponseQuest::ExisteReponseActualiteDEleve(ANumero, ALecteur.Membre);
  return bp::TInternetRelationActualitePublic::ActualiteEstLu(ANumero, ALecteur.Utilisateur,
                                                              TInternetDivers::GetPublicDEspace(ALecteur.Espace));
}

String UrlFichier(const TypeContexteActualites& AFichiers, Cardinal AFichier) {
  String url;
  THttpDivers::GetUrlFichierExterne(AFichiers.Fichiers, AFichier, url);
  return url;
}

webserver::TypeEnsemble EnsembleWeb(const sl::TypeReponseEnumere& AChoix) {
  webserver::TypeEnsemble e;
  AChoix.PourChaque([&](core::Byte APosition) { e.Inclure(APosition); });
  return e;
}

void EcrireReponse(TBaseXiVlq& base, TNoeudXml AActualite, const sl::TypeInternetInfosDiverses& AArticle,
                   Cardinal ANumero, const TypeLecteur& ALecteur) {
  const R genre = ALecteur.Espace == E::Espace_Parent ? AArticle.GenreReponse : R::Aucune;
  const TNoeudXml reponse = X::CreerCategorie(AActualite, u"Reponse", static_cast<core::Integer>(genre), -1);
  sl::TypeInternetReponseQuest donnee;
  const bool repondu = genre != R::Aucune &&
                       bp::TInternetReponseQuest::ExisteReponseActualiteDEleve(ANumero, ALecteur.Membre, donnee);
  const webserver::TypeEnsemble choix = repondu ? EnsembleWeb(donnee.ReponseEnumere) : webserver::TypeEnsemble();
  switch (genre) {
    case R::Aucune: break;
    case R::Textuelle: X::CreerString(reponse, u"ValeurReponse", repondu ? donnee.TexteReponse : String()); break;
    case R::OuiNon:
      X::CreerString(reponse, u"Libelle", core::Traduire(u"VlqConstOui"));
      X::CreerString(reponse, u"Libelle", core::Traduire(u"VlqConstNon"));
      X::CreerEnsemble(reponse, u"ValeurReponse", choix, 2);
      break;
    case R::Enumere: {
      auto* entrees = base.XiInternetListeReponse();
      for (const Cardinal n : entrees->NumerosArticlesDEnumereNumeroSuivantIndexRangAffichage(AArticle.NumeroEnumere))
        X::CreerString(reponse, u"Libelle", bp::TInternetListeReponse::GetTexte(n));
      X::CreerEnsemble(reponse, u"ValeurReponse", choix, 80);
      const auto* liste = base.XiInternetEnumere()->Lire(AArticle.NumeroEnumere);
      X::CreerBoolean(reponse, u"ChoixMultiple", liste && liste->ChoixMultiple);
      break;
    }
  }
}

}  // namespace

TCardinalDynArray THttpDonneesActualites::ActualitesVisibles(TNoeudXml ARequete, const TContexteAppel& AContexte) {
  return Visibles(AContexte.Base, Lecteur(ARequete, AContexte.Espace));
}

bool THttpDonneesActualites::ActualiteAffichee(const TContexteAppel& AContexte, Cardinal ANumero) {
  return Affichee(AContexte.Base, ANumero, AContexte.Espace, DateDuJour(AContexte.Base, true));
}

void THttpDonneesActualites::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                                  const TypeContexteActualites& AFichiers) {
  TBaseXiVlq& base = AContexte.Base;
  const TNoeudXml parametres = X::CreerCategorie(AReponse, u"Parametres", -1, -1);
  TVlqHttpDivers::EcrirePublicationXml(base, parametres, TVlqHttpDivers::GetOngletPublication(base, kOngletActualites),
                                       false);

  const TNoeudXml categories = X::CreerCategorie(AReponse, u"ListeCategories", -1, -1);
  X::CreerCategorie(categories, u"Categorie", -1, 0, core::Traduire(u"VlqHttpDonneesPageActualitesEnBref"));
  auto* tableCategories = base.XiInternetCategorie();
  for (const Cardinal n : *tableCategories) {
    const auto& c = *tableCategories->Lire(n);
    if (!c.Publiee) continue;
    const TNoeudXml noeud = TXmlDonneesInternetCategorie::CreerNoeud(categories, u"Categorie", n);
    X::CreerString(noeud, u"Image", UrlFichier(AFichiers, c.NumeroFichierExterne));
  }

  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeActualites", -1, -1);
  const TypeLecteur lecteur = Lecteur(ARequete, AContexte.Espace);
  const TDateTime aujourdhui = DateDuJour(base, true);
  auto* actualites = base.XiInternetInfosDiverses();
  for (const Cardinal n : Visibles(base, lecteur)) {
    if (!Affichee(base, n, AContexte.Espace, aujourdhui)) continue;
    const auto& a = *actualites->Lire(n);
    const TNoeudXml noeud = TXmlDonneesInternetActualite::CreerNoeud(liste, u"Actualite", n, -1, a.Titre);
    TXmlDonneesInternetCategorie::CreerNoeud(noeud, u"Categorie", a.NumeroCategorie);
    X::CreerBoolean(noeud, u"AvecReponse", AvecReponse(n, lecteur));
  }
}

void THttpDonneesActualites::Actualite(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                                       const TypeContexteActualites& AFichiers) {
  Cardinal numero = 0;
  TXmlDonneesInternetActualite::GetNumeroNoeud(numero, ARequete, u"Actualite");
  if (numero == 0 || !ActualiteAffichee(AContexte, numero)) return;
  TBaseXiVlq& base = AContexte.Base;
  const TypeLecteur lecteur = Lecteur(ARequete, AContexte.Espace);
  const TCardinalDynArray visibles = Visibles(base, lecteur);
  if (std::find(visibles.begin(), visibles.end(), numero) == visibles.end()) return;

  const auto& a = *base.XiInternetInfosDiverses()->Lire(numero);
  const TNoeudXml noeud = TXmlDonneesInternetActualite::CreerNoeud(AReponse, u"Actualite", numero, -1, a.Titre);
  X::CreerString(noeud, u"Message", a.TexteQuestion);
  X::CreerString(noeud, u"Signataire", a.Signataire);
  X::CreerString(noeud, u"TitreQuestion", a.TitreQuestion);
  X::CreerBoolean(noeud, u"AvecReponse", AvecReponse(numero, lecteur));
  X::CreerCardinal(noeud, u"TailleReponse", a.TailleReponse);
  auto* documents = base.XiDocJointEtablissement();
  for (const Cardinal d :
       base.XiInternetRelationActualiteDocJointEtablissement()->NumerosDocJointEtablissementDeCibleNumero(numero)) {
    const auto* doc = documents->Lire(d);
    if (!doc) continue;
    const String url = UrlFichier(AFichiers, doc->LienExterne.NumeroFichierExterne);
    X::CreerUrl(noeud, u"Url", doc->LienExterne.LibellePublie,
                AFichiers.CheminSecurise ? AFichiers.CheminSecurise(url, AContexte.NumeroSession) : url);
  }
  EcrireReponse(base, noeud, a, numero, lecteur);
}

void THttpDonneesActualites::PageMenus(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const auto* annee = base.ParametresAnnee();
  if (!annee) return;
  const bool avecRepas[2] = {TVlqHttpDivers::AvecRepasLeJour(base, 0, 0), TVlqHttpDivers::AvecRepasLeJour(base, 1, 0)};
  X::CreerBoolean(AReponse, u"AvecRepasMidi", avecRepas[0]);
  X::CreerBoolean(AReponse, u"AvecRepasSoir", avecRepas[1]);

  const TDateTime lundi = annee->DateDebutPremiereSemaine();
  auto* repas = base.XiInternetRepas();
  core::TypeDomaine presence;
  for (const Cardinal n : *repas) {
    const auto& r = *repas->Lire(n);
    if (!r.Publie) continue;
    const TDateTime jour = std::floor(r.Date);
    if (jour < lundi) continue;
    const Cardinal genre = std::lround((r.Date - jour) * 24) == 12 ? 1 : 0;
    const auto ecart = static_cast<core::Integer>(jour - lundi);
    if (!TVlqHttpDivers::AvecRepasLeJour(base, genre, static_cast<Cardinal>(ecart % 7 + 1))) continue;
    const auto semaine = static_cast<core::Integer>(std::trunc((r.Date - lundi) / 7)) + 1;
    if (semaine >= 1 && semaine <= 52) presence.Inclure(semaine);
  }
  X::CreerDomaine(AReponse, u"DomaineDePresence", presence);

  Cardinal semaine = 0;
  X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeJours", -1, -1);
  if (semaine == 0) return;
  auto* aliments = base.XiInternetAliment();
  auto* composition = base.XiInternetRelationRepasAliment();
  const TDateTime debut = lundi + (semaine - 1) * 7.0;
  static constexpr model::shared::TypeGenrePlat kOrdrePlats[] = {
      model::shared::TypeGenrePlat::Entree,  model::shared::TypeGenrePlat::PlatPrincipal,
      model::shared::TypeGenrePlat::Accompagnement, model::shared::TypeGenrePlat::Boisson,
      model::shared::TypeGenrePlat::Fromage, model::shared::TypeGenrePlat::Dessert};
  for (Cardinal d = 0; d < 7; ++d) {
    const TDateTime jour = debut + d;
    TNoeudXml noeudJour;
    for (Cardinal m = 0; m < 2; ++m) {
      if (!avecRepas[m]) continue;
      const Cardinal n = repas->NumeroArticleDeDate(jour + 0.5 * m);
      const bool publie = n != 0 && repas->Lire(n)->Publie;
      if (!publie && !TVlqHttpDivers::AvecRepasLeJour(base, m, d + 1)) continue;
      if (noeudJour.EstNul()) {
        noeudJour = X::CreerCategorie(liste, u"Jours", -1, -1);
        X::CreerDateTime(noeudJour, u"Date", jour, false);
      }
      if (!publie) continue;
      const TNoeudXml noeudRepas =
          TXmlDonneesInternetRepas::CreerNoeud(noeudJour, u"Repas", n, static_cast<core::Integer>(m));
      TCardinalDynArray plats = composition->NumerosInternetAlimentsDInternetRepasNumero(n);
      std::sort(plats.begin(), plats.end(), [&](Cardinal A, Cardinal B) {
        return aliments->IndexParNom()->ComparaisonArticles_(aliments->Lire(A), aliments->Lire(B), 1) < 0;
      });
      for (const auto genre : kOrdrePlats) {
        TNoeudXml noeudPlat;
        for (const Cardinal a : plats) {
          const auto* aliment = aliments->Lire(a);
          if (!aliment || aliment->Plat != genre) continue;
          // A kind with no food of the meal writes no "Plat".
          if (noeudPlat.EstNul()) noeudPlat = X::CreerCategorie(noeudRepas, u"Plat", static_cast<core::Integer>(genre), -1);
          TXmlDonneesInternetAliment::CreerNoeud(noeudPlat, u"Aliment", a);
        }
      }
    }
  }
}

void InscrireProducteursActualites(TypeContexteActualites AFichiers) {
  using web::protocol::TypeAppelProducteur;
  InscrireProducteurPage(u"PageActualites_Categories",
                         [AFichiers](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesActualites::Page(AAppel.Reponse, AAppel.Requete, AContexte, AFichiers);
                         });
  InscrireProducteurPage(u"PageActualites_Actualite",
                         [AFichiers](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesActualites::Actualite(AAppel.Reponse, AAppel.Requete, AContexte, AFichiers);
                         });
  InscrireProducteurPage(u"PageMenus", [](TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesActualites::PageMenus(AAppel.Reponse, AAppel.Requete, AContexte);
  });
}

}  // namespace web::pages
