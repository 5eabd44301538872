// The stages', items' and competences' services: exchanges of orders that
// never write a duplicate, renumbering after a deletion, a stage's change
// to another stage's order, the cascades of a deletion down the framework
// and into the product base's rows (fakes of its services), and the
// rollback of a deletion whose cascade fails midway.
#include "services/shared/ImplServiceQdr_Competence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/EssaiLigne_test.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/ReferentielEssai_test.h"

namespace services::shared::essai::impl_service_qdr_competence_test {
namespace {

namespace as = model::assessment;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One stage, one pillar, one item of it with competences of orders 1 ... N.
class Referentiel : public ::testing::Test {
 protected:
  void Competences(int ANombre) {
    for (int k = 1; k <= ANombre; ++k) Cs.push_back(C.Competence(E, k));
  }
  TCoteReferentiel C;
  Cardinal P = C.Palier(1), Pil = C.Pilier(1), E = C.Element(Pil, P, 1);
  TCardinalDynArray Cs;
};

TEST_F(Referentiel, ExchangingCompetences2And5PassesThroughMinusOneAndNeverWritesADuplicate) {
  Competences(5);
  TPersistanceOrdres<sh::TypeCompetence> notee(
      C.Competences(), [](const sh::TypeCompetence& c) { return c.NumeroElementPilierDeCompetence; });
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->EchangerOrdre(Cs[1], Cs[4])));
  EXPECT_EQ(C.Competences().Get(Cs[1]).Ordre, 5);
  EXPECT_EQ(C.Competences().Get(Cs[4]).Ordre, 2);
  EXPECT_THAT(notee.Ecritures, ElementsAre(std::pair(Cs[4], -1), std::pair(Cs[1], 5), std::pair(Cs[4], 2)));
  EXPECT_THAT(notee.Doublons, IsEmpty());
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Referentiel, ItemsAndStagesExchangeTheirOrdersTheSameWay) {
  const Cardinal e2 = C.Element(Pil, P, 2), e3 = C.Element(Pil, P, 3);
  TPersistanceOrdres<sh::TypeElementPilierDeCompetence> notee(C.Elements(), [](const auto& e) {
    return e.NumeroPilierDeCompetence * 1000 + e.NumeroPalier;
  });
  EXPECT_TRUE(core::essai::SansErreur(C.SElement()->EchangerOrdre(E, e3)));
  EXPECT_EQ(C.Ordres(C.Elements(), {E, e2, e3}), (std::vector<Integer>{3, 2, 1}));
  EXPECT_THAT(notee.Doublons, IsEmpty());

  const Cardinal p2 = C.Palier(7);
  TPersistanceOrdres<sh::TypePalier> paliers(C.Paliers(), [](const sh::TypePalier&) { return 0u; });
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->EchangerOrdre(P, p2)));
  EXPECT_EQ(C.Ordres(C.Paliers(), {P, p2}), (std::vector<Integer>{7, 1}));
  EXPECT_THAT(paliers.Ecritures, ElementsAre(std::pair(p2, -1), std::pair(P, 7), std::pair(p2, 1)));
  EXPECT_THAT(paliers.Doublons, IsEmpty());
  // A missing row stops the exchange before any write.
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SPalier()->EchangerOrdre(P, p2 + 9), u"it raises"));
  EXPECT_EQ(C.Ordres(C.Paliers(), {P, p2}), (std::vector<Integer>{7, 1}));
  EXPECT_EQ(paliers.Ecritures.size(), 3u);
}

TEST_F(Referentiel, DeletingTheSecondOfFourCompetencesRenumbersTheOthersInTheirOrder) {
  Competences(4);
  const Cardinal autre = C.Element(Pil, P, 2);
  const Cardinal ailleurs = C.Competence(autre, 4);
  TPersistanceOrdres<sh::TypeCompetence> notee(
      C.Competences(), [](const sh::TypeCompetence& c) { return c.NumeroElementPilierDeCompetence; });
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->Supprimer(Cs[1])));
  EXPECT_FALSE(C.Competences().Existe(Cs[1]));
  EXPECT_EQ(C.Competences().NumeroArticlesSelonOrdreDElementPilier(E), (TCardinalDynArray{Cs[0], Cs[2], Cs[3]}));
  EXPECT_EQ(C.Ordres(C.Competences(), {Cs[0], Cs[2], Cs[3]}), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(C.Competences().Get(ailleurs).Ordre, 4) << "another item's competences keep theirs";
  EXPECT_THAT(notee.Doublons, IsEmpty());
  EXPECT_EQ(notee.Ecritures.size(), 3u) << "every remaining competence is rewritten";
}

