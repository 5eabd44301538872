// The publication tree: lookups by address, the tab walks of a space, the
// named settings, and what the table's writes refuse.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <utility>
#include <memory>

#include "model/assessment/EssaiTables_test.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::table_vlq_publication_sur_internet_test {
namespace {

using model::assessment::essai::Message;
using model::shared::kNombreGenresOngletInternet;
using E = TypeGenreEspace;
using O = TypeGenreOngletInternet;
using V = TypeHttpVariable;

class TBasePublication : public objectdb::TBaseXi {
 public:
  TBasePublication() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Table = Ajouter(std::make_unique<TXiPublicationSurInternet>()); }
  TXiPublicationSurInternet* Table;
};

Cardinal C(E AEspace) { return static_cast<Cardinal>(AEspace); }
Cardinal C(O AOnglet) { return static_cast<Cardinal>(AOnglet); }

// Trees are built by hand, through the writes the publication service uses.
class PublicationSurInternet : public ::testing::Test {
 protected:
  // The new node's Ident (not its article number).
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie,
                 const String& AValeur = {}, Cardinal ARang = 0, bool APublie = false) {
    return essai::NoeudPublication(T(), APere, ANom, AIndice, AType, AValeur, ARang, APublie);
  }
  Cardinal Categorie(Cardinal APere, const String& ANom, Cardinal AIndice) { return Noeud(APere, ANom, AIndice); }
  // A space's node and its "Onglet" category; the category's Ident.
  Cardinal Espace(E AEspace) { return Categorie(Categorie(0, u"Espace", C(AEspace)), u"Onglet", 0); }
  Cardinal Onglet(Cardinal APere, O AOnglet, Cardinal ARang = 0, bool APublie = true) {
    return Noeud(APere, u"Onglet", C(AOnglet), V::TypeHttpCategorie, {}, ARang, APublie);
  }
  Cardinal Numero(Cardinal AIdent) { return T().IdentEnNumero(AIdent); }
  std::vector<Cardinal> Idents(const TCardinalDynArray& ANumeros) {
    std::vector<Cardinal> r;
    for (Cardinal n : ANumeros) r.push_back(T().NumeroEnIdent(n));
    return r;
  }
  TXiPublicationSurInternet& T() { return *FBase.Table; }

  TBasePublication FBase;
};

TEST_F(PublicationSurInternet, GetNumeroAddressesANodeByItsIdentOrByParentNameAndIndex) {
  const Cardinal racine = Categorie(0, u"Reglages", 0);
  for (int i = 0; i < 3; ++i) Categorie(racine, u"Bouche-trou", static_cast<Cardinal>(i + 1));
  const Cardinal cinq = Categorie(racine, u"Profond", 0);
  ASSERT_EQ(cinq, 5u);
  const Cardinal enfant = Noeud(cinq, u"", 3, V::TypeHttpCardinal, u"12");
  const String nom31 = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde";
  const String nom30 = nom31.substr(0, 30);
  const Cardinal long31 = Noeud(racine, nom31, 0, V::TypeHttpString, u"long");

  struct TCas {
    Cardinal Pere;
    String Nom;
    Cardinal Indice;
    Cardinal Attendu;  // Ident, 0 for none
  } cas[] = {
      {5, u"", 0, cinq},            // by its own ident, whatever its parent
      {5, u"", 3, enfant},          // the child of 5 with an empty name and index 3
      {5, u"", 4, 0},
      {racine, u"profond", 0, cinq},  // case ignored
      {racine, u"Profond", 1, 0},
      {0, u"", 0, 0},
      {99, u"", 0, 0},
      {racine, nom31, 0, 0},  // cut to 30: the 31-unit name cannot be found
      {racine, nom30, 0, 0},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cardinal n = T().GetNumero(cas[i].Pere, cas[i].Nom, cas[i].Indice);
    EXPECT_EQ(n == 0 ? 0 : T().NumeroEnIdent(n), cas[i].Attendu) << "case " << i;
  }
  EXPECT_NE(long31, 0u);
  const Cardinal coupe = Noeud(racine, nom30, 0, V::TypeHttpString, u"coupe");
  EXPECT_EQ(T().GetNumero(racine, nom31, 0), Numero(coupe));
  EXPECT_EQ(T().GetString(racine, nom31, 0), u"coupe");
  EXPECT_EQ(T().NumeroArticleDIdentPereNomEtIndice(5, u"", 3), Numero(enfant));
}

