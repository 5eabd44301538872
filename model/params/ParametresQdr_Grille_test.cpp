#include "model/params/ParametresQdr_Grille.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"
#include "platform/Horloge.h"

namespace model::params::parametres_qdr_grille_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;

constexpr bool O = true, F = false;

class Grille : public ::testing::Test {
 protected:
  Grille() {
    G.Initialiser();
    G.SetPersistance(&P);
    G.SetPublisher(&Publisher);
    Ecouteur.Abonner(Publisher, G);
  }
  TParametresGrille G;
  TPersistanceEssai P;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
};

TEST_F(Grille, FrenchDefaultsAndTheirDerivedValues) {
  EXPECT_EQ(G.PlacesParSequence(), 2u);
  EXPECT_EQ(G.SequencesParJour(), 10u);
  EXPECT_EQ(G.PremierJourSemaine(), 2u);
  EXPECT_EQ(G.JoursParSemaine(), 6u);
  EXPECT_EQ(G.PlacesParJour(), 20u);
  EXPECT_EQ(G.PlacesParSemaine(), 120u);
  EXPECT_EQ(G.NONPLACE(), 120u);
  EXPECT_EQ(G.BitsetsParSemaineMoins1(), 3u);
  EXPECT_EQ(G.BitsetsParSemaine(), 4u);
  EXPECT_EQ(G.DureeSequenceEnMinutes(), 60);
  EXPECT_EQ(G.DureePlaceEnMinutes(), 30);
  EXPECT_EQ(G.PlacesParSemaineComplete(), 140u);
  EXPECT_EQ(G.DemiPension().FDebutDemiPension, 8u);
  EXPECT_EQ(G.DemiPension().FFinDemiPension, 10u);
  EXPECT_EQ(G.DemiPension().FServices[3].FDebutService, 8u);
  EXPECT_EQ(G.DemiPension().FServices[3].FFinService, 9u);
  EXPECT_EQ(G.JoursConcernesDemiPension(), (TypeTableauJours{O, O, O, O, O, O, F}));
  EXPECT_EQ(G.InterClasse().FPlace[0], 255);
  // The recomputation runs before the half-board defaults: the afternoon
  // start follows at the next one.
  EXPECT_EQ(G.PlaceDemiJournee(), 0u);
  G.InitialiserJoursOuvres(G.JoursOuvres());
  EXPECT_EQ(G.PlaceDemiJournee(), 10u);
  EXPECT_TRUE(P.Envois.empty());
}

TEST_F(Grille, WordCountAndSizeEdges) {
  G.InitialiserJoursOuvres({O, O, O, O, F, F, F});
  G.InitialiserSequencesParJour(4);
  EXPECT_EQ(G.PlacesParSemaine(), 32u);
  EXPECT_EQ(G.BitsetsParSemaineMoins1(), 1u);
  EXPECT_EQ(G.BitsetsParSemaine(), 2u);

  // Zero sequences: only the open days are recounted.
  G.SetSequencesParJour(0);
  G.SetJoursOuvres({O, O, O, F, F, F, F});
  EXPECT_EQ(G.JoursParSemaine(), 3u);
  EXPECT_EQ(G.PlacesParJour(), 8u);
  EXPECT_EQ(G.PlacesParSemaine(), 32u);

  G.SetSequencesParJour(10);
  G.SetDureeSequence(core::TypeDuree::DepuisFraction(20, 1440));
  EXPECT_EQ(G.NombreSequencesMaxDansUnJour(), 24);
  EXPECT_EQ(G.DureePlaceEnMinutes(), 10);
  EXPECT_EQ(G.DureeEnNombrePlaces(core::TypeDuree::DepuisFraction(1, 24)), 6);
  EXPECT_EQ(G.DureeEnSequencesEntieres(core::TypeDuree::DepuisFraction(1, 24)), 3);
  EXPECT_NEAR(G.NombrePlacesEnDuree(3), 30.0 / 1440, 1e-12);
}