// A row of order 0 (or less) before rows of order 1 and more: the
// renumbering gives it 1 while its neighbour still holds 1, so the rows that
// move up are written from the last one down, and the deletion stands.
TEST_F(Referentiel, ARenumberingBelowOrderOneWritesNoDuplicateAndTheDeletionStands) {
  const Cardinal e0 = C.Element(Pil, P, 0), e2 = C.Element(Pil, P, 2);
  {
    TPersistanceOrdres<sh::TypeElementPilierDeCompetence> notee(
        C.Elements(), [](const auto& e) { return e.NumeroPilierDeCompetence * 1000 + e.NumeroPalier; });
    EXPECT_TRUE(core::essai::SansErreur(C.SElement()->Supprimer(e2)));
    EXPECT_FALSE(C.Elements().Existe(e2));
    EXPECT_EQ(C.Ordres(C.Elements(), {e0, E}), (std::vector<Integer>{1, 2}));
    EXPECT_THAT(notee.Doublons, IsEmpty());
  }
  const Cardinal c = C.Competence(E, 1);
  const Cardinal s0 = C.SousItem(c, 0), s1 = C.SousItem(c, 1), s2 = C.SousItem(c, 2);
  TPersistanceOrdres<sh::TypeSousItem> notee(C.SousItems(),
                                             [](const sh::TypeSousItem& x) { return x.NumeroCompetence; });
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->Supprimer(s2)));
  EXPECT_FALSE(C.SousItems().Existe(s2));
  EXPECT_EQ(C.Ordres(C.SousItems(), {s0, s1}), (std::vector<Integer>{1, 2}));
  EXPECT_THAT(notee.Doublons, IsEmpty());
}

TEST_F(Referentiel, AStageGivenAnotherStagesOrderGivesThatStageItsFormerOrder) {
  const Cardinal p2 = C.Palier(2), p3 = C.Palier(3);
  sh::TypePalier modele = C.Paliers().Get(P);
  modele.Ident = 0;  // the stored one is kept
  modele.Libelle = u"Renommé";
  modele.Ordre = 3;
  TPersistanceOrdres<sh::TypePalier> notee(C.Paliers(), [](const sh::TypePalier&) { return 0u; });
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->Modifier(P, ContratDe<mc::TypePalier>(modele))));
  EXPECT_EQ(C.Ordres(C.Paliers(), {P, p2, p3}), (std::vector<Integer>{3, 2, 1}));
  EXPECT_EQ(String(C.Paliers().Get(P).Libelle), u"Renommé");
  EXPECT_NE(C.Paliers().Get(P).Ident, 0u);
  EXPECT_THAT(notee.Doublons, IsEmpty());

  // Its own order, or one nobody holds: no other stage moves.
  modele.Ordre = 3;
  modele.Code = u"X";
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->Modifier(P, ContratDe<mc::TypePalier>(modele))));
  modele.Ordre = 9;
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->Modifier(P, ContratDe<mc::TypePalier>(modele))));
  EXPECT_EQ(C.Ordres(C.Paliers(), {P, p2, p3}), (std::vector<Integer>{9, 2, 1}));
  EXPECT_EQ(String(C.Paliers().Get(P).Code), u"X");
  EXPECT_THAT(notee.Doublons, IsEmpty());
}

