// Student absences: the half-day counts, the real end of an open absence,
// deletion on non-worked days, merging, the load repairs, the lists and the
// display texts; and the reasons' business object.
#include "business/people/VlqAbsenceEleve.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "business/assessment/VlqHeures.h"
#include "business/people/EssaiAbsencesEleve_test.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "business/people/VlqMotifAbsenceEleve.h"
#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "objectdb/Xi.h"

namespace business::people::vlq_absence_eleve_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using essai::D;
using essai::Ligne;
using essai::TypeReponse;
using core::Integer;

using essai::AbsencesDEleves;
using essai::TServiceAbsencesEssai;

// ---- counts ----

TEST_F(AbsencesDEleves, AWholeDayCountsTwoHalfDaysAndPlacesTwoToFiveCountOneCalculated) {
  struct Cas {
    Cardinal Debut, Fin, Brutes, Calculees;
  } const cas[] = {
      {0, 7, 2, 200},  // the whole day
      {2, 5, 2, 100},  // round(2 x 100 / 4 + 2 x 100 / 4)
      {0, 3, 1, 100},  // the morning
      {4, 4, 1, 25},   // the afternoon's first place
      {3, 3, 1, 25},   // the morning's last place
      {1, 6, 2, 150},
  };
  for (const auto& c : cas) {
    const Cardinal n = Absence(Eleve1, Place(kLundi, c.Debut), Place(kLundi, c.Fin));
    EXPECT_EQ(Brutes(n), c.Brutes) << c.Debut << "-" << c.Fin;
    EXPECT_EQ(Calculees(n), c.Calculees) << c.Debut << "-" << c.Fin;
    Base->XiAbsenceEleve()->DetruireArticle(n);
  }
}

TEST_F(AbsencesDEleves, AWeekFromMondayToMondayCountsOnlyTheWorkedDays) {
  // Monday to the next Monday's morning: 5 whole days and a morning.
  const Cardinal n = Absence(Eleve1, Place(kLundi), Place(kLundiSuivant, 3));
  EXPECT_EQ(Brutes(n), 11u);
  EXPECT_EQ(Calculees(n), 1100u);
  // Saturday to Sunday: nothing is worked.
  const Cardinal weekend = Absence(Eleve2, Place(kSamedi), Place(kDimanche, 7));
  EXPECT_EQ(Brutes(weekend), 0u);
  EXPECT_EQ(Calculees(weekend), 0u);
}

TEST_F(AbsencesDEleves, AFreeHalfDayAndAHolidayCountNothing) {
  Base->ParametresGrille()->SetJoursLibres(model::params::TypeDemiJournee::ApresMidi, 2, true);  // Wednesday
  Ligne(Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& f) {
    f.DateDebut = kVendredi;
    f.DateFin = kVendredi;
  });
  const Cardinal mercredi = Absence(Eleve1, Place(kLundi + 2), Place(kLundi + 2, 7));
  EXPECT_EQ(Brutes(mercredi), 1u);
  EXPECT_EQ(Calculees(mercredi), 100u);
  const Cardinal semaine = Absence(Eleve2, Place(kLundi), Place(kVendredi, 7));
  EXPECT_EQ(Brutes(semaine), 7u);  // 4 days, Wednesday afternoon free, Friday a holiday
  EXPECT_EQ(Calculees(semaine), 700u);
}

TEST_F(AbsencesDEleves, CalculatedHalfDaysRoundHalvesToEven) {
  // Ten places a day with eight in the morning: a morning place is 12.5.
  auto& g = *Base->ParametresGrille();
  g.InitialiserPlacesParSequence(2);
  g.InitialiserSequencesParJour(5);
  g.SetDemiPensionDebutFin(7, 8);
  ASSERT_EQ(g.PlacesParJour(), 10u);
  ASSERT_EQ(g.PlaceDemiJournee(), 8u);
  auto place = [&](Cardinal APlace) { return Place(kLundi, APlace); };
  EXPECT_EQ(Calculees(Absence(Eleve1, place(0), place(0))), 12u);  // 12.5
  EXPECT_EQ(Calculees(Absence(Eleve1, place(1), place(3))), 38u);  // 37.5
  EXPECT_EQ(Calculees(Absence(Eleve1, place(4), place(8))), 100u);  // 4 x 12.5 + 50
}

