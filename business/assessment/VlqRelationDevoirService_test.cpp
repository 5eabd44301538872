#include "business/assessment/VlqRelationDevoirService.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EssaiDevoirs_test.h"
#include "business/assessment/ServiceVlq_RelationDevoirService.h"
#include "objectdb/ChargementBase.h"

namespace business::assessment::vlq_relation_devoir_service_test {
namespace {

using namespace model::assessment;
using model::shared::essai::Creer;

// What the installed people-layer tests answer.
std::set<Cardinal>& DevoirsHorsPeriode() {
  static std::set<Cardinal> s;
  return s;
}
std::vector<Cardinal>& ElevesNotes() {
  static std::vector<Cardinal> e;
  return e;
}

class LiensDevoirs : public essai::FixtureDevoirs {
 protected:
  void SetUp() override {
    essai::FixtureDevoirs::SetUp();
    DevoirsHorsPeriode().clear();
    ElevesNotes().clear();
    TTestsDevoirs tests;
    tests.DevoirCourantDansLaPeriodeCalcul = [](Cardinal) {
      return DevoirsHorsPeriode().count(BaseVlq().Devoirs->NumArticleCourant) == 0;
    };
    tests.ElevesNotesDuDevoir = [](Cardinal, TCardinalDynArray& AEleves) {
      AEleves.insert(AEleves.end(), ElevesNotes().begin(), ElevesNotes().end());
    };
    // Trimester 2 from day 100, semester 2 from day 150.
    tests.PeriodeNotationDeLaDate = [](TypeGenreNotation AGenre, TDateTime ADate) -> Cardinal {
      const int jour = static_cast<int>(ADate - essai::kDebut);
      switch (AGenre) {
        case TypeGenreNotation::Trimestrielle: return jour < 100 ? 1 : 2;
        case TypeGenreNotation::Semestrielle: return jour < 150 ? 4 : 5;
        case TypeGenreNotation::Annuelle: return 6;
        default: return 0;
      }
    };
    InstallerTestsDevoirs(tests);
    // A second sub-subject service of maths in 6A.
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = maths;
    sm.Libelle = u"Oral";
    oral = Creer(*base.SousMatieres, sm);
    sOralA = model::assessment::essai::CreerService(*base.Services, TypeGenreService::GS_SousMatiere, oral, classeA, 0, prof, sMathsA);
    base.Services->AccederParNumero(sMathsA);
  }

  // The assignments a walk of the service visits, in order.
  std::vector<Cardinal> Visites(Cardinal AService, bool AAvecSousServices, bool ASansDedoublonnage,
                                bool AAvecServicesRattaches = false, bool ASansPeriodeCloturee = false,
                                bool ADansLaPeriodeCalcul = false, const TCardinalDynArray* AProfesseurs = nullptr) {
    base.Services->AccederParNumero(AService);
    std::vector<Cardinal> r;
    ParcourirDevoirsDuService(
        [&] {
          r.push_back(base.Devoirs->NumArticleCourant);
          EXPECT_EQ(base.RelationsDevoirService->ArticleCourant.NumeroDevoir, base.Devoirs->NumArticleCourant);
          return false;
        },
        AAvecSousServices, AAvecServicesRattaches, ASansDedoublonnage, ASansPeriodeCloturee, ADansLaPeriodeCalcul,
        AProfesseurs);
    return r;
  }

