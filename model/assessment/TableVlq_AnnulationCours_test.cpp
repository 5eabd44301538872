#include "model/assessment/TableVlq_AnnulationCours.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiCours_test.h"

namespace model::assessment::table_vlq_annulation_cours_test {
namespace {

using essai::Creer;
using essai::Message;
using essai::Semaines;

class Annulations : public ::testing::Test {
 protected:
  Cardinal Annuler(Cardinal ACours, Integer ACause, TypeDomaine ADomaine) {
    TypeAnnulationCours a;
    a.NumeroCours = ACours;
    a.CauseAnnulation = ACause;
    a.Domaine = ADomaine;
    return Creer(a_, a);
  }
  essai::TBaseCours base;
  TXiAnnulationCours& a_ = *base.Annulations;
  Cardinal cours = base.UnCours(base.Matiere(u"MATHS"));
};

TEST_F(Annulations, ByHandOnTwoWeeksAndByAnAbsenceOnOne) {
  Annuler(cours, 0, Semaines({3, 4}));
  Annuler(cours, 7, Semaines({4}));
  const TypeDomaine s3 = Semaines({3}), s4 = Semaines({4});
  EXPECT_TRUE(a_.CoursEstAnnuleParAnnulationManuelleSurDomaine(cours, s3));
  EXPECT_FALSE(a_.CoursEstAnnuleParAbsenceProfesseurSurDomaine(cours, s3));
  EXPECT_TRUE(a_.CoursEstAnnuleParAnnulationManuelleSurDomaine(cours, s4));
  EXPECT_TRUE(a_.CoursEstAnnuleParAbsenceProfesseurSurDomaine(cours, s4));
  EXPECT_TRUE(a_.CoursEstAnnuleParAbsenceProfesseurNumeroSurDomaine(cours, s4, 7));
  EXPECT_FALSE(a_.CoursEstAnnuleParAbsenceProfesseurNumeroSurDomaine(cours, s4, 8));
  EXPECT_FALSE(a_.CoursEstAnnuleParAbsenceProfesseurNumeroSurDomaine(cours, s3, 7));
  EXPECT_FALSE(a_.CoursEstAnnuleParUnConseilSurDomaine(cours, s4));
  EXPECT_EQ(a_.NumeroAbsenceProfDuCoursNumeroPourLaSemaine(cours, 4), 7u);
  EXPECT_EQ(a_.NumeroAbsenceProfDuCoursNumeroPourLaSemaine(cours, 3), 0u);
  EXPECT_EQ(a_.NumeroAbsenceProfDuCoursNumeroPourLaSemaine(cours, 5), 0u);
  // A week number beyond the set's range holds no week.
  EXPECT_EQ(a_.NumeroAbsenceProfDuCoursNumeroPourLaSemaine(cours, 260), 0u);
  EXPECT_FALSE(a_.CoursEstAnnuleSurDomaine(cours, Semaines({5, 53})));
  EXPECT_FALSE(a_.CoursEstAnnuleSurDomaine(cours, TypeDomaine::Vide()));
  EXPECT_FALSE(a_.CoursEstAnnuleSurDomaine(cours + 1, s4));
}

TEST_F(Annulations, CausesAreOrderedAndOnlyThreeKindsAreNamed) {
  const Cardinal absence = Annuler(cours, 12, Semaines({1}));
  const Cardinal autre = Annuler(cours, -1, Semaines({6}));
  const Cardinal manuelle = Annuler(cours, 0, Semaines({2}));
  const Cardinal conseil = Annuler(cours, -3, Semaines({8}));
  EXPECT_EQ(a_.NumerosCauseAnnulationsDeCoursNumero(cours), (std::vector<Integer>{-3, -1, 0, 12}));
  EXPECT_EQ(a_.NumerosArticlesDeCoursNumero(cours), (TCardinalDynArray{conseil, autre, manuelle, absence}));
  EXPECT_EQ(a_.NumeroArticleDeCoursEtCauseAnnulation(cours, -1), autre);
  EXPECT_EQ(a_.NumeroArticleDeCoursEtCauseAnnulation(cours, 13), 0u);
  struct Cas {
    Cardinal Numero;
    bool Manuelle, Absence, Conseil;
    Cardinal NumeroAbsence;
  };
  for (const Cas& c : {Cas{manuelle, true, false, false, 0}, Cas{absence, false, true, false, 12},
                       Cas{conseil, false, false, true, 0}, Cas{autre, false, false, false, 0},
                       Cas{0, false, false, false, 0}, Cas{conseil + 1, false, false, false, 0}}) {
    SCOPED_TRACE(c.Numero);
    EXPECT_EQ(a_.LAnnulationCoursNumeroEstDueAUneAnnulationManuelle(c.Numero), c.Manuelle);
    EXPECT_EQ(a_.LAnnulationCoursNumeroEstDueAUneAbsence(c.Numero), c.Absence);
    EXPECT_EQ(a_.LAnnulationCoursNumeroEstDueAUnConseil(c.Numero), c.Conseil);
    EXPECT_EQ(a_.NumeroAbsenceProfDAnnulationCoursNumero(c.Numero), c.NumeroAbsence);
  }
  // The -1 row is of no kind, yet the lesson is cancelled that week.
  const TypeDomaine s6 = Semaines({6});
  EXPECT_TRUE(a_.CoursEstAnnuleSurDomaine(cours, s6));
  EXPECT_FALSE(a_.CoursEstAnnuleParAnnulationManuelleSurDomaine(cours, s6));
  EXPECT_FALSE(a_.CoursEstAnnuleParAbsenceProfesseurSurDomaine(cours, s6));
  EXPECT_FALSE(a_.CoursEstAnnuleParUnConseilSurDomaine(cours, s6));
  EXPECT_TRUE(a_.CoursEstAnnuleParUnConseilSurDomaine(cours, Semaines({8})));
  EXPECT_EQ(a_.NumerosArticlesDeCoursSurDomaine(cours, Semaines({1, 2, 8})),
            (TCardinalDynArray{conseil, manuelle, absence}));
  EXPECT_EQ(a_.DomaineDAnnulationCoursNumero(manuelle), Semaines({2}));
  EXPECT_EQ(a_.DomaineDAnnulationCoursNumero(0), TypeDomaine::Vide());
}

TEST_F(Annulations, OneRowPerLessonAndCauseAndTheLessonIsRequired) {
  const Cardinal autreCours = base.UnCours(base.Matiere(u"FRANC"));
  const Cardinal premiere = Annuler(cours, 7, Semaines({4}));
  EXPECT_EQ(Annuler(cours, 7, Semaines({5})), 0u);
  const Cardinal ailleurs = Annuler(autreCours, 7, Semaines({5}));
  ASSERT_NE(ailleurs, 0u);
  EXPECT_EQ(a_.NombreArticles(), 2u);
  EXPECT_EQ(a_.DomaineDAnnulationCoursNumero(premiere), Semaines({4}));
  // The absence is not checked: no absence row 7 exists, the cause is kept.
  EXPECT_EQ(base.Absences->NombreArticles(), 0u);
  EXPECT_EQ(a_.NumerosArticlesDeCauseAnnulationNumero(7), (TCardinalDynArray{premiere, ailleurs}));
  EXPECT_TRUE(a_.NumerosArticlesDeCauseAnnulationNumero(8).empty());
  EXPECT_EQ(a_.TableAbsenceRessource(), base.Absences);
  for (Cardinal sansCours : {0u, autreCours + 1}) {
    EXPECT_EQ(Message([&] { Annuler(sansCours, 0, Semaines({1})); }),
              u"Erreur de r\u00E9f\u00E9rencement : TXiAnnulationCours : NumeroCours -> TXiCours");
  }
  EXPECT_EQ(Message([&] { base.Cours->DetruireCS(cours); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(a_.NombreArticles(), 2u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_annulation_cours_test
