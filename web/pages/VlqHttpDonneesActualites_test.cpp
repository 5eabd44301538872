#include "web/pages/VlqHttpDonneesActualites.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "business/people/VlqInternetEssai_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/HttpChaine.h"

namespace web::pages::vlq_http_donnees_actualites_test {
namespace {

namespace es = business::people::essai;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using es::D;
using es::kDerniere;
using es::kPremiere;
using E = webserver::TypeGenreEspace;
using G = model::shared::TypeGenreInternetPublic;
using R = sl::TypeGenreReponseInternetInfosDiverses;
using V = TypeHttpVariable;
using X = web::protocol::TXmlDonneesProduit;

class TFichiersEssai : public IGestionnaireFichiersPublies {
 public:
  String GetUrlFichierExterne(Cardinal ANumero) override {
    return ANumero ? u"FichiersExternes/" + platform::U16(std::to_string(ANumero)) + u"/doc.pdf" : String();
  }
};

constexpr char16_t kCle[] = u"0123456789ABCDEF0123456789ABCDEF";

class Actualites : public es::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Aujourdhui(D(2026, 11, 10));
    Publication.Fichiers = &Fichiers;
    Publication.CheminSecurise = [](core::StringView AChemin, Cardinal ASession) {
      return web::protocol::ComposerCheminSecurise(AChemin, ASession, kCle);
    };
    Categorie = es::CategorieInternet(*Base, u"Vie de l'école");
    Classe3A = Classe(u"3A");
    Groupe = es::Groupe(*Base, u"Latin");
    Enfant = Eleve(u"Petit", u"Jean");
    Appartenance(Classe3A, Enfant, kPremiere, kDerniere);
    es::AppartenanceGroupe(*Base, Groupe, Enfant, kPremiere, kDerniere);
    Parent = es::Responsable(*Base, u"Petit", u"Anne");
    Professeur = es::Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Prof"; });
  }
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
  static void Aujourdhui(core::TDateTime ADate) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(ADate + 0.4));
  }
  // An item for the parents (and the students) addressed to the class.
  Cardinal PourLaClasse(const String& ATitre, sl::TypeInternetInfosDiverses ADefaut = {}) {
    const Cardinal n = es::Actualite(*Base, Categorie, ATitre, [&](sl::TypeInternetInfosDiverses& a) {
      if (ADefaut.ListePublics.EstVide())
        a.ListePublics = {G::InternetPublic_Parent, G::InternetPublic_Eleve};
      else
        a.ListePublics = ADefaut.ListePublics;
      a.GenreReponse = ADefaut.GenreReponse;
      a.NumeroEnumere = ADefaut.NumeroEnumere;
      if (ADefaut.DateDePublicationFin) a.DateDePublicationFin = ADefaut.DateDePublicationFin;
      a.TexteQuestion = u"Texte de " + ATitre;
    });
    es::PublicActualite(*Base, n, G::InternetPublic_Classe, Classe3A);
    return n;
  }
  TNoeudXml Requete(E AEspace) {
    const TNoeudXml r = DocRequete.CreerRacine(u"P");
    switch (AEspace) {
      case E::Espace_Parent:
      case E::Mobile_Parent:
        TXmlDonneesResponsable::CreerNoeud(r, u"Utilisateur", Parent);
        TXmlDonneesEleve::CreerNoeud(r, u"Membre", Enfant);
        break;
      case E::Espace_Eleve:
        TXmlDonneesEleve::CreerNoeud(r, u"Utilisateur", Enfant);
        TXmlDonneesEleve::CreerNoeud(r, u"Membre", Enfant);
        break;
      case E::Espace_Professeur:
        TXmlDonneesProfesseur::CreerNoeud(r, u"Utilisateur", Professeur);
        TXmlDonneesProfesseur::CreerNoeud(r, u"Membre", Professeur);
        break;
      default: break;
    }
    return r;
  }
  TNoeudXml Page(E AEspace) {
    const TNoeudXml racine = DocReponse.CreerRacine(u"R");
    THttpDonneesActualites::Page(racine, Requete(AEspace), essai::ContexteEssai(*Base, AEspace), Publication);
    return racine;
  }
  // The titles of "ListeActualites".
  std::vector<String> Liste(E AEspace) {
    std::vector<String> titres;
    for (const auto& a : Page(AEspace).Enfant(u"ListeActualites").Enfants(u"Actualite"))
      titres.push_back(a.AttributOu(u"L", u""));
    return titres;
  }
  TNoeudXml Detail(E AEspace, Cardinal AActualite, Cardinal ASession = 3) {
    const TNoeudXml requete = Requete(AEspace);
    TXmlDonneesInternetActualite::CreerNoeud(requete, u"Actualite", AActualite, -1, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"R");
    TContexteAppel contexte = essai::ContexteEssai(*Base, AEspace);
    contexte.NumeroSession = ASession;
    THttpDonneesActualites::Actualite(racine, requete, contexte, Publication);
    return racine;
  }
  String Ident(Cardinal ANumero) const {
    return platform::U16(std::to_string(Base->XiInternetInfosDiverses()->Get(ANumero).Ident));
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  TFichiersEssai Fichiers;
  TypeContexteActualites Publication;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Categorie = 0, Classe3A = 0, Groupe = 0, Enfant = 0, Parent = 0, Professeur = 0;
};

