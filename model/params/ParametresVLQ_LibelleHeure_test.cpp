#include "model/params/ParametresVLQ_LibelleHeure.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"
#include "platform/Horloge.h"

namespace model::params::parametres_vlq_libelle_heure_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using P = TypePositionPlage;

TDateTime H(int h, int m) { return platform::EncoderHeure(h, m, 0); }

// The French grid: sequences of one hour in 2 places, 20 places a day.
class LibellesHeure : public ::testing::Test {
 protected:
  LibellesHeure() : S(Grille) {
    Grille.Initialiser();
    S.Initialiser();
    S.SetPersistance(&Persistance);
  }
  TParametresGrille Grille;
  TParametresLibelleHeure S;
  TPersistanceEssai Persistance;
};

TEST_F(LibellesHeure, DefaultFillFromEightOClock) {
  ASSERT_EQ(Grille.PlacesParJour(), 20u);
  EXPECT_NEAR(S.GetHeure(P::H_Debut, 3), H(9, 30), 1e-9);
  EXPECT_EQ(S.GetLibelleHeure(P::H_Debut, 3), u"09h30");
  EXPECT_FALSE(S.GetVisibleEcran(P::H_Debut, 3));
  EXPECT_FALSE(S.GetVisibleImpression(P::H_Debut, 3));
  EXPECT_NEAR(S.GetHeure(P::H_Fin, 3), H(10, 0), 1e-9);
  EXPECT_EQ(S.GetLibelleHeure(P::H_Fin, 3), u"10h00");
  EXPECT_TRUE(S.GetVisibleEcran(P::H_Fin, 3));
  EXPECT_TRUE(S.GetVisibleImpression(P::H_Fin, 3));
  EXPECT_EQ(S.GetLibelleHeure(P::H_Debut, 0), u"08h00");
  EXPECT_TRUE(S.GetVisibleEcran(P::H_Debut, 0));
  // The end of the day is filled too; the cells past it are not.
  EXPECT_EQ(S.GetLibelleHeure(P::H_Debut, 20), u"18h00");
  EXPECT_EQ(S.GetLibelleHeure(P::H_Fin, 20), u"18h30");
  EXPECT_EQ(S.GetLibelleHeure(P::H_Debut, 21), u"");
  EXPECT_EQ(S.GetLibelleHeure(P::H_Debut, 145), u"");
  EXPECT_TRUE(Persistance.Envois.empty());
  EXPECT_EQ(Persistance.Sauvegardes, 0);

  S.RemplirLibellesHeures(H(7, 45));
  EXPECT_EQ(S.GetLibelleHeure(P::H_Fin, 0), u"08h15");
  EXPECT_TRUE(Persistance.Envois.empty());
}

TEST_F(LibellesHeure, LabelOfATime) {
  struct TCas {
    TDateTime Heure;
    const char16_t* Libelle;
  };
  for (TCas c : {TCas{H(8, 30), u"08h30"}, TCas{H(0, 0), u"00h00"}, TCas{H(23, 59), u"23h59"},
                 TCas{1.0 + H(6, 5), u"06h05"}, TCas{H(9, 29) + 59.9995 / 86400, u"09h30"}})
    EXPECT_EQ(TParametresLibelleHeure::StrHeureLibelle(c.Heure), c.Libelle);
}

TEST_F(LibellesHeure, SingleCellSettersSendPositionPlaceAndValue) {
  S.SetVisibleEcran(P::H_Debut, 0, true);
  EXPECT_TRUE(Persistance.Envois.empty());
  S.SetStrHeure(P::H_Fin, 4, u"11h00");
  ASSERT_EQ(Persistance.Envois.size(), 1u);
  EXPECT_EQ(Persistance.Envois[0].Methode, 0);
  EXPECT_EQ(Persistance.Envois[0].Entrees,
            (std::vector<TEntree>{{u"POS", u"1"}, {u"PLA", u"4"}, {u"CH", u"11h00"}}));
  // A label compares as its 5 characters.
  S.SetStrHeure(P::H_Fin, 4, u"11h00 du matin");
  EXPECT_EQ(Persistance.Envois.size(), 1u);
  S.SetHeure(P::H_Debut, 2, H(9, 5));
  S.SetVisibleEcran(P::H_Debut, 3, true);
  S.SetVisibleImpression(P::H_Fin, 3, false);
  ASSERT_EQ(Persistance.Envois.size(), 4u);
  EXPECT_EQ(essai::Noms(Persistance.Envois[1]), (std::vector<String>{u"POS", u"PLA", u"H"}));
  EXPECT_EQ(Persistance.Envois[2].Entrees, (std::vector<TEntree>{{u"POS", u"0"}, {u"PLA", u"3"}, {u"VE", u"TRUE"}}));
  EXPECT_EQ(Persistance.Envois[3].Methode, 3);
  // Past the array: nothing.
  S.SetStrHeure(P::H_Debut, 145, u"x");
  S.SetHeure(static_cast<P>(2), 3, 0.5);
  EXPECT_EQ(Persistance.Envois.size(), 4u);

  TParametresLibelleHeure copie(Grille);
  copie.Initialiser();
  Persistance.Rejouer(copie);
  EXPECT_EQ(copie.LibelleHeures(), S.LibelleHeures());
}