TEST_F(AbsencesDEleves, WithLessonsCountedAHalfDayWithoutLessonOrWithOnlyExemptedOnesCountsNothing) {
  Base->ParametresAbsence()->SetPriseEnCompteCoursCalculDansDJ(true);
  const Cardinal classe = Classe(u"6A");
  Appartenance(classe, Eleve1, essai::kPremiere, essai::kDerniere);
  const Cardinal sport = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"EPS"; });
  const Cardinal maths = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Maths"; });
  auto cours = [&](Cardinal AMatiere, Cardinal APlace) {
    return Ligne(Base->XiCours(), [&](model::assessment::TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.NumeroClasse = classe;
      c.Place = APlace;
      c.Duree = 2;
      c.DomaineCours = core::TypeDomaine::Plein();
    });
  };
  cours(maths, 0);           // Monday morning
  cours(sport, kPpj + 5);    // Tuesday afternoon
  Ligne(Base->XiDispense(), [&](model::schoollife::TypeDispense& d) {
    d.NumeroEleve = Eleve1;
    d.NumeroMatiere = sport;
    d.DateDebut = essai::kPremiere;
    d.DateFin = essai::kDerniere;
  });
  // Monday: lessons in the morning only.
  const Cardinal lundi = Absence(Eleve1, Place(kLundi), Place(kLundi, 7));
  EXPECT_EQ(Brutes(lundi), 1u);
  // Tuesday: only an exempted lesson; its places are exempted too.
  const Cardinal mardi = Absence(Eleve1, Place(kLundi + 1), Place(kLundi + 1, 7));
  EXPECT_EQ(Brutes(mardi), 0u);
  EXPECT_EQ(Calculees(mardi), 0u);
  bool matin = false, apresMidi = false;
  CoursDeLEleveDansLesDemiJournees(Eleve1, kLundi, matin, apresMidi);
  EXPECT_TRUE(matin);
  EXPECT_FALSE(apresMidi);
}

TEST_F(AbsencesDEleves, AnExemptionReasonStoresNoHalfDayAndTheRawOptionStoresRawHundredths) {
  const Cardinal dispense = Absence(Eleve1, Place(kLundi), Place(kVendredi, 7), Exemption);
  EXPECT_GT(Brutes(dispense), 0u);
  EXPECT_EQ(DureeAbsenceEleveNumero(dispense), 0u);
  const Cardinal maladie = Absence(Eleve2, Place(kLundi, 2), Place(kLundi, 5), Maladie);
  EXPECT_EQ(DureeAbsenceEleveNumero(maladie), 100u);
  Base->ParametresAbsence()->SetDemiJourneeBruteBulletin(true);
  EXPECT_EQ(DureeAbsenceEleveNumero(maladie), 200u);
  SurAbsence(maladie);
  EXPECT_EQ(DureeAbsenceEleveCourante(), 200u);
  EXPECT_THROW(DureeAbsenceEleveNumero(maladie + 10), objectdb::EExceptionArticleInexistant);
}

TEST_F(AbsencesDEleves, ReportCardHalfDaysInAWindowFollowTheUnitTheyWereStoredIn) {
  // Monday to Wednesday, 6 raw half-days.
  const Cardinal brutes = Absence(Eleve1, Place(kLundi), Place(kLundi + 2, 7), Maladie, 600);
  const Cardinal calculees = Absence(Eleve2, Place(kLundi), Place(kLundi + 2, 5), Maladie);
  SurAbsence(calculees);
  const Cardinal total = NombreDemiJourneesCalculeesAbsenceCourante();
  Service->Table->ModifierArticle(calculees, [&] {
    auto r = Row(calculees);
    r.DemiJourneesBulletin = total;
    return r;
  }());
  const Cardinal w1 = Place(kLundi + 1), w2 = Place(kLundi + 2, 7) + 1;  // Tuesday on
  SurAbsence(brutes);
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(0, kPlaceFinAbsenceOuverte), 600u);
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(w1, w2), 400u);
  SurAbsence(calculees);
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(w1, w2),
            NombreDemiJourneesCalculeesAbsenceCouranteEntre(w1, w2));
  // A value of neither unit is shared out over the valid places.
  const Cardinal autre = Absence(Eleve1, Place(kLundi + 3), Place(kVendredi, 7), Maladie, 300);
  SurAbsence(autre);
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(Place(kVendredi), Place(kVendredi, 7)), 150u);
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(Place(kLundiSuivant), Place(kLundiSuivant, 7)), 0u);
}

