#include "business/assessment/VlqDevoir.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "business/assessment/EssaiDevoirs_test.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqService.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "objectdb/Xi.h"
#include "platform/Horloge.h"

namespace business::assessment::vlq_devoir_test {
namespace {

using namespace model::assessment;
using model::shared::essai::Creer;

// The grades the installed series test hands out for any assignment.
std::vector<TypeNote>& Notes() {
  static std::vector<TypeNote> n;
  return n;
}

class Devoirs : public essai::FixtureDevoirs {
 protected:
  void SetUp() override {
    essai::FixtureDevoirs::SetUp();
    Notes().clear();
    TTestsDevoirs tests;
    tests.AjouterNotesDuDevoirCourant = [](TypeTableauDeNotes& ASerie) {
      for (TypeNote n : Notes()) AjouterNote(n, ConstruireNote(1, 0), false, false, false, ConstruireNote(20, 0), false, ASerie);
    };
    InstallerTestsDevoirs(tests);
  }

  // Three assignments for the corrections: linked only to a part (it moves
  // to the group service, then gets a link to the other part), without any
  // link (deleted), and sound, linked and flagged as changed in the teacher
  // edition (nothing to do but maybe its flag).
  struct TACorriger {
    Cardinal Orphelin = 0, Perdu = 0, Sain = 0;
  };
  TACorriger ACorriger() {
    TACorriger t{Devoir(sMathsA), Devoir(sMathsB), Devoir(sMathsA)};
    Lien(t.Orphelin, sMathsG1A);
    Lien(t.Sain, sMathsA);
    essai::ModifierLigne(*base.Devoirs, t.Sain, [](TypeDevoir& x) { x.ModificationClient = true; });
    return t;
  }
  void AttendreCorriges(const TACorriger& t) {
    EXPECT_EQ(base.Devoirs->Get(t.Orphelin).NumeroService, sMathsA);
    EXPECT_TRUE(TRelationDevoirService::Existe(t.Orphelin, sMathsA));
    EXPECT_EQ(base.Devoirs->Lire(t.Perdu), nullptr);
  }
};

TEST_F(Devoirs, TheInformationTextNamesTheIdentTheServiceAndTheCreation) {
  base.Devoirs->SetCompteurIdent(1233);
  const Cardinal d = Devoir(sMathsA);
  ASSERT_EQ(base.Devoirs->Get(d).Ident, 1234u);
  essai::ModifierLigne(*base.Devoirs, d, [](TypeDevoir& x) {
    x.DateCreation = platform::EncoderDate(2026, 9, 3) + platform::EncoderHeure(8, 5, 30);
  });
  String service;
  StrServiceNumero(sMathsA, service);
  EXPECT_EQ(TDevoir::StrDateCreation(d), u"03/09/26 à 08:05");
  EXPECT_EQ(TDevoir::StrInformations(d), u"Ident = 1234 > Service = " + service + u" > Créé le = 03/09/26 à 08:05");
  EXPECT_EQ(TDevoir::StrInformations(15), u"Le devoir numéro 15 n'existe plus");
  const Cardinal sansDate = Devoir(sMathsA);
  EXPECT_EQ(TDevoir::StrDateCreation(sansDate), u"");
  EXPECT_EQ(TDevoir::StrDateCreation(9999), u"");
}

TEST_F(Devoirs, TheScaleTextAndTheLookupsByIdentAndByCreationInstant) {
  const Cardinal d = Devoir(sMathsA);
  const TDateTime instant = platform::EncoderDate(2026, 9, 3) + platform::EncoderHeure(10, 0, 0);
  essai::ModifierLigne(*base.Devoirs, d, [&](TypeDevoir& x) {
    x.Bareme = ConstruireNote(20, 0);
    x.DateCreation = instant;
    x.ModificationClient = true;
  });
  EXPECT_EQ(TDevoir::StrBareme(d), u"/20");
  EXPECT_EQ(TDevoir::StrBareme(9999), u"");
  TypeDevoir cle = base.Devoirs->Get(d);
  EXPECT_EQ(TDevoir::GetArticleNumero(cle), d);
  cle.DateCreation = instant + 0.5 / 86400;
  EXPECT_EQ(TDevoir::GetArticleNumero(cle), 0u);
  const Cardinal ident = base.Devoirs->Get(d).Ident;
  EXPECT_EQ(NumeroDevoirDIdent(ident), d);
  EXPECT_EQ(IdentDuDevoirNumero(d), ident);
  EXPECT_TRUE(AccederAuDevoirDIdent(ident));
  EXPECT_EQ(base.Devoirs->NumArticleCourant, d);
  EXPECT_FALSE(AccederAuDevoirDIdent(ident + 1000));
  EXPECT_TRUE(TDevoir::DevoirNumeroModifieDansBrisquet(d));
  EXPECT_FALSE(TDevoir::DevoirNumeroModifieDansBrisquet(9999));
  base.Devoirs->AccederParNumero(d);
  EffacerModificationClientDevoirCourant();
  EXPECT_FALSE(base.Devoirs->Get(d).ModificationClient);
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"Devoir.ModifierModificationClient " + std::to_string(d)}));
}

