// The assignments' service: creation (alone, with its links and its totals
// row, all or nothing), the setters, the coefficient moving the totals row,
// the scale capping the marks, the periods of the links, the whole
// settings at once and the deletion with its links and marks.
#include "services/product/ImplServiceVlq_Devoir.h"

#include <gmock/gmock.h>

#include "services/product/ImplServiceVlq_DevoirEssai_test.h"

namespace services::product::essai::impl_service_vlq_devoir_test {
namespace {

using namespace ed;  // NOLINT: the fixture's vocabulary
using OOT = objectdb::TypeOptionOperationTableau;
using core::essai::EnErreur;
using core::essai::SansErreur;

constexpr core::TDateTime kDate = kJour0 + 10;

TEST_F(Devoirs, ASimpleCreationSetsItsParametersAndTheClocksDate) {
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SD()->CreerSimple(ServiceA, kDate, 0x10000 + G(2), true, true, false,
                                           u"Contrôle de géométrie plane", 0x20000 + G(20), true, kDate + 3, n)));
  const as::TypeDevoir d = D(n);
  EXPECT_EQ(d.NumeroService, ServiceA);
  EXPECT_EQ(d.DateDevoir, kDate);
  EXPECT_EQ(d.Coefficient, G(2)) << "low 16 bits";
  EXPECT_EQ(d.Bareme, G(20));
  EXPECT_TRUE(d.Verrouille);
  EXPECT_TRUE(d.Facultatif);
  EXPECT_FALSE(d.Bonus);
  EXPECT_TRUE(d.RamenerSur20);
  EXPECT_EQ(String(d.Commentaire), u"Contrôle de géométri") << "cut to 20";
  EXPECT_EQ(d.DateCreation, kMaintenant);
  EXPECT_EQ(d.DatePublication, kDate + 3);
  EXPECT_EQ(d.Moyenne, as::kNoteVide) << "the table's initial values";
  EXPECT_TRUE(d.EstExtraitListe);
  EXPECT_EQ(TLiens().NombreArticles(), 0u);
  EXPECT_EQ(TCumuls().NombreArticles(), 0u) << "no totals row without Creer";
}

TEST_F(Devoirs, ACreationNamingNoServiceOrAMissingOneIsRefusedAndWritesNothing) {
  for (const Cardinal service : {Cardinal{0}, Cardinal{999}}) {
    Cardinal n = 0;
    EXPECT_THROW((void)SD()->CreerSimple(service, kDate, G(1), false, false, false, u"", G(20), false, 0, n),
                 objectdb::EExceptionArticleInexistant)
        << service;
    EXPECT_THROW((void)SD()->Creer(service, kDate, G(1), false, false, false, u"", G(20), false, 0, 0, {}, {}, {}, n),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(TDevoirs().NombreArticles(), 0u);
  EXPECT_EQ(TCumuls().NombreArticles(), 0u);
}

TEST_F(Devoirs, CreatingWithNoServiceMakesTheAssignmentAndItsTotalsRowOnly) {
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SD()->Creer(ServiceA, kDate, G(2), false, false, false, u"DS", G(20), false, kDate, 0,
                                     {ServiceB}, {Periodes[0]}, {0}, n)));
  EXPECT_EQ(D(n).DateCreation, kMaintenant);
  EXPECT_EQ(TLiens().NombreArticles(), 0u) << "the owning service gets no link of its own";
  ASSERT_EQ(TCumuls().NombreArticles(), 1u);
  const as::TypeRelationProfMetaMatiere r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Coefficients, 0u) << "no average yet, no weight";
  EXPECT_EQ(r.Moyennes, 0u);
}

TEST_F(Devoirs, CreatingWithServicesLinksEachWithItsTwoPeriods) {
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SD()->Creer(ServiceA, kDate, G(1), false, false, false, u"", G(20), false, kDate, 2,
                                     {ServiceA, ServiceG, ServiceB}, {Periodes[0], Periodes[1], Periodes[2]},
                                     {Periodes[1], 0, 0}, n)));
  ASSERT_EQ(TLiens().NombreArticles(), 2u) << "only the first ANombreServices";
  const as::TypeRelationDevoirService a = TLiens().Get(TLiens().NumeroArticleDeDevoirEtService(n, ServiceA));
  EXPECT_EQ(a.NumeroPeriodeNotationPrincipale, Periodes[0]);
  EXPECT_EQ(a.NumeroPeriodeNotationSecondaire, Periodes[1]);
  const as::TypeRelationDevoirService g = TLiens().Get(TLiens().NumeroArticleDeDevoirEtService(n, ServiceG));
  EXPECT_EQ(g.NumeroPeriodeNotationPrincipale, Periodes[1]);
  EXPECT_EQ(g.NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_NE(Cumul(), 0u) << "the row of the first linked service's teacher";
}