TEST_F(AbsencesDEleves, AHalfDaySharedWithThePreviousAbsenceIsCountedOnce) {
  Absence(Eleve1, Place(kLundi, 0), Place(kLundi, 1), Maladie, 100);
  const Cardinal seconde = Absence(Eleve1, Place(kLundi, 2), Place(kLundi, 3), Maladie, 100);
  SurEleve(Eleve1);
  SurAbsence(seconde);
  EXPECT_TRUE(DemiJourneePartageeAvecAbsencePrecedente());
  EXPECT_EQ(NombreDemiJourneesBulletinAbsenceCouranteEntre(0, kPlaceFinAbsenceOuverte), 0u);
  EXPECT_DOUBLE_EQ(SommeDemiJourneesBulletinEleveCourant(0, kPlaceFinAbsenceOuverte, 3, nullptr, 3), 1.0);
}

// ---- the real end ----

TEST_F(AbsencesDEleves, AnOpenAbsenceEndsAtTheLastWorkedPlaceUpToNow) {
  const TDateTime mardi = D(2026, 10, 20);
  Heure(mardi, 12);
  const Integer maintenant = business::assessment::PlaceAnnuelleDeDateHeure(mardi + 0.5);
  ASSERT_GT(maintenant, static_cast<Integer>(Place(mardi)));
  const Cardinal ouverte = Absence(Eleve1, Place(mardi - 1, 0), kPlaceFinAbsenceOuverte);
  EXPECT_EQ(TAbsence::PlaceFinReelle(ouverte), static_cast<Cardinal>(maintenant));
  EXPECT_EQ(TGestionAbsenceEleve::GetPlaceFinReelle(ouverte), static_cast<Cardinal>(maintenant) - 1);
  EXPECT_EQ(PlaceFinReelleAbsenceNumero(ouverte), static_cast<Cardinal>(maintenant));
  // On Sunday the last worked place is Friday's last.
  Heure(mardi + 5, 12);
  EXPECT_EQ(TAbsence::PlaceFinReelle(ouverte), Place(mardi + 3, 7));
  EXPECT_EQ(PlaceFinReelleAbsenceNumero(ouverte + 5), 0u);
  EXPECT_THROW(TAbsence::PlaceFinReelle(ouverte + 5), objectdb::EExceptionArticleInexistant);
  SurAbsence(ouverte);
  EXPECT_TRUE(AbsenceCouranteEstOuverte());
  EXPECT_EQ(NombreDemiJourneesBrutesAbsenceCourante(), 10u);  // Monday to Friday of that week
}

// ---- deletion, closing, merging ----

TEST_F(AbsencesDEleves, AnAbsenceOnlyOnASundayIsDeleted) {
  const Cardinal dimanche = Absence(Eleve1, Place(kDimanche, 1), Place(kDimanche, 6));
  const Cardinal lundi = Absence(Eleve1, Place(kLundiSuivant, 1), Place(kLundiSuivant, 6));
  EXPECT_EQ(Brutes(dimanche), 0u);
  SurAbsence(lundi);
  SupprimerAbsenceCouranteSurJourNonTravaille();
  EXPECT_TRUE(TAbsence::Existe(lundi));
  SurAbsence(dimanche);
  SupprimerAbsenceCouranteSurJourNonTravaille();
  EXPECT_FALSE(TAbsence::Existe(dimanche));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"SupprimerAvecRepas " + std::to_string(dimanche)}));
}

TEST_F(AbsencesDEleves, FridayAndMondayAbsencesOfOneReasonMergeIntoTheFridayOne) {
  const Cardinal vendredi = Absence(Eleve1, Place(kVendredi, 7), Place(kVendredi, 7), Maladie);
  const Cardinal lundi = Absence(Eleve1, Place(kLundiSuivant, 0), Place(kLundiSuivant, 2), Maladie);
  const Cardinal autre = Absence(Eleve2, Place(kVendredi, 7), Place(kVendredi, 7), Maladie);
  const Cardinal autreLundi = Absence(Eleve2, Place(kLundiSuivant, 0), Place(kLundiSuivant, 2), Famille);
  EXPECT_TRUE(AbsencesContigues(Row(lundi), Row(vendredi)));
  EXPECT_FALSE(AbsencesContigues(Row(autreLundi), Row(autre)));
  RegrouperAbsencesEleve(Eleve1);
  EXPECT_FALSE(TAbsence::Existe(lundi));
  ASSERT_TRUE(TAbsence::Existe(vendredi));
  EXPECT_EQ(Row(vendredi).PlaceFin, Place(kLundiSuivant, 2));
  EXPECT_EQ(Row(vendredi).DemiJourneesBulletin, 25u + 75u);
  RegrouperAbsencesEleve(Eleve2);
  EXPECT_TRUE(TAbsence::Existe(autre));
  EXPECT_TRUE(TAbsence::Existe(autreLundi));
}