TEST_F(LibellesHeure, WholeArrayNamesLabelAndTimeTheOtherWayRound) {
  TypeLibelleHeures v = S.LibelleHeures();
  v[0][5].Heure = H(10, 40);
  v[1][7].StrHeure = u"12h05";
  v[1][7].VisibleImpression = false;
  v[0][30].VisibleEcran = true;  // past the day: stored, not compared
  S.SetLibelleHeures(v);
  ASSERT_EQ(Persistance.Envois.size(), 1u);
  EXPECT_EQ(Persistance.Envois[0].Methode, 4);
  EXPECT_EQ(essai::Noms(Persistance.Envois[0]), (std::vector<String>{u"CH0S5", u"H1S7", u"VI1S7"}));
  EXPECT_EQ(S.LibelleHeures(), v);

  v[0][31].VisibleEcran = true;
  S.SetLibelleHeures(v);
  EXPECT_EQ(Persistance.Envois.size(), 1u);
  EXPECT_FALSE(S.GetVisibleEcran(P::H_Debut, 31));

  TParametresLibelleHeure copie(Grille);
  copie.Initialiser();
  const TypeLibelleHeures avant = copie.LibelleHeures();
  copie.TraiterCommandeModification(
      4, *TPersistanceEssai::Dictionnaire({TParametresLibelleHeure::MakeDateTime(u"CH0S5", H(10, 40))}));
  TypeLibelleHeures attendu = avant;
  attendu[0][5].Heure = H(10, 40);
  EXPECT_EQ(copie.LibelleHeures(), attendu);
  Persistance.Rejouer(copie);
  EXPECT_EQ(copie.GetLibelleHeure(P::H_Fin, 7), u"12h05");
  EXPECT_FALSE(copie.GetVisibleImpression(P::H_Fin, 7));
}

TEST_F(LibellesHeure, ReceivedCellsPastTheArrayAreIgnored) {
  const TypeLibelleHeures avant = S.LibelleHeures();
  using B = TParametresLibelleHeure;
  S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({B::MakeCardinal(0, u"POS"),
                                                                      B::MakeCardinal(150, u"PLA"),
                                                                      B::MakeChaine(u"x", u"CH")}));
  S.TraiterCommandeModification(2, *TPersistanceEssai::Dictionnaire({B::MakeCardinal(2, u"POS"),
                                                                      B::MakeCardinal(3, u"PLA"),
                                                                      B::MakeBoolean(true, u"VE")}));
  S.TraiterCommandeModification(5, *TPersistanceEssai::Dictionnaire({B::MakeCardinal(0, u"POS")}));
  EXPECT_EQ(S.LibelleHeures(), avant);
  EXPECT_EQ(Persistance.Sauvegardes, 0);
  S.TraiterCommandeModification(2, *TPersistanceEssai::Dictionnaire({B::MakeCardinal(1, u"POS"),
                                                                      B::MakeCardinal(144, u"PLA"),
                                                                      B::MakeBoolean(true, u"VE")}));
  EXPECT_TRUE(S.GetVisibleEcran(P::H_Fin, 144));
}

TEST_F(LibellesHeure, AGridOfMorePlacesThanTheArrayStopsAtPlace144) {
  Grille.InitialiserSequencesParJour(100);  // 200 places a day
  ASSERT_EQ(Grille.PlacesParJour(), 200u);
  EXPECT_EQ(S.DernierePlaceUtilisee(), 144u);
  S.RemplirLibellesHeures(H(0, 0));
  EXPECT_EQ(S.GetLibelleHeure(P::H_Fin, 144), u"00h30");  // 145 half-hours: past midnight
  S.RemplirLibellesHeuresParDefautPourImportZkt();
  TypeLibelleHeures v = S.LibelleHeures();
  v[0][144].VisibleEcran = !v[0][144].VisibleEcran;
  S.SetLibelleHeures(v);
  ASSERT_FALSE(Persistance.Envois.empty());
  EXPECT_EQ(essai::Noms(Persistance.Envois.back()), std::vector<String>{u"VE0S144"});
  const size_t envois = Persistance.Envois.size();
  S.TraiterCommandeModification(4, *TPersistanceEssai::Dictionnaire({TParametresLibelleHeure::MakeDateTime(
                                       u"CH0S144", 0.125)}));
  EXPECT_EQ(S.GetHeure(P::H_Debut, 144), 0.125);
  EXPECT_EQ(Persistance.Envois.size(), envois + 1);
}

TEST_F(LibellesHeure, FillForTheImportGoesThroughTheSettersInOrder) {
  S.RemplirLibellesHeures(H(7, 0));
  S.SetVisibleEcran(P::H_Debut, 1, true);
  Persistance.Envois.clear();
  S.RemplirLibellesHeuresParDefautPourImportZkt();
  TParametresLibelleHeure defauts(Grille);
  defauts.Initialiser();
  EXPECT_EQ(S.LibelleHeures(), defauts.LibelleHeures());
  // Place 0 keeps its flags and changes only times and labels; place 1 its
  // start flag first.
  std::vector<std::pair<Integer, String>> debut;
  for (size_t i = 0; i < 5; ++i) debut.push_back({Persistance.Envois[i].Methode, Persistance.Envois[i].Entrees[0].Valeur});
  EXPECT_EQ(debut, (std::vector<std::pair<Integer, String>>{{1, u"0"}, {1, u"1"}, {0, u"0"}, {0, u"1"}, {2, u"0"}}));
  EXPECT_EQ(Persistance.Envois[4].Entrees[1].Valeur, u"1");
  EXPECT_EQ(Persistance.Sauvegardes, static_cast<int>(Persistance.Envois.size()) + 1);
}

}  // namespace
}  // namespace model::params::parametres_vlq_libelle_heure_test
