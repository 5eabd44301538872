#include "model/shared/TableQdr_Salle.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "objectdb/BaseXi.h"

namespace model::shared::table_qdr_salle_test {
namespace {

using essai::Creer;
using essai::Message;
using G = TypeGenreSalle;

// The premises tables wired in the school base's order, so that the
// references are declared.
class TBaseLocaux : public objectdb::TBaseXi {
 public:
  TBaseLocaux() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Sites = Ajouter(std::make_unique<TXiSite>());
    Trajets = Ajouter(std::make_unique<TXiTrajetSite>(Sites));
    SallesGEP = Ajouter(std::make_unique<TXiSalleGEP>());
    Salles = Ajouter(std::make_unique<TXiSalle>(SallesGEP, Sites));
    Relations = Ajouter(std::make_unique<TXiRelationSalles>(Salles));
  }
  TXiSite* Sites = nullptr;
  TXiTrajetSite* Trajets = nullptr;
  TXiSalleGEP* SallesGEP = nullptr;
  TXiSalle* Salles = nullptr;
  TXiRelationSalles* Relations = nullptr;
};

class Locaux : public ::testing::Test {
 protected:
  Locaux() {
    TypeSite s;
    b.Sites->InitialiserArticle(s);
    s.Nom = TXiSite::NomSitePrincipal();
    s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    s.Couleur = TXiSite::CouleurSitePrincipal;
    principal = Creer(*b.Sites, s);
    b.Sites->SetNumeroSitePrincipal(principal);
  }
  Cardinal Site(const String& nom) {
    TypeSite s;
    b.Sites->InitialiserArticle(s);
    s.Nom = nom;
    return Creer(*b.Sites, s);
  }
  Cardinal Salle(const String& nom, Cardinal occurrences = 1) {
    TypeSalle s;
    b.Salles->InitialiserArticle(s);
    s.Nom = nom;
    s.NombreDOccurences = occurrences;
    return Creer(*b.Salles, s);
  }
  Cardinal Groupe(const String& nom, Cardinal occurrences = 2) { return Salle(nom, occurrences); }
  Cardinal Membre(Cardinal groupe, Cardinal salle, Cardinal priorite = 0) {
    return Creer(*b.Relations, TypeRelationSalles{0, groupe, salle, priorite});
  }
  Cardinal Trajet(Cardinal a, Cardinal bb, double duree = 0.01) {
    return Creer(*b.Trajets, TypeTrajetSite{0, a, bb, core::TypeDuree{duree}});
  }
  TBaseLocaux b;
  Cardinal principal = 0;
};

TEST_F(Locaux, NewRowsTakeTheirDefaultsAndIndexesTheirNumbers) {
  TypeSite site;
  site.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
  site.Couleur = 7;
  b.Sites->InitialiserArticle(site);
  EXPECT_EQ(site.OrigineCreation, TypeOrigineCreationSite::OCS_Utilisateur);
  EXPECT_EQ(site.Couleur, 0);

  TypeSalle salle;
  salle.Nom = u"Ancienne";
  salle.NumeroSalleGEP = 4;
  b.Salles->InitialiserArticle(salle);
  EXPECT_EQ(salle.NombreDOccurences, 1u);
  EXPECT_EQ(salle.NumeroSite, principal);
  EXPECT_EQ(salle.NumeroSalleGEP, 0u);
  EXPECT_EQ(salle.Nom, u"");

  EXPECT_EQ(b.Sites->IndexComparaison(2), b.Sites->IndexParNom());
  EXPECT_EQ(b.Sites->IndexComparaison(3), b.Sites->IndexParOrigineCreationSaufUtilisateur());
  EXPECT_EQ(b.Salles->IndexComparaison(3), b.Salles->IndexParExtraitEtNom());
  EXPECT_EQ(b.Salles->IndexComparaison(4), b.Salles->IndexParSalleGEP());
  EXPECT_EQ(b.Relations->IndexComparaison(4), b.Relations->IndexParGroupeEtPriorite());
  EXPECT_EQ(b.Trajets->IndexComparaison(3), b.Trajets->IndexParSiteBEtSiteA());
}

TEST_F(Locaux, TheMainSiteMayChangeButStayAndTheEmptyRoomNeither) {
  const Cardinal annexe = Site(u"Annexe");
  EXPECT_EQ(b.Sites->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Pre_Principal),
            principal);
  EXPECT_EQ(b.Sites->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Utilisateur), 0u);
  EXPECT_TRUE(b.Sites->EstModifiable(principal));
  EXPECT_FALSE(b.Sites->EstSupprimable(principal));
  EXPECT_TRUE(b.Sites->EstSupprimable(annexe));
  EXPECT_EQ(b.Sites->NumeroArticleDeNom(u"ANNEXE"), annexe);
  EXPECT_EQ(Site(u"annexe"), 0u) << "site names are unique";

  const Cardinal vide = Salle(u"");
  b.Salles->SetNumeroArticleVide(vide);
  const Cardinal cdi = Salle(u"CDI");
  EXPECT_FALSE(b.Salles->EstModifiable(vide));
  EXPECT_FALSE(b.Salles->EstSupprimable(vide));
  EXPECT_TRUE(b.Salles->EstModifiable(cdi));
  EXPECT_TRUE(b.Salles->EstSupprimable(cdi));

  b.Sites->Vider();
  b.Salles->Vider();
  EXPECT_EQ(b.Sites->NumeroSitePrincipal(), 0u);
  EXPECT_EQ(b.Salles->NumeroArticleVide(), 0u);
}