TEST_F(AbsencesDEleves, ARefusedMergeLeavesBothAbsences) {
  const Cardinal vendredi = Absence(Eleve1, Place(kVendredi, 7), Place(kVendredi, 7), Maladie);
  const Cardinal lundi = Absence(Eleve1, Place(kLundiSuivant, 0), Place(kLundiSuivant, 2), Maladie);
  Service->Reponse = TypeReponse::Erreur;
  RegrouperAbsencesEleve(Eleve1);
  EXPECT_TRUE(TAbsence::Existe(lundi));
  EXPECT_EQ(Row(vendredi).PlaceFin, Place(kVendredi, 7));
}

TEST_F(AbsencesDEleves, ClosingWithConfirmationHeadlessChangesNothing) {
  Heure(kLundi + 1, 12);
  const Cardinal ouverte = Absence(Eleve1, Place(kLundi, 0), kPlaceFinAbsenceOuverte);
  SurAbsence(ouverte);
  EXPECT_FALSE(FermerAbsenceCourante(0, true));
  EXPECT_TRUE(Service->Appels.empty());
  EXPECT_EQ(Row(ouverte).PlaceFin, kPlaceFinAbsenceOuverte);
  // Answered Yes, it closes at the real end with its raw half-days.
  core::RoutineAfficherBoiteMessage() = [](bool, const String&, const String&, core::TZkTMsgDlgType, core::Byte,
                                           void*, Integer, Integer, Integer, bool) { return core::mrYes; };
  const Cardinal fin = TAbsence::PlaceFinReelle(ouverte);
  EXPECT_TRUE(FermerAbsenceCourante(0, true));
  EXPECT_EQ(Row(ouverte).PlaceFin, fin);
  EXPECT_EQ(Row(ouverte).DemiJourneesBulletin, NombreDemiJourneesBrutesAbsenceNumero(ouverte) * 100);
  EXPECT_GE(Row(ouverte).DemiJourneesBulletin, 300u);
}

TEST_F(AbsencesDEleves, OpenAbsencesAreClosedAtTheDateOrAtTheirRealEnd) {
  Heure(kLundi + 2, 12);
  const Cardinal ouverte = Absence(Eleve1, Place(kLundi, 0), kPlaceFinAbsenceOuverte);
  const Cardinal fermee = Absence(Eleve1, Place(kLundi - 7, 0), Place(kLundi - 7, 3));
  FermerAbsencesOuvertesEleveALaDate(Eleve1, kLundi + 1);
  EXPECT_EQ(Row(ouverte).PlaceFin, Place(kLundi + 1, 7));
  EXPECT_EQ(Row(ouverte).DemiJourneesBulletin, 400u);
  EXPECT_EQ(Row(fermee).PlaceFin, Place(kLundi - 7, 3));
  // Outside the year nothing is closed.
  const Cardinal autre = Absence(Eleve2, Place(kLundi, 0), kPlaceFinAbsenceOuverte);
  FermerAbsencesOuvertesEleveALaDate(Eleve2, essai::kDerniere);
  EXPECT_EQ(Row(autre).PlaceFin, kPlaceFinAbsenceOuverte);
  Base->ParametresAbsence()->SetSaisieAbsOuverteAutorisee(true);
  FermerToutesLesAbsencesOuvertes();
  EXPECT_EQ(Row(autre).PlaceFin, kPlaceFinAbsenceOuverte);
  Base->ParametresAbsence()->SetSaisieAbsOuverteAutorisee(false);
  FermerToutesLesAbsencesOuvertes();
  EXPECT_EQ(Row(autre).PlaceFin, static_cast<Cardinal>(business::assessment::PlaceAnnuelleDeDateHeure(kLundi + 2.5)));
}