// Statistics of an assignment of coefficient 2 whose row is the teacher's
// in the subject's meta-subject and 6A's level.
class StatistiquesDevoirs : public Devoirs {
 protected:
  void SetUp() override {
    Devoirs::SetUp();
    profsMeta->Table = &relations;
    ModifierBaseVlq().RelationsProfMetaMatiere = &relations;
    devoir = Devoir(sMathsA);
    essai::ModifierLigne(*base.Devoirs, devoir, [](TypeDevoir& x) { x.Coefficient = ConstruireNote(2, 0); });
    TypeRelationProfMetaMatiere r;
    r.NumeroProfesseur = prof;
    r.NumeroMetaMatiere = NumeroMetaMatiereDuServiceNumero(sMathsA);
    r.NumeroNiveau = NumeroNiveauDuServiceNumero(sMathsA);
    relation = Creer(relations, r);
    ASSERT_NE(relation, 0u);
  }
  TXiRelationProfMetaMatiere relations{nullptr, nullptr, nullptr};
  Cardinal devoir = 0, relation = 0;
};

TEST_F(StatistiquesDevoirs, TheFirstResultAddsToTheSumsAndTheLastGradeGoneEmptiesThem) {
  ASSERT_EQ(NumeroRelationProfMetaMatiereExistanteDuDevoir(devoir), relation);
  Notes() = {ConstruireNote(10, 0), ConstruireNote(14, 0)};
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(base.Devoirs->Get(devoir).Moyenne, ConstruireNote(12, 0));
  TypeRelationProfMetaMatiere r = relations.Get(relation);
  EXPECT_EQ(r.Moyennes, ConstruireNoteLongue(24, 0));
  EXPECT_EQ(r.Coefficients, ConstruireNoteLongue(2, 0));
  EXPECT_EQ(r.EcartsSup, MultiplierNotes(ConstruireNote(2, 0), base.Devoirs->Get(devoir).EcartSup));
  Notes().clear();
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_FALSE(EstUneNote(base.Devoirs->Get(devoir).Moyenne));
  r = relations.Get(relation);
  EXPECT_EQ(r.Moyennes, 0u);
  EXPECT_EQ(r.EcartsSup, 0u);
  EXPECT_EQ(r.EcartsInf, 0u);
  EXPECT_EQ(r.Coefficients, 0u);
}

TEST_F(StatistiquesDevoirs, WithoutTheGradeSeriesNothingIsRecomputedNorWiped) {
  essai::ModifierLigne(*base.Devoirs, devoir, [](TypeDevoir& x) { x.Moyenne = ConstruireNote(12, 0); });
  InstallerTestsDevoirs({});
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(base.Devoirs->Get(devoir).Moyenne, ConstruireNote(12, 0));
  EXPECT_TRUE(journal.Appels.empty());
}

