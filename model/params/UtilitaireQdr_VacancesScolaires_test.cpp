#include "model/params/UtilitaireQdr_VacancesScolaires.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/Horloge.h"

namespace model::params::utilitaire_qdr_vacances_scolaires_test {
namespace {

namespace fs = std::filesystem;

TDateTime D(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

// A folder holding one "vacances.xml", removed with the fixture.
class Vacances : public ::testing::Test {
 protected:
  Vacances() {
    Dossier = fs::temp_directory_path() / ("vacances_essai_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(Dossier);
  }
  ~Vacances() override { fs::remove_all(Dossier); }
  void Ecrire(const std::string& ATexte) { std::ofstream(Dossier / "vacances.xml", std::ios::binary) << ATexte; }
  static std::string Zone(const std::string& ALibelle, std::initializer_list<std::pair<const char*, const char*>> APlages) {
    std::string z = "<zone libelle=\"" + ALibelle + "\">";
    for (auto [debut, fin] : APlages) z += std::string("<vacances debut=\"") + debut + "\" fin=\"" + fin + "\"/>";
    return z + "</zone>";
  }
  void EcrireZones(const std::string& AZones) {
    Ecrire("<?xml version=\"1.0\" encoding=\"UTF-8\"?><racine><calendrier>" + AZones + "</calendrier></racine>");
  }
  TRecuperateurDatesAnneeScolaireZone Lire(TypeZoneDeVacances AZone, TDateTime ADepart, TDateTime ALimite) {
    return TRecuperateurDatesAnneeScolaireZone(AZone, ADepart, ALimite, Dossier);
  }
  fs::path Dossier;
};

TEST_F(Vacances, SchoolYearFromTheSummerHolidaysWithSkipStopAndClip) {
  EcrireZones(Zone("B", {{"2010-07-01", "2010-09-04"}}) +
              Zone("A", {{"2010-07-03", "2010-09-01"},
                         {"2010-04-10", "2010-04-26"},   // ends too early: skipped
                         {"2010-10-23", "2010-11-03"},
                         {"2011-07-02", "2011-09-03"},
                         {"2011-10-22", "2011-11-03"},   // starts too late: reading stops
                         {"2010-12-18", "2011-01-03"}}));
  const auto v = Lire(TypeZoneDeVacances::ZoneA, D(2010, 9, 1), D(2010, 9, 1) + 363);
  EXPECT_EQ(v.AnneePourCalcul(), 2010);
  ASSERT_TRUE(v.LesVacancesScolairesSontDefinies());
  EXPECT_EQ(v.Vacances(), (TypeTableauVacancesScolaires{{D(2010, 7, 31), D(2010, 9, 1)},
                                                        {D(2010, 10, 23), D(2010, 11, 3)},
                                                        {D(2011, 7, 2), D(2011, 8, 31)}}));
  EXPECT_EQ(v.GetDateDebutAnneeScolaire(), D(2010, 9, 1));
  EXPECT_EQ(v.GetDateFinAnneeScolaire(), D(2011, 7, 2));
}

TEST_F(Vacances, FewerThanThreeKeptNoFileOrNoZoneGiveNoHolidays) {
  EcrireZones(Zone("A", {{"2010-07-03", "2010-09-01"}, {"2011-07-02", "2011-09-03"}}));
  const auto deux = Lire(TypeZoneDeVacances::ZoneA, D(2010, 9, 1), D(2011, 8, 30));
  EXPECT_FALSE(deux.LesVacancesScolairesSontDefinies());
  EXPECT_EQ(deux.GetDateDebutAnneeScolaire(), 0);
  EXPECT_EQ(deux.GetDateFinAnneeScolaire(), 0);
  EXPECT_FALSE(Lire(TypeZoneDeVacances::ZoneC, D(2010, 9, 1), 0).LesVacancesScolairesSontDefinies());
  fs::remove(Dossier / "vacances.xml");
  EXPECT_FALSE(Lire(TypeZoneDeVacances::ZoneA, D(2010, 9, 1), 0).LesVacancesScolairesSontDefinies());
  // The null zone reads nothing, not even a faulty file.
  Ecrire("<calendrier");
  EXPECT_FALSE(Lire(TypeZoneDeVacances::ZoneNulle, D(2010, 9, 1), 0).LesVacancesScolairesSontDefinies());
}

TEST_F(Vacances, YearOfTheComputation) {
  // A limit not after 1 August of the start's year: the year that ends then.
  EXPECT_EQ(Lire(TypeZoneDeVacances::ZoneA, D(2011, 3, 1), D(2011, 6, 1)).AnneePourCalcul(), 2010);
  EXPECT_EQ(Lire(TypeZoneDeVacances::ZoneA, D(2011, 3, 1), D(2011, 8, 2)).AnneePourCalcul(), 2011);
  EXPECT_EQ(Lire(TypeZoneDeVacances::ZoneA, D(2011, 3, 1), 0).AnneePourCalcul(), 2011);
  // Years from January: the nearer 1 January.
  EXPECT_EQ(Lire(TypeZoneDeVacances::ZoneCaledonie, D(2010, 9, 1), 0).AnneePourCalcul(), 2011);
  EXPECT_EQ(Lire(TypeZoneDeVacances::ZoneWallisFutuna, D(2010, 6, 1), 0).AnneePourCalcul(), 2010);
}

TEST_F(Vacances, CalendarYearZonesClipToDecemberAndJanuary) {
  EcrireZones(Zone("Calédonie", {{"2010-12-18", "2011-02-20"},
                                 {"2010-10-01", "2010-10-20"},   // ends before December of A - 1: skipped
                                 {"2011-04-09", "2011-04-25"},
                                 {"2011-12-17", "2012-02-19"},
                                 {"2012-02-01", "2012-02-10"}}));  // starts after January of A + 1: stop
  const auto v = Lire(TypeZoneDeVacances::ZoneCaledonie, D(2010, 9, 1), 0);
  ASSERT_EQ(v.Vacances().size(), 3u);
  EXPECT_EQ(v.Vacances()[2], (TypePlageVacances{D(2011, 12, 17), D(2012, 1, 31)}));
  EXPECT_EQ(v.GetDateDebutAnneeScolaire(), D(2011, 2, 20));
  EXPECT_EQ(v.GetDateFinAnneeScolaire(), D(2011, 12, 17));
}

TEST_F(Vacances, UnreadableFileOrDateFailsNamingTheFileAndAttribute) {
  Ecrire("<calendrier><zone libelle=\"A\">");
  try {
    Lire(TypeZoneDeVacances::ZoneA, D(2010, 9, 1), 0);
    ADD_FAILURE() << "accepted";
  } catch (const EVacancesScolaires& e) {
    EXPECT_NE(std::string(e.what()).find("vacances.xml"), std::string::npos) << e.what();
  }
  struct TCas {
    const char* Debut;
    const char* Fin;
    const char* Attribut;
  };
  for (TCas c : {TCas{"2010-07-O3", "2010-09-01", "\"debut\""}, TCas{"2010-07-03", "2010-9-1", "\"fin\""},
                 TCas{"2010-13-03", "2010-09-01", "\"debut\""}, TCas{"2010-07-03", "2010-02-30", "\"fin\""}}) {
    EcrireZones(Zone("A", {{c.Debut, c.Fin}}));
    try {
      Lire(TypeZoneDeVacances::ZoneA, D(2010, 9, 1), 0);
      ADD_FAILURE() << c.Debut << " " << c.Fin;
    } catch (const EVacancesScolaires& e) {
      EXPECT_NE(std::string(e.what()).find("vacances.xml"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Attribut), std::string::npos) << e.what();
    }
  }
}

TEST(HolidayZones, LabelsInZoneOrder) {
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneNulle), u"");
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneA), u"A");
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneReunion), u"Réunion");
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneWallisFutuna), u"WallisFutuna");
}

}  // namespace
}  // namespace model::params::utilitaire_qdr_vacances_scolaires_test