TEST_F(AbsencesDEleves, NormalisingMovesTheEndsOntoWorkedDaysOrDeletes) {
  // Saturday to the next Tuesday's morning: starts on Monday.
  const Cardinal n = Absence(Eleve1, Place(kSamedi, 2), Place(kLundiSuivant + 1, 3), Maladie);
  SurAbsence(n);
  NormaliserAbsenceCourante(true);
  EXPECT_EQ(Row(n).PlaceDebut, Place(kLundiSuivant));
  EXPECT_EQ(Row(n).PlaceFin, Place(kLundiSuivant + 1, 3));
  EXPECT_EQ(Row(n).DemiJourneesBulletin, 300u);
  // Friday to Sunday: ends on Friday.
  const Cardinal v = Absence(Eleve2, Place(kVendredi, 4), Place(kDimanche, 3), Maladie);
  SurAbsence(v);
  NormaliserAbsenceCourante(false);
  EXPECT_EQ(Row(v).PlaceFin, Place(kVendredi, 7));
  // Saturday to Sunday: gone.
  const Cardinal w = Absence(Eleve2, Place(kSamedi + 7, 4), Place(kDimanche + 7, 3), Maladie);
  SurAbsence(w);
  NormaliserAbsenceCourante(false);
  EXPECT_FALSE(TAbsence::Existe(w));
}

// ---- load repairs ----

TEST_F(AbsencesDEleves, AfterALoadTheLaterOfTwoOverlappingAbsencesIsGone) {
  const Cardinal premiere = Absence(Eleve1, Place(kLundi, 0), Place(kLundi + 1, 3));
  const Cardinal chevauche = Absence(Eleve1, Place(kLundi + 1, 2), Place(kLundi + 2, 3));
  const Cardinal apres = Absence(Eleve1, Place(kLundi + 3, 0), Place(kLundi + 3, 3));
  const Cardinal autre = Absence(Eleve2, Place(kLundi + 1, 2), Place(kLundi + 1, 3));
  CorrigerAbsencesApresChargement(core::TypeVersion(12));
  EXPECT_TRUE(TAbsence::Existe(premiere));
  EXPECT_FALSE(TAbsence::Existe(chevauche));
  EXPECT_TRUE(TAbsence::Existe(apres));
  EXPECT_TRUE(TAbsence::Existe(autre));
}

TEST_F(AbsencesDEleves, AnOldBaseGivesExemptionAbsencesNoHalfDayAndOpenOnesTheirCount) {
  Heure(kLundi + 1, 12);
  const Cardinal dispense = Absence(Eleve1, Place(kLundi - 7), Place(kLundi - 7, 7), Exemption, 200);
  const Cardinal ouverte = Absence(Eleve2, Place(kLundi), kPlaceFinAbsenceOuverte, Maladie, 0);
  CorrigerAbsencesApresChargement(core::TypeVersion(12));
  EXPECT_EQ(Row(dispense).DemiJourneesBulletin, 200u);
  EXPECT_EQ(Row(ouverte).DemiJourneesBulletin, DureeAbsenceEleveNumero(ouverte));
  EXPECT_GT(Row(ouverte).DemiJourneesBulletin, 0u);
  CorrigerAbsencesApresChargement(core::TypeVersion(11, 0, 0, 11));
  EXPECT_EQ(Row(dispense).DemiJourneesBulletin, 0u);
}

TEST_F(AbsencesDEleves, AfterTheYearOpenAbsencesCloseOnTheDayBeforeItsLastDate) {
  Heure(essai::kDerniere + 3, 12);
  const Cardinal ouverte = Absence(Eleve1, Place(kLundi), kPlaceFinAbsenceOuverte);
  FermerAbsencesOuvertesEnFinDAnnee();
  EXPECT_EQ(Row(ouverte).PlaceFin, Place(essai::kDerniere - 1, 7));
}

// ---- lists and walks ----

TEST_F(AbsencesDEleves, ThePeriodCountTakesAnAbsenceStartingBeforeIt) {
  Absence(Eleve1, Place(kLundi - 3), Place(kLundi, 3));    // Friday before to Monday
  Absence(Eleve1, Place(kLundi + 2), Place(kLundi + 2, 3));
  Absence(Eleve1, Place(kLundiSuivant), Place(kLundiSuivant, 3));
  Absence(Eleve2, Place(kLundi), Place(kLundi, 3));
  EXPECT_EQ(TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(Eleve1, kLundi, kVendredi), 2u);
  EXPECT_EQ(TAbsence::ListeAbsencesDEleveEntreLesDates(Eleve1, kLundi, kVendredi).size(), 1u);
  EXPECT_EQ(TAbsence::ListeAbsencesDEleveEntreLesPlaces(Eleve1, Place(kLundi), Place(kLundi, 0)).size(), 1u);
}