TEST_F(PublicationSurInternet, ReadsGiveTheValueOfTheAskedKindOnlyAndNeutralValuesOtherwise) {
  const Cardinal espace = Categorie(0, u"Espace", C(E::Espace_Professeur));
  const Cardinal couleur = Noeud(espace, u"Couleur", 0, V::TypeHttpColor, u"#FF0000", 0, true);
  Noeud(espace, u"Nom", 0, V::TypeHttpString, u"Professeurs");
  Noeud(espace, u"Active", 0, V::TypeHttpBoolean, u"true");

  EXPECT_EQ(T().GetCategorie(0, u"espace", C(E::Espace_Professeur)), espace);
  EXPECT_EQ(T().GetCategorie(espace), espace);
  EXPECT_EQ(T().GetCategorie(espace, u"Couleur", 0), 0u);  // a leaf
  EXPECT_EQ(T().GetCategorie(0, u"Espace", C(E::Espace_Parent)), 0u);
  EXPECT_EQ(T().GetString(espace, u"Nom", 0), u"Professeurs");
  EXPECT_EQ(T().GetString(espace, u"Active", 0), u"");  // a boolean leaf
  EXPECT_EQ(T().GetValeur(V::TypeHttpColor, espace, u"Couleur", 0), u"#FF0000");
  EXPECT_EQ(T().GetValeur(V::TypeHttpString, espace, u"Couleur", 0), u"");
  EXPECT_EQ(T().GetString(espace, u"Absent", 0), u"");
  EXPECT_TRUE(T().GetPublie(couleur));
  EXPECT_TRUE(T().GetPublie(espace, u"Couleur", 0));
  EXPECT_FALSE(T().GetPublie(espace, u"Nom", 0));
  EXPECT_FALSE(T().GetPublie(9999));
  EXPECT_EQ(T().GetPere(couleur), espace);
  EXPECT_EQ(T().GetPere(espace, u"Nom", 0), espace);
  EXPECT_EQ(T().GetPere(9999), 0u);
  EXPECT_EQ(T().GetIndice(espace), C(E::Espace_Professeur));
  EXPECT_EQ(T().GetIndice(0, u"Espace", 7), 0u);

  // Booleans read "1" and "true" in any case as true.
  const struct {
    const char16_t* Texte;
    bool Attendu;
  } booleens[] = {{u"TRUE", true}, {u"1", true}, {u"true", true}, {u"yes", false}, {u"false", false}, {u"", false}};
  Cardinal indice = 1;
  for (const auto& b : booleens) {
    Noeud(espace, u"Drapeau", indice, V::TypeHttpBoolean, b.Texte);
    EXPECT_EQ(T().GetBoolean(espace, u"Drapeau", indice), b.Attendu) << "case " << indice;
    ++indice;
  }
  EXPECT_FALSE(T().GetBoolean(espace, u"Absent", 0));
  EXPECT_FALSE(T().GetBoolean(espace, u"Nom", 0));  // a string leaf reading "Professeurs"
}