TEST_F(Grille, SameOpenDaysSendNothingButRecompute) {
  G.SetJoursOuvres(G.JoursOuvres());
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);
  EXPECT_TRUE(Ecouteur.Cles.empty());
  EXPECT_EQ(G.PlaceDemiJournee(), 10u);
}

TEST_F(Grille, ClosingOneDaySendsOnlyThatDayAndNotifiesEvenWhenLocal) {
  TypeJoursOuvres jours = G.JoursOuvres();
  jours[5] = false;
  G.SetJoursOuvres(jours);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 23);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"JO5", u"FALSE"}}));
  ASSERT_EQ(Ecouteur.Cles, std::vector<String>{u"JOURSOUVRES"});
  EXPECT_EQ(G.JoursParSemaine(), 5u);

  P.Locale = true;
  jours[0] = false;
  G.SetJoursOuvres(jours);
  EXPECT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(Ecouteur.Cles.size(), 2u);
  EXPECT_EQ(G.JoursParSemaine(), 4u);
}

TEST_F(Grille, DayNumberings) {
  G.InitialiserJoursOuvres({F, O, O, O, O, O, F});
  EXPECT_EQ(G.JourHebdoEnJourZkT(1), 0);
  EXPECT_EQ(G.JourZKTEnJourHebdo(0), 1);
  EXPECT_EQ(G.JourZKTEnJourHebdo(4), 5);
  EXPECT_EQ(G.JourZKTEnJourHebdo(6), 6);  // not that many open days: itself
  bool trouve = true;
  EXPECT_EQ(G.JourHebdoEnJourZkT(0, trouve), -1);
  EXPECT_FALSE(trouve);
  EXPECT_EQ(G.JourHebdoEnJourZkT(3, trouve), 2);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(G.JourZKTEnJourSysteme(0), 3);  // Tuesday, weeks from Monday
  EXPECT_EQ(G.DernierJourOuvreDeLaSemaineHebdo(), 5);
  EXPECT_EQ(G.DernierJourOuvreDeLaSemaineSysteme(), 7);

  struct TCas {
    Integer Systeme, Hebdo;
  };
  for (TCas c : {TCas{2, 0}, TCas{7, 5}, TCas{1, 6}})
    EXPECT_EQ(G.JourSystemeEnJourHebdo(c.Systeme), c.Hebdo) << c.Systeme;
  for (TCas c : {TCas{2, 0}, TCas{7, 5}, TCas{1, 6}})
    EXPECT_EQ(G.JourHebdoEnJourSysteme(c.Hebdo), c.Systeme) << c.Hebdo;
  EXPECT_EQ(G.JourHebdoLundiEnJourHebdo(0), 0);
  G.InitialiserPremierJourSemaine(1);  // Sunday
  EXPECT_EQ(G.JourHebdoLundiEnJourHebdo(0), 1);
  EXPECT_EQ(G.JourHebdoLundiEnJourHebdo(6), 0);

  const TDateTime mercredi = platform::EncoderDate(2010, 9, 1);
  EXPECT_EQ(G.DateEnJourHebdo(mercredi + 0.75), 3);
  G.InitialiserPremierJourSemaine(2);
  G.InitialiserJoursOuvres({F, O, O, F, O, O, F});
  EXPECT_EQ(G.DateEnJourZKT(mercredi), 1);  // Monday closed: Wednesday is the second open day
}

