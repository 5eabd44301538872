// The competence evaluations, their items and the students' results on a
// whole product base: the default results of an evaluation acquired by
// default, the cascaded deletions and their rollback.
#include "services/product/ImplServiceVlq_Evaluation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/EssaiResultat_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "services/product/ImplServiceVlq_CompetencesEssai_test.h"
#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"
#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"
#include "services/product/LignesCompetences.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Competence.h"
#include "services/shared/ImplServiceQdr_SousItem.h"

namespace services::product::essai::impl_service_vlq_evaluation_test {
namespace {

namespace mc = model::contracts;
using model::queries::essai::Ligne;
using TOption = objectdb::TypeOptionOperationTableau;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Evaluations : public ::testing::Test, public TEssaiCompetences {
 protected:
  Evaluations() {
    Classe3A = Classe(u"3A");
    Anglais = Matiere(u"Anglais");
    ServiceClasse = Service(Classe3A, 0, Anglais);
    Element1 = Element(PilierMaths, PalierCollege);
    Competence1 = Competence(Element1);
    Item1 = SousItem(Competence1);
    Item2 = SousItem(Competence1);
    // Ann and Bob are in the class all year; Cy left it before the evaluations.
    Ann = Eleve(u"Ann");
    Bob = Eleve(u"Bob");
    Cy = Eleve(u"Cy");
    Membre(Classe3A, Ann);
    Membre(Classe3A, Bob);
    Membre(Classe3A, Cy, kRentree, kRentree + 10);
  }
  mc::IServiceEvaluation& Evals() { return *(E = mc::Acceder<mc::IServiceEvaluation>(C.Liste)); }
  mc::IServiceRelationEvaluationSousItem& Items() {
    return *(I = mc::Acceder<mc::IServiceRelationEvaluationSousItem>(C.Liste));
  }
  mc::IServiceRelationEvaluationEleve& Resultats() {
    return *(R = mc::Acceder<mc::IServiceRelationEvaluationEleve>(C.Liste));
  }
  Cardinal NouvelItem(Cardinal AEvaluation, Cardinal ASousItem) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Items().CreerAvecSousItem(AEvaluation, ASousItem, n)));
    return n;
  }
  Cardinal Resultat(Cardinal AItem, Cardinal AEleve, TE AValeur, core::TDateTime ADate) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Resultats().Creer(AItem, AEleve, Contrat(AValeur), ADate, n)));
    return n;
  }
  // (student, value, date) of each result of the item, by student.
  std::vector<std::tuple<Cardinal, TE, core::TDateTime>> ResultatsDe(Cardinal AItem) {
    std::vector<std::tuple<Cardinal, TE, core::TDateTime>> r;
    auto& t = *B().XiRelationEvaluationEleve();
    for (const Cardinal n : t.NumerosArticlesDeRelationEvaluationSousItemNumero(AItem)) {
      const auto l = t.Get(n);
      r.emplace_back(l.NumeroEleve, l.Evaluation, l.DateEvaluation);
    }
    std::sort(r.begin(), r.end());
    return r;
  }

  TRef<mc::IServiceEvaluation> E;
  TRef<mc::IServiceRelationEvaluationSousItem> I;
  TRef<mc::IServiceRelationEvaluationEleve> R;
  Cardinal Classe3A = 0, Anglais = 0, ServiceClasse = 0, Element1 = 0, Competence1 = 0, Item1 = 0, Item2 = 0;
  Cardinal Ann = 0, Bob = 0, Cy = 0;
};

TEST_F(Evaluations, CreationAndSettersWriteTheirFields) {
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Evals().Creer(ServiceClasse, u"Oral", n)));
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierDescriptif(n, u"Dialogue")));
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierDateValidation(n, kRentree + 20)));
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierLibelle(n, u"Oral 1")));
  const as::TypeEvaluation e = B().XiEvaluation()->Get(n);
  EXPECT_EQ(e.NumeroService, ServiceClasse);
  EXPECT_EQ(e.Libelle, u"Oral 1");
  EXPECT_EQ(e.Descriptif, u"Dialogue");
  EXPECT_EQ(e.DateValidation, kRentree + 20);
  EXPECT_FALSE(e.AcquiseParDefaut);
  // A whole record keeps its fields, EstExtrait included.
  as::TypeEvaluation modele = e;
  modele.EstExtrait = true;
  Cardinal copie = 0;
  ASSERT_TRUE(core::essai::SansErreur(Evals().CreerSurModele(shared::ContratDe<mc::TypeEvaluation>(modele), copie)));
  EXPECT_TRUE(B().XiEvaluation()->Get(copie).EstExtrait);
  // A service that does not exist, or a missing evaluation, writes nothing.
  const size_t avant = B().XiEvaluation()->NombreArticles();
  EXPECT_NE(Message([&] { core::IgnorerResultat(Evals().Creer(999, u"x", n), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(Evals().ModifierLibelle(999, u"x"), u"it raises"); }), "no exception");
  EXPECT_EQ(B().XiEvaluation()->NombreArticles(), avant);
}