TEST_F(PublicationSurInternet, TheTabsOfASpaceAreItsOngletNodesDepthFirstByRank) {
  const Cardinal onglets = Espace(E::Espace_Eleve);
  const Cardinal agendaTard = Onglet(onglets, O::Onglet_Agenda, 5);
  const Cardinal notes = Onglet(onglets, O::Onglet_General_Notes, 2, false);
  const Cardinal agendaTot = Onglet(notes, O::Onglet_Agenda, 3, false);  // the same genre, earlier in the walk
  const Cardinal releve = Onglet(notes, O::Onglet_Releve, 1, true);      // published under an unpublished tab
  Noeud(notes, u"Titre", 0, V::TypeHttpString, u"Mes notes");            // a leaf ends its branch
  const Cardinal vacances = Onglet(onglets, O::Onglet_Vacances, 1);
  const Cardinal minuscule = Noeud(onglets, u"onglet", C(O::Onglet_Menus), V::TypeHttpCategorie, {}, 9, true);
  const Cardinal bulletin = Onglet(releve, O::Onglet_Bulletin, 0);
  // Siblings never share name and index, whatever their ranks.
  EXPECT_EQ(Onglet(onglets, O::Onglet_Agenda, 1), 0u);

  EXPECT_EQ(Idents(T().NumerosOnglets(E::Espace_Eleve)),
            (std::vector<Cardinal>{vacances, notes, releve, bulletin, agendaTot, agendaTard}));
  EXPECT_EQ(T().GenresOnglets(E::Espace_Eleve, true, true),
            (TCardinalDynArray{C(O::Onglet_Vacances), C(O::Onglet_General_Notes), C(O::Onglet_Releve),
                               C(O::Onglet_Bulletin), C(O::Onglet_Agenda), C(O::Onglet_Agenda)}));
  // At the first level the index is tested, below it the name alone.
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(onglets, u"Onglet", C(O::Onglet_General_Notes))),
            (std::vector<Cardinal>{notes, releve, bulletin, agendaTot}));
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(onglets, u"", 0)),
            (std::vector<Cardinal>{vacances, notes, releve, bulletin, agendaTot, agendaTard, minuscule}));

  EXPECT_EQ(T().GetOnglet(E::Espace_Eleve, O::Onglet_Agenda), agendaTot);
  EXPECT_FALSE(T().GetOngletPublie(E::Espace_Eleve, O::Onglet_Agenda));
  EXPECT_EQ(T().GetOnglet(E::Espace_Eleve, O::Onglet_Vacances), vacances);
  EXPECT_TRUE(T().GetOngletPublie(E::Espace_Eleve, O::Onglet_Releve));
  EXPECT_FALSE(T().GetOngletPublie(E::Espace_Eleve, O::Onglet_General_Notes));
  EXPECT_EQ(T().GetOnglet(E::Espace_Eleve, O::Onglet_Menus), 0u);
  EXPECT_FALSE(T().GetOngletPublie(E::Espace_Eleve, O::Onglet_Menus));
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Eleve, O::Onglet_Vacances), O::Onglet_General_Racine);
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Eleve, O::Onglet_Agenda), O::Onglet_General_Notes);
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Eleve, O::Onglet_Bulletin), O::Onglet_Releve);
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Eleve, O::Onglet_Menus), O::Onglet_General_Racine);

  // Ranks, not creation, order the siblings.
  TypePublicationSurInternet r = T().Get(Numero(agendaTard));
  r.Rang = 0;
  T().ModifierCS(Numero(agendaTard), r);
  EXPECT_EQ(T().GetOnglet(E::Espace_Eleve, O::Onglet_Agenda), agendaTard);
  EXPECT_TRUE(T().GetOngletPublie(E::Espace_Eleve, O::Onglet_Agenda));
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Eleve, O::Onglet_Agenda), O::Onglet_General_Racine);
}

TEST_F(PublicationSurInternet, GenresOngletsLeavesOutTheGeneralAndSettingsTabsWhenAskedAndKeepsUnpublishedOnes) {
  const Cardinal onglets = Espace(E::Espace_Professeur);
  for (int g = 1; g < kNombreGenresOngletInternet; ++g)
    Onglet(onglets, static_cast<O>(g), static_cast<Cardinal>(g), g % 2 == 0);
  const std::set<Cardinal> generaux{2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61};
  const std::set<Cardinal> parametrage{32, 33, 54};
  for (const bool avecGeneral : {false, true})
    for (const bool avecParametrage : {false, true}) {
      TCardinalDynArray attendu;
      for (Cardinal g = 1; g < kNombreGenresOngletInternet; ++g)
        if ((avecGeneral || !generaux.count(g)) && (avecParametrage || !parametrage.count(g))) attendu.push_back(g);
      EXPECT_EQ(T().GenresOnglets(E::Espace_Professeur, avecGeneral, avecParametrage), attendu)
          << avecGeneral << avecParametrage;
    }
  EXPECT_EQ(T().GenresOnglets(E::Espace_Professeur, false, false).size(), 63u - 17u);
}