using Titres = std::vector<String>;

TEST_F(Actualites, AClassQuestionnaireReachesOnlyTheParentSpaceOfItsStudents) {
  sl::TypeInternetInfosDiverses q;
  q.GenreReponse = R::Textuelle;
  q.ListePublics = {G::InternetPublic_Eleve, G::InternetPublic_Professeur, G::InternetPublic_MaitreDeStage};
  const Cardinal n = PourLaClasse(u"Sondage", q);
  es::PublicActualite(*Base, n, G::InternetPublic_Professeur, Professeur);
  EXPECT_EQ(Liste(E::Espace_Parent), Titres{u"Sondage"});
  for (const E espace : {E::Espace_Eleve, E::Espace_Professeur, E::Espace_Entreprise}) {
    EXPECT_TRUE(Liste(espace).empty()) << static_cast<int>(espace);
    EXPECT_TRUE(Detail(espace, n).Enfants().empty()) << static_cast<int>(espace);
  }
}

TEST_F(Actualites, AnItemReachedThroughTheClassAndAGroupIsListedOnce) {
  const Cardinal n = PourLaClasse(u"Sortie");
  es::PublicActualite(*Base, n, G::InternetPublic_Groupe, Groupe);
  const Cardinal latin = es::Actualite(*Base, Categorie, u"Latin seul", [](sl::TypeInternetInfosDiverses& a) {
    a.ListePublics = {G::InternetPublic_Parent};
  });
  es::PublicActualite(*Base, latin, G::InternetPublic_Groupe, Groupe);
  EXPECT_EQ(Liste(E::Espace_Parent), (Titres{u"Sortie", u"Latin seul"}));
  EXPECT_EQ(Liste(E::Espace_Eleve), Titres{u"Sortie"});
}

TEST_F(Actualites, AnEndedUnpublishedOrHiddenCategoryItemIsNeitherListedNorShown) {
  PourLaClasse(u"Visible");
  sl::TypeInternetInfosDiverses hier;
  hier.DateDePublicationFin = D(2026, 11, 9);
  const Cardinal finie = PourLaClasse(u"Finie hier", hier);
  const Cardinal brouillon = PourLaClasse(u"Brouillon");
  auto b = Base->XiInternetInfosDiverses()->Get(brouillon);
  b.InfoPubliee = false;
  Base->XiInternetInfosDiverses()->ModifierArticle(brouillon, b);
  const Cardinal cachee = es::CategorieInternet(*Base, u"Cachée", false);
  const Cardinal dansCachee = es::Actualite(*Base, cachee, u"Dans une catégorie cachée", [](sl::TypeInternetInfosDiverses& a) {
    a.ListePublics = {G::InternetPublic_Parent};
  });
  es::PublicActualite(*Base, dansCachee, G::InternetPublic_Classe, Classe3A);
  EXPECT_EQ(Liste(E::Espace_Parent), Titres{u"Visible"});
  for (const Cardinal n : {finie, brouillon, dansCachee}) EXPECT_TRUE(Detail(E::Espace_Parent, n).Enfants().empty());
}