TEST_F(Evaluations, AnItemOfAnEvaluationAcquiredByDefaultGivesThePresentStudentsAcquiredDatedToday) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, true);
  // Cy left the class before the evaluation's date: he gets nothing.
  const Cardinal item = NouvelItem(e, Item1);
  EXPECT_THAT(ResultatsDe(item), ElementsAre(std::tuple{Ann, TE::TEC_Acquis, 45950.0}, std::tuple{Bob, TE::TEC_Acquis, 45950.0}));
  // A result already there stays as it was when the item is filled again.
  const Cardinal n = B().XiRelationEvaluationEleve()->NumeroArticleDeRelationEvaluationSousItemEtEleve(item, Bob);
  ASSERT_TRUE(core::essai::SansErreur(Resultats().ModifierEvaluation(n, Contrat(TE::TEC_NonAcquis))));
  ASSERT_TRUE(core::essai::SansErreur(Resultats().Supprimer(
      B().XiRelationEvaluationEleve()->NumeroArticleDeRelationEvaluationSousItemEtEleve(item, Ann))));
  ASSERT_TRUE(core::essai::SansErreur(Items().PostTraitementSurAcquisParDefaut(e, item)));
  EXPECT_THAT(ResultatsDe(item),
              ElementsAre(std::tuple{Ann, TE::TEC_Acquis, 45950.0}, std::tuple{Bob, TE::TEC_NonAcquis, 45950.0}));
}

TEST_F(Evaluations, TodayIsBroughtIntoTheSchoolYear) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, true);
  const core::TDateTime premiere = B().ParametresAnnee()->PremiereDate(), derniere = B().ParametresAnnee()->DerniereDate();
  for (const auto& cas : {std::pair{premiere - 40.5, premiere}, {derniere + 3.2, derniere}}) {
    Horloge->Regler(cas.first);
    const Cardinal item = NouvelItem(e, SousItem(Competence1));
    EXPECT_THAT(ResultatsDe(item), ElementsAre(std::tuple{Ann, TE::TEC_Acquis, cas.second},
                                               std::tuple{Bob, TE::TEC_Acquis, cas.second}));
  }
}

TEST_F(Evaluations, SwitchingTheFlagOnFillsTheMissingResultsOfEveryItemAndNothingElseChangesThem) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, false);
  const Cardinal a = NouvelItem(e, Item1), b = NouvelItem(e, Item2);
  Cardinal c = 0;
  ASSERT_TRUE(core::essai::SansErreur(Items().CreerAvecCompetence(e, Competence1, c)));
  EXPECT_EQ(B().XiRelationEvaluationEleve()->NombreArticles(), 0u);
  Resultat(b, Ann, TE::TEC_Absent, kRentree + 31);
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierAcquiseParDefaut(e, true)));
  EXPECT_TRUE(B().XiEvaluation()->Get(e).AcquiseParDefaut);
  for (const Cardinal item : {a, c})
    EXPECT_THAT(ResultatsDe(item), ElementsAre(std::tuple{Ann, TE::TEC_Acquis, 45950.0},
                                               std::tuple{Bob, TE::TEC_Acquis, 45950.0}));
  EXPECT_THAT(ResultatsDe(b), ElementsAre(std::tuple{Ann, TE::TEC_Absent, kRentree + 31},
                                          std::tuple{Bob, TE::TEC_Acquis, 45950.0}));
  // Again on, then off: the results stay as they are, even once one is removed.
  const std::string apres = Instantane();
  Horloge->Regler(kAujourdhui + 3);
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierAcquiseParDefaut(e, true)));
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierAcquiseParDefaut(e, false)));
  EXPECT_EQ(Instantane().substr(Instantane().find("items")), apres.substr(apres.find("items")));
  EXPECT_FALSE(B().XiEvaluation()->Get(e).AcquiseParDefaut);
}