TEST_F(Locaux, ARolledBackMainSiteIsForgotten) {
  b.Sites->Vider();
  b.Sites->InitTransaction();
  b.Sites->SetNumeroSitePrincipal(Site(u"Principal"));
  EXPECT_NE(b.Sites->NumeroSitePrincipal(), 0u);
  b.Sites->Rollback();
  EXPECT_EQ(b.Sites->NumeroSitePrincipal(), 0u);
}

TEST_F(Locaux, RoomsAreFoundByNameSiteAndNationalRoom) {
  const Cardinal annexe = Site(u"Annexe");
  const Cardinal gep = Creer(*b.SallesGEP, TypeSalleGEP{0, u"S12", false});
  const Cardinal a = Salle(u"Atelier");
  TypeSalle s = b.Salles->Get(Salle(u"Labo"));
  const Cardinal labo = b.Salles->NumeroArticleDeNom(u"labo");
  s.NumeroSite = annexe;
  s.NumeroSalleGEP = gep;
  b.Salles->ModifierCS(labo, s);
  EXPECT_EQ(b.Salles->NumerosArticlesDeSiteNumero(principal), TCardinalDynArray{a});
  EXPECT_EQ(b.Salles->NumerosArticlesDeSiteNumero(annexe), TCardinalDynArray{labo});
  EXPECT_EQ(b.Salles->NumerosArticlesDeSalleGEPNumero(gep), TCardinalDynArray{labo});
  EXPECT_EQ(b.Salles->NumerosArticlesDeSalleGEPNumero(0), TCardinalDynArray{a});
  EXPECT_EQ(b.Salles->NumeroArticleDeNom(u"Gymnase"), 0u);
  EXPECT_EQ(Salle(u"ATELIER"), 0u) << "room names are unique";

  s.NumeroSite = 0;
  EXPECT_NE(Message([&] { b.Salles->ModifierCS(labo, s); }), u"(nothing raised)") << "a room needs a site";
  EXPECT_EQ(b.Salles->Get(labo).NumeroSite, annexe);
}

TEST_F(Locaux, KindsRootsAndChainsOfNestedGroups) {
  const Cardinal r = Salle(u"r");
  const Cardinal g1 = Groupe(u"g1");
  const Cardinal g2 = Groupe(u"g2");
  const Cardinal seule = Salle(u"seule");
  Membre(g1, r);
  Membre(g2, g1);

  EXPECT_EQ(b.Relations->GenresSalle(r),
            (TypeGenresSalle{G::GS_SalleSimple, G::GS_EstDansUnGroupe, G::GS_EstDansUnGroupeDeGroupe}));
  EXPECT_EQ(b.Relations->GenresSalle(g1), (TypeGenresSalle{G::GS_Groupe, G::GS_EstDansUnGroupe}));
  EXPECT_EQ(b.Relations->GenresSalle(g2), TypeGenresSalle{G::GS_Groupe});
  EXPECT_EQ(b.Relations->GenresSalle(seule), TypeGenresSalle{G::GS_SalleSimple});
  EXPECT_EQ(b.Relations->GenresSalle(999), TypeGenresSalle{});

  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(r), g2);
  EXPECT_EQ(b.Relations->NumeroSalleRacineDeSalleNumero(r), g2);
  EXPECT_TRUE(b.Relations->LaSalleFaitPartieDuGroupe(r, g2));
  EXPECT_TRUE(b.Relations->LaSalleFaitPartieDuGroupe(r, g1));
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(g1, r));
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(r, seule));

  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(seule), 0u);
  EXPECT_EQ(b.Relations->NumeroSalleRacineDeSalleNumero(seule), seule);
  EXPECT_TRUE(b.Relations->LaSalleFaitPartieDuGroupe(seule, seule));
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(0, 0));
}