TEST_F(Grille, WeekBoundsForEachFirstDayAndOutOfRangeOnesModuloSeven) {
  const TDateTime mercredi = platform::EncoderDate(2010, 9, 1) + 0.5;
  struct TCas {
    Cardinal Premier;
    int DebutJour, FinJour;  // days of August / September 2010
    int DebutMois, FinMois;
  };
  for (TCas c : {TCas{2, 30, 5, 8, 9}, TCas{1, 29, 4, 8, 9}, TCas{4, 1, 7, 9, 9}, TCas{7, 28, 3, 8, 9},
                 TCas{9, 30, 5, 8, 9}, TCas{0, 28, 3, 8, 9}}) {
    G.InitialiserPremierJourSemaine(c.Premier);
    EXPECT_EQ(G.DateDebutSemaineDeLaDate(mercredi), platform::EncoderDate(2010, c.DebutMois, c.DebutJour)) << c.Premier;
    EXPECT_EQ(G.DateFinSemaineDeLaDate(mercredi), platform::EncoderDate(2010, c.FinMois, c.FinJour)) << c.Premier;
  }
  G.InitialiserPremierJourSemaine(1);
  EXPECT_EQ(platform::JourDeLaSemaine(G.DateFinSemaineDeLaDate(mercredi)), 7);
}

TEST_F(Grille, OpenDayCountsAndWalks) {
  // Monday to Saturday open, weeks from Monday.
  const TDateTime lundi = platform::EncoderDate(2010, 9, 6);
  EXPECT_EQ(G.NombreJoursOuvres(lundi, lundi + 6), 6);
  EXPECT_EQ(G.NombreJoursOuvres(lundi + 6, lundi + 6), 0);
  EXPECT_EQ(G.NombreJoursOuvres(lundi + 5, lundi + 15), 9);
  EXPECT_EQ(G.NombreJoursOuvres(lundi + 1, lundi), 0);
  EXPECT_EQ(G.NombreJoursOuvres(lundi, lundi + 3650), 3130);
  EXPECT_EQ(G.DatePlusXJoursOuvres(lundi + 5, 1), lundi + 7);
  EXPECT_EQ(G.DateMoinsXJoursOuvres(lundi + 7, 2), lundi + 4);
  EXPECT_EQ(G.DatePlusXJoursOuvres(lundi, 0), lundi);
  EXPECT_TRUE(G.EstUnJourOuvre(lundi + 5));
  EXPECT_FALSE(G.EstUnJourOuvre(lundi + 6));
  // With no open day the walks stay where they are instead of looping.
  G.InitialiserJoursOuvres({});
  EXPECT_EQ(G.DatePlusXJoursOuvres(lundi, 3), lundi);
  EXPECT_EQ(G.DateMoinsXJoursOuvres(lundi, 3), lundi);
  EXPECT_EQ(G.NombreJoursOuvres(lundi, lundi + 30), 0);
  EXPECT_EQ(G.DernierJourOuvreDeLaSemaineHebdo(), -1);
  EXPECT_EQ(G.DernierJourOuvreDeLaSemaineSysteme(), -1);
}

TEST_F(Grille, ContinuousDayResetsLunchBeforeTheCommandIsSent) {
  Cardinal debut = 0, fin = 0;
  P.AuEnvoi = [&] {
    debut = G.DemiPension().FDebutDemiPension;
    fin = G.DemiPension().FFinDemiPension;
  };
  G.SetJourneeContinue(true);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 16);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"", u"TRUE"}}));
  EXPECT_EQ(debut, 20u);
  EXPECT_EQ(fin, 20u);
  // No recomputation: the afternoon start follows at the next one.
  EXPECT_EQ(G.PlaceDemiJournee(), 0u);
  G.SetJourneeContinue(false);
  EXPECT_EQ(G.DemiPension().FDebutDemiPension, 20u);
}

TEST_F(Grille, ServicesInactiveFromAService) {
  G.SetDemiPensionServicesInactifFrom(2);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 0);
  G.InitialiserDemiPension([&] {
    TypeDemiPension dp = G.DemiPension();
    for (auto& s : dp.FServices) s.FServiceActif = true;
    return dp;
  }());
  G.SetDemiPensionServicesInactifFrom(2);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 11);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"NF", u"2"}}));
  EXPECT_TRUE(G.DemiPension().FServices[1].FServiceActif);
  EXPECT_FALSE(G.DemiPension().FServices[2].FServiceActif);
  EXPECT_FALSE(G.DemiPension().FServices[3].FServiceActif);
}