TEST_F(Devoirs, ACreationWhoseLinkIsRefusedOrWhoseArraysAreShortRollsBackWhole) {
  Cardinal n = 0;
  EXPECT_NE(Message([&] {
              (void)SD()->Creer(ServiceA, kDate, G(1), false, false, false, u"", G(20), false, kDate, 2,
                                {ServiceA, 999}, {Periodes[0], Periodes[0]}, {0, 0}, n);
            }),
            "no exception");
  EXPECT_NE(Message([&] {
              (void)SD()->Creer(ServiceA, kDate, G(1), false, false, false, u"", G(20), false, kDate, 2,
                                {ServiceA, ServiceB}, {Periodes[0]}, {0, 0}, n);
            }),
            "no exception");
  EXPECT_EQ(TDevoirs().NombreArticles(), 0u);
  EXPECT_EQ(TLiens().NombreArticles(), 0u) << "the first link went with the rest";
  EXPECT_EQ(TCumuls().NombreArticles(), 0u);
}

TEST_F(Devoirs, TheSettersWriteTheirFieldsAndADateBeyondThePublicationMovesIt) {
  const Cardinal n = Devoir(ServiceA);
  ASSERT_TRUE(SansErreur(SD()->ModifierDatePublication(n, kDate + 5)));
  struct Cas {
    core::TDateTime Date, Publication;
  };
  for (const Cas& c : {Cas{kDate + 8, kDate + 8}, Cas{kDate + 2, kDate + 8}, Cas{kDate + 8, kDate + 8}}) {
    ASSERT_TRUE(SansErreur(SD()->ModifierDate(n, c.Date)));
    EXPECT_EQ(D(n).DateDevoir, c.Date);
    EXPECT_EQ(D(n).DatePublication, c.Publication) << c.Date - kDate;
  }
  ASSERT_TRUE(SansErreur(SD()->ModifierCommentaire(n, u"Interrogation écrite n°3")));
  EXPECT_EQ(String(D(n).Commentaire), u"Interrogation écrite");
  ASSERT_TRUE(SansErreur(SD()->ModifierRamenerSur20(n, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierModificationClient(n, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierFaculatif(n, true, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierVerrouillage(n, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierNumeroService(n, ServiceG)));
  const as::TypeDevoir d = D(n);
  EXPECT_TRUE(d.RamenerSur20 && d.ModificationClient && d.Facultatif && d.Bonus && d.Verrouille);
  EXPECT_EQ(d.NumeroService, ServiceG);
  EXPECT_NE(Message([&] { (void)SD()->ModifierNumeroService(n, 0); }), "no exception");
  EXPECT_EQ(D(n).NumeroService, ServiceG);
  EXPECT_NE(Message([&] { (void)SD()->ModifierDate(999, kDate); }), "no exception");
}

TEST_F(Devoirs, TheWholeRecordKeepsTheStoredIdent) {
  const Cardinal n = Devoir(ServiceA);
  as::TypeDevoir d = D(n);
  const Cardinal ident = d.Ident;
  d.Ident = ident + 77;
  d.NatureDevoir = u"DM";
  ASSERT_TRUE(SansErreur(SD()->Modifier(n, shared::ContratDe<mc::TypeDevoir>(d))));
  EXPECT_EQ(D(n).Ident, ident);
  EXPECT_EQ(String(D(n).NatureDevoir), u"DM");
}

// Two marks through the mark service, the statistics and the totals following.
struct TNotes {
  Cardinal Devoir;
  TypeNote Premiere, Seconde;
};
void Noter(TCoteDevoirs& T, const TNotes& A) {
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(T.SN()->Creer(A.Premiere, T.Alain, A.Devoir, true, n)));
  ASSERT_TRUE(SansErreur(T.SN()->Creer(A.Seconde, T.Bruno, A.Devoir, true, n)));
}
Cardinal Creer(TCoteDevoirs& T, TypeNote ACoefficient) {
  Cardinal n = 0;
  EXPECT_TRUE(SansErreur(T.SD()->Creer(T.ServiceA, kDate, ACoefficient, false, false, false, u"", G(20), false, kDate,
                                       1, {T.ServiceA}, {T.Periodes[0]}, {0}, n)));
  return n;
}

TEST_F(Devoirs, ACoefficientChangeTradesTheOldWeightForTheNewInTheSharedTotals) {
  const Cardinal un = Creer(*this, G(1)), deux = Creer(*this, G(2));
  Noter(*this, {un, G(10), G(14)});   // 12.00, spreads 2.00
  Noter(*this, {deux, G(8), G(12)});  // 10.00, spreads 2.00
  ASSERT_EQ(TCumuls().NombreArticles(), 1u);
  const as::TypeRelationProfMetaMatiere avant = TCumuls().Get(Cumul());
  ASSERT_EQ(avant.Coefficients, G(3));
  ASSERT_EQ(avant.Moyennes, G(32));
  ASSERT_EQ(avant.EcartsSup, G(6));
  ASSERT_TRUE(SansErreur(SD()->ModifierCoefficient(deux, G(3))));
  const as::TypeRelationProfMetaMatiere apres = TCumuls().Get(Cumul());
  EXPECT_EQ(apres.Coefficients, G(4));
  EXPECT_EQ(apres.Moyennes, G(42)) << "moved by 10.00 x 1";
  EXPECT_EQ(apres.EcartsSup, G(8)) << "moved by 2.00 x 1";
  EXPECT_EQ(apres.EcartsInf, G(8));
  EXPECT_EQ(D(deux).Coefficient, G(3));
}

TEST_F(Devoirs, TheOnlyWeightOfItsRowResetsTheTotalsToItsOwnContribution) {
  const Cardinal n = Creer(*this, G(2));
  Noter(*this, {n, G(10), G(14)});
  as::TypeRelationProfMetaMatiere faux = TCumuls().Get(Cumul());
  faux.Moyennes = G(99);
  TCumuls().ModifierCS(Cumul(), faux);
  ASSERT_TRUE(SansErreur(SD()->ModifierCoefficient(n, G(3))));
  const as::TypeRelationProfMetaMatiere r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Moyennes, G(36));
  EXPECT_EQ(r.EcartsSup, G(6));
  EXPECT_EQ(r.Coefficients, G(3));
}

TEST_F(Devoirs, AnAssignmentWhoseAverageIsAMarkLeavesTheTotalsWhenItsCoefficientChanges) {
  const Cardinal pese = Creer(*this, G(1)), absent = Creer(*this, G(1));
  Noter(*this, {pese, G(10), G(14)});
  Noter(*this, {absent, kAbs, kDisp});
  ASSERT_EQ(D(absent).Moyenne, as::kNoteVide);
  const as::TypeRelationProfMetaMatiere avant = TCumuls().Get(Cumul());
  ASSERT_EQ(avant.Coefficients, G(1)) << "the row's weight is the other assignment's";
  ASSERT_TRUE(SansErreur(SD()->ModifierCoefficient(absent, G(2))));
  EXPECT_EQ(D(absent).Coefficient, G(2));
  const as::TypeRelationProfMetaMatiere apres = TCumuls().Get(Cumul());
  EXPECT_EQ(apres.Moyennes, avant.Moyennes) << "it weighed nothing, it trades nothing";
  EXPECT_EQ(apres.Coefficients, avant.Coefficients);
}

TEST_F(Devoirs, ACoefficientChangeWithoutMarksLockedClosedOrUnchangedWritesOnlyWhatItMust) {
  const Cardinal libre = Devoir(ServiceA, G(1));
  ASSERT_TRUE(SansErreur(SD()->ModifierCoefficient(libre, G(2))));
  EXPECT_EQ(D(libre).Coefficient, G(2));
  EXPECT_EQ(TCumuls().NombreArticles(), 0u) << "no marks: only the coefficient";

  const Cardinal verrouille = Devoir(ServiceA, G(1));
  Note(verrouille, Alain, G(12));
  ASSERT_TRUE(SansErreur(SD()->ModifierVerrouillage(verrouille, true)));
  const Cardinal cloture = Devoir(ServiceA, G(1));
  Note(cloture, Alain, G(12));
  Lien(cloture, ServiceA, Periodes[1], Periodes[0]);
  Cloturer(ServiceA, ClasseA, Periodes[0]);
  for (const Cardinal n : {verrouille, cloture, libre}) {
    const as::TypeDevoir avant = D(n);
    EXPECT_TRUE(SansErreur(SD()->ModifierCoefficient(n, avant.Coefficient == G(1) ? G(4) : avant.Coefficient))) << n;
    EXPECT_EQ(D(n).Coefficient, avant.Coefficient);
  }
  EXPECT_EQ(TCumuls().NombreArticles(), 0u);
}

TEST_F(Devoirs, ACoefficientChangeWhoseTotalsRowCannotBeMadeFailsAndChangesNothing) {
  // The group has no student: its service has no level, and no row can be made.
  const Cardinal n = Devoir(ServiceG, G(1));
  Note(n, Alain, G(12));
  ASSERT_TRUE(SansErreur(SD()->CalculerMoyenneEtEcartType(n)));
  ASSERT_EQ(D(n).Moyenne, G(12));
  EXPECT_THROW((void)SD()->ModifierCoefficient(n, G(2)), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(D(n).Coefficient, G(1));
  EXPECT_EQ(TCumuls().NombreArticles(), 0u);
}

TEST_F(Devoirs, LoweringTheScaleCapsTheNumbersAboveItAndLeavesTheRest) {
  const Cardinal n = Devoir(ServiceA);
  const Cardinal haute = Note(n, Alain, G(15, 50)), basse = Note(n, Bruno, G(8)), absent = Note(n, Claire, kAbs);
  ASSERT_TRUE(SansErreur(SD()->CalculerMoyenneEtEcartType(n)));
  const TypeNote moyenne = D(n).Moyenne;
  ASSERT_EQ(moyenne, G(11, 75));
  ASSERT_TRUE(SansErreur(SD()->ModifierVerrouillage(n, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierBareme(n, 0x70000 + G(10))));
  EXPECT_EQ(TNotes().Get(haute).Note, G(10)) << "exactly the new scale";
  EXPECT_EQ(TNotes().Get(basse).Note, G(8));
  EXPECT_EQ(TNotes().Get(absent).Note, kAbs);
  EXPECT_EQ(D(n).Bareme, G(10)) << "the lock is not consulted";
  EXPECT_EQ(D(n).Moyenne, moyenne) << "until recomputed";
}

TEST_F(Devoirs, ThePeriodsOfEveryLinkOfAnUnlockedAssignmentFollow) {
  const Cardinal n = Devoir(ServiceA);
  const Cardinal a = Lien(n, ServiceA, Periodes[0], Periodes[1]), b = Lien(n, ServiceB, Periodes[1]);
  const auto periodes = [&](Cardinal l) {
    const as::TypeRelationDevoirService r = TLiens().Get(l);
    return std::make_pair(r.NumeroPeriodeNotationPrincipale, r.NumeroPeriodeNotationSecondaire);
  };
  ASSERT_TRUE(SansErreur(SD()->ModifierPeriode(n, true, Periodes[1])));
  EXPECT_EQ(periodes(a), std::make_pair(Periodes[1], Cardinal{0})) << "the secondary one was the new main one";
  EXPECT_EQ(periodes(b), std::make_pair(Periodes[1], Cardinal{0}));
  ASSERT_TRUE(SansErreur(SD()->ModifierPeriodeTableau({n}, false, Periodes[2], OOT::OOT_AnnulerSiErreur)));
  EXPECT_EQ(periodes(a), std::make_pair(Periodes[1], Periodes[2]));
  ASSERT_TRUE(SansErreur(SD()->ModifierVerrouillage(n, true)));
  ASSERT_TRUE(SansErreur(SD()->ModifierPeriode(n, true, Periodes[0])));
  EXPECT_EQ(periodes(a), std::make_pair(Periodes[1], Periodes[2])) << "locked: nothing, success";
}

TEST_F(Devoirs, TheArrayFormsGoOnPastAMissingAssignment) {
  const Cardinal a = Devoir(ServiceA), b = Devoir(ServiceB);
  EXPECT_TRUE(EnErreur(SD()->ModifierVerrouillageTableau({a, 999, b}, true, OOT::OOT_ContinuerSiErreur)));
  EXPECT_TRUE(D(a).Verrouille && D(b).Verrouille);
  EXPECT_TRUE(EnErreur(SD()->ModifierFacultatifTableau({999, b}, true, false, OOT::OOT_ContinuerSiErreur)));
  EXPECT_TRUE(D(b).Facultatif);
  EXPECT_FALSE(D(a).Facultatif);
  EXPECT_TRUE(EnErreur(SD()->SupprimerTableau({a, 999, b}, OOT::OOT_ContinuerSiErreur)));
  EXPECT_EQ(TDevoirs().NombreArticles(), 0u);
}

TEST_F(Devoirs, TheWholeSettingsLockBeforeTheCoefficientAndTouchOnlyTheLinksThere) {
  const Cardinal n = Devoir(ServiceA, G(1));
  const Cardinal a = Lien(n, ServiceA, Periodes[0]), b = Lien(n, ServiceB, Periodes[0]);
  Note(n, Alain, G(10));
  Note(n, Bruno, G(14));
  ASSERT_TRUE(SansErreur(SD()->ModifierParametrage(n, kDate + 20, G(2), true, true, false, u"Bilan", G(20), true,
                                                   kDate + 5, 0, {ServiceB, ServiceG}, {Periodes[2], Periodes[1]},
                                                   {Periodes[1], Periodes[1]})));
  const as::TypeDevoir d = D(n);
  EXPECT_EQ(d.DateDevoir, kDate + 20);
  EXPECT_EQ(d.DatePublication, kDate + 5) << "applied after the date";
  EXPECT_TRUE(d.Verrouille);
  EXPECT_EQ(d.Coefficient, G(1)) << "locked first";
  EXPECT_TRUE(d.Facultatif && d.RamenerSur20);
  EXPECT_EQ(String(d.Commentaire), u"Bilan");
  EXPECT_EQ(d.Moyenne, G(12)) << "recomputed last";
  EXPECT_EQ(TLiens().Get(b).NumeroPeriodeNotationPrincipale, Periodes[2]);
  EXPECT_EQ(TLiens().Get(b).NumeroPeriodeNotationSecondaire, Periodes[1]);
  EXPECT_EQ(TLiens().Get(a).NumeroPeriodeNotationPrincipale, Periodes[0]) << "not listed";
  EXPECT_EQ(TLiens().NombreArticles(), 2u) << "no link added for the group's service";
}

TEST_F(Devoirs, RecomputingNeedsTheAssignment) {
  EXPECT_NE(Message([&] { (void)SD()->CalculerMoyenneEtEcartType(999); }), "no exception");
  const Cardinal n = Devoir(ServiceA);
  Note(n, Alain, G(9));
  Note(n, Bruno, G(15));
  Note(n, Claire, kDisp);
  ASSERT_TRUE(SansErreur(SD()->CalculerMoyenneEtEcartType(n)));
  EXPECT_EQ(D(n).Moyenne, G(12));
  EXPECT_EQ(D(n).EcartSup, G(3));
  EXPECT_EQ(D(n).EcartInf, G(3));
}

TEST_F(Devoirs, DeletingTakesTheLinksAndEveryMarkThenTheRow) {
  const Cardinal n = Devoir(ServiceA), autre = Devoir(ServiceA);
  Lien(n, ServiceA, Periodes[0]);
  Lien(n, ServiceG, Periodes[0]);
  Note(n, Alain, G(10));
  Note(n, Bruno, G(11));
  Note(n, Claire, G(12));
  const Cardinal gardee = Note(autre, Alain, G(13));
  ASSERT_TRUE(SansErreur(SD()->Supprimer(n)));
  EXPECT_EQ(TDevoirs().Lire(n), nullptr);
  EXPECT_EQ(TLiens().NombreArticles(), 0u);
  EXPECT_THAT(TNotes().NumerosArticles(), ::testing::ElementsAre(gardee));
  EXPECT_NE(Message([&] { (void)SD()->Supprimer(n); }), "no exception");
}

TEST_F(Devoirs, ADeletionWhoseMarkIsRefusedKeepsEverything) {
  const Cardinal n = Devoir(ServiceA);
  Lien(n, ServiceA, Periodes[0]);
  Note(n, Alain, G(10));
  Note(n, Bruno, G(11));
  shared::essai::TFauxServices faux(C.Liste);
  int appels = 0;
  RefuserLaSecondeSuppression(faux, appels);
  EXPECT_NE(Message([&] { (void)SD()->Supprimer(n); }), "no exception");
  EXPECT_EQ(appels, 2);
  EXPECT_NE(TDevoirs().Lire(n), nullptr);
  EXPECT_EQ(TLiens().NombreArticles(), 1u);
  EXPECT_EQ(TNotes().NombreArticles(), 2u) << "the first mark came back";
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_devoir_test