TEST_F(StatistiquesDevoirs, AChangedAverageReplacesItsShareOfTheSums) {
  // Another assignment's share already there: 1.00 x 8.00.
  essai::ModifierLigne(relations, relation, [](TypeRelationProfMetaMatiere& r) {
    r.Moyennes = ConstruireNoteLongue(8, 0);
    r.Coefficients = ConstruireNoteLongue(1, 0);
  });
  Notes() = {ConstruireNote(12, 0)};
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(relations.Get(relation).Moyennes, ConstruireNoteLongue(32, 0));
  Notes() = {ConstruireNote(15, 50)};
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(relations.Get(relation).Moyennes, ConstruireNoteLongue(39, 0));
  EXPECT_EQ(relations.Get(relation).Coefficients, ConstruireNoteLongue(3, 0));
  // Unchanged figures write the assignment only.
  journal.Appels.clear();
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(journal.Appels, (std::vector<std::string>{"Devoir.Modifier " + std::to_string(devoir)}));
  Notes().clear();
  CalculerMoyenneEtEcartsDuDevoir(devoir);
  EXPECT_EQ(relations.Get(relation).Moyennes, ConstruireNoteLongue(8, 0));
  EXPECT_EQ(relations.Get(relation).Coefficients, ConstruireNoteLongue(1, 0));
}

TEST_F(StatistiquesDevoirs, RecomputingATeachersSumsAddsEachOfHisGradedAssignments) {
  Lien(devoir, sMathsA);
  essai::ModifierLigne(*base.Devoirs, devoir, [](TypeDevoir& x) { x.Moyenne = ConstruireNote(11, 0); });
  const Cardinal sansNote = Devoir(sMathsA);
  Lien(sansNote, sMathsA);
  RecalculerStatistiquesDesDevoirsDuProfesseur(prof);
  EXPECT_EQ(relations.Get(relation).Moyennes, ConstruireNoteLongue(22, 0));
  EXPECT_EQ(relations.Get(relation).Coefficients, ConstruireNoteLongue(2, 0));
}

TEST_F(StatistiquesDevoirs, TheTeachersTotalsAreMadeAgainFromHisGradedAssignmentsAlone) {
  // Stale sums, as a merge leaves them.
  essai::ModifierLigne(relations, relation, [](TypeRelationProfMetaMatiere& r) {
    r.Moyennes = ConstruireNoteLongue(99, 0);
    r.Coefficients = ConstruireNoteLongue(5, 0);
  });
  Lien(devoir, sMathsA);
  essai::ModifierLigne(*base.Devoirs, devoir, [](TypeDevoir& x) { x.Moyenne = ConstruireNote(11, 0); });
  const Cardinal autre = Devoir(sMathsA);
  Lien(autre, sMathsA);
  essai::ModifierLigne(*base.Devoirs, autre, [](TypeDevoir& x) {
    x.Coefficient = ConstruireNote(1, 0);
    x.Moyenne = ConstruireNote(8, 0);
  });
  Lien(Devoir(sMathsA), sMathsA);  // not graded: adds nothing
  RecalculerTotauxProfMetaMatiere(prof);
  EXPECT_EQ(relations.Get(relation).Moyennes, ConstruireNoteLongue(30, 0));
  EXPECT_EQ(relations.Get(relation).Coefficients, ConstruireNoteLongue(3, 0));
  // Sums already right, or an unknown teacher: nothing written.
  journal.Appels.clear();
  RecalculerTotauxProfMetaMatiere(prof);
  RecalculerTotauxProfMetaMatiere(9999);
  EXPECT_TRUE(journal.Appels.empty());
}