  Cardinal oral = 0, sOralA = 0;
};

TEST_F(LiensDevoirs, AnAssignmentOfTwoSubSubjectServicesIsVisitedOnceUnlessDeDuplicationIsOff) {
  const Cardinal d = Devoir(sCalculA);
  Lien(d, sCalculA);
  Lien(d, sOralA);
  const Cardinal propre = Devoir(sMathsA);
  Lien(propre, sMathsA);
  struct Cas {
    bool AvecSousServices, SansDedoublonnage;
    std::vector<Cardinal> Attendu;
  };
  const Cas cas[] = {{false, false, {propre}}, {true, false, {propre, d}}, {true, true, {propre, d, d}}};
  for (const Cas& c : cas)
    EXPECT_EQ(Visites(sMathsA, c.AvecSousServices, c.SansDedoublonnage), c.Attendu)
        << c.AvecSousServices << c.SansDedoublonnage;
  // The set goes with the walk: a second walk visits the same.
  EXPECT_EQ(Visites(sMathsA, true, false), (std::vector<Cardinal>{propre, d}));
  base.Services->AccederParNumero(sMathsA);
  EXPECT_EQ(NombreDevoirsDuService(true, false, false), 2u);
  EXPECT_EQ(NombreDevoirsDuServiceNumero(sCalculA, true, false, false), 1u);
  EXPECT_EQ(NombreDevoirsDuServiceNumero(9999, true, false, false), 0u);
}

TEST_F(LiensDevoirs, NestedWalksShareTheVisitedSet) {
  const Cardinal d1 = Devoir(sMathsA), d2 = Devoir(sMathsA);
  Lien(d1, sMathsA);
  Lien(d2, sMathsA);
  Lien(d2, sMathsB);
  base.Services->AccederParNumero(sMathsA);
  std::vector<Cardinal> exterieures, interieures;
  ParcourirDevoirsDuService(
      [&] {
        exterieures.push_back(base.Devoirs->NumArticleCourant);
        TSauvegardeCurseur garde(base.Services);
        base.Services->AccederParNumero(sMathsB);
        ParcourirDevoirsDuService(
            [&] {
              interieures.push_back(base.Devoirs->NumArticleCourant);
              return false;
            },
            false, false, false, false, false);
        return false;
      },
      false, false, false, false, false);
  // The inner walk, run from d1's callback, takes d2, which the outer one
  // then skips.
  EXPECT_EQ(exterieures, (std::vector<Cardinal>{d1}));
  EXPECT_EQ(interieures, (std::vector<Cardinal>{d2}));
}

TEST_F(LiensDevoirs, AGroupServiceWalksItsPartsAndAttachedServicesComeLast) {
  const Cardinal d = Devoir(sMathsG1);
  Lien(d, sMathsG1A);
  Lien(d, sMathsG1B);
  EXPECT_EQ(Visites(sMathsG1, false, false), (std::vector<Cardinal>{d}));
  EXPECT_EQ(Visites(sMathsG1, false, true), (std::vector<Cardinal>{d, d}));
  // 6B's maths attached to 6A's.
  essai::ModifierLigne(*base.Services, sMathsB,
                       [&](TypeService& s) { s.IdentServiceRattachement = base.Services->Get(sMathsA).Ident; });
  const Cardinal b = Devoir(sMathsB);
  Lien(b, sMathsB);
  const Cardinal a = Devoir(sMathsA);
  Lien(a, sMathsA);
  EXPECT_EQ(Visites(sMathsA, false, false), (std::vector<Cardinal>{a}));
  EXPECT_EQ(Visites(sMathsA, false, false, true), (std::vector<Cardinal>{a, b}));
}

TEST_F(LiensDevoirs, TheTeachersFilterKeepsTheServicesOfItsTeachersAndAnEmptyOneKeepsAll) {
  const Cardinal d = Devoir(sMathsA);
  Lien(d, sMathsA);
  const Cardinal c = Devoir(sCalculA);
  Lien(c, sCalculA);
  model::shared::TypeProfesseur p;
  p.Nom = u"Autre";
  const Cardinal autre = Creer(*base.Professeurs, p);
  const TCardinalDynArray vide, leProf{prof}, lAutre{autre};
  struct Cas {
    const TCardinalDynArray* Filtre;
    std::vector<Cardinal> Attendu;
  };
  const Cas cas[] = {{nullptr, {d, c}}, {&vide, {d, c}}, {&leProf, {d, c}}, {&lAutre, {}}};
  for (const Cas& k : cas) EXPECT_EQ(Visites(sMathsA, true, false, false, false, false, k.Filtre), k.Attendu);
  // The sub-subject service's own teacher lets it through alone.
  essai::ModifierLigne(*base.Services, sCalculA, [&](TypeService& s) { s.NumeroProfesseur = autre; });
  EXPECT_EQ(Visites(sMathsA, true, false, false, false, false, &lAutre), (std::vector<Cardinal>{c}));
}

TEST_F(LiensDevoirs, ClosedPeriodsAndTheCalculationPeriodSkipLinks) {
  const Cardinal ouvert = Devoir(sMathsA), ferme = Devoir(sMathsA), second = Devoir(sMathsA);
  Lien(ouvert, sMathsA, periode[0]);
  Lien(ferme, sMathsA, periode[1]);
  Lien(second, sMathsA, periode[0], periode[1]);
  Cloturer(classeA, periode[1]);
  EXPECT_EQ(Visites(sMathsA, false, false), (std::vector<Cardinal>{ouvert, ferme, second}));
  EXPECT_EQ(Visites(sMathsA, false, false, false, true), (std::vector<Cardinal>{ouvert}));
  DevoirsHorsPeriode().insert(ouvert);
  EXPECT_EQ(Visites(sMathsA, false, false, false, false, true), (std::vector<Cardinal>{ferme, second}));
  base.Services->AccederParNumero(sMathsA);
  EXPECT_EQ(NombreDevoirsDuServiceDansLaPeriodeCalcul(false, false), 2u);
  EXPECT_EQ(NombreDevoirsDuService(false, false, true), 1u);
}

TEST_F(LiensDevoirs, TheStudentsCountsTakeTheAssignmentsThatConcernHimForTheClass) {
  const Cardinal d1 = Devoir(sMathsA), d2 = Devoir(sMathsA);
  Lien(d1, sMathsA);
  Lien(d2, sMathsA);
  base.Services->AccederParNumero(sMathsA);
  EXPECT_EQ(NombreDevoirsDeLEleveCourantDuService(false, false), 0u) << "nothing concerns a student without the test";
  TTestsDevoirs tests = TestsDevoirs();
  // d1 concerns him in any class, d2 only when no class is asked.
  tests.DevoirCourantConcerneLEleveCourant = [](Cardinal AClasse) {
    return BaseVlq().Devoirs->ArticleCourant.DateDevoir == essai::Jour(10) &&
           (AClasse == 0 || BaseVlq().Devoirs->NumArticleCourant == 1);
  };
  InstallerTestsDevoirs(tests);
  ASSERT_EQ(d1, 1u);
  EXPECT_EQ(NombreDevoirsDeLEleveCourantDuService(false, false), 2u);
  EXPECT_EQ(NombreDevoirsDeLEleveCourantDuServicePourLaClasse(false, false, nullptr, classeA), 1u);
  EXPECT_EQ(NombreDevoirsDeLEleveCourantDuServicePourLaClasse(false, false, nullptr, 0), 2u);
}

TEST_F(LiensDevoirs, TheFirstTrueCallbackStopsTheWalkAndEveryCursorComesBack) {
  const Cardinal d1 = Devoir(sMathsA), d2 = Devoir(sMathsA);
  Lien(d1, sMathsA);
  const Cardinal l2 = Lien(d2, sMathsA);
  base.Devoirs->AccederParNumero(d2);
  base.RelationsDevoirService->AccederParNumero(l2);
  base.Services->AccederParNumero(sMathsA);
  int appels = 0;
  EXPECT_TRUE(ParcourirDevoirsDuService([&] { return ++appels == 1; }, true, true, false, false, false));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(base.Devoirs->NumArticleCourant, d2);
  EXPECT_EQ(base.RelationsDevoirService->NumArticleCourant, l2);
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
  EXPECT_FALSE(ParcourirDevoirsDuService([] { return false; }, true, true, false, false, false));
  // An exception from the callback leaves the set closed and the cursors back.
  EXPECT_THROW(ParcourirDevoirsDuService([]() -> bool { throw std::runtime_error("x"); }, true, true, false, false,
                                         false),
               std::runtime_error);
  EXPECT_EQ(base.Devoirs->NumArticleCourant, d2);
  EXPECT_EQ(NombreDevoirsDuService(false, false, false), 2u);
}

TEST_F(LiensDevoirs, ACallbackMayDeleteTheLinkItIsOn) {
  const Cardinal d1 = Devoir(sMathsA), d2 = Devoir(sMathsA), d3 = Devoir(sMathsA);
  for (Cardinal d : {d1, d2, d3}) Lien(d, sMathsA);
  base.Services->AccederParNumero(sMathsA);
  std::vector<Cardinal> vus;
  ParcourirDevoirsDuService(
      [&] {
        vus.push_back(base.Devoirs->NumArticleCourant);
        DetruireRelationDevoirServiceCourante();
        return false;
      },
      false, false, false, false, false);
  EXPECT_EQ(vus, (std::vector<Cardinal>{d1, d2, d3}));
  EXPECT_EQ(base.RelationsDevoirService->NumerosDevoirsDeServiceNumero(sMathsA).size(), 0u);
}

TEST_F(LiensDevoirs, TheLockStateReadsTheFlagAndTheClosedPeriodsOfTheLinks) {
  const Cardinal libre = Devoir(sMathsA), cloture = Devoir(sMathsA), verrouille = Devoir(sMathsA, 10, true);
  Lien(libre, sMathsA, periode[0]);
  Lien(cloture, sMathsA, periode[0], periode[1]);
  Lien(verrouille, sMathsA, periode[0]);
  Cloturer(classeA, periode[1]);
  Activer(sMathsA, periode[0], true);
  Activer(sMathsA, periode[1], true);
  EXPECT_EQ(EtatVerrouillageDevoir(libre), 0u);
  EXPECT_EQ(EtatVerrouillageDevoir(cloture), kDevoirDansPeriodeCloturee);
  EXPECT_EQ(EtatVerrouillageDevoir(verrouille), kDevoirVerrouille);
  EXPECT_EQ(EtatVerrouillageDevoir(9999), 0u);
  EXPECT_TRUE(DevoirNumeroModifiable(libre));
  EXPECT_FALSE(DevoirNumeroModifiable(cloture));
  EXPECT_FALSE(DevoirNumeroModifiable(verrouille));
}

TEST_F(LiensDevoirs, ThePeriodsOfTheLinksMustAllBeActiveAndAnAssignmentWithoutLinkHasNone) {
  const Cardinal sans = Devoir(sMathsA), actif = Devoir(sMathsA), inactif = Devoir(sMathsA);
  Lien(actif, sMathsA, periode[0]);
  Lien(inactif, sMathsA, periode[0], periode[2]);
  Activer(sMathsA, periode[0], true);
  Activer(sMathsA, periode[2], false);
  EXPECT_FALSE(PeriodesDesLiensActivesPourLeService(sans, sMathsA));
  EXPECT_TRUE(PeriodesDesLiensActivesPourLeService(actif, sMathsA));
  EXPECT_FALSE(PeriodesDesLiensActivesPourLeService(inactif, sMathsA));
}

TEST_F(LiensDevoirs, LookupsAndThePeriodsOfTheLinksOfAnAssignment) {
  const Cardinal d = Devoir(sMathsA);
  const Cardinal l = Lien(d, sMathsA, periode[0]);
  Lien(d, sMathsB, periode[0]);
  EXPECT_TRUE(TRelationDevoirService::Existe(d, sMathsA));
  EXPECT_FALSE(TRelationDevoirService::Existe(d, sCalculA));
  TypeRelationDevoirService cle;
  cle.NumeroDevoir = d;
  cle.NumeroService = sMathsA;
  EXPECT_EQ(TRelationDevoirService::GetArticleNumero(cle), l);
  EXPECT_TRUE(ChercherLienDevoirService(d, sMathsA));
  EXPECT_EQ(base.RelationsDevoirService->NumArticleCourant, l);
  base.Devoirs->AccederParNumero(d);
  ASSERT_TRUE(PositionnerServiceDuDevoirCourant());
  EXPECT_EQ(base.Services->NumArticleCourant, std::min(sMathsA, sMathsB));
  ModifierPeriodesDesLiensDuDevoir(d, {sCalculA, sMathsA}, {periode[1], periode[2]}, {0, periode[3]});
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationPrincipale, periode[2]);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationSecondaire, periode[3]);
  EXPECT_EQ(journal.Appels.size(), 2u);
}

