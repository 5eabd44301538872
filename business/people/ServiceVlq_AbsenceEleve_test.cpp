// The absence service's wrappers and the grid tests the absence counts
// share: worked places, free half-days, the last worked day, the week cache.
#include "business/people/ServiceVlq_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "business/people/EssaiAbsencesEleve_test.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "objectdb/NetBase.h"

namespace business::people::service_vlq_absence_eleve_test {
namespace {

using essai::AbsencesDEleves;
using essai::D;
using essai::Ligne;
using essai::TypeReponse;

using ServiceAbsencesDEleves = AbsencesDEleves;

TEST_F(ServiceAbsencesDEleves, WrappersAnswerTrueOnlyForNoResultOrASuccess) {
  const Cardinal n = Absence(Eleve1, Place(kLundi), Place(kLundi, 3));
  for (const auto& r : business::assessment::essai::kReponses) {
    Service->Reponse = r.Reponse;
    EXPECT_EQ(ModifierPlaceFinAbsenceEleve(n, Place(kLundi, 5)), r.Attendu);
    EXPECT_EQ(ModifierDJBulletinAbsenceEleve(n, 100), r.Attendu);
    EXPECT_EQ(ModifierNumeroProfesseurAbsenceEleve(n, 0), r.Attendu);
    EXPECT_EQ(ConvertirAbsencesSuivantJoursOuvres(true), r.Attendu);
    EXPECT_EQ(SupprimerTableauAbsenceEleve({n + 50}), r.Attendu);
  }
  Service->Reponse = TypeReponse::Nil;
  EXPECT_TRUE(SupprimerTableauAbsenceEleve({}));
  EXPECT_EQ(Row(n).PlaceFin, Place(kLundi, 5));
}

TEST_F(ServiceAbsencesDEleves, TheCurrentFormsActOnTheRowUnderTheCursor) {
  const Cardinal a = Absence(Eleve1, Place(kLundi), Place(kLundi, 3));
  const Cardinal b = Absence(Eleve1, Place(kLundi + 1), Place(kLundi + 1, 3));
  SurAbsence(b);
  EXPECT_TRUE(ModifierPlaceFinAbsenceCourante(Place(kLundi + 1, 7)));
  EXPECT_TRUE(ModifierDJBulletinAbsenceCourante(200));
  auto ligne = Row(b);
  ligne.Reglee = true;
  EXPECT_TRUE(ModifierAbsenceCourante(ligne));
  EXPECT_TRUE(Row(b).Reglee);
  EXPECT_EQ(Row(b).DemiJourneesBulletin, 200u);
  EXPECT_TRUE(SupprimerAbsenceCourante(false));
  EXPECT_NE(Base->XiAbsenceEleve()->Lire(a), nullptr);
  EXPECT_EQ(Service->Appels.back(), "Supprimer " + std::to_string(b));
  EXPECT_TRUE(SupprimerAbsenceEleve(a, true));
  EXPECT_EQ(Service->Appels.back(), "SupprimerAvecRepas " + std::to_string(a));
}

TEST_F(ServiceAbsencesDEleves, CreationLeavesTheCursorOnTheNewRowAndARefusalLeavesNothing) {
  TypeAbsenceEleve nouvelle;
  Base->XiAbsenceEleve()->InitialiserArticle(nouvelle);
  nouvelle.Ident = Base->XiAbsenceEleve()->GetIdentValide();
  nouvelle.NumeroEleve = Eleve1;
  nouvelle.PlaceDebut = Place(kLundi);
  nouvelle.PlaceFin = Place(kLundi, 7);
  ASSERT_TRUE(CreerAbsenceEleve(nouvelle, true));
  const Cardinal creee = Base->XiAbsenceEleve()->NumArticleCourant;
  ASSERT_NE(creee, 0u);
  EXPECT_EQ(Row(creee).PlaceDebut, Place(kLundi));
  Service->Reponse = TypeReponse::Erreur;
  nouvelle.PlaceDebut = Place(kLundi + 1);
  EXPECT_FALSE(CreerAbsenceEleve(nouvelle, true));
  EXPECT_EQ(Base->XiAbsenceEleve()->NombreArticles(), 1u);
}

TEST_F(ServiceAbsencesDEleves, WithoutAServiceEveryWrapperAnswersFalse) {
  const Cardinal n = Absence(Eleve1, Place(kLundi), Place(kLundi, 3));
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(ModifierPlaceFinAbsenceEleve(n, Place(kLundi, 5)));
  EXPECT_FALSE(SupprimerAbsenceEleve(n, true));
  EXPECT_EQ(Row(n).PlaceFin, Place(kLundi, 3));
  EXPECT_TRUE(Service->Appels.empty());
}

TEST_F(ServiceAbsencesDEleves, WorkedPlacesLeaveOutClosedDaysFreeHalfDaysAndHolidays) {
  Base->ParametresGrille()->SetJoursLibres(model::params::TypeDemiJournee::ApresMidi, 2, true);  // Wednesday
  Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& f) {
    f.DateDebut = kVendredi + 0.3;  // a holiday covers its whole day
    f.DateFin = kVendredi + 0.4;
  });
  struct Cas {
    TDateTime Jour;
    Cardinal PlaceDuJour;
    bool Travaillee;
  } const cas[] = {{kLundi, 0, true},       {kLundi, 7, true},    {kLundi + 2, 3, true}, {kLundi + 2, 4, false},
                   {kVendredi, 0, false},   {kSamedi, 0, false},  {kDimanche, 7, false}, {kLundiSuivant, 4, true}};
  for (const auto& c : cas) {
    const Cardinal p = Place(c.Jour, c.PlaceDuJour);
    EXPECT_EQ(PlaceAnnuelleTravaillee(p), c.Travaillee) << c.Jour << " " << c.PlaceDuJour;
  }
  // The timetable place of Wednesday's afternoon is free; Tuesday's is not.
  EXPECT_TRUE(EtatDemiJourneeDePlace(2 * kPpj + 4));
  EXPECT_FALSE(EtatDemiJourneeDePlace(2 * kPpj + 3));
  EXPECT_FALSE(EtatDemiJourneeDePlace(1 * kPpj + 4));
}