TEST_F(Actualites, AfterTheYearsEndTheTestDateIsItsLastDay) {
  sl::TypeInternetInfosDiverses finAnnee;
  finAnnee.DateDePublicationFin = kDerniere;
  PourLaClasse(u"Jusqu'à la fin", finAnnee);
  Aujourdhui(kDerniere + 20);
  EXPECT_EQ(Liste(E::Espace_Parent), Titres{u"Jusqu'à la fin"});
}

TEST_F(Actualites, TheCategoriesStartWithTheBuiltInOneAndAMobileSpaceGetsNoItem) {
  PourLaClasse(u"Sortie");
  es::CategorieInternet(*Base, u"Cachée", false);
  const TNoeudXml page = Page(E::Espace_Parent);
  const auto enfants = page.Enfants();
  ASSERT_EQ(enfants.size(), 3u);
  EXPECT_EQ(enfants[0].Nom(), u"Parametres");
  EXPECT_EQ(enfants[1].Nom(), u"ListeCategories");
  EXPECT_EQ(enfants[2].Nom(), u"ListeActualites");
  const auto categories = enfants[1].Enfants(u"Categorie");
  ASSERT_EQ(categories.size(), 2u);
  EXPECT_EQ(categories[0].AttributOu(u"N", u""), u"0");
  EXPECT_EQ(categories[1].AttributOu(u"L", u""), u"Vie de l'école");
  EXPECT_FALSE(categories[1].Enfant(u"Image").EstNul());
  const auto actualite = enfants[2].Enfant(u"Actualite");
  EXPECT_EQ(actualite.Enfant(u"Categorie").AttributOu(u"L", u""), u"Vie de l'école");
  EXPECT_FALSE(actualite.Enfant(u"AvecReponse").EstNul());

  // No published category at all: the built-in one still comes first.
  auto c = Base->XiInternetCategorie()->Get(Categorie);
  c.Publiee = false;
  Base->XiInternetCategorie()->ModifierArticle(Categorie, c);
  const auto seule = Page(E::Mobile_Parent);
  const auto liste = seule.Enfant(u"ListeCategories").Enfants(u"Categorie");
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].AttributOu(u"N", u""), u"0");
  EXPECT_FALSE(seule.Enfant(u"ListeActualites").EstNul());
  EXPECT_TRUE(seule.Enfant(u"ListeActualites").Enfants().empty());
}

TEST_F(Actualites, AnItemOutsideTheVisibleListAnswersEmpty) {
  const Cardinal autreClasse = Classe(u"4B");
  const Cardinal n = es::Actualite(*Base, Categorie, u"Autre classe", [](sl::TypeInternetInfosDiverses& a) {
    a.ListePublics = {G::InternetPublic_Parent};
  });
  es::PublicActualite(*Base, n, G::InternetPublic_Classe, autreClasse);
  EXPECT_TRUE(Detail(E::Espace_Parent, n).Enfants().empty());
  EXPECT_TRUE(Detail(E::Espace_Parent, 9999).Enfants().empty());
  const TNoeudXml requete = Requete(E::Espace_Parent);  // no "Actualite" at all
  const TNoeudXml racine = DocReponse.CreerRacine(u"R");
  TContexteAppel contexte = essai::ContexteEssai(*Base, E::Espace_Parent);
  contexte.NumeroSession = 3;
  THttpDonneesActualites::Actualite(racine, requete, contexte, Publication);
  EXPECT_TRUE(racine.Enfants().empty());
}