TEST_F(LiensDevoirs, TheRowCallbacksRepointTheCurrentLink) {
  const Cardinal d = Devoir(sMathsA, 120);
  const Cardinal l = Lien(d, sMathsA, periode[0], periode[3]);
  const auto surLien = [&](Cardinal ALien) {
    base.RelationsDevoirService->AccederParNumero(ALien);
    base.Devoirs->AccederParNumero(base.RelationsDevoirService->ArticleCourant.NumeroDevoir);
  };
  // Both map to the trimester of day 120: the second becomes 0.
  surLien(l);
  TDonneesAffectationSelonGenre donnees{sMathsB, TypeGenreNotation::Trimestrielle};
  AffecterDevoirCourantAuServiceSelonGenre(donnees);
  const Cardinal cree = base.RelationsDevoirService->NumeroArticleDeDevoirEtService(d, sMathsB);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(base.RelationsDevoirService->Get(cree).NumeroPeriodeNotationPrincipale, 2u);
  EXPECT_EQ(base.RelationsDevoirService->Get(cree).NumeroPeriodeNotationSecondaire, 0u);
  // A user period is kept.
  const Cardinal u = Lien(d, sHdaA, utilisateur, periode[0]);
  surLien(u);
  donnees.NumeroService = sCalculA;
  AffecterDevoirCourantAuServiceSelonGenre(donnees);
  const Cardinal cree2 = base.RelationsDevoirService->NumeroArticleDeDevoirEtService(d, sCalculA);
  ASSERT_NE(cree2, 0u);
  EXPECT_EQ(base.RelationsDevoirService->Get(cree2).NumeroPeriodeNotationPrincipale, utilisateur);
  EXPECT_EQ(base.RelationsDevoirService->Get(cree2).NumeroPeriodeNotationSecondaire, 2u);
  // Semesters for both periods of a link of standard kinds.
  surLien(l);
  TypeGenreNotation genre = TypeGenreNotation::Semestrielle;
  RecalerPeriodesLienCourantSelonGenre(genre);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationPrincipale, 4u);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationSecondaire, 4u);
  // Only a link of the given service is re-dated, with the class's kind.
  essai::ModifierLigne(*base.Classes, classeA, [](TypeClasse& c) { c.GenreNotation = TypeGenreNotation::Annuelle; });
  base.Classes->AccederParNumero(classeA);
  surLien(l);
  Cardinal autre = sMathsB;
  RecalerPeriodePrincipaleLienCourant(autre);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationPrincipale, 4u);
  Cardinal service = sMathsA;
  RecalerPeriodePrincipaleLienCourant(service);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationPrincipale, 6u);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroPeriodeNotationSecondaire, 0u);
}