TEST_F(Referentiel, TheSettersChangeTheirFieldOnlyAndAbsentRowsRaise) {
  Competences(1);
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->ModifierLibelle(P, u"Fin de cycle")));
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->ModifierCode(P, u"FC")));
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->ModifierEquivalenceCadreEuropeen(P, u"B1")));
  const sh::TypePalier p = C.Paliers().Get(P);
  EXPECT_EQ(std::tuple(String(p.Libelle), String(p.Code), String(p.EquivalenceCadreEuropeen), p.Ordre),
            std::tuple(String(u"Fin de cycle"), String(u"FC"), String(u"B1"), 1));
  const Cardinal p2 = C.Palier(2);
  EXPECT_TRUE(core::essai::SansErreur(C.SElement()->ModifierCode(E, u"D1")));
  EXPECT_TRUE(core::essai::SansErreur(C.SElement()->ModifierLibelle(E, u"Domaine")));
  EXPECT_TRUE(core::essai::SansErreur(C.SElement()->ModifierPalier(E, p2)));
  const sh::TypeElementPilierDeCompetence e = C.Elements().Get(E);
  EXPECT_EQ(std::tuple(String(e.CodeReference), String(e.Libelle), e.NumeroPalier, e.Ordre),
            std::tuple(String(u"D1"), String(u"Domaine"), p2, 1));
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->ModifierCode(Cs[0], u"C1")));
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->ModifierTexteLibelle(Cs[0], u"Lire")));
  EXPECT_EQ(String(C.Competences().Get(Cs[0]).CodeReference), u"C1");
  EXPECT_EQ(String(C.Competences().Get(Cs[0]).Libelle), u"Lire");
  // A whole record keeps the stored Ident.
  sh::TypeCompetence modele = C.Competences().Get(Cs[0]);
  const Cardinal ident = modele.Ident;
  modele.Ident = ident + 50;
  modele.IdCompetence = u"ID-9";
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->ModifierSurModele(Cs[0], ContratDe<mc::TypeCompetence>(modele))));
  EXPECT_EQ(C.Competences().Get(Cs[0]).Ident, ident);
  EXPECT_EQ(String(C.Competences().Get(Cs[0]).IdCompetence), u"ID-9");
  // Absent rows raise; every pillar may change, so every item and competence may.
  const TEtatReferentiel avant(C);
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SElement()->ModifierLibelle(E + 30, u"X"), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SElement()->Supprimer(E + 30), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SCompetence()->ModifierCode(Cs[0] + 30, u"X"), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SCompetence()->Supprimer(0), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SPalier()->Modifier(P + 30, ContratDe<mc::TypePalier>(C.Paliers().Get(P))),
                                         u"it raises"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
}

// The product base's services the deletions reach, as fakes that delete what they are given.
class ReferentielCascades : public Referentiel {
 protected:
  Cardinal Evaluation() { return Ligne(C.Base->XiEvaluation(), [](as::TypeEvaluation&) {}); }
  Cardinal LienEvaluation(Cardinal AEvaluation, Cardinal ASousItem, Cardinal ACompetence) {
    return Ligne(C.Base->XiRelationEvaluationSousItem(), [&](as::TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroSousItem = ASousItem;
      r.NumeroCompetence = ACompetence;
    });
  }
  void SetUp() override { FauxServicesProduit(Faux, *C.Base); }
  TFauxServices Faux{C.Liste};
};