TEST_F(Actualites, AnEnumeratedQuestionnaireWritesItsEntriesByRankItsChoicesAndItsMode) {
  const Cardinal liste = es::Ligne(Base->XiInternetEnumere(), [](model::shared::TypeInternetEnumere& e) {
    e.Nom = decltype(e.Nom)(u"Jours");
    e.ChoixMultiple = true;
  });
  const auto entree = [&](const String& ATexte, Cardinal ARang) {
    return es::Ligne(Base->XiInternetListeReponse(), [&](model::shared::TypeInternetListeReponse& r) {
      r.NumeroEnumere = liste;
      r.RangAffiche = ARang;
      r.Texte = decltype(r.Texte)(ATexte);
    });
  };
  entree(u"Mercredi", 3);
  entree(u"Lundi", 1);
  entree(u"Mardi", 2);
  sl::TypeInternetInfosDiverses q;
  q.GenreReponse = R::Enumere;
  q.NumeroEnumere = liste;
  const Cardinal n = PourLaClasse(u"Jours de cantine", q);
  es::ReponseQuest(*Base, n, Enfant, sl::TypeReponseEnumere{1, 3});

  const TNoeudXml a = Detail(E::Espace_Parent, n).Enfant(u"Actualite");
  ASSERT_FALSE(a.EstNul());
  EXPECT_EQ(a.AttributOu(u"N", u""), Ident(n));
  EXPECT_EQ(a.AttributOu(u"L", u""), u"Jours de cantine");
  std::vector<String> noms;
  for (const auto& e : a.Enfants()) noms.push_back(e.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"Message", u"Signataire", u"TitreQuestion", u"AvecReponse", u"TailleReponse",
                                       u"Reponse"}));
  EXPECT_EQ(a.Enfant(u"Message").Texte(), u"Texte de Jours de cantine");
  EXPECT_EQ(a.Enfant(u"AvecReponse").Texte(), u"true");
  const TNoeudXml reponse = a.Enfant(u"Reponse");
  EXPECT_EQ(reponse.AttributOu(u"G", u""), u"3");
  std::vector<String> libelles;
  for (const auto& l : reponse.Enfants(u"Libelle")) libelles.push_back(l.Texte());
  EXPECT_EQ(libelles, (std::vector<String>{u"Lundi", u"Mardi", u"Mercredi"}));
  const String valeur = reponse.Enfant(u"ValeurReponse").Texte();
  ASSERT_EQ(valeur.size(), 80u);
  webserver::TypeEnsemble attendu;
  attendu.Inclure(1);
  attendu.Inclure(3);
  EXPECT_EQ(valeur, webserver::_THttpChaine::TypeEnsembleToString(attendu, 80));
  EXPECT_EQ(reponse.Enfant(u"ChoixMultiple").Texte(), u"true");
}

TEST_F(Actualites, AYesNoQuestionnaireHasItsTwoLabelsAndOtherSpacesAnswerGenreZero) {
  sl::TypeInternetInfosDiverses q;
  q.GenreReponse = R::OuiNon;
  const Cardinal n = PourLaClasse(u"D'accord ?", q);
  const TNoeudXml reponse = Detail(E::Espace_Parent, n).Enfant(u"Actualite").Enfant(u"Reponse");
  EXPECT_EQ(reponse.AttributOu(u"G", u""), u"2");
  EXPECT_EQ(reponse.Enfants(u"Libelle").size(), 2u);
  EXPECT_EQ(reponse.Enfant(u"ValeurReponse").Texte(), u"00");
  EXPECT_EQ(Detail(E::Espace_Parent, n).Enfant(u"Actualite").Enfant(u"AvecReponse").Texte(), u"false");

  const Cardinal simple = PourLaClasse(u"Simple");
  const TNoeudXml eleve = Detail(E::Espace_Eleve, simple).Enfant(u"Actualite").Enfant(u"Reponse");
  ASSERT_FALSE(eleve.EstNul());
  EXPECT_EQ(eleve.AttributOu(u"G", u""), u"0");
  EXPECT_TRUE(eleve.Enfants().empty());
}

