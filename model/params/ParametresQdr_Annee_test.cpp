#include "model/params/ParametresQdr_Annee.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/params/EssaiParametres_test.h"
#include "model/params/UtilitaireQdr_VacancesScolaires.h"
#include "platform/Horloge.h"

namespace model::params::parametres_qdr_annee_test {
namespace {

namespace fs = std::filesystem;
using essai::TEntree;
using essai::TPersistanceEssai;
using P = TypePeriodeNotationOfficielle;

TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

// A base's grid and year on a clock set to 15 March 2010, with the holiday
// file's folder of its own (empty until a test writes the file).
class Annee : public ::testing::Test {
 protected:
  Annee() : A(&G) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2010, 3, 15) + 0.4));
    Dossier = fs::temp_directory_path() / ("annee_essai_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(Dossier);
    G.Initialiser();
    A.SetDossierVacances(Dossier);
    A.Initialiser();
    A.SetPersistance(&Persistance);
    A.SetPublisher(&Publisher);
    Ecouteur.Abonner(Publisher, A);
  }
  ~Annee() override {
    platform::InstallerHorloge(nullptr);
    TContexteInstallation::Courant().Reinitialiser();
    fs::remove_all(Dossier);
  }
  void EcrireVacances(const std::string& AZoneA) {
    std::ofstream(Dossier / "vacances.xml", std::ios::binary)
        << "<calendrier><zone libelle=\"A\">" << AZoneA << "</zone></calendrier>";
  }

  TParametresGrille G;
  TParametresAnnee A;
  TPersistanceEssai Persistance;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
  fs::path Dossier;
};

TEST_F(Annee, WithoutHolidayFileTheYearStartsOnTheFirstMondayOfSeptember) {
  EXPECT_EQ(A.PremiereDate(), D(2010, 9, 6));
  EXPECT_EQ(platform::JourDeLaSemaine(A.PremiereDate()), 2);
  EXPECT_EQ(A.DerniereDate(), D(2011, 9, 4));
  EXPECT_EQ(A.DateDebutPremiereSemaine(), D(2010, 9, 6));
  EXPECT_EQ(A.DateFinDerniereSemaine(), D(2011, 9, 4));
  EXPECT_EQ(A.DomaineAnneeScolaire(), TypeDomaine::Plein());
  EXPECT_EQ(A.AnneeScolaire(), u"2010-2011");
  EXPECT_EQ(A.AnneePremiereDate(), 2010);
  EXPECT_EQ(A.NombreSemaines(), 36u);
  EXPECT_EQ(A.DateNotationDebut(), A.PremiereDate());
  EXPECT_EQ(A.DateNotationFin(), A.DerniereDate());
  EXPECT_EQ(A.CouleursFrequences(), (TypeCouleursFrequences{3718890, 16763289, 0, 0}));
  EXPECT_TRUE(A.FrequencesActives());
  EXPECT_TRUE(A.DomainesFrequences()[0].EstVide());
  EXPECT_TRUE(Persistance.Envois.empty());
}

TEST_F(Annee, ZoneAHolidaysGiveTheYearAndOtherCountriesIgnoreThem) {
  EcrireVacances(
      "<vacances debut=\"2010-07-03\" fin=\"2010-09-01\"/><vacances debut=\"2010-10-23\" fin=\"2010-11-03\"/>"
      "<vacances debut=\"2011-07-02\" fin=\"2011-09-03\"/>");
  A.Initialiser();
  // Not moved to a Monday: the year starts the day the holiday ends.
  EXPECT_EQ(A.PremiereDate(), D(2010, 9, 1));
  EXPECT_EQ(A.DerniereDate(), D(2011, 7, 2));
  EXPECT_EQ(A.DateDebutPremiereSemaine(), D(2010, 8, 30));
  EXPECT_EQ(A.DateFinDerniereSemaine(), D(2011, 7, 3));
  EXPECT_EQ(A.DomaineAnneeScolaire().NombreSemaines(), 44);

  TContexteInstallation::Courant().SetPaysDeLInstallation(1);
  A.Initialiser();
  EXPECT_EQ(A.PremiereDate(), D(2010, 9, 6));
  EXPECT_EQ(A.NombreSemaines(), 33u);
}