// The missing results of every item go to the results' service in one list.
TEST_F(Evaluations, TheDefaultResultsAreHandedOverInOneList) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, false);
  const Cardinal a = NouvelItem(e, Item1), b = NouvelItem(e, Item2);
  Resultat(a, Bob, TE::TEC_Absent, 1);
  shared::essai::TFauxServices faux(C.Liste);
  auto& resultats = faux.Recenser<mc::IServiceRelationEvaluationEleve>();
  resultats.Journaliser = false;
  std::vector<std::vector<std::pair<Cardinal, Cardinal>>> listes;
  resultats.Reaction = [&](const std::string& AOp, void* const* A) {
    ASSERT_EQ(AOp, "CreerListe");
    listes.emplace_back();
    for (const auto& r : LignesDe<as::TypeRelationEvaluationEleve>(
             *static_cast<const mc::TypeRelationEvaluationEleveArray*>(A[1]))) {
      EXPECT_EQ(r.Evaluation, TE::TEC_Acquis);
      EXPECT_EQ(r.DateEvaluation, 45950.0);
      EXPECT_TRUE(r.Observation.empty());
      listes.back().emplace_back(r.NumeroRelationEvaluationSousItem, r.NumeroEleve);
    }
  };
  ASSERT_TRUE(core::essai::SansErreur(Evals().ModifierAcquiseParDefaut(e, true)));
  ASSERT_EQ(listes.size(), 1u);
  EXPECT_THAT(listes[0], ElementsAre(std::pair{a, Ann}, std::pair{b, Ann}, std::pair{b, Bob}));
}

TEST_F(Evaluations, AGroupServiceGivesItsMembersResultsAndAServiceOfNeitherGivesNone) {
  const Cardinal groupe = Groupe(u"G");
  MembreGroupe(groupe, Cy, kRentree + 20, kRentree + 40);
  MembreGroupe(groupe, Ann, kRentree + 35, kRentree + 40);
  const Cardinal deGroupe = Evaluation(Service(0, groupe, Anglais), kRentree + 30, true);
  EXPECT_THAT(ResultatsDe(NouvelItem(deGroupe, Item1)), ElementsAre(std::tuple{Cy, TE::TEC_Acquis, 45950.0}));
  const Cardinal sansEleves = Evaluation(Service(0, 0, Anglais), kRentree + 30, true);
  EXPECT_TRUE(ResultatsDe(NouvelItem(sansEleves, Item1)).empty());
}

TEST_F(Evaluations, AListOfItemsIsCreatedRowByRowWithTheirResults) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, true);
  std::vector<as::TypeRelationEvaluationSousItem> lignes(3);
  lignes[0].NumeroEvaluation = e;
  lignes[0].NumeroSousItem = Item1;
  lignes[1].NumeroEvaluation = 999;  // refused: no such evaluation
  lignes[1].NumeroSousItem = Item2;
  lignes[2].NumeroEvaluation = e;
  lignes[2].NumeroSousItem = Item2;
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Items().CreerListe(ContratsDe<mc::TypeRelationEvaluationSousItemArray>(lignes)),
                                    u"it raises");
            }),
            "no exception");
  ASSERT_EQ(B().XiRelationEvaluationSousItem()->NombreArticles(), 1u);
  const Cardinal premier = B().XiRelationEvaluationSousItem()->NumerosArticles()[0];
  EXPECT_EQ(B().XiRelationEvaluationSousItem()->Get(premier).NumeroSousItem, Item1);
  EXPECT_EQ(ResultatsDe(premier).size(), 2u);
}

TEST_F(Evaluations, ResultSettersAndTheirArraysWriteTheirField) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, false);
  const Cardinal item = NouvelItem(e, Item1);
  const Cardinal a = Resultat(item, Ann, TE::TEC_NonRempli, 1), b = Resultat(item, Bob, TE::TEC_NonRempli, 1);
  auto& t = *B().XiRelationEvaluationEleve();
  ASSERT_TRUE(core::essai::SansErreur(Resultats().ModifierObservation(a, u"bien")));
  ASSERT_TRUE(core::essai::SansErreur(Resultats().ModifierDateEvaluation(a, 45000)));
  EXPECT_EQ(t.Get(a).Observation, u"bien");
  EXPECT_EQ(t.Get(a).DateEvaluation, 45000.0);
  // Under "continue", a missing row fails its element only.
  const TRef<core::IResultat> r =
      Resultats().ModifierEvaluationTableau({a, 999, b}, Contrat(TE::TEC_PresqueAcquis), TOption::OOT_ContinuerSiErreur);
  EXPECT_TRUE(core::essai::EnErreur(r));
  EXPECT_EQ(t.Get(a).Evaluation, TE::TEC_PresqueAcquis);
  EXPECT_EQ(t.Get(b).Evaluation, TE::TEC_PresqueAcquis);
  ASSERT_TRUE(core::essai::SansErreur(Resultats().ModifierObservationTableau({a, b}, u"vu", TOption::OOT_AnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(Resultats().ModifierDateEvaluationTableau({b}, 45001, TOption::OOT_AnnulerSiErreur)));
  EXPECT_EQ(t.Get(b).Observation, u"vu");
  EXPECT_EQ(t.Get(b).DateEvaluation, 45001.0);
  // A list stops at its first refused record; the ones before it stay.
  std::vector<as::TypeRelationEvaluationEleve> lignes(2);
  lignes[0].NumeroRelationEvaluationSousItem = item;
  lignes[0].NumeroEleve = Cy;
  lignes[1].NumeroRelationEvaluationSousItem = 999;
  lignes[1].NumeroEleve = Cy;
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Resultats().CreerListe(ContratsDe<mc::TypeRelationEvaluationEleveArray>(lignes)),
                                    u"it raises");
            }),
            "no exception");
  EXPECT_EQ(t.NombreArticles(), 3u);
  ASSERT_TRUE(core::essai::SansErreur(Resultats().SupprimerTableau({a, b}, TOption::OOT_AnnulerSiErreur)));
  EXPECT_EQ(t.NombreArticles(), 1u);
}