TEST_F(LiensDevoirs, AttachingALinkToAGroupServiceTakesThePartOfItsClass) {
  const Cardinal d = Devoir(sMathsB);
  const Cardinal l = Lien(d, sMathsB);
  base.RelationsDevoirService->AccederParNumero(l);
  base.Devoirs->AccederParNumero(d);
  DevoirsHorsPeriode().insert(d);
  Cardinal groupe = sMathsG1;
  RattacherLienCourantAuService(groupe);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroService, sMathsB);
  DevoirsHorsPeriode().clear();
  RattacherLienCourantAuService(groupe);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroService, sMathsG1B);
  base.RelationsDevoirService->AccederParNumero(l);
  Cardinal classe = sMathsA;
  RattacherLienCourantAuService(classe);
  EXPECT_EQ(base.RelationsDevoirService->Get(l).NumeroService, sMathsA);
}

TEST_F(LiensDevoirs, TheCheckGivesTheAssignmentTheServiceOfItsGradedStudentsOrDropsTheLink) {
  // Students 0 and 6 are in G1 all year; 7 never is.
  const Cardinal suit = Devoir(sMathsA, 10), reste = Devoir(sMathsA, 10);
  const Cardinal lienSuit = Lien(suit, sMathsG1A);
  ElevesNotes() = {eleve[0], eleve[6]};
  VerifierLiensDevoirService();
  EXPECT_EQ(base.Devoirs->Get(suit).NumeroService, sMathsG1);
  EXPECT_NE(base.RelationsDevoirService->Lire(lienSuit), nullptr);
  const Cardinal lienReste = Lien(reste, sMathsG1A);
  ElevesNotes() = {eleve[0], eleve[7]};
  journal.Appels.clear();
  VerifierLiensDevoirService();
  EXPECT_EQ(base.Devoirs->Get(reste).NumeroService, sMathsA);
  EXPECT_EQ(base.RelationsDevoirService->Lire(lienReste), nullptr);
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"Lien.Detruire " + std::to_string(lienReste)}));
  // Without the grades the link and the assignment stay as they are.
  const Cardinal inconnu = Devoir(sMathsA, 10);
  const Cardinal lienInconnu = Lien(inconnu, sMathsG1A);
  TTestsDevoirs sansNotes = TestsDevoirs();
  sansNotes.ElevesNotesDuDevoir = nullptr;
  InstallerTestsDevoirs(sansNotes);
  journal.Appels.clear();
  VerifierLiensDevoirService();
  EXPECT_EQ(base.Devoirs->Get(inconnu).NumeroService, sMathsA);
  EXPECT_NE(base.RelationsDevoirService->Lire(lienInconnu), nullptr);
  EXPECT_TRUE(journal.Appels.empty());
}