TEST_F(Grille, FreeHalfDays) {
  // France: the afternoon of timetable day 2 is free; lunch from 8 to 10.
  EXPECT_FALSE(G.LaPlaceEstDansDemiJNonTravaillee(45));
  EXPECT_FALSE(G.LaPlaceEstDansDemiJNonTravaillee(49));
  EXPECT_TRUE(G.LaPlaceEstDansDemiJNonTravaillee(52));
  EXPECT_FALSE(G.LaPlaceEstDansDemiJNonTravaillee(12));
  G.SetJoursLibres(TypeDemiJournee::Matin, 2, true);
  EXPECT_TRUE(G.LaPlaceEstDansDemiJNonTravaillee(49));  // both half-days free
  EXPECT_FALSE(G.LaPlaceEstDansDemiJNonTravaillee(20 * 7 + 5));  // past the week
}

TEST_F(Grille, WholeFillingSendsOneCommandPerChangedCellInWeekThenDayOrder) {
  TypeRemplissage r{};
  r[4][6] = 3;   // week 5, day 6
  r[4][1] = 7;   // week 5, day 1
  r[0][2] = 1;   // week 1, day 2
  G.SetDemiPensionServiceRemplissage(1, r);
  ASSERT_EQ(P.Envois.size(), 3u);
  EXPECT_EQ(P.Sauvegardes, 1);
  const std::vector<std::vector<TEntree>> attendus = {
      {{u"NS", u"1"}, {u"SE", u"1"}, {u"JO", u"2"}, {u"VA", u"1"}},
      {{u"NS", u"1"}, {u"SE", u"5"}, {u"JO", u"1"}, {u"VA", u"7"}},
      {{u"NS", u"1"}, {u"SE", u"5"}, {u"JO", u"6"}, {u"VA", u"3"}}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(P.Envois[i].Methode, 9);
    EXPECT_EQ(P.Envois[i].Entrees, attendus[i]);
  }
  EXPECT_EQ(G.DemiPension().FServices[1].FRemplissage, r);
  G.SetDemiPensionServiceRemplissage(1, r);
  EXPECT_EQ(P.Envois.size(), 3u);
  P.Locale = true;
  r[51][0] = 9;
  G.SetDemiPensionServiceRemplissage(1, r);
  EXPECT_EQ(P.Envois.size(), 3u);
  EXPECT_EQ(G.DemiPension().FServices[1].FRemplissage, r);
}

TEST_F(Grille, EverySetterSendsWhatTheReceiverReplaysToTheSameSet) {
  G.SetPlacesParSequence(3);
  G.SetSequencesParJour(8);
  G.SetDureeSequence(core::TypeDuree::DepuisFraction(55, 1440));
  G.SetPremierJourSemaine(1);
  G.SetJourneeContinue(true);
  G.SetDemiPensionServiceRemplissage(2, 52, 6, 40);
  G.SetDemiPensionServiceActif(3, true);
  G.SetDemiPensionServiceEffectif(0, 120);
  G.SetDemiPensionServiceDebutFin(1, 7, 11);
  G.SetDemiPensionDebutFin(9, 12);
  G.SetDemiPensionActivations(true, true);
  G.SetJoursConcernesDemiPension(6, true);
  G.SetInterClasseActive(2, true);
  G.SetInterClassePlace(1, 4);
  G.SetJoursLibres(TypeDemiJournee::Matin, 4, true);
  G.SetAvecHeuresPleinesApresMidi(true);
  G.SetGrilleImposeeparZKT(true);
  G.SetJoursOuvres({F, O, O, O, O, O, O});
  std::vector<Integer> index;
  for (const auto& e : P.Envois) index.push_back(e.Methode);
  EXPECT_EQ(index, (std::vector<Integer>{0, 1, 2, 4, 16, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20, 21, 22, 23}));
  EXPECT_EQ(P.Envois[14].Entrees,
            (std::vector<TEntree>{{u"ND", u"0"}, {u"NJ", u"4"}, {u"VA", u"TRUE"}}));
  EXPECT_EQ(P.Envois[17].Entrees, (std::vector<TEntree>{{u"JO0", u"FALSE"}, {u"JO6", u"TRUE"}}));

  TParametresGrille copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_EQ(copie.PlacesParSequence(), 3u);
  EXPECT_EQ(copie.SequencesParJour(), 8u);
  EXPECT_EQ(copie.DureeSequenceEnMinutes(), 55);
  EXPECT_EQ(copie.PremierJourSemaine(), 1u);
  EXPECT_EQ(copie.DemiPension(), G.DemiPension());
  EXPECT_EQ(copie.JoursConcernesDemiPension(), G.JoursConcernesDemiPension());
  EXPECT_EQ(copie.InterClasse(), G.InterClasse());
  EXPECT_EQ(copie.JoursLibres(), G.JoursLibres());
  EXPECT_TRUE(copie.AvecHeuresPleinesApresMidi());
  EXPECT_TRUE(copie.GrilleImposeeparZKT());
  EXPECT_EQ(copie.JoursOuvres(), G.JoursOuvres());
  EXPECT_TRUE(copie.JourneeContinue());
  EXPECT_EQ(copie.PlacesParSemaine(), G.PlacesParSemaine());
}

