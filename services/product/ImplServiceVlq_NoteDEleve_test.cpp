// The marks' service: the checks of a creation, the value stored as given,
// the statistics recomputed only when asked, and the totals row moved by the
// three cases (first graded result, both graded, last grade removed).
#include "services/product/ImplServiceVlq_NoteDEleve.h"

#include <gmock/gmock.h>

#include "services/product/ImplServiceVlq_DevoirEssai_test.h"

namespace services::product::essai::impl_service_vlq_note_d_eleve_test {
namespace {

using namespace ed;  // NOLINT: the fixture's vocabulary
using core::essai::SansErreur;

using NotesDEleves = Devoirs;

TEST_F(NotesDEleves, AMarkNeedsItsStudentAndItsAssignment) {
  const Cardinal d = Devoir(ServiceA);
  struct Cas {
    Cardinal Eleve, Devoir;
  };
  for (const Cas& c : {Cas{0, d}, Cas{999, d}, Cas{Alain, 0}, Cas{Alain, 999}}) {
    Cardinal n = 0;
    EXPECT_THROW((void)SN()->Creer(G(10), c.Eleve, c.Devoir, true, n), objectdb::EExceptionArticleInexistant)
        << c.Eleve << " " << c.Devoir;
  }
  EXPECT_EQ(TNotes().NombreArticles(), 0u);
}

TEST_F(NotesDEleves, TheValueIsStoredAsGivenAndTheStatisticsOnlyWhenAsked) {
  const Cardinal d = Devoir(ServiceA);
  ASSERT_TRUE(SansErreur(SD()->ModifierVerrouillage(d, true)));
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SN()->Creer(0x50000 + G(25), Alain, d, false, n)));
  EXPECT_EQ(TNotes().Get(n).Note, G(25)) << "low 16 bits, above the scale, on a locked assignment";
  EXPECT_EQ(D(d).Moyenne, as::kNoteVide) << "statistics left";
  EXPECT_EQ(TCumuls().NombreArticles(), 0u);
  ASSERT_TRUE(SansErreur(SN()->ModifierValeur(n, G(14), false)));
  EXPECT_EQ(TNotes().Get(n).Note, G(14));
  EXPECT_EQ(D(d).Moyenne, as::kNoteVide);
  ASSERT_TRUE(SansErreur(SN()->ModifierValeur(n, G(13), true)));
  EXPECT_EQ(D(d).Moyenne, G(13));
  Cardinal m = 0;
  ASSERT_TRUE(SansErreur(SN()->Creer(G(9), Bruno, d, true, m)));
  EXPECT_EQ(D(d).Moyenne, G(11));
  ASSERT_TRUE(SansErreur(SN()->Supprimer(m, false)));
  EXPECT_EQ(D(d).Moyenne, G(11)) << "until recomputed";
  EXPECT_THROW((void)SN()->Supprimer(m, true), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW((void)SN()->ModifierValeur(m, G(1), true), objectdb::EExceptionArticleInexistant);
}

TEST_F(NotesDEleves, TheFirstGradedResultAddsItsWeightAndTheLastRemovedClearsTheRow) {
  Cardinal d = 0;
  ASSERT_TRUE(SansErreur(SD()->Creer(ServiceA, kJour0, G(2), false, false, false, u"", G(20), false, kJour0, 1,
                                     {ServiceA}, {Periodes[0]}, {0}, d)));
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(SansErreur(SN()->Creer(kAbs, Alain, d, true, a)));
  EXPECT_EQ(TCumuls().Get(Cumul()).Coefficients, 0u) << "a special mark weighs nothing";
  ASSERT_TRUE(SansErreur(SN()->ModifierValeur(a, G(12), true)));
  as::TypeRelationProfMetaMatiere r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Moyennes, G(24));
  EXPECT_EQ(r.Coefficients, G(2));
  ASSERT_TRUE(SansErreur(SN()->Creer(G(16), Bruno, d, true, b)));
  r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Moyennes, G(28)) << "14.00 x 2, the row's only weight";
  EXPECT_EQ(r.EcartsSup, G(4));
  EXPECT_EQ(r.EcartsInf, G(4));
  ASSERT_TRUE(SansErreur(SN()->Supprimer(b, true)));
  ASSERT_TRUE(SansErreur(SN()->Supprimer(a, true)));
  r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Moyennes, 0u);
  EXPECT_EQ(r.EcartsSup, 0u);
  EXPECT_EQ(r.EcartsInf, 0u);
  EXPECT_EQ(r.Coefficients, 0u);
}

TEST_F(NotesDEleves, AnotherAssignmentsWeightStaysWhenOneLosesItsLastGrade) {
  Cardinal un = 0, deux = 0;
  for (Cardinal* n : {&un, &deux})
    ASSERT_TRUE(SansErreur(SD()->Creer(ServiceA, kJour0, n == &un ? G(1) : G(2), false, false, false, u"", G(20), false,
                                       kJour0, 1, {ServiceA}, {Periodes[0]}, {0}, *n)));
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(SansErreur(SN()->Creer(G(10), Alain, un, true, a)));
  ASSERT_TRUE(SansErreur(SN()->Creer(G(15), Alain, deux, true, b)));
  ASSERT_EQ(TCumuls().Get(Cumul()).Moyennes, G(40));
  ASSERT_TRUE(SansErreur(SN()->Supprimer(a, true)));
  const as::TypeRelationProfMetaMatiere r = TCumuls().Get(Cumul());
  EXPECT_EQ(r.Moyennes, G(30));
  EXPECT_EQ(r.Coefficients, G(2));
}

TEST_F(NotesDEleves, AWholeRecordIsCreatedAsGiven) {
  const Cardinal d = Devoir(ServiceA);
  as::TypeNoteDEleve modele;
  modele.Note = kDisp;
  modele.NumeroEleve = Claire;
  modele.NumeroDevoir = d;
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SN()->CreerSurModele(shared::ContratDe<mc::TypeNoteDEleve>(modele), n)));
  EXPECT_EQ(NoteDe(d, Claire), kDisp);
  modele.NumeroEleve = 999;
  EXPECT_NE(Message([&] { (void)SN()->CreerSurModele(shared::ContratDe<mc::TypeNoteDEleve>(modele), n); }),
            "no exception");
  EXPECT_EQ(TNotes().NombreArticles(), 1u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_note_d_eleve_test
