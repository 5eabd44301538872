#include "model/params/ParametresVLQ_Brevet.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_brevet_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using essai::TSetEssai;
using G = TypeGenreAffectationAuto;

TEST(ParametresBrevet, DefaultsAndThresholdCommands) {
  TSetEssai<TParametresBrevet> e;
  EXPECT_EQ(e.Set.ArrondiGeneral(), TypeArrondi::DemiPointSuperieur);
  EXPECT_EQ(e.Set.GetSeuilAffectationMaitrise(G::Aff_Auto_MaitriseA2), 2560u);
  EXPECT_EQ(e.Set.GetSeuilAffectationMaitrise(G::Aff_Auto_Avis), 28160u);
  EXPECT_FALSE(e.Set.MasquerMatiereHistoireDesArts());

  e.Set.SetSeuilAffectationMaitrise(G::Aff_Auto_Avis, 28160);
  EXPECT_TRUE(e.P.Envois.empty());
  e.Set.SetSeuilAffectationMaitrise(G::Aff_Auto_Avis, 3000);
  e.Set.SetArrondiGeneral(TypeArrondi::PointLePlusProche);
  e.Set.SetMasquerMatiereHistoireDesArts(true);
  ASSERT_EQ(e.P.Envois.size(), 3u);
  EXPECT_EQ(e.P.Envois[0].Methode, 1);
  EXPECT_EQ(e.P.Envois[0].Entrees, (std::vector<TEntree>{{u"GSAM", u"1"}, {u"SAM", u"3000"}}));
  EXPECT_EQ(e.P.Envois[1].Methode, 0);
  EXPECT_EQ(e.P.Envois[1].Entrees, (std::vector<TEntree>{{u"", u"5"}}));
  EXPECT_EQ(e.P.Envois[2].Methode, 2);

  const auto c = e.Copie();
  EXPECT_EQ(c->ArrondiGeneral(), TypeArrondi::PointLePlusProche);
  EXPECT_EQ(c->SeuilAffectationMaitrise(), (TypeSeuilAffectationMaitriseBrevet{2560, 3000}));
  EXPECT_TRUE(c->MasquerMatiereHistoireDesArts());
}

TEST(ParametresBrevet, AReceivedThresholdChangesOnlyTheKindItNames) {
  TParametresBrevet s;
  s.Initialiser();
  s.TraiterCommandeModification(1, *TPersistanceEssai::Dictionnaire({TParametresBrevet::MakeCardinal(1, u"GSAM"),
                                                                     TParametresBrevet::MakeCardinal(2816, u"SAM")}));
  EXPECT_EQ(s.SeuilAffectationMaitrise(), (TypeSeuilAffectationMaitriseBrevet{2560, 2816}));
  // A kind or a rounding that names no value is ignored.
  s.TraiterCommandeModification(1, *TPersistanceEssai::Dictionnaire({TParametresBrevet::MakeCardinal(2, u"GSAM"),
                                                                     TParametresBrevet::MakeCardinal(1, u"SAM")}));
  s.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({TParametresBrevet::MakeCardinal(7)}));
  EXPECT_EQ(s.SeuilAffectationMaitrise(), (TypeSeuilAffectationMaitriseBrevet{2560, 2816}));
  EXPECT_EQ(s.ArrondiGeneral(), TypeArrondi::DemiPointSuperieur);
}

}  // namespace
}  // namespace model::params::parametres_vlq_brevet_test