TEST_F(Actualites, EachDocumentUrlIsASecuredPathOfTheSessionAndAMissingDocumentIsSkipped) {
  const Cardinal n = PourLaClasse(u"Avec pièces");
  const auto document = [&](const String& ALibelle) {
    const Cardinal fichier = es::Ligne(Base->XiFichierExterne(), [](model::shared::TypeFichierExterne&) {});
    const Cardinal d = es::Ligne(Base->XiDocJointEtablissement(), [&](sl::TypeDocJointEtablissement& r) {
      r.LienExterne.LibellePublie = ALibelle;
      r.LienExterne.NumeroFichierExterne = fichier;
    });
    es::Ligne(Base->XiInternetRelationActualiteDocJointEtablissement(),
              [&](sl::TypeInternetRelationActualiteDocJointEtablissement& r) {
                r.NumeroDocJointEtablissement = d;
                r.NumeroInternetActualite = n;
              });
    return std::pair<Cardinal, Cardinal>(d, fichier);
  };
  const Cardinal f1 = document(u"Programme").second;
  const Cardinal parti = document(u"Supprimé").first;
  const Cardinal f3 = document(u"Plan").second;
  Base->XiDocJointEtablissement()->DetruireArticle(parti);
  const auto urls = Detail(E::Espace_Parent, n, 7).Enfant(u"Actualite").Enfants(u"Url");
  ASSERT_EQ(urls.size(), 2u);
  const std::pair<Cardinal, const char16_t*> attendus[] = {{f1, u"Programme"}, {f3, u"Plan"}};
  for (size_t i = 0; i < 2; ++i) {
    const String texte = urls[i].Texte();
    const size_t sep = texte.find(u"####");
    ASSERT_NE(sep, String::npos);
    EXPECT_EQ(texte.substr(0, sep), attendus[i].second);
    const String chemin = texte.substr(sep + 4);
    EXPECT_EQ(chemin.rfind(web::protocol::kPrefixeCheminSecurise, 0), 0u) << platform::U8(chemin);
    EXPECT_EQ(web::protocol::DecoderCheminSecurise(chemin, 7, kCle),
              u"/" + Fichiers.GetUrlFichierExterne(attendus[i].first) + u"?Session=7");
  }
}

// ---- menus

class Menus : public es::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    const Cardinal onglets = Noeud(0, u"Onglets", 0);
    Onglet = Noeud(onglets, u"Onglet", 10);
  }
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie,
                 const String& AValeur = {}) {
    return sl::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice, AType, AValeur, 0, true);
  }
  // Meal m served on the weekdays of AJours ("1" for Monday first).
  void Servi(Cardinal ARepas, bool AAvec, const String& AJours) {
    Noeud(Onglet, u"AvecRepas", ARepas, V::TypeHttpBoolean, AAvec ? u"TRUE" : u"FALSE");
    Noeud(Onglet, u"JoursActif", ARepas, V::TypeHttpEnsemble, AJours);
  }
  Cardinal Repas(core::TDateTime ADate, bool APublie = true) {
    return es::Ligne(Base->XiInternetRepas(), [&](model::shared::TypeInternetRepas& r) {
      r.Date = ADate;
      r.Nom = decltype(r.Nom)(u"Menu");
      r.Publie = APublie;
    });
  }
  Cardinal Aliment(const String& ANom, model::shared::TypeGenrePlat APlat, Cardinal ARepas) {
    const Cardinal a = es::Ligne(Base->XiInternetAliment(), [&](model::shared::TypeInternetAliment& r) {
      r.Nom = decltype(r.Nom)(ANom);
      r.Plat = APlat;
    });
    es::Ligne(Base->XiInternetRelationRepasAliment(), [&](model::shared::TypeInternetRelationRepasAliment& r) {
      r.NumeroInternetRepas = ARepas;
      r.NumeroInternetAliment = a;
    });
    return a;
  }
  TNoeudXml Page(Cardinal ASemaine) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"P");
    X::CreerCardinal(requete, u"NumeroSemaine", ASemaine);
    const TNoeudXml racine = DocReponse.CreerRacine(u"R");
    THttpDonneesActualites::PageMenus(racine, requete, essai::ContexteEssai(*Base));
    return racine;
  }
  core::TDateTime Lundi() const { return Base->ParametresAnnee()->DateDebutPremiereSemaine(); }
  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Onglet = 0;
};