TEST_F(Locaux, AGroupListsItsMembersByNumberAndOneLevelDown) {
  // g2 holds the simple room s and g1, which holds r1 and r2.
  const Cardinal r1 = Salle(u"r1");
  const Cardinal r2 = Salle(u"r2", 1);
  const Cardinal g1 = Groupe(u"g1", 2);
  const Cardinal s = Salle(u"s");
  const Cardinal g2 = Groupe(u"g2", 3);
  const Cardinal ms = Membre(g2, s, 5);
  const Cardinal mg1 = Membre(g2, g1, 7);
  const Cardinal mr2 = Membre(g1, r2, 1);
  const Cardinal mr1 = Membre(g1, r1, 2);
  ASSERT_LT(g1, s) << "the listing is by member number";

  const TypeGenresSalle simplesEtGroupes{G::GS_SalleSimple, G::GS_Groupe};
  EXPECT_EQ(b.Relations->NumerosArticlesDeGroupeDeSallesNumero(g2, simplesEtGroupes), (TCardinalDynArray{mg1, ms}));
  EXPECT_EQ(b.Relations->NumerosArticlesDeGroupeDeSallesNumero(
                g2, {G::GS_SalleSimple, G::GS_Groupe, G::GS_EstDansUnGroupe}),
            (TCardinalDynArray{mg1, mr1, mr2, ms}));
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, {G::GS_Groupe, G::GS_EstDansUnGroupe}),
            (TCardinalDynArray{g1, r1, r2}));
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, {G::GS_SalleSimple}), TCardinalDynArray{s});
  EXPECT_EQ(b.Relations->NombreSallesDeGroupeDeSallesNumero(g2, {G::GS_SalleSimple}), 1u);
  EXPECT_EQ(b.Relations->NombreSallesDeGroupeDeSallesNumero(g2, simplesEtGroupes), 3u) << "g1 counts its two";
  EXPECT_EQ(b.Relations->PrioriteMaxDeGroupeDeSallesNumero(g2), 7u);
  EXPECT_EQ(b.Relations->PrioriteMaxDeGroupeDeSallesNumero(s), 0u);

  EXPECT_EQ(b.Relations->NumerosArticlesDeGroupeNumeroParPriorite(g1), (TCardinalDynArray{mr2, mr1}));
  EXPECT_EQ(b.Relations->NumerosSallesDeGroupeNumero(g1), (TCardinalDynArray{r1, r2}));
  EXPECT_EQ(b.Relations->NumeroArticleDeGroupeEtSalle(g1, r1), mr1);
  EXPECT_EQ(b.Relations->NumeroArticleDeGroupeEtSalle(g2, r1), 0u);
  EXPECT_EQ(Membre(g1, r1, 9), 0u) << "a room is in a group once";
}

TEST_F(Locaux, ARoomInTwoGroupsBelongsFirstToTheSmallerGroup) {
  const Cardinal ga = Groupe(u"ga");
  const Cardinal gb = Groupe(u"gb");
  const Cardinal r = Salle(u"r");
  const Cardinal mb = Membre(gb, r);
  const Cardinal ma = Membre(ga, r);
  EXPECT_EQ(b.Relations->NumeroGroupeDeSalles(r), ga);
  EXPECT_EQ(b.Relations->NumerosGroupesDeSalleNumero(r), (TCardinalDynArray{ga, gb}));
  EXPECT_EQ(b.Relations->NumerosArticlesDeSalleNumero(r), (TCardinalDynArray{ma, mb}));
  EXPECT_EQ(b.Relations->NumeroGroupeDeSalles(ga), 0u);
}

// The answers are read from the rows once and kept: each kind of change,
// and a rollback, must show in the next answer.
TEST_F(Locaux, KindsAndListingsFollowEveryChangeOfTheMemberships) {
  const Cardinal g1 = Groupe(u"g1");
  const Cardinal g2 = Groupe(u"g2");
  const Cardinal r = Salle(u"r");
  const Cardinal s = Salle(u"s");
  const Cardinal mr = Membre(g1, r);
  const TypeGenresSalle simple{G::GS_SalleSimple}, dansUnGroupe{G::GS_SalleSimple, G::GS_EstDansUnGroupe};
  const TypeGenresSalle tout{G::GS_SalleSimple, G::GS_Groupe, G::GS_EstDansUnGroupe};
  EXPECT_EQ(b.Relations->GenresSalle(r), dansUnGroupe);
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g1, tout), TCardinalDynArray{r});

  const Cardinal mg1 = Membre(g2, g1);
  EXPECT_EQ(b.Relations->GenresSalle(r),
            (TypeGenresSalle{G::GS_SalleSimple, G::GS_EstDansUnGroupe, G::GS_EstDansUnGroupeDeGroupe}));
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, tout), (TCardinalDynArray{g1, r}));

  TypeRelationSalles m = b.Relations->Get(mr);
  m.NumeroGroupe = g2;
  b.Relations->ModifierCS(mr, m);
  EXPECT_EQ(b.Relations->NumeroGroupeDeSalles(r), g2);
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g1, tout), TCardinalDynArray{});
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, tout), (TCardinalDynArray{g1, r}));

  b.Relations->DetruireCS(mg1);
  EXPECT_EQ(b.Relations->GenresSalle(g1), TypeGenresSalle{G::GS_Groupe});
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, tout), TCardinalDynArray{r});

  b.Relations->InitTransaction();
  Membre(g1, s);
  b.Relations->DetruireCS(mr);
  EXPECT_EQ(b.Relations->GenresSalle(s), dansUnGroupe);
  EXPECT_EQ(b.Relations->GenresSalle(r), simple);
  b.Relations->Rollback();
  EXPECT_EQ(b.Relations->GenresSalle(s), simple);
  EXPECT_EQ(b.Relations->GenresSalle(r), dansUnGroupe);
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g1, tout), TCardinalDynArray{});
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, tout), TCardinalDynArray{r});

  b.Relations->Vider();
  EXPECT_EQ(b.Relations->GenresSalle(r), simple);
  EXPECT_EQ(b.Relations->ListeSallesDeGroupeDeSallesNumero(g2, tout), TCardinalDynArray{});
}