TEST_F(LiensDevoirs, TheRedistributionDropsTheLinksOfASubjectWithSubSubjectsAndSpreadsThePartsByClass) {
  Activer(sCalculA, periode[0], true);
  const Cardinal d = Devoir(sMathsA);
  const Cardinal lMaths = Lien(d, sMathsA, periode[0]);
  const Cardinal lCalcul = Lien(d, sCalculA, periode[0]);
  // An assignment of the sub-subject group service met on its 6A part,
  // also linked to the maths part of 6B: that link goes to 6B's
  // sub-subject part, the first one stays.
  const Cardinal g = Devoir(sCalculG1);
  const Cardinal premier = Lien(g, sCalculG1A);
  const Cardinal l2 = Lien(g, sMathsG1B);
  RedistribuerLiensDevoirService();
  EXPECT_EQ(base.RelationsDevoirService->Lire(lMaths), nullptr);
  EXPECT_NE(base.RelationsDevoirService->Lire(lCalcul), nullptr);
  EXPECT_EQ(TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.ChoixNotation,
            TypeChoixNotation::NotationParDefaut);
  EXPECT_EQ(base.RelationsDevoirService->Get(premier).NumeroService, sCalculG1A);
  EXPECT_EQ(base.RelationsDevoirService->Get(l2).NumeroService, sCalculG1B);
}