TEST_F(Annee, UnreadableHolidayFileFailsAndTheSetKeepsItsValues) {
  A.SetAnneeScolaire(u"autre");
  A.InitialiserFrequences({Semaines({2})}, {1, 2, 3, 4}, false);
  std::ofstream(Dossier / "vacances.xml") << "<calendrier><zone libelle=\"A\"><vacances debut=\"20x0-07-03\" fin=\"2010-09-01\"/></zone></calendrier>";
  EXPECT_THROW(A.Initialiser(), EVacancesScolaires);
  EXPECT_EQ(A.AnneeScolaire(), u"autre");
  EXPECT_EQ(A.CouleursFrequences(), (TypeCouleursFrequences{1, 2, 3, 4}));
  EXPECT_EQ(A.PremiereDate(), D(2010, 9, 6));
}

TEST_F(Annee, DatesTooFarApartAreCutTo52Weeks) {
  const TDateTime lundi = D(2010, 9, 6);
  A.SetPremiereEtDerniereDate(lundi + 2, lundi + 402, false);
  EXPECT_EQ(A.DateDebutPremiereSemaine(), lundi);
  EXPECT_EQ(A.DerniereDate(), lundi + 363);
  EXPECT_EQ(A.DateFinDerniereSemaine(), lundi + 363);
  ASSERT_EQ(Persistance.Envois.size(), 1u);
  EXPECT_EQ(Persistance.Envois[0].Methode, 5);
  ASSERT_EQ(Persistance.Envois[0].Copies.size(), 3u);
  EXPECT_EQ(Persistance.Envois[0].Entrees[1].Nom, u"PD");
  EXPECT_EQ(TPersistanceEssai::Dictionnaire(Persistance.Envois[0])->GetDateTime(u"PD"), lundi + 363);
  EXPECT_EQ(Ecouteur.Cles, std::vector<String>{u"DATESANNEESCOLAIRE"});
  EXPECT_NE(Ecouteur.Arguments[0], nullptr);

  // Unchanged: forced sends without notifying; not forced does nothing.
  A.SetPremiereEtDerniereDate(A.PremiereDate(), A.DerniereDate(), true);
  ASSERT_EQ(Persistance.Envois.size(), 2u);
  EXPECT_EQ(Persistance.Envois[1].Entrees[2], (TEntree{u"PF", u"TRUE"}));
  EXPECT_EQ(Ecouteur.Cles.size(), 1u);
  A.SetPremiereEtDerniereDate(A.PremiereDate(), A.DerniereDate(), false);
  EXPECT_EQ(Persistance.Envois.size(), 2u);
}

TEST_F(Annee, PeriodEndsAtQuartersAndHalf) {
  const TDateTime debut = D(2010, 9, 6);
  A.SetPremiereEtDerniereDate(debut, debut + 300, false);
  A.InitialiserDatesFinPeriodesNotationOfficielles();
  EXPECT_EQ(A.GetDateFinPeriodeNotationOfficielle(P::PremierTrimestre), debut + 75);
  EXPECT_EQ(A.GetDateFinPeriodeNotationOfficielle(P::SecondTrimestre), debut + 150);
  EXPECT_EQ(A.GetDateFinPeriodeNotationOfficielle(P::PremierSemestre), debut + 150);
  for (P p : {P::TroisiemeTrimestre, P::SecondSemestre, P::PeriodeContinue})
    EXPECT_EQ(A.GetDateFinPeriodeNotationOfficielle(p), debut + 300);
}

TEST_F(Annee, ClosedDayIsSentEveryTime) {
  const TDateTime jour = D(2010, 11, 12);
  A.SetJourFermeture(TypeDemiJournee::ApresMidi, jour, true);
  A.SetJourFermeture(TypeDemiJournee::ApresMidi, jour, true);
  ASSERT_EQ(Persistance.Envois.size(), 2u);
  EXPECT_EQ(Persistance.Sauvegardes, 2);
  EXPECT_EQ(Persistance.Envois[1].Methode, 7);
  EXPECT_EQ(Persistance.Envois[1].Entrees[0], (TEntree{u"DJ", u"1"}));
  EXPECT_EQ(A.TableauJoursFermeture().Dates(TypeDemiJournee::ApresMidi), std::vector<TDateTime>{jour});
  A.SetJourFermeture(TypeDemiJournee::ApresMidi, jour, false);
  EXPECT_TRUE(A.TableauJoursFermeture().Dates(TypeDemiJournee::ApresMidi).empty());
}