TEST_F(ReferentielCascades, DeletingACompetenceKeepsTheEvaluationsThatLinkOtherCompetences) {
  Competences(2);
  const Cardinal s1 = C.SousItem(Cs[0], 1), s2 = C.SousItem(Cs[0], 2);
  const Cardinal seule = Evaluation(), partagee = Evaluation(), parSousItem = Evaluation();
  const Cardinal l1 = LienEvaluation(seule, 0, Cs[0]);
  const Cardinal l2 = LienEvaluation(partagee, 0, Cs[0]);
  LienEvaluation(partagee, 0, Cs[1]);
  const Cardinal l4 = LienEvaluation(parSousItem, s2, 0);
  const Cardinal resultat = Ligne(C.Base->XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& r) {
    r.NumeroEleve = 1;
    r.NumeroCompetence = Cs[0];
    r.NumeroRelationElevePilier = 1;
  });
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->Supprimer(Cs[0])));
  // The sub-items one by one (each with its own cascade), then the students' rows, then the links.
  EXPECT_THAT(Faux.Journal,
              ElementsAre("RelationEvaluationSousItem.SupprimerTableau([" + std::to_string(l4) + "],_)",
                          "Evaluation.SupprimerTableau([" + std::to_string(parSousItem) + "],_)",
                          "RelationEleveCompetence.SupprimerTableau([" + std::to_string(resultat) + "],_)",
                          "RelationEvaluationSousItem.SupprimerTableau([" + std::to_string(l1) + "," +
                              std::to_string(l2) + "],_)",
                          "Evaluation.SupprimerTableau([" + std::to_string(seule) + "],_)"));
  EXPECT_FALSE(C.SousItems().Existe(s1));
  EXPECT_FALSE(C.SousItems().Existe(s2));
  EXPECT_FALSE(C.Base->XiEvaluation()->Existe(seule));
  EXPECT_TRUE(C.Base->XiEvaluation()->Existe(partagee));
  EXPECT_EQ(C.Competences().Get(Cs[1]).Ordre, 1);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(ReferentielCascades, DeletingAStageDeletesItsItemsAndCompetencesAndLeavesAGap) {
  Competences(3);
  const Cardinal p2 = C.Palier(2), p3 = C.Palier(3);
  const Cardinal autrePilier = C.Pilier(2);
  C.Lien(p2, Pil);
  const Cardinal lien = C.Lien(p2, autrePilier);
  const Cardinal lie = C.Element(Pil, p2, 1), libre = C.Element(autrePilier, p2, 1), garde = C.Element(Pil, p3, 1);
  const Cardinal cLie = C.Competence(lie, 1), cLibre = C.Competence(libre, 1), cGardee = C.Competence(garde, 1);
  const Cardinal classe = Ligne(C.Base->XiRelationClassePilierDeCompetence(),
                                [&](as::TypeRelationClassePilierDeCompetence& r) {
                                  r.NumeroClasse = 1;
                                  r.NumeroPilierDeCompetence = Pil;
                                  r.NumeroPalier = p2;
                                });
  EXPECT_TRUE(core::essai::SansErreur(C.SPalier()->Supprimer(p2)));
  for (const Cardinal e : {lie, libre}) EXPECT_FALSE(C.Elements().Existe(e));
  for (const Cardinal c : {cLie, cLibre}) EXPECT_FALSE(C.Competences().Existe(c));
  EXPECT_FALSE(C.Liens().Existe(lien));
  EXPECT_EQ(C.Liens().NombreArticles(), 0u);
  EXPECT_FALSE(C.Base->XiRelationClassePilierDeCompetence()->Existe(classe));
  EXPECT_TRUE(C.Competences().Existe(cGardee));
  EXPECT_EQ(C.Ordres(C.Paliers(), {P, p3}), (std::vector<Integer>{1, 3})) << "the other stages keep their orders";
  EXPECT_EQ(C.Elements().NombreArticles(), 2u);
  EXPECT_EQ(C.Competences().NombreArticles(), 4u);
}