TEST_F(AbsencesDEleves, TheCurrentStudentsWalksAndWindow) {
  Heure(kLundiSuivant + 1, 12);
  const Cardinal a = Absence(Eleve1, Place(kLundi, 2), Place(kLundi, 5));
  const Cardinal b = Absence(Eleve1, Place(kLundi + 2, 0), kPlaceFinAbsenceOuverte);
  Absence(Eleve2, Place(kLundi + 1, 0), Place(kLundi + 1, 3));
  SurEleve(Eleve1);
  SurAbsence(a);
  std::vector<Cardinal> vus;
  auto noter = [&] {
    vus.push_back(Base->XiAbsenceEleve()->NumArticleCourant);
    return false;
  };
  ParcourirAbsencesEleveCourant(noter);
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Base->XiAbsenceEleve()->NumArticleCourant, a);
  vus.clear();
  ParcourirAbsencesEleveCourantDuJour(noter, kLundi + 3);
  EXPECT_EQ(vus, (std::vector<Cardinal>{b}));
  EXPECT_FALSE(EleveCourantAbsentEntre(Place(kLundi + 1), Place(kLundi + 1, 7)));
  EXPECT_TRUE(EleveCourantAbsentEntre(Place(kLundi, 5), Place(kLundi, 7)));
  EXPECT_EQ(DerniereAbsenceEleveCourant(), b);
  EXPECT_TRUE(AccederAbsenceOuverteEleveCourant());
  EXPECT_EQ(Base->XiAbsenceEleve()->NumArticleCourant, b);
}

TEST_F(AbsencesDEleves, TheCriterionTestsPeriodReasonFlagsAndSettlement) {
  const Cardinal n = Absence(Eleve1, Place(kLundi), Place(kLundi, 7), Maladie);
  TypeCritereAbsence c;
  c.PeriodeNotation = {kLundi, kLundi};
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c.RechercheMotif = true;
  core::AjouterIndiceTableauNonTrie(c.ListeMotif, Famille);
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c.QueCriterePeriode = true;
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c.RA = TypeRegleeAdmin{business::people::TypeReponse::OUI};
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c = TypeCritereAbsence{};
  c.PeriodeNotation = {kLundi, kLundi};
  c.AvecDuree = true;
  c.ChoixUnite = TypeChoixComptabilisation::DemiJBrutes;
  c.DureeMinAbs = 1;
  EXPECT_TRUE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c.DureeMinAbs = 2;
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(n, c));
  c = TypeCritereAbsence{};
  c.PeriodeNotation = {kLundi + 1, kVendredi};
  EXPECT_FALSE(TAbsence::AbsenceDansCritereExtraction(n, c));
}

// ---- lessons ----

class AbsencesEtCours : public AbsencesDEleves {
 protected:
  void SetUp() override {
    AbsencesDEleves::SetUp();
    Classe6A = Classe(u"6A");
    Appartenance(Classe6A, Eleve1, essai::kPremiere, essai::kDerniere);
    Maths = Matiere(u"Maths");
    Histoire = Matiere(u"Histoire, géo");
    CoursMaths = Cours(Maths, 0, 2);         // Monday, places 0 and 1
    CoursHistoire = Cours(Histoire, 4, 3);   // Monday, places 4 to 6
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Cours(Cardinal AMatiere, Cardinal APlace, Cardinal ADuree) {
    return Ligne(Base->XiCours(), [&](model::assessment::TypeCours& c) {
      c.NumeroMatiere = AMatiere;
      c.NumeroClasse = Classe6A;
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = core::TypeDomaine::Plein();
    });
  }
  Cardinal Classe6A = 0, Maths = 0, Histoire = 0, CoursMaths = 0, CoursHistoire = 0;
};

TEST_F(AbsencesEtCours, MissedLessonPlacesAndTheirSubjects) {
  const Cardinal n = Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 5), Maladie);
  SurAbsence(n);
  EXPECT_EQ(NombrePlacesCoursAbsenceCourante(), 3u);  // Maths 1, history 4 and 5
  EXPECT_EQ(NombrePlacesCoursAbsenceCouranteEntre(Place(kLundi, 4), Place(kLundi, 7)), 2u);
  // In the subjects' label order: history, then maths.
  EXPECT_EQ(PlacesParMatiereAbsenceCourante(), (TCardinalDynArray{2, 1}));
  EXPECT_EQ(Base->XiAbsenceEleve()->ArticleCourant.PlaceFin, Place(kLundi, 5));
  const TCardinalDynArray matieres = TAbsence::ListeMatieresAbsence(n);
  ASSERT_EQ(matieres.size(), 2u);
  EXPECT_NE(std::find(matieres.begin(), matieres.end(), Maths), matieres.end());
  EXPECT_NE(std::find(matieres.begin(), matieres.end(), Histoire), matieres.end());
  // A label with a blank is set between blanks, its blanks doubled.
  const String histoire = u" Histoire    géo ";
  EXPECT_EQ(TAbsence::StrMatieresAbsence(n),
            matieres[0] == Maths ? u"Maths," + histoire : histoire + u",Maths");
  SurEleve(Eleve1);
  EXPECT_EQ(SommePlacesCoursEleveCourant(0, kPlaceFinAbsenceOuverte), 3u);
  Absence(Eleve1, Place(kLundi + 7), Place(kLundi + 7, 7), Exemption);
  EXPECT_EQ(SommePlacesCoursEleveCourant(0, kPlaceFinAbsenceOuverte), 3u);
}

