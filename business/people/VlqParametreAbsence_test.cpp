// The extraction period and week domain of the absence lists, and the
// answer sets of the criterion.
#include "business/people/VlqParametreAbsence.h"

#include <gtest/gtest.h>

#include "business/assessment/VlqHeures.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqPeriodeNotation.h"

namespace business::people::vlq_parametre_absence_test {
namespace {

using essai::D;

class ParametreAbsence : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    platform::InstallerHorloge(nullptr);
    TFixtureBase::TearDown();
  }
};

TEST_F(ParametreAbsence, APeriodInsideTheYearIsKeptAndAnyOtherBecomesTheCurrentWeek) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2026, 10, 21) + 0.5));  // a Wednesday
  TypeDatePeriode& p = TContexteParametreAbsence::PeriodeAbsences();
  p = {D(2026, 11, 2), D(2026, 11, 20)};
  const TypeDatePeriode gardee = PeriodeExtractionAbsences(0);
  EXPECT_EQ(gardee.Debut, D(2026, 11, 2));
  EXPECT_EQ(gardee.Fin, D(2026, 11, 20));
  p = {D(2026, 8, 1), D(2026, 11, 20)};  // starts before the year
  TDateTime debut = 0, fin = 0;
  DatesSemaineCourante(debut, fin);
  const TypeDatePeriode semaine = PeriodeExtractionAbsences(0);
  EXPECT_EQ(semaine.Debut, debut);
  EXPECT_EQ(semaine.Fin, fin);
  EXPECT_LE(semaine.Debut, D(2026, 10, 21));
  EXPECT_GE(semaine.Fin, D(2026, 10, 21));
  EXPECT_THROW(PeriodeExtractionAbsences(7), std::logic_error);
}

TEST_F(ParametreAbsence, TheWeekDomainIsTodaysWeekAndTheResetEmptiesBoth) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2026, 9, 9)));  // week 2
  DomaineSemaineCouranteAbsences();
  TypeDomaine attendu;
  business::assessment::DomaineSemaineCourante(Base->ParametresAnnee(), attendu);
  EXPECT_FALSE(TContexteParametreAbsence::DomaineSemaineAbsences().EstVide());
  EXPECT_FALSE(TypeDomaine::Different(TContexteParametreAbsence::DomaineSemaineAbsences(), attendu));
  EXPECT_TRUE(TContexteParametreAbsence::DomaineSemaineAbsences().Contient(2));
  TContexteParametreAbsence::PeriodeAbsences().Debut = 5;
  TContexteParametreAbsence::Reinitialiser();
  EXPECT_TRUE(TContexteParametreAbsence::DomaineSemaineAbsences().EstVide());
  EXPECT_EQ(TContexteParametreAbsence::PeriodeAbsences().Debut, 0);
}

TEST(EnsemblesReponses, AFlagMatchesASetHoldingItsAnswer) {
  struct Cas {
    TypeEnsembleReponses Ensemble;
    bool Vrai, Faux;
  } const cas[] = {{TypeEnsembleReponses{}, false, false},
                   {TypeEnsembleReponses{TypeReponse::OUI}, true, false},
                   {TypeEnsembleReponses{TypeReponse::NON}, false, true},
                   {TypeEnsembleReponses::Plein(), true, true}};
  for (const auto& c : cas) {
    EXPECT_EQ(ReponseAcceptee(c.Ensemble, true), c.Vrai);
    EXPECT_EQ(ReponseAcceptee(c.Ensemble, false), c.Faux);
  }
  // A new criterion accepts every flag.
  const TypeCritereAbsence critere;
  EXPECT_TRUE(ReponseAcceptee(critere.Recevabilite, false));
  EXPECT_TRUE(ReponseAcceptee(critere.RA, true));
}

}  // namespace
}  // namespace business::people::vlq_parametre_absence_test