TEST_F(PublicationSurInternet, TheServerAddressAndPortAreTheLeavesOfTheTeachersDownloadTab) {
  const Cardinal telecharger = Onglet(Espace(E::Espace_Professeur), O::Onglet_Telecharger_Velmare_Client);
  const Cardinal adresse = Noeud(telecharger, u"AdresseServeur", 0, V::TypeHttpString, u"vie.college.example");
  const Cardinal port = Noeud(telecharger, u"PortTCP", 0, V::TypeHttpString, u"8080");
  // The same tab in another space is not read.
  Noeud(Onglet(Espace(E::Espace_Parent), O::Onglet_Telecharger_Velmare_Client), u"AdresseServeur", 0,
        V::TypeHttpString, u"ailleurs");
  EXPECT_EQ(T().GetAdresseExterne(), u"vie.college.example");
  EXPECT_EQ(T().GetPortExterne(), u"8080");

  EXPECT_EQ(Message([&] { T().DetruireCS(Numero(telecharger)); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(T().GetAdresseExterne(), u"vie.college.example");
  T().DetruireCS(Numero(adresse));
  T().DetruireCS(Numero(port));
  T().DetruireCS(Numero(telecharger));
  EXPECT_EQ(T().GetAdresseExterne(), u"");
  EXPECT_EQ(T().GetPortExterne(), u"");
}

TEST_F(PublicationSurInternet, TheBrevetSheetSettingsAreReadUnderTheSharedNodeOfItsTab) {
  EXPECT_FALSE(T().LPCPubliePourFicheBrevet());
  EXPECT_EQ(T().DatePublicationHDA(), 0.0);
  const Cardinal partages = Categorie(0, u"Onglets", 0);
  const Cardinal fiche = Categorie(partages, u"Onglet", C(O::Onglet_FicheBrevet));
  Categorie(partages, u"Onglet", C(O::Onglet_Releve));
  EXPECT_EQ(T().GetOngletGeneral(O::Onglet_FicheBrevet), fiche);
  EXPECT_EQ(T().GetOngletGeneral(O::Onglet_Agenda), 0u);
  const Cardinal date = Noeud(fiche, u"DatePublicationHDA", 0, V::TypeHttpDateTime, u"07/07/2011");
  const Cardinal lpc = Noeud(fiche, u"PublierLPC", 0, V::TypeHttpBoolean, u"true");
  EXPECT_EQ(T().DatePublicationHDA(), 40731.0);
  EXPECT_TRUE(T().LPCPubliePourFicheBrevet());

  // Values are read as stored, whatever the writer put there.
  TypePublicationSurInternet r = T().Get(Numero(date));
  r.Valeur = u"31/02/2011";
  T().ModifierCS(Numero(date), r);
  EXPECT_EQ(T().DatePublicationHDA(), 0.0);
  r.Valeur = u"07/07/2011 13:30:00";
  T().ModifierCS(Numero(date), r);
  EXPECT_DOUBLE_EQ(T().DatePublicationHDA(), 40731.0 + 13.5 / 24);
  r = T().Get(Numero(lpc));
  r.Valeur = u"oui";
  T().ModifierCS(Numero(lpc), r);
  EXPECT_FALSE(T().LPCPubliePourFicheBrevet());
}

TEST_F(PublicationSurInternet, ASpaceWithoutItsOngletCategoryListsEveryOngletCategoryOfTheTree) {
  Categorie(0, u"Espace", C(E::Espace_Commun));  // no "Onglet" below
  const Cardinal ongletsProf = Espace(E::Espace_Professeur);
  const Cardinal agenda = Onglet(ongletsProf, O::Onglet_Agenda);
  const Cardinal partages = Categorie(0, u"Onglets", 0);
  const Cardinal partageAgenda = Categorie(partages, u"Onglet", C(O::Onglet_Agenda));

  EXPECT_EQ(Idents(T().NumerosOnglets(E::Espace_Commun)), (std::vector<Cardinal>{ongletsProf, agenda, partageAgenda}));
  EXPECT_EQ(T().GenresOnglets(E::Espace_Commun, true, true), (TCardinalDynArray{0, C(O::Onglet_Agenda),
                                                                                 C(O::Onglet_Agenda)}));
  EXPECT_EQ(T().GetOnglet(E::Espace_Commun, O::Onglet_Agenda), agenda);  // another space's tab
  EXPECT_EQ(Idents(T().NumerosOnglets(E::Mobile_Eleve)), Idents(T().NumerosOnglets(E::Espace_Commun)));
  EXPECT_EQ(Idents(T().NumerosOnglets(E::Espace_Professeur)), (std::vector<Cardinal>{agenda}));
}

TEST_F(PublicationSurInternet, WritesRefuseASiblingOfTheSameAddressAnUnknownParentAndDeletingAParent) {
  const Cardinal espace = Categorie(0, u"Espace", 1);
  ASSERT_NE(Noeud(espace, u"Couleur", 0, V::TypeHttpColor, u"#000000"), 0u);
  const Cardinal avant = T().NombreArticles();
  EXPECT_EQ(Noeud(espace, u"COULEUR", 0, V::TypeHttpColor, u"#FFFFFF"), 0u);
  EXPECT_EQ(T().NombreArticles(), avant);
  EXPECT_NE(Noeud(espace, u"COULEUR", 1, V::TypeHttpColor, u"#FFFFFF"), 0u);  // another index
  EXPECT_NE(Noeud(0, u"Couleur", 0, V::TypeHttpColor, u"#FFFFFF"), 0u);       // another parent

  EXPECT_EQ(Message([&] { Noeud(espace + 100, u"Orphelin", 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiPublicationSurInternet : (par_ident, null_ok) IdentPere -> "
            u"TXiPublicationSurInternet");
  EXPECT_EQ(T().GetNumero(espace + 100, u"Orphelin", 0), 0u);
  EXPECT_EQ(Message([&] { T().DetruireCS(Numero(espace)); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_NE(T().GetCategorie(0, u"Espace", 1), 0u);
}

TEST_F(PublicationSurInternet, TheCategoryWalkEndsOnANodeThatIsItsOwnParentAndOnACycle) {
  // A node naming itself as parent passes the reference check.
  TypePublicationSurInternet soi;
  soi.Ident = T().GetIdentValide();
  soi.IdentPere = soi.Ident;
  soi.Nom = u"Onglet";
  ASSERT_NE(T().CreerCS(soi), 0u);
  const Cardinal feuille = Noeud(soi.Ident, u"Onglet", 4);
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(soi.Ident, u"", 0)), (std::vector<Cardinal>{feuille}));
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(soi.Ident, u"Onglet", 0)), (std::vector<Cardinal>{feuille}));

  // Two nodes each the other's parent, as a server could send them.
  const Cardinal a = Categorie(0, u"Onglet", 1);
  const Cardinal b = Categorie(a, u"Onglet", 2);
  const Cardinal c = Categorie(b, u"Onglet", 3);
  TypePublicationSurInternet r = T().Get(Numero(a));
  r.IdentPere = b;
  T().ModifierCS(Numero(a), r);
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(a, u"Onglet", 0)), (std::vector<Cardinal>{b, c}));
  EXPECT_EQ(Idents(T().NumerosArticlesDeCategorie(b, u"", 0)), (std::vector<Cardinal>{a, c}));
  EXPECT_EQ(T().NumerosArticlesDeCategorie(c, u"", 0).size(), 0u);
  // Neither hangs from a root any more.
  EXPECT_EQ(T().NumerosArticlesDeCategorie(0, u"", 0).size(), 0u);
}

// The remembered tab publication against the table's own read, through
// the changes, emptyings and rollbacks that must make it forget.
class OngletsPublies : public PublicationSurInternet {
 protected:
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, Cardinal ARang, bool APublie) {
    return PublicationSurInternet::Noeud(APere, ANom, AIndice, V::TypeHttpCategorie, {}, ARang, APublie);
  }
  void Publier(Cardinal AIdent, bool APublie) {
    const Cardinal n = T().IdentEnNumero(AIdent);
    TypePublicationSurInternet r = T().Get(n);
    r.Publie = APublie;
    T().ModifierCS(n, r);
  }
  // Every asked pair answers as the table does; asked twice so that the
  // second answer is the remembered one.
  void Comparer(const char* AEtape) {
    for (const auto& [e, o] : kDemandes)
      for (int fois = 0; fois < 2; ++fois)
        EXPECT_EQ(T().OngletPublie(e, o), T().GetOngletPublie(e, o))
            << AEtape << ": space " << C(e) << ", tab " << C(o);
  }
  const std::vector<std::pair<E, O>> kDemandes = {{E::Espace_Parent, O::Onglet_Vacances},
                                                 {E::Espace_Parent, O::Onglet_Agenda},
                                                 {E::Espace_Parent, O::Onglet_Menus},
                                                 {E::Espace_Eleve, O::Onglet_Vacances},
                                                 {E::Espace_Eleve, O::Onglet_Menus}};
};

TEST_F(OngletsPublies, FollowsEveryChangeOfTheTable) {
  Comparer("empty table");
  const Cardinal parent = Espace(E::Espace_Parent);
  Comparer("space without tabs");
  const Cardinal vacances = Noeud(parent, u"Onglet", C(O::Onglet_Vacances), 1, true);
  const Cardinal agenda = Noeud(parent, u"Onglet", C(O::Onglet_Agenda), 2, false);
  ASSERT_TRUE(T().OngletPublie(E::Espace_Parent, O::Onglet_Vacances));
  ASSERT_FALSE(T().OngletPublie(E::Espace_Parent, O::Onglet_Agenda));
  Comparer("created");

  Publier(vacances, false);
  Publier(agenda, true);
  EXPECT_FALSE(T().OngletPublie(E::Espace_Parent, O::Onglet_Vacances));
  EXPECT_TRUE(T().OngletPublie(E::Espace_Parent, O::Onglet_Agenda));
  Comparer("modified");

  // A tab that was asked about while missing.
  ASSERT_NE(Noeud(parent, u"Onglet", C(O::Onglet_Menus), 3, true), 0u);
  EXPECT_TRUE(T().OngletPublie(E::Espace_Parent, O::Onglet_Menus));
  Comparer("created after being asked");

  T().DetruireCS(T().IdentEnNumero(agenda));
  EXPECT_FALSE(T().OngletPublie(E::Espace_Parent, O::Onglet_Agenda));
  Comparer("deleted");

  T().Vider();
  EXPECT_FALSE(T().OngletPublie(E::Espace_Parent, O::Onglet_Menus));
  Comparer("emptied");
}

TEST_F(OngletsPublies, ForgetsWhatARolledBackLevelChanged) {
  const Cardinal eleve = Espace(E::Espace_Eleve);
  const Cardinal menus = Noeud(eleve, u"Onglet", C(O::Onglet_Menus), 1, false);
  Comparer("before");
  {
    objectdb::TypeTransactionBaseXi t = objectdb::TBaseXi::InitTransaction(FBase);
    Publier(menus, true);
    Noeud(eleve, u"Onglet", C(O::Onglet_Vacances), 2, true);
    EXPECT_TRUE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Menus));
    EXPECT_TRUE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Vacances));
    Comparer("inside the level");
    t.Rollback();
  }
  EXPECT_FALSE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Menus));
  EXPECT_FALSE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Vacances));
  Comparer("rolled back");
}