TEST_F(AbsencesEtCours, AStudentIsAbsentFromALessonWhoseOccurrenceHisAbsenceMeets) {
  Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 3));
  // 7 September 2026 lies in the year's second week.
  EXPECT_TRUE(EleveAbsentAuCours(Eleve1, 0, CoursMaths, 2));
  EXPECT_FALSE(EleveAbsentAuCours(Eleve1, 0, CoursHistoire, 2));
  EXPECT_FALSE(EleveAbsentAuCours(Eleve1, 0, CoursMaths, 3));
  EXPECT_FALSE(EleveAbsentAuCours(Eleve2, 0, CoursMaths, 2));
  EXPECT_FALSE(EleveAbsentAuCours(Eleve1, 0, CoursMaths + 10, 2));
}

TEST_F(AbsencesEtCours, ACancelledOrExemptedLessonIsNotMissed) {
  Ligne(Base->XiAnnulationCours(), [&](model::assessment::TypeAnnulationCours& a) {
    a.NumeroCours = CoursMaths;
    a.Domaine = core::TypeDomaine::DepuisImage(core::UInt64{1} << 2);
  });
  Ligne(Base->XiDispense(), [&](model::schoollife::TypeDispense& d) {
    d.NumeroEleve = Eleve1;
    d.NumeroMatiere = Histoire;
    d.DateDebut = kLundi;
    d.DateFin = kLundi;
  });
  const Cardinal n = Absence(Eleve1, Place(kLundi, 0), Place(kLundi, 7));
  SurAbsence(n);
  EXPECT_EQ(NombrePlacesCoursAbsenceCourante(), 0u);
  const Cardinal suivante = Absence(Eleve1, Place(kLundiSuivant, 0), Place(kLundiSuivant, 7));
  SurAbsence(suivante);
  EXPECT_EQ(NombrePlacesCoursAbsenceCourante(), 5u);
}

// ---- texts ----

