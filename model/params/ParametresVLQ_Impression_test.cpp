#include "model/params/ParametresVLQ_Impression.h"

#include <gtest/gtest.h>

#include "model/params/EssaiParametres_test.h"

namespace model::params::parametres_vlq_impression_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;
using OR = TypeOptionImpressionServiceReleve;
using OB = TypeOptionImpressionServiceBulletin;

class Impression : public ::testing::Test {
 protected:
  Impression() {
    S.Initialiser();
    S.SetPersistance(&P);
  }
  TParametresImpression S;
  TPersistanceEssai P;
};

TEST_F(Impression, Defaults) {
  EXPECT_TRUE(S.ImprimerMoyenneGenerale());
  EXPECT_FALSE(S.ImpressionAlarmeSurNombrePages());
  EXPECT_EQ(S.ImpressionSeuilAlarmeSurNombrePages(), 100u);
  for (const auto& e : S.ParamImpServicesReleve().Imprimer) EXPECT_EQ(e.Nombre(), 8u);
  for (const auto& e : S.ParamImpBulletin().Imprimer) EXPECT_EQ(e.Nombre(), 9u);
  EXPECT_TRUE(S.ParamImpServicesReleve().ImprimerAnnotation);
  EXPECT_TRUE(S.ParamImpBulletin().ImprimerAnnotation);
}

TEST_F(Impression, RemovingAnOptionSendsTheServiceSetsBits) {
  TypeConfigurationImpressionServiceReleve r = S.ParamImpServicesReleve();
  r.Imprimer[0].Exclure(OR::OISR_Absent);
  S.SetParamImpServicesReleve(r);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 3);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"ROIS", u"254"}}));
  S.SetParamImpServicesReleve(r);
  EXPECT_EQ(P.Envois.size(), 1u);

  TypeParametresImpressionBulletin b = S.ParamImpBulletin();
  b.Imprimer[1].Exclure(OB::OISB_SansAppreciation);
  b.ImprimerAnnotation = false;
  S.SetParamImpBulletin(b);
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Methode, 4);
  EXPECT_EQ(P.Envois[1].Entrees, (std::vector<TEntree>{{u"BIA", u"FALSE"}, {u"BOISS", u"255"}}));
}

TEST_F(Impression, EverySetterReplaysOnAnotherSet) {
  S.SetImprimerMoyenneGenerale(false);
  S.SetImpressionAlarmeSurNombrePages(true);
  S.SetImpressionSeuilAlarmeSurNombrePages(40);
  TypeConfigurationImpressionServiceReleve r = S.ParamImpServicesReleve();
  r.Imprimer[1] = {OR::OISR_CoeffNul};
  r.ImprimerAnnotation = false;
  S.SetParamImpServicesReleve(r);
  TypeParametresImpressionBulletin b = S.ParamImpBulletin();
  b.Imprimer[0] = {OB::OISB_SansAppreciation, OB::OISB_Absent};
  S.SetParamImpBulletin(b);
  ASSERT_EQ(P.Envois.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(P.Envois[i].Methode, i);
  EXPECT_EQ(P.Envois[2].Entrees, (std::vector<TEntree>{{u"", u"40"}}));
  EXPECT_EQ(P.Envois[4].Entrees, (std::vector<TEntree>{{u"BOIS", u"257"}}));

  TParametresImpression copie;
  copie.Initialiser();
  P.Rejouer(copie);
  EXPECT_FALSE(copie.ImprimerMoyenneGenerale());
  EXPECT_TRUE(copie.ImpressionAlarmeSurNombrePages());
  EXPECT_EQ(copie.ImpressionSeuilAlarmeSurNombrePages(), 40u);
  EXPECT_EQ(copie.ParamImpServicesReleve(), r);
  EXPECT_EQ(copie.ParamImpBulletin(), b);
}

TEST(ImpressionEnsembles, BitsBeyondTheOptionsAreDropped) {
  EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(0xFFFFu),
            TypeOptionsImpressionServiceReleve::Plein());
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
                TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(0xFFFFFFFFu)),
            0x1FFu);
  EXPECT_TRUE(TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(0x10000u).EstVide());
}

}  // namespace
}  // namespace model::params::parametres_vlq_impression_test
