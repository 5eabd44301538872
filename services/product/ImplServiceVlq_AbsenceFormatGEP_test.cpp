// Absences and latenesses imported in the national format: each creation
// checks the student and the reason of its genre's table, a reason change
// sets the genre, the deletions run by number or over the whole table.
#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_absence_format_gep_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using sl::TypeGenreAbsence;
using OOT = objectdb::TypeOptionOperationTableau;

class AbsencesFormatGEP : public ::testing::Test {
 protected:
  AbsencesFormatGEP() {
    C.Persister(C.Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
    S = &C.Creer<TServiceAbsenceFormatGEP>();
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    MotifAbsence = Ligne(C.Base->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) { m.Libelle = u"Maladie"; });
    MotifRetard = Ligne(C.Base->XiMotifRetard(), [](sl::TypeMotifRetard& m) { m.Libelle = u"Transport"; });
  }
  sl::TypeAbsenceFormatGEP Lue(Cardinal ANumero) { return C.Base->XiAbsenceFormatGEP()->Get(ANumero); }

  TCoteVlq C;
  TServiceAbsenceFormatGEP* S = nullptr;
  Cardinal Eleve = 0, MotifAbsence = 0, MotifRetard = 0;
};

TEST_F(AbsencesFormatGEP, ALatenessWithoutReasonIsALatenessWithItsCount) {
  Cardinal n = 0;
  EXPECT_EQ(S->CreerRetard(Eleve, 0, 40430.3, 40430.4, 3, n).Get(), nullptr);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lue(n).Genre, TypeGenreAbsence::T_Retard);
  EXPECT_EQ(Lue(n).NbRetards, 3u);
  EXPECT_EQ(Lue(n).DjAjustees, 0.0f);
  EXPECT_EQ(Lue(n).NumeroMotif, 0u);
  Cardinal a = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerAbsence(Eleve, MotifAbsence, 40430, 40431, 2.5, a)));
  EXPECT_EQ(Lue(a).Genre, TypeGenreAbsence::T_Absence);
  EXPECT_EQ(Lue(a).DjAjustees, 2.5f);
  EXPECT_EQ(Lue(a).NbRetards, 0u);
}

TEST_F(AbsencesFormatGEP, EachGenreChecksItsOwnReasonTableAndAMissingStudentIsRefused) {
  Cardinal n = 0;
  // A lateness reason's number that no absence reason has, and the reverse.
  const Cardinal seulRetard = Ligne(C.Base->XiMotifRetard(), [](sl::TypeMotifRetard& m) { m.Libelle = u"Panne"; });
  ASSERT_FALSE(C.Base->XiMotifAbsenceEleve()->Existe(seulRetard));
  EXPECT_THROW(core::IgnorerResultat(S->CreerAbsence(Eleve, seulRetard, 40430, 40431, 1, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_NO_THROW(EXPECT_TRUE(core::essai::SansErreur(S->CreerRetard(Eleve, seulRetard, 40430, 40430.1, 1, n))));
  EXPECT_THROW(core::IgnorerResultat(S->CreerRetard(Eleve + 9, 0, 40432, 40432.1, 1, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->CreerRetard(0, 0, 40432, 40432.1, 1, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->NombreArticles(), 1u);
}

TEST_F(AbsencesFormatGEP, AReasonChangeSetsTheGenre) {
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerAbsence(Eleve, MotifAbsence, 40430, 40431, 1, n)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifRetard(n, MotifRetard)));
  EXPECT_EQ(Lue(n).Genre, TypeGenreAbsence::T_Retard);
  EXPECT_EQ(Lue(n).NumeroMotif, MotifRetard);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierMotifAbsence(n, 0)));
  EXPECT_EQ(Lue(n).Genre, TypeGenreAbsence::T_Absence);
  EXPECT_EQ(Lue(n).NumeroMotif, 0u);
  // A refused reason changes nothing.
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMotifAbsence(n, MotifAbsence + 20), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lue(n).NumeroMotif, 0u);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierDJ(n, 1.25)));
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNbrRetardFormatGEP(n, 4)));
  EXPECT_EQ(Lue(n).DjAjustees, 1.25f);
  EXPECT_EQ(Lue(n).NbRetards, 4u);
}

TEST_F(AbsencesFormatGEP, AllRowsGoTogetherAndAMissingOneIsRefused) {
  Cardinal a = 0, b = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerAbsence(Eleve, 0, 40430, 40431, 1, a)));
  ASSERT_TRUE(core::essai::SansErreur(S->CreerRetard(Eleve, 0, 40432, 40432.1, 1, b)));
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(S->SupprimerToutesLes(OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->NombreArticles(), 0u);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(a), u"it raises"), objectdb::EExceptionArticleInexistant);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_absence_format_gep_test