TEST_F(AbsencesDEleves, DatesAndHoursTexts) {
  Heure(kLundi + 0, 15);
  using core::Traduire;
  const Cardinal jour = Absence(Eleve1, Place(kLundi, 1), Place(kLundi, 5));
  const String h1 = business::assessment::StrLibelleHeureDebutPlace(1);
  const String h2 = business::assessment::StrLibelleHeureDebutPlace(6);
  ASSERT_FALSE(h1.empty());
  ASSERT_NE(h1, h2);
  EXPECT_EQ(TAbsence::StrDatesEtHeures(jour, true), u"07/09 " + Traduire(u"EcnAffGrilleAbsRetEleveDe") + u" " + h1 +
                                                         u" " + Traduire(u"EcnAffGrilleAbsRetEleveA") + u" " + h2);
  EXPECT_EQ(TAbsence::StrDatesEtHeures(jour, false).substr(0, Traduire(u"EcnAffGrilleAbsRetEleveLe").size()),
            Traduire(u"EcnAffGrilleAbsRetEleveLe"));
  const Cardinal ouverte = Absence(Eleve2, Place(kLundi, 1), kPlaceFinAbsenceOuverte);
  EXPECT_EQ(TAbsence::StrDatesEtHeures(ouverte, true), u"07/09 " + Traduire(u"VlqAbsenceDepuis") + u" " + h1);
  const Cardinal longue = Absence(Eleve1, Place(kVendredi, 0), Place(kLundiSuivant, 7));
  EXPECT_EQ(TAbsence::StrHeureFin(longue), business::assessment::StrLibelleHeureDebutPlace(kPpj));
  EXPECT_EQ(TAbsence::StrDatesEtHeures(longue, true),
            u"11/09 " + Traduire(u"EcnAffGrilleAbsRetEleveA") + u" " + business::assessment::StrLibelleHeureDebutPlace(0) +
                u" " + Traduire(u"EcnAffGrilleAbsRetEleveAu") + u" 14/09 " + Traduire(u"EcnAffGrilleAbsRetEleveA") +
                u" " + business::assessment::StrLibelleHeureDebutPlace(kPpj));
  EXPECT_EQ(TAbsence::StrDatesEtHeures(longue, false).substr(0, Traduire(u"EcnAffGrilleAbsRetEleveDu").size() + 1),
            Traduire(u"EcnAffGrilleAbsRetEleveDu") + u" ");
  EXPECT_FALSE(Traduire(u"VlqAbsenceDepuis").empty());
  EXPECT_THROW(TAbsence::StrDatesEtHeures(longue + 10, true), objectdb::EExceptionArticleInexistant);
}

TEST_F(AbsencesDEleves, TheFlagsAndColourOfAMissingRow) {
  const Cardinal rouge = Motif(u"Rouge", false, 255);
  const Cardinal n = Absence(Eleve1, Place(kLundi), Place(kLundi, 3), rouge);
  EXPECT_EQ(TGestionAbsenceEleve::GetCouleurMotif(n), 255u);
  EXPECT_EQ(TGestionAbsenceEleve::GetCouleurMotif(n + 10), kCouleurBlanche);
  EXPECT_FALSE(TGestionAbsenceEleve::EstReglee(n + 10));
  EXPECT_FALSE(TGestionAbsenceEleve::MotifEstRecevable(n + 10));
  EXPECT_TRUE(TGestionAbsenceEleve::EstDuJour(n, kLundi + 0.7));
  EXPECT_FALSE(TGestionAbsenceEleve::EstDuJour(n, kLundi + 1));
}

// ---- reasons ----

TEST_F(AbsencesDEleves, ReasonsLookupColourExemptionAndLabel) {
  sl::TypeMotifAbsenceEleve cle;
  cle.Libelle = u" Maladie ";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(cle), 0u);  // the index search starts at the untrimmed label
  cle.Libelle = u"Maladie";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(cle), Maladie);
  cle.Libelle = u"maladie";
  EXPECT_EQ(TMotifAbsenceEleve::GetArticleNumero(cle), 0u);
  EXPECT_EQ(TMotifAbsenceEleve::GetCouleur(Maladie), 255u);
  EXPECT_EQ(TMotifAbsenceEleve::GetCouleur(0), kCouleurBlanche);
  EXPECT_EQ(TMotifAbsenceEleve::GetCouleur(99), 16777215u);
  EXPECT_FALSE(MotifEstUneDispense(0));
  EXPECT_FALSE(MotifEstUneDispense(Maladie));
  EXPECT_TRUE(MotifEstUneDispense(Exemption));
  EXPECT_EQ(StrLibelleMotifAbsence(Famille), u"Famille");
  EXPECT_EQ(StrLibelleMotifAbsence(99), u"");
}

TEST(AbsencesSansBase, ReadsNameThemselvesAndWrappersAnswerFalse) {
  platform::ReinitialiserContexteProcessus();
  AffecterRangBaseCourante(3);
  EXPECT_THROW(TAbsence::PlaceFinReelle(1), std::logic_error);
  try {
    NombreDemiJourneesBrutesAbsenceNumero(1);
    ADD_FAILURE() << "no error without a base";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("NombreDemiJourneesBrutesAbsenceNumero"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(SupprimerAbsenceEleve(1, true));
  EXPECT_FALSE(ModifierPlaceFinAbsenceCourante(4));
  platform::ReinitialiserContexteProcessus();
  business::assessment::InstallerBaseVlq({});
}

}  // namespace
}  // namespace business::people::vlq_absence_eleve_test
