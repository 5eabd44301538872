#include "model/params/ParametresQdr_Previsionnel.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_qdr_previsionnel_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using C = TypeOptionColService;

class Previsionnel : public ::testing::Test {
 protected:
  Previsionnel() {
    S.Initialiser();
    S.SetPersistance(&P);
    S.SetPublisher(&Publisher);
    Ecouteur.Abonner(Publisher, S);
  }
  TParametresPrevisionnel S;
  TPersistanceEssai P;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
};

TEST_F(Previsionnel, Defaults) {
  EXPECT_EQ(S.NombreElevesParClasseParDefaut(), 30u);
  EXPECT_EQ(S.NombreElevesParGroupeParDefaut(), 15u);
  EXPECT_TRUE(S.TenirCompteIndisposRepartition());
  EXPECT_FALSE(S.AffecterServicesSansDiscipline());
  EXPECT_EQ(S.PreferencesPrev(), TypePreferencesPrev{});
  EXPECT_EQ(S.TotalDGH().FValeur, 0.0);
}

TEST_F(Previsionnel, PreferencesSendOnlyTheChangedParts) {
  TypePreferencesPrev v = S.PreferencesPrev();
  v.DateDerniereRecup = 40500.25;
  S.SetPreferencesPrev(v);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 0);
  EXPECT_EQ(essai::Noms(P.Envois[0]), std::vector<String>{u"DATERECUP"});
  EXPECT_EQ(P.Sauvegardes, 1);

  v.CalculParClassePrev = true;
  v.ColsMasquees = {C::ColServiceME, C::ColServiceHeuresGEP};
  S.SetPreferencesPrev(v);
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Entrees, (std::vector<TEntree>{{u"CALCLASSE", u"TRUE"}, {u"COLSMASQ", u"6"}}));

  S.SetPreferencesPrev(v);
  EXPECT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Sauvegardes, 2);
}

TEST_F(Previsionnel, ReceivedHiddenColumnsKeepTheOtherPreferences) {
  TypePreferencesPrev v;
  v.CalculParClassePrev = true;
  v.DateDerniereRecup = 40000;
  v.ColsMasquees = {C::ColServiceME};
  S.SetPreferencesPrev(v);
  S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({TParametresPrevisionnel::MakeCardinal(5, u"COLSMASQ")}));
  const TypePreferencesPrev& r = S.PreferencesPrev();
  EXPECT_TRUE(r.ColsMasquees.Contient(C::ColServicePond));
  EXPECT_FALSE(r.ColsMasquees.Contient(C::ColServiceME));
  EXPECT_TRUE(r.ColsMasquees.Contient(C::ColServiceHeuresGEP));
  EXPECT_TRUE(r.CalculParClassePrev);
  EXPECT_EQ(r.DateDerniereRecup, 40000);
  // Bits past the last column are dropped.
  S.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({TParametresPrevisionnel::MakeCardinal(0xF8, u"COLSMASQ")}));
  EXPECT_TRUE(S.PreferencesPrev().ColsMasquees.EstVide());
}

TEST_F(Previsionnel, SingleValuesSendUnnamedAndReplayOnAnotherCopy) {
  S.SetAffecterServicesSansDiscipline(true);
  S.SetTenirCompteIndisposRepartition(false);
  S.SetTotalDGH(core::TypeDuree{12.5});
  S.SetTotalHS(core::TypeDuree{1.25});
  S.SetNombreElevesParClasseParDefaut(28);
  S.SetNombreElevesParGroupeParDefaut(14);
  ASSERT_EQ(P.Envois.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(P.Envois[i].Methode, i + 1);
    EXPECT_EQ(essai::Noms(P.Envois[i]), std::vector<String>{u""});
  }
  EXPECT_EQ(P.Envois[2].Entrees[0].Valeur, u"12,5");

  TParametresPrevisionnel copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_TRUE(copie.AffecterServicesSansDiscipline());
  EXPECT_FALSE(copie.TenirCompteIndisposRepartition());
  EXPECT_EQ(copie.TotalDGH().FValeur, 12.5);
  EXPECT_EQ(copie.TotalHS().FValeur, 1.25);
  EXPECT_EQ(copie.NombreElevesParClasseParDefaut(), 28u);
  EXPECT_EQ(copie.NombreElevesParGroupeParDefaut(), 14u);
}

TEST_F(Previsionnel, RealsCompareExactlyNotWithTheDurationTolerance) {
  S.SetTotalDGH(core::TypeDuree{1.0});
  S.SetTotalDGH(core::TypeDuree{1.0 + 1e-13});
  EXPECT_EQ(P.Envois.size(), 2u);
  S.SetTotalDGH(core::TypeDuree{1.0 + 1e-13});
  EXPECT_EQ(P.Envois.size(), 2u);
}

TEST_F(Previsionnel, LocalSetStoresWithoutSendingAndNothingNotifies) {
  P.Locale = true;
  S.SetNombreElevesParClasseParDefaut(25);
  TypePreferencesPrev v;
  v.CalculParClassePrev = true;
  S.SetPreferencesPrev(v);
  EXPECT_EQ(S.NombreElevesParClasseParDefaut(), 25u);
  EXPECT_TRUE(S.PreferencesPrev().CalculParClassePrev);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_EQ(P.Sauvegardes, 2);
  EXPECT_TRUE(Ecouteur.Cles.empty());
}

TEST_F(Previsionnel, UnknownIndexAndMistypedEntryChangeNothing) {
  S.TraiterCommandeModification(7, *TPersistanceEssai::Dictionnaire({TParametresPrevisionnel::MakeCardinal(3)}));
  EXPECT_EQ(S.NombreElevesParClasseParDefaut(), 30u);
  EXPECT_THROW(S.TraiterCommandeModification(
                   0, *TPersistanceEssai::Dictionnaire({TParametresPrevisionnel::MakeCardinal(1, u"CALCLASSE"),
                                                        TParametresPrevisionnel::MakeCardinal(1, u"COLSMASQ")})),
               std::bad_cast);
  EXPECT_EQ(S.PreferencesPrev(), TypePreferencesPrev{});
  EXPECT_TRUE(P.Envois.empty());
}

}  // namespace
}  // namespace model::params::parametres_qdr_previsionnel_test