TEST_F(Annee, WeeksOfDates) {
  bool dans = true;
  EXPECT_EQ(A.SemaineDeLaDate(D(2010, 9, 5), dans), 0);
  EXPECT_FALSE(dans);
  EXPECT_EQ(A.SemaineDeLaDate(D(2010, 9, 6) + 0.9, dans), 1);
  EXPECT_TRUE(dans);
  EXPECT_EQ(A.SemaineDeLaDate(D(2010, 9, 13), dans), 2);
  EXPECT_EQ(A.SemaineDeLaDate(D(2011, 9, 4) + 0.5, dans), 52);
  EXPECT_TRUE(dans);
  EXPECT_EQ(A.SemaineDeLaDate(D(2011, 10, 1), dans), 52);
  EXPECT_FALSE(dans);
  // Today (March 2010) is before the year: its first week.
  EXPECT_EQ(A.SemaineCourante(), 1);
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(D(2010, 9, 21)));
  EXPECT_EQ(A.SemaineCourante(), 3);
  EXPECT_EQ(A.DateDebutSemaine(3), D(2010, 9, 20));
  // Monday to Saturday: the week runs to its last open day, within the year.
  EXPECT_EQ(A.SemaineEnChaine(1, u" - "), u"06/09/2010 - 11/09/2010");
  EXPECT_EQ(A.SemaineEnChaine(0, u" - "), u"");
  A.SetPremiereEtDerniereDate(D(2010, 9, 8), D(2011, 6, 30), false);
  EXPECT_EQ(A.SemaineEnChaine(1, u"-"), u"08/09/2010-11/09/2010");
  EXPECT_EQ(A.SemaineEnChaine(43, u"-"), u"27/06/2011-30/06/2011");
  EXPECT_TRUE(A.DateAnterieureAAnneeScolaire(D(2010, 9, 7)));
  EXPECT_FALSE(A.DateAnterieureAAnneeScolaire(0));
  EXPECT_FALSE(A.DateAnterieureAAnneeScolaire(D(2010, 9, 8)));
}

TEST_F(Annee, MonthLabelsAndWeekCounts) {
  std::vector<String> mois;
  A.AjouterMoisDeLAnneeALaListe(mois);
  ASSERT_EQ(mois.size(), 13u);
  EXPECT_EQ(mois[0], u"Septembre 2010");
  EXPECT_EQ(mois[4], u"Janvier 2011");
  EXPECT_EQ(mois[11], u"Août 2011");
  EXPECT_EQ(mois[12], u"Septembre 2011");

  A.SetSemainesCompletesFeriees(Semaines({8, 9}));
  EXPECT_TRUE(Persistance.Envois.empty());
  EXPECT_EQ(A.NbSemainesTravaillees(Semaines({1, 8, 9, 10})), 2);
  EXPECT_DOUBLE_EQ(A.PoidsPourDomaineDuDomaine(Semaines({1, 2, 3, 8, 9, 10}), Semaines({1, 9, 10})), 0.5);
  EXPECT_EQ(A.PoidsPourDomaineDuDomaine(Semaines({8, 9}), Semaines({8})), 0);
  A.SetDomainesFrequences(TypeFrequencePlace::QZ2, Semaines({2, 4}));
  EXPECT_EQ(A.DomaineDeGenrePeriode(TypeGenrePeriode::SemaineB), Semaines({2, 4}));
  EXPECT_TRUE(A.DomaineDeGenrePeriode(TypeGenrePeriode::SemaineAB).EstVide());
  EXPECT_TRUE(A.DomaineDeGenrePeriode(TypeGenrePeriode::SemaineA).EstVide());
}