TEST_F(ReferentielCascades, ADeletionWhoseCascadeFailsMidwayLeavesTheBaseExactlyAsItWas) {
  Competences(4);
  for (const Cardinal c : Cs) C.SousItem(c, 1);
  const Cardinal e2 = C.Element(Pil, P, 2);
  C.Competence(e2, 1);
  const Cardinal refus = Ligne(C.Base->XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& r) {
    r.NumeroEleve = 1;
    r.NumeroCompetence = Cs[2];
    r.NumeroRelationElevePilier = 1;
  });
  FauxSuppressionTableau<mc::IServiceRelationEleveCompetence>(Faux, C.Base->XiRelationEleveCompetence(), refus);
  const TEtatReferentiel avant(C);
  const Cardinal nbResultats = C.Base->XiRelationEleveCompetence()->NombreArticles();
  // The item's competences go one by one: the third one's students' rows refuse.
  EXPECT_THAT(Message([&] { core::IgnorerResultat(C.SElement()->Supprimer(E), u"it raises"); }),
              HasSubstr("Erreur(s) lors de la suppression"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
  EXPECT_EQ(C.Base->XiRelationEleveCompetence()->NombreArticles(), nbResultats);
  EXPECT_FALSE(C.Net.EnTransaction());
  // A stage's deletion reaches the same row further down: the same.
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SPalier()->Supprimer(P), u"it raises"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
}

// The competence deletes its sub-items inside its own transaction: when the
// second sub-item's cascade fails after deleting part of its rows, the first
// sub-item, the renumbering of the others and those rows all come back, and
// a sub-item deleted on its own still rolls back alone.
TEST_F(ReferentielCascades, ACompetenceWhoseSecondSubItemsCascadeFailsHalfwayLeavesTheBaseExactlyAsItWas) {
  Competences(2);
  const Cardinal s1 = C.SousItem(Cs[0], 1), s2 = C.SousItem(Cs[0], 2), s3 = C.SousItem(Cs[0], 3);
  const Cardinal resultat = Ligne(C.Base->XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& r) {
    r.NumeroEleve = 1;
    r.NumeroSousItem = s2;
    r.NumeroRelationElevePilier = 1;
  });
  const Cardinal evaluation = Evaluation();
  const Cardinal refus = LienEvaluation(evaluation, s2, 0);
  FauxSuppressionTableau<mc::IServiceRelationEvaluationSousItem>(Faux, C.Base->XiRelationEvaluationSousItem(), refus);
  const TEtatReferentiel avant(C);
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SCompetence()->Supprimer(Cs[0]), u"it raises"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
  EXPECT_EQ(C.Ordres(C.SousItems(), {s1, s2, s3}), (std::vector<Integer>{1, 2, 3}));
  EXPECT_TRUE(C.Base->XiRelationEleveSousItem()->Existe(resultat)) << "deleted by the failed sub-item, then restored";
  EXPECT_TRUE(C.Base->XiRelationEvaluationSousItem()->Existe(refus));
  EXPECT_FALSE(C.Net.EnTransaction());
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SSousItem()->Supprimer(s2), u"it raises"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
  EXPECT_TRUE(C.Base->XiRelationEleveSousItem()->Existe(resultat));
  EXPECT_FALSE(C.Net.EnTransaction());
  // Without the refusal the same deletion goes through and takes the three.
  FauxSuppressionTableau<mc::IServiceRelationEvaluationSousItem>(Faux, C.Base->XiRelationEvaluationSousItem());
  EXPECT_TRUE(core::essai::SansErreur(C.SCompetence()->Supprimer(Cs[0])));
  for (const Cardinal s : {s1, s2, s3}) EXPECT_FALSE(C.SousItems().Existe(s));
  EXPECT_FALSE(C.Base->XiRelationEleveSousItem()->Existe(resultat));
  EXPECT_EQ(C.Competences().Get(Cs[1]).Ordre, 1);
}

TEST_F(ReferentielCascades, DeletingAnItemRenumbersItsPairsItemsAndTakesItsStudentsRows) {
  const Cardinal e2 = C.Element(Pil, P, 2), e3 = C.Element(Pil, P, 3);
  const Cardinal autrePalier = C.Palier(2);
  const Cardinal ailleurs = C.Element(Pil, autrePalier, 3);
  const Cardinal resultat = Ligne(C.Base->XiRelationEleveElementPilier(), [&](as::TypeRelationEleveElementPilier& r) {
    r.NumeroEleve = 1;
    r.NumeroElementPilier = E;
    r.NumeroRelationElevePilier = 1;
  });
  EXPECT_TRUE(core::essai::SansErreur(C.SElement()->Supprimer(E)));
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationEleveElementPilier.SupprimerTableau([" + std::to_string(resultat) + "],_)"));
  EXPECT_EQ(C.Ordres(C.Elements(), {e2, e3, ailleurs}), (std::vector<Integer>{1, 2, 3}));
  auto r = C.SElement()->SupprimerTableau({e2, e3 + 30, e3}, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  auto partiel = core::Interroger<objectdb::IResultatOperationTableau>(r);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->GetEchecs(), TCardinalDynArray{e3 + 30});
  EXPECT_EQ(C.Elements().NumerosArticles(), TCardinalDynArray{ailleurs});
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_competence_test
