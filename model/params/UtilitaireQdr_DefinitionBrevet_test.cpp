#include "model/params/UtilitaireQdr_DefinitionBrevet.h"

#include <gtest/gtest.h>

#include <set>

namespace model::params::definitionbrevet_test {
namespace {

using B = TypeBrevet;
using M = TypeEnumereMetaMatiereBrevet;

struct TCas {
  M MetaMatiere;
  B Serie;
  core::Cardinal Ordre;
  const char16_t* Code;
  core::Word Coefficient;
  bool Facultatif, NonCalculee, DansSocle;
};

TypeTableauEpreuveBrevet Initialise() {
  TypeTableauEpreuveBrevet t{};
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(t);
  return t;
}

TEST(DefinitionBrevet, TestsOfTheSheets) {
  const TypeTableauEpreuveBrevet t = Initialise();
  const TCas cas[] = {
      {M::Francais, B::BrevetSCLV2_LATIN, 1, u"101", 256, false, false, false},
      {M::SVT, B::BrevetSP_LV1, 0, u"", 256, false, false, false},
      {M::Histoire_Des_Arts, B::BrevetSCLV2_LATIN, 12, u"005", 512, false, false, false},
      {M::LV1, B::BrevetSP_SCP, 0, u"", 256, false, false, false},
      {M::Sciences_physiques, B::BrevetSP_SCP, 3, u"104", 256, false, false, false},
      {M::Technologie, B::BrevetSP_LV1, 7, u"108", 768, false, false, false},
      {M::Socle_Niveau_A2_Langue_Regionale, B::BrevetST, 12, u"130", 256, false, true, true},
      {M::Socle_Niveau_A2_Langue_Regionale, B::BrevetSCDPRO_SANSOPTION, 15, u"130", 256, false, true, true},
      {M::EPS, B::BrevetSPA, 5, u"106", 256, false, false, false},
      {M::EPS, B::BrevetSTDPRO, 6, u"106", 256, false, false, false},
      {M::LV2, B::BrevetSCDPRO_LANGUE, 13, u"113", 256, true, false, false},
      {M::LV2, B::BrevetSCDPRO_SANSOPTION, 0, u"", 256, false, false, false},
      {M::Histoire_Geographie, B::BrevetSCLV2_SANSOPTION, 13, u"121", 256, false, true, false},
      {M::Decouverte_Professionnelle_6h, B::BrevetSPDPRO_SCP, 8, u"111", 768, false, false, false},
      {M::Socle_B2I, B::BrevetSCLV2_LATIN, 0, u"", 256, false, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << "subject " << int(c.MetaMatiere) << ", series " << int(c.Serie));
    const TypeDonneesEpreuve& d = t[c.MetaMatiere][c.Serie];
    EXPECT_EQ(d.Ordre, c.Ordre);
    EXPECT_EQ(d.Code.VersChaine(), c.Code);
    EXPECT_EQ(d.Coefficient, c.Coefficient);
    EXPECT_EQ(d.Facultatif, c.Facultatif);
    EXPECT_EQ(d.NonCalculee, c.NonCalculee);
    EXPECT_EQ(d.DansSocle, c.DansSocle);
  }
}

// Each defined series lists its tests at distinct ranks; the two common-core
// subjects other than the regional language are never tests.
TEST(DefinitionBrevet, RanksAreDistinctWithinEachSeries) {
  const TypeTableauEpreuveBrevet t = Initialise();
  for (std::size_t b = 0; b < kNombreSeriesBrevetDefinies; ++b) {
    std::set<core::Cardinal> rangs;
    std::size_t epreuves = 0;
    for (const auto& serie : t.Valeurs) {
      const TypeDonneesEpreuve& d = serie.Valeurs[b];
      if (d.Ordre == 0) {
        EXPECT_TRUE(d.Code.VersChaine().empty());
        continue;
      }
      ++epreuves;
      rangs.insert(d.Ordre);
    }
    EXPECT_EQ(rangs.size(), epreuves) << "series " << b;
    EXPECT_GE(epreuves, 9u) << "series " << b;
    EXPECT_EQ(t[M::Socle_B2I].Valeurs[b].Ordre, 0u);
    EXPECT_EQ(t[M::Socle_Niveau_A2].Valeurs[b].Ordre, 0u);
  }
}

TEST(DefinitionBrevet, HistoryOfArtsSeriesKeepWhatTheyHeld) {
  TypeTableauEpreuveBrevet t{};
  for (M m : {M::Francais, M::Histoire_Des_Arts})
    for (B b : {B::BrevetSCLV2_HISTOIRE_DES_ARTS, B::BrevetSCDPRO_HISTOIRE_DES_ARTS}) {
      t[m][b].Ordre = 42;
      t[m][b].Code = u"999";
      t[m][b].Coefficient = 7;
      t[m][b].DansSocle = true;
    }
  t[M::Francais][B::BrevetSTDPRO].Ordre = 42;
  t[M::Vie_Scolaire][B::BrevetSTA].Facultatif = true;
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(t);
  for (M m : {M::Francais, M::Histoire_Des_Arts})
    for (B b : {B::BrevetSCLV2_HISTOIRE_DES_ARTS, B::BrevetSCDPRO_HISTOIRE_DES_ARTS}) {
      EXPECT_EQ(t[m][b].Ordre, 42u);
      EXPECT_EQ(t[m][b].Code.VersChaine(), u"999");
      EXPECT_EQ(t[m][b].Coefficient, 7);
      EXPECT_TRUE(t[m][b].DansSocle);
    }
  EXPECT_EQ(t[M::Francais][B::BrevetSTDPRO].Ordre, 1u);
  EXPECT_FALSE(t[M::Vie_Scolaire][B::BrevetSTA].Facultatif);
}

TEST(DefinitionBrevet, LabelTables) {
  EXPECT_EQ(core::String(LibellesMetaMatiereBrevet[M::Sect_techn_agricoles_tert]),
            u"SECTEURS TECHNIQUES, AGRICOLES, ACTIV. TERTIAIRES");
  EXPECT_EQ(core::String(LibellesMetaMatiereBrevet[M::Decouverte_Professionnelle_3h]), u"OPTION FACULTATIVE");
  EXPECT_EQ(core::String(LibellesCourtsMetaMatiereBrevet[M::Histoire_Des_Arts]), u"HISTOIRE DES ARTS");
  EXPECT_EQ(core::String(PiliersMetaMatiereBrevet[M::Sect_techn_agricoles_tert]), u"INFCOM");
  EXPECT_EQ(OrigineCreationDeSerieBrevet[B::BrevetSCLV2_LATIN], 1);
  EXPECT_EQ(OrigineCreationDeSerieBrevet[B::BrevetSCDPRO_HISTOIRE_DES_ARTS], 20);
  EXPECT_EQ(core::String(AbreviationsSerieBrevet[B::BrevetSTDPRO]), u"ST DP6");
  EXPECT_EQ(core::String(AbreviationsSerieBrevet[B::BrevetSCDPRO_HISTOIRE_DES_ARTS]), u"SC DP6");
  EXPECT_EQ(core::String(LibellesLongsSerieBrevet[B::BrevetSP_LV1]), u"professionnelle LV1 sans option ");
  EXPECT_EQ(core::String(LibellesSerieBrevet[B::BrevetSPDPRO_SCP]),
            u"professionnelle, option d\u00E9couverte professionnelle");
  EXPECT_EQ(core::String(LibellesOptionSerieBrevet[B::BrevetSPA]), u"");
  EXPECT_EQ(core::String(LibellesOptionSerieBrevet[B::BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE]),
            u"Option facultative d\u00E9couverte professionnelle 3h");
}

}  // namespace
}  // namespace model::params::definitionbrevet_test