TEST_F(Menus, DinnersOffAreNeverLookedUpAndAServedDayWithoutAMealHasItsDateAlone) {
  Servi(0, true, u"11000");  // lunch on Monday and Tuesday
  Servi(1, false, u"11111");
  const core::TDateTime lundi = Lundi() + 7;  // week 2
  Repas(lundi + 0.5);                          // a published dinner, dinners off
  const Cardinal midi = Repas(lundi + 2);      // Wednesday lunch: not a served day, still published
  Aliment(u"Carottes", model::shared::TypeGenrePlat::Entree, midi);
  const TNoeudXml page = Page(2);
  EXPECT_EQ(page.Enfant(u"AvecRepasMidi").Texte(), u"true");
  EXPECT_EQ(page.Enfant(u"AvecRepasSoir").Texte(), u"false");
  const auto jours = page.Enfant(u"ListeJours").Enfants(u"Jours");
  ASSERT_EQ(jours.size(), 3u);  // Monday, Tuesday (served) and Wednesday (published)
  core::TDateTime date = 0;
  EXPECT_FALSE(X::GetDateTime(date, jours[0], u"Date", false));
  EXPECT_EQ(date, lundi);
  EXPECT_EQ(jours[0].Enfants().size(), 1u) << "Monday: its date alone, the dinner never looked up";
  EXPECT_EQ(jours[1].Enfants().size(), 1u);
  const TNoeudXml repas = jours[2].Enfant(u"Repas");
  ASSERT_FALSE(repas.EstNul());
  EXPECT_EQ(repas.AttributOu(u"G", u""), u"0");
  // Week 2 holds no meal served on its weekday: Wednesday is not a lunch day.
  core::TypeDomaine presence;
  EXPECT_FALSE(X::GetDomaine(presence, page, u"DomaineDePresence"));
  EXPECT_TRUE(presence.EstVide());
}

TEST_F(Menus, DishKindsComeInTheirOrderFoodsByNameAndAnEmptyKindIsLeftOut) {
  Servi(0, true, u"1111100");
  Servi(1, true, u"1111100");
  const core::TDateTime mardi = Lundi() + 1;
  const Cardinal soir = Repas(mardi + 0.5);
  const Cardinal yaourt = Aliment(u"Yaourt", model::shared::TypeGenrePlat::Dessert, soir);
  Aliment(u"Emmental", model::shared::TypeGenrePlat::Fromage, soir);
  Aliment(u"Poisson", model::shared::TypeGenrePlat::PlatPrincipal, soir);
  const Cardinal compote = Aliment(u"Compote", model::shared::TypeGenrePlat::Dessert, soir);
  Repas(mardi + 1, false);  // unpublished Wednesday lunch
  const TNoeudXml page = Page(1);
  const auto jours = page.Enfant(u"ListeJours").Enfants(u"Jours");
  ASSERT_EQ(jours.size(), 5u);
  const auto repas = jours[1].Enfants(u"Repas");
  ASSERT_EQ(repas.size(), 1u);
  EXPECT_EQ(repas[0].AttributOu(u"G", u""), u"1");
  std::vector<String> plats, desserts;
  for (const auto& p : repas[0].Enfants(u"Plat")) plats.push_back(p.AttributOu(u"G", u""));
  EXPECT_EQ(plats, (std::vector<String>{u"1", u"5", u"4"}));
  for (const auto& a : repas[0].Enfants(u"Plat").back().Enfants(u"Aliment")) desserts.push_back(a.AttributOu(u"N", u""));
  const auto ident = [&](Cardinal A) { return platform::U16(std::to_string(Base->XiInternetAliment()->NumeroEnIdent(A))); };
  EXPECT_EQ(desserts, (std::vector<String>{ident(compote), ident(yaourt)}));
  EXPECT_TRUE(jours[2].Enfant(u"Repas").EstNul());
  core::TypeDomaine presence;
  EXPECT_FALSE(X::GetDomaine(presence, page, u"DomaineDePresence"));
  EXPECT_TRUE(presence.Contient(1));
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_actualites_test