TEST_F(Grille, ReceivedCommandMissingAnEntryChangesNothingAndUnknownIndexesAreIgnored) {
  const TypeDemiPension avant = G.DemiPension();
  auto d = TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeCardinal(1, u"NS"),
                                            objectdb::TParametresBase::MakeCardinal(7, u"DE")});
  try {
    G.TraiterCommandeModification(13, *d);
    ADD_FAILURE() << "accepted";
  } catch (const core::EParametreInconnu& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
  }
  EXPECT_EQ(G.DemiPension(), avant);
  for (Integer index : {3, 5, 6, 7, 8, 24, -1}) G.TraiterCommandeModification(index, *d);
  EXPECT_EQ(G.DemiPension(), avant);
  EXPECT_EQ(P.Sauvegardes, 0);

  // Indexes carried by a command are checked before they address an array.
  auto horsBornes = TPersistanceEssai::Dictionnaire(
      {objectdb::TParametresBase::MakeCardinal(9, u"NS"), objectdb::TParametresBase::MakeCardinal(53, u"SE"),
       objectdb::TParametresBase::MakeCardinal(7, u"JO"), objectdb::TParametresBase::MakeCardinal(1, u"VA")});
  G.TraiterCommandeModification(9, *horsBornes);
  auto jour = TPersistanceEssai::Dictionnaire(
      {objectdb::TParametresBase::MakeCardinal(7, u"JO"), objectdb::TParametresBase::MakeBoolean(true, u"VA")});
  G.TraiterCommandeModification(17, *jour);
  auto libre = TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeCardinal(2, u"ND"),
                                                objectdb::TParametresBase::MakeCardinal(1, u"NJ"),
                                                objectdb::TParametresBase::MakeBoolean(true, u"VA")});
  G.TraiterCommandeModification(20, *libre);
  auto pause = TPersistanceEssai::Dictionnaire(
      {objectdb::TParametresBase::MakeCardinal(1, u"IN"), objectdb::TParametresBase::MakeInteger(300, u"PL")});
  G.TraiterCommandeModification(19, *pause);
  EXPECT_EQ(G.DemiPension(), avant);
  EXPECT_EQ(G.InterClasse(), TypeInterClasse{});
  EXPECT_TRUE(P.Envois.empty());
}

TEST_F(Grille, EqualDurationWithinToleranceIsNoChange) {
  G.SetDureeSequence(core::TypeDuree{1.0 / 24 * (1 + 1e-14)});
  EXPECT_TRUE(P.Envois.empty());
  G.SetDureeSequence(core::TypeDuree::DepuisFraction(50, 1440));
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(G.DureePlaceEnMinutes(), 25);
}

}  // namespace
}  // namespace model::params::parametres_qdr_grille_test