// The memory is the table's from its creation: a level the table joined
// before the first question still reaches it when rolled back.
TEST_F(OngletsPublies, ForgetsARolledBackLevelFirstAskedInsideIt) {
  const Cardinal eleve = Espace(E::Espace_Eleve);
  const Cardinal menus = Noeud(eleve, u"Onglet", C(O::Onglet_Menus), 1, false);
  {
    objectdb::TypeTransactionBaseXi t = objectdb::TBaseXi::InitTransaction(FBase);
    Publier(menus, true);
    EXPECT_TRUE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Menus));
    t.Rollback();
  }
  EXPECT_FALSE(T().OngletPublie(E::Espace_Eleve, O::Onglet_Menus));
  Comparer("rolled back");
}

// Each table answers from its own memory, whichever was asked last, and a
// table freed with its memory leaves none behind for the next one.
TEST(OngletsPubliesTables, EachTableAnswersForItself) {
  const auto publie = [](TBasePublication& ABase, bool APublie) {
    const Cardinal espace = essai::NoeudPublication(
        *ABase.Table, essai::NoeudPublication(*ABase.Table, 0, u"Espace", C(E::Espace_Parent)),
        u"Onglet", 0);
    essai::NoeudPublication(*ABase.Table, espace, u"Onglet", C(O::Onglet_Vacances),
                                               V::TypeHttpCategorie, {}, 1, APublie);
  };
  TBasePublication oui;
  publie(oui, true);
  for (int tour = 0; tour < 3; ++tour) {
    auto non = std::make_unique<TBasePublication>();
    publie(*non, false);
    for (int fois = 0; fois < 2; ++fois) {
      EXPECT_TRUE(oui.Table->OngletPublie(E::Espace_Parent, O::Onglet_Vacances)) << tour;
      EXPECT_FALSE(non->Table->OngletPublie(E::Espace_Parent, O::Onglet_Vacances)) << tour;
    }
  }
}

}  // namespace
}  // namespace model::schoollife::table_vlq_publication_sur_internet_test