TEST_F(Devoirs, TheImportsCheckCorrectsEveryAssignmentAndRecomputesItsFiguresOnlyWhenAsked) {
  Notes() = {ConstruireNote(10, 0), ConstruireNote(14, 0)};
  const TACorriger t = ACorriger();
  const Cardinal orphelin = t.Orphelin, sain = t.Sain;
  VerifierDevoirs(false);
  AttendreCorriges(t);
  EXPECT_FALSE(EstUneNote(base.Devoirs->Get(sain).Moyenne));
  // The teacher-edition flag is the import's to keep.
  EXPECT_TRUE(base.Devoirs->Get(sain).ModificationClient);
  VerifierDevoirs(true);
  EXPECT_EQ(base.Devoirs->Get(sain).Moyenne, ConstruireNote(12, 0));
  EXPECT_EQ(base.Devoirs->Get(orphelin).Moyenne, ConstruireNote(12, 0));
}

TEST_F(Devoirs, TheServicesWithoutLinkOfAnAssignment) {
  const Cardinal groupe = Devoir(sMathsG1);
  Lien(groupe, sMathsG1A);
  TCardinalDynArray liste{42};
  TDevoir::ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(groupe, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{sMathsG1B}));
  Lien(groupe, sMathsG1B);
  TDevoir::ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(groupe, liste);
  EXPECT_TRUE(liste.empty());
  const Cardinal classe = Devoir(sMathsA);
  TDevoir::ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(classe, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{sMathsA}));
  EXPECT_THROW(TDevoir::ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(9999, liste),
               objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(TDevoir::LieAuUnServiceFilsDuServiceNumero(groupe, sMathsG1));
  EXPECT_FALSE(TDevoir::LieAuUnServiceFilsDuServiceNumero(classe, sMathsA));
}

TEST_F(Devoirs, TheCorrectionMovesOrphansLinksTheirServiceAndDeletesTheUnreachable) {
  const TACorriger t = ACorriger();
  CorrigerDevoirs(true);
  AttendreCorriges(t);
  EXPECT_FALSE(base.Devoirs->Get(t.Sain).ModificationClient);
  // A group service's assignment reaches each of its parts, in the first
  // period of the part's class's kind.
  essai::ModifierLigne(*base.Classes, classeB, [](TypeClasse& c) { c.GenreNotation = TypeGenreNotation::Semestrielle; });
  const Cardinal groupe = Devoir(sMathsG1);
  Lien(groupe, sMathsG1A);
  CorrigerDevoirs(false);
  EXPECT_TRUE(TRelationDevoirService::Existe(groupe, sMathsG1B));
  EXPECT_EQ(base.RelationsDevoirService->Get(base.RelationsDevoirService->NumeroArticleDeDevoirEtService(groupe, sMathsG1B))
                .NumeroPeriodeNotationPrincipale,
            periode[3]);
}

TEST_F(Devoirs, TheWalksOverAssignments) {
  const Cardinal a = Devoir(sMathsA), b = Devoir(sMathsB), g = Devoir(sMathsG1);
  Lien(a, sMathsA);
  Lien(b, sMathsB);
  Lien(g, sMathsG1A);
  Lien(g, sMathsG1B);
  essai::ModifierLigne(*base.Devoirs, b, [](TypeDevoir& x) { x.EstExtraitPeriode = false; });
  std::vector<Cardinal> vus;
  const auto noter = [&] {
    vus.push_back(base.Devoirs->NumArticleCourant);
    return false;
  };
  ParcourirDevoirs(noter);
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, b, g}));
  TCardinalDynArray actifs;
  TDevoir::ListeDevoirsDeLaPeriodeActive(actifs);
  EXPECT_EQ(actifs, (TCardinalDynArray{a, g}));
  vus.clear();
  base.Classes->AccederParNumero(classeA);
  ParcourirDevoirsDeLaClasseCourante(noter, false);
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, g}));
  vus.clear();
  base.Professeurs->AccederParNumero(prof);
  ParcourirDevoirsDuProfesseurCourant(noter);
  EXPECT_EQ(std::set<Cardinal>(vus.begin(), vus.end()), (std::set<Cardinal>{a, b, g}));
}

}  // namespace
}  // namespace business::assessment::vlq_devoir_test