TEST_F(ServiceAbsencesDEleves, TheLastWorkedDayBeforeADate) {
  Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& f) {
    f.DateDebut = kVendredi;
    f.DateFin = kVendredi;
  });
  EXPECT_EQ(DernierJourTravailleAvant(kLundiSuivant), kLundi + 3);  // over the weekend and the holiday
  EXPECT_EQ(DernierJourTravailleAvant(kLundi + 1), kLundi);
  // Not after the year's first date, or nothing worked after it: the date itself.
  EXPECT_EQ(DernierJourTravailleAvant(essai::kPremiere), essai::kPremiere);
  EXPECT_EQ(DernierJourTravailleAvant(essai::kPremiere + 1), essai::kPremiere);
  Heure(kLundi + 2, 10);
  EXPECT_EQ(DernierJourTravailleAvant(0), kLundi + 1);
}

TEST_F(ServiceAbsencesDEleves, TheWeekCacheHasAnArrayPerPlaceOfTheWeekAndGoesWhenTheBaseCloses) {
  EXPECT_EQ(CacheSemaineAbsences().size(), 7 * kPpj);
  CacheSemaineAbsences()[3].NombreElements = 1;
  LibererCacheSemaineAbsences(true);
  EXPECT_EQ(CacheSemaineAbsences()[3].NombreElements, 1u);
  core::TMulticastEventsManager evenements;
  AbonnerLiberationCacheSemaineAbsences(evenements);
  evenements.Event<objectdb::TNotifOpenCloseBaseXi>().Invoke(Base.get(),
                                                              objectdb::TypeOperationOuverture::cNotifAvantFermeture);
  EXPECT_EQ(CacheSemaineAbsences()[3].NombreElements, 1u);
  evenements.Event<objectdb::TNotifOpenCloseBaseXi>().Invoke(Base.get(),
                                                              objectdb::TypeOperationOuverture::cNotifApresFermeture);
  EXPECT_EQ(CacheSemaineAbsences()[3].NombreElements, 0u);
  EXPECT_EQ(CacheSemaineAbsences().size(), 7 * kPpj);
}

}  // namespace
}  // namespace business::people::service_vlq_absence_eleve_test