TEST_F(LiensDevoirs, TheLoadCheckRedistributesOnlyWhileConvertingAndTheImportOnlyWithTheSwitch) {
  Activer(sCalculA, periode[0], true);
  const Cardinal d = Devoir(sMathsA);
  const Cardinal lMaths = Lien(d, sMathsA, periode[0]);
  ConvertirRelationsDevoirService(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq"));
  EXPECT_NE(base.RelationsDevoirService->Lire(lMaths), nullptr);
  EXPECT_FALSE(RedistribuerLiensDevoirServiceActive());
  VerifierRelationsDevoirServiceApresImport();
  EXPECT_NE(base.RelationsDevoirService->Lire(lMaths), nullptr);
  SetRedistribuerLiensDevoirServiceActive(true);
  VerifierRelationsDevoirServiceApresImport();
  EXPECT_EQ(base.RelationsDevoirService->Lire(lMaths), nullptr);
  const Cardinal l2 = Lien(d, sMathsA, periode[0]);
  SetRedistribuerLiensDevoirServiceActive(false);
  ConvertirRelationsDevoirService(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir());
  EXPECT_EQ(base.RelationsDevoirService->Lire(l2), nullptr);
}

}  // namespace
}  // namespace business::assessment::vlq_relation_devoir_service_test