TEST_F(Evaluations, DeletingAnEvaluationTakesItsItemsAndTheirResults) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, true);
  const Cardinal autre = Evaluation(ServiceClasse, kRentree + 30, true);
  NouvelItem(e, Item1);
  NouvelItem(e, Item2);
  const Cardinal garde = NouvelItem(autre, Item1);
  ASSERT_EQ(B().XiRelationEvaluationEleve()->NombreArticles(), 6u);
  ASSERT_TRUE(core::essai::SansErreur(Evals().SupprimerTableau({e}, TOption::OOT_AnnulerSiErreur)));
  EXPECT_FALSE(B().XiEvaluation()->Existe(e));
  EXPECT_THAT(B().XiRelationEvaluationSousItem()->NumerosArticles(), ElementsAre(garde));
  EXPECT_EQ(B().XiRelationEvaluationEleve()->NombreArticles(), 2u);
  EXPECT_EQ(ResultatsDe(garde).size(), 2u);
}

// The results' service deletes what it is asked to, then fails: the whole
// deletion is undone, row for row.
TEST_F(Evaluations, ADeletionWhoseCascadeFailsLeavesTheBaseAsItWas) {
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, true);
  NouvelItem(e, Item1);
  NouvelItem(e, Item2);
  const std::string avant = Instantane();
  shared::essai::TFauxServices faux(C.Liste);
  int appels = 0;
  faux.Recenser<mc::IServiceRelationEvaluationEleve>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "SupprimerTableau") return;
    for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
      B().XiRelationEvaluationEleve()->DetruireCS(n);
    if (++appels == 2) throw core::EResultat(u"refusé");
  };
  EXPECT_NE(Message([&] { core::IgnorerResultat(Evals().Supprimer(e), u"it raises"); }), "no exception");
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(Instantane(), avant);
}

// The framework's deletions reach the evaluations through their items.
TEST_F(Evaluations, AnEvaluationGoesWithItsLastSubItemOrCompetenceAndStaysWhileItLinksAnother) {
  auto& sousItems = C.Creer<shared::TServiceSousItem>();
  auto& competences = C.Creer<shared::TServiceCompetence>();
  const Cardinal autreCompetence = Competence(Element1), troisieme = Competence(Element1);
  const Cardinal seule = Evaluation(ServiceClasse, kRentree + 30, true), deux = Evaluation(ServiceClasse, kRentree + 30, true);
  NouvelItem(seule, Item1);
  NouvelItem(deux, Item1);
  const Cardinal reste = NouvelItem(deux, Item2);
  ASSERT_TRUE(core::essai::SansErreur(sousItems.Supprimer(Item1)));
  EXPECT_FALSE(B().XiEvaluation()->Existe(seule));
  EXPECT_TRUE(B().XiEvaluation()->Existe(deux));
  EXPECT_THAT(B().XiRelationEvaluationSousItem()->NumerosArticlesDEvaluationNumero(deux), ElementsAre(reste));
  EXPECT_EQ(ResultatsDe(reste).size(), 2u);
  // A competence's deletion keeps the evaluations that still link another one.
  const Cardinal e = Evaluation(ServiceClasse, kRentree + 30, false);
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(Items().CreerAvecCompetence(e, autreCompetence, a)));
  ASSERT_TRUE(core::essai::SansErreur(Items().CreerAvecCompetence(e, troisieme, b)));
  const Cardinal f = Evaluation(ServiceClasse, kRentree + 30, false);
  ASSERT_TRUE(core::essai::SansErreur(Items().CreerAvecCompetence(f, autreCompetence, a)));
  ASSERT_TRUE(core::essai::SansErreur(competences.Supprimer(autreCompetence)));
  EXPECT_TRUE(B().XiEvaluation()->Existe(e));
  EXPECT_FALSE(B().XiEvaluation()->Existe(f));
  EXPECT_THAT(B().XiRelationEvaluationSousItem()->NumerosArticlesDEvaluationNumero(e), ElementsAre(b));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_evaluation_test