TEST_F(Locaux, GroupsInEachOtherEndEveryUpwardWalk) {
  const Cardinal g1 = Groupe(u"g1");
  const Cardinal g2 = Groupe(u"g2");
  const Cardinal r = Salle(u"r");
  const Cardinal autre = Salle(u"autre");
  Membre(g1, r);
  Membre(g2, g1);
  Membre(g1, g2);
  // r, g1, g2, then g1 again: g2 is the last group before the repeat.
  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(r), g2);
  EXPECT_EQ(b.Relations->NumeroSalleRacineDeSalleNumero(r), g2);
  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(g1), g2);
  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(g2), g1);
  EXPECT_TRUE(b.Relations->LaSalleFaitPartieDuGroupe(r, g2));
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(r, autre));
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(g1, autre));

  const Cardinal soi = Groupe(u"soi");
  Membre(soi, soi);
  // Met again at once: no group is reached before the repeat.
  EXPECT_EQ(b.Relations->NumeroGroupeDeSallesRacine(soi), 0u);
  EXPECT_EQ(b.Relations->NumeroSalleRacineDeSalleNumero(soi), soi);
  EXPECT_FALSE(b.Relations->LaSalleFaitPartieDuGroupe(soi, autre));
}

TEST_F(Locaux, AMembershipNamingAMissingRoomRaisesWhenCounted) {
  const Cardinal g = Groupe(u"g");
  const Cardinal r = Salle(u"r");
  const Cardinal m = Membre(g, r);
  // A copy of the table without its reference checks holds what a damaged base could.
  TXiRelationSalles libre(b.Salles);
  TypeRelationSalles perdue{libre.GetIdentValide(), g, 999, 0};
  libre.CreerCS(perdue);
  EXPECT_NE(Message([&] { libre.NombreSallesDeGroupeDeSallesNumero(g, {G::GS_SalleSimple}); }), u"(nothing raised)");
  EXPECT_EQ(b.Relations->NombreSallesDeGroupeDeSallesNumero(g, {G::GS_SalleSimple}), 1u);
  EXPECT_NE(Message([&] { Membre(g, 999); }), u"(nothing raised)") << "the member must be a room";
  EXPECT_TRUE(b.Relations->Existe(m));
}

TEST_F(Locaux, JourneysAreDirected) {
  const Cardinal a = Site(u"A");
  const Cardinal bb = Site(u"B");
  const Cardinal c = Site(u"C");
  const Cardinal ab = Trajet(a, bb);
  const Cardinal cb = Trajet(c, bb);
  EXPECT_EQ(b.Trajets->NumeroArticleDeSiteAEtSiteB(a, bb), ab);
  EXPECT_EQ(b.Trajets->NumeroArticleDeSiteAEtSiteB(bb, a), 0u);
  EXPECT_EQ(b.Trajets->NumerosSiteAsDeSiteBNumero(bb), (TCardinalDynArray{a, c}));
  EXPECT_EQ(b.Trajets->NumerosArticlesDeSiteBNumero(bb), (TCardinalDynArray{ab, cb}));
  EXPECT_EQ(b.Trajets->NumerosSiteBsDeSiteANumero(a), TCardinalDynArray{bb});
  EXPECT_EQ(b.Trajets->NumerosArticlesDeSiteANumero(bb), TCardinalDynArray{});
  EXPECT_EQ(Trajet(a, bb, 0.02), 0u) << "one journey per direction";
  EXPECT_NE(Trajet(bb, a), 0u);
}

}  // namespace
}  // namespace model::shared::table_qdr_salle_test