TEST_F(Annee, EverySetterSendsWhatTheReceiverReplaysToTheSameSet) {
  A.SetNombreSemaines(40);
  A.SetDomainesFrequences(TypeFrequencePlace::QZ1, Semaines({1, 3, 5}));
  A.SetCouleursFrequences(2, 3, 255);
  A.SetFrequencesActives(2, false);
  A.SetPremiereEtDerniereDate(D(2010, 9, 2), D(2011, 7, 1), false);
  A.SetJourFermeture(TypeDemiJournee::Matin, D(2010, 12, 24), true);
  A.SetNbDemiJourneesOuvrees(310);
  A.SetDateNotationDebut(D(2010, 9, 10));
  A.SetDateNotationFin(D(2011, 6, 10));
  A.SetAnneeScolaire(u"2010/2011");
  A.SetDateFinPeriodeNotationOfficielle(P::SecondSemestre, D(2011, 6, 1));
  // Equal values send nothing; the domain compares weeks 1 to 52 only.
  A.SetAnneeScolaire(u"2010/2011");
  TypeDomaine memes = Semaines({1, 3, 5});
  memes.Inclure(53);
  A.SetDomainesFrequences(TypeFrequencePlace::QZ1, memes);
  A.SetCouleursFrequences(1, 3, 7);  // only the fortnight has colours
  std::vector<Integer> index;
  for (const auto& e : Persistance.Envois) index.push_back(e.Methode);
  EXPECT_EQ(index, (std::vector<Integer>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Persistance.Envois[2].Entrees,
            (std::vector<TEntree>{{u"NU", u"2"}, {u"NF", u"3"}, {u"CO", u"255"}}));
  EXPECT_EQ(Persistance.Envois[10].Entrees[0], (TEntree{u"PER", u"4"}));

  TParametresGrille grille;
  grille.Initialiser();
  TParametresAnnee copie(&grille);
  copie.SetDossierVacances(Dossier);
  copie.Initialiser();
  Persistance.Rejouer(copie);
  auto feriees = TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeDomaine(Semaines({7}))});
  copie.TraiterCommandeModification(6, *feriees);
  EXPECT_EQ(copie.SemainesCompletesFeriees(), Semaines({7}));
  EXPECT_EQ(copie.NombreSemaines(), 40u);
  EXPECT_EQ(copie.DomainesFrequences(), A.DomainesFrequences());
  EXPECT_EQ(copie.CouleursFrequences(), A.CouleursFrequences());
  EXPECT_FALSE(copie.FrequencesActives());
  EXPECT_EQ(copie.PremiereDate(), D(2010, 9, 2));
  EXPECT_EQ(copie.DerniereDate(), D(2011, 7, 1));
  EXPECT_EQ(copie.DateDebutPremiereSemaine(), D(2010, 8, 30));
  EXPECT_EQ(copie.TableauJoursFermeture(), A.TableauJoursFermeture());
  EXPECT_EQ(copie.NbDemiJourneesOuvrees(), 310);
  EXPECT_EQ(copie.DateNotationDebut(), D(2010, 9, 10));
  EXPECT_EQ(copie.DateNotationFin(), D(2011, 6, 10));
  EXPECT_EQ(copie.AnneeScolaire(), u"2010/2011");
  EXPECT_EQ(copie.GetDateFinPeriodeNotationOfficielle(P::SecondSemestre), D(2011, 6, 1));
}

TEST_F(Annee, ReceivedCommandMissingAnEntryChangesNothing) {
  auto d = TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeDateTime(u"PP", D(2012, 1, 1)),
                                            objectdb::TParametresBase::MakeBoolean(false, u"PF")});
  EXPECT_THROW(A.TraiterCommandeModification(5, *d), core::EParametreInconnu);
  EXPECT_EQ(A.PremiereDate(), D(2010, 9, 6));
  for (Integer index : {0, 13, 99}) A.TraiterCommandeModification(index, *d);
  auto horsBornes = TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeCardinal(6, u"PER"),
                                                     objectdb::TParametresBase::MakeDateTime(u"DATE", 1)});
  A.TraiterCommandeModification(12, *horsBornes);
  EXPECT_TRUE(Persistance.Envois.empty());
  EXPECT_EQ(Persistance.Sauvegardes, 0);
}

}  // namespace
}  // namespace model::params::parametres_qdr_annee_test
