// The history-of-arts test of the national exams over the current base: the
// college LV2 Latin series found by its built-in texts, the meta-subject by
// its label whatever its case.
#include "business/assessment/VlqRelationExamenScolaireMetaMatiere.h"

#include <gtest/gtest.h>

#include <memory>

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"

namespace business::assessment::relationexamen_test {
namespace {

namespace as = model::assessment;
namespace sh = model::shared;
namespace mp = model::params;
using model::queries::essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;

class HistoryOfArtsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseVlq v;
    v.MetaMatieres = Base->XiMetaMatiere();
    v.ExamensScolaires = Base->XiExamenScolaire();
    v.RelationsExamenScolaireMetaMatiere = Base->XiRelationExamenScolaireMetaMatiere();
    InstallerBaseVlq(v);
  }
  void TearDown() override { InstallerBaseVlq({}); }
  Cardinal Examen(mp::TypeBrevet ASerie) {
    return Ligne(Base->XiExamenScolaire(), [&](sh::TypeExamenScolaire& e) {
      e.OrigineCreation = mp::OrigineCreationDeSerieBrevet[ASerie];
      e.Abreviation = mp::AbreviationsSerieBrevet[ASerie];
      e.LibelleLong = mp::LibellesLongsSerieBrevet[ASerie];
    });
  }
  Cardinal Meta(const String& ALibelle) {
    return Ligne(Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Epreuve(Cardinal AExamen, Cardinal AMeta, core::Word ACoefficient) {
    return Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](as::TypeRelationExamenScolaireMetaMatiere& r) {
      r.NumeroExamenScolaire = AExamen;
      r.NumeroMetaMatiere = AMeta;
      r.Coefficient = ACoefficient;
    });
  }
  void Coefficient(Cardinal AEpreuve, core::Word ACoefficient) {
    auto r = *Base->XiRelationExamenScolaireMetaMatiere()->Lire(AEpreuve);
    r.Coefficient = ACoefficient;
    ASSERT_TRUE(Base->XiRelationExamenScolaireMetaMatiere()->ModifierArticle(AEpreuve, r));
  }
  static bool Conforme() { return TRelationExamenScolaireMetaMatiere::HistoireDesArtsDansSerieCollegeLV2EstConformeBrevet2011(); }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
};

TEST_F(HistoryOfArtsTest, TheLatinSeriesTestWeighsTwo) {
  EXPECT_FALSE(Conforme()) << "no exam, no meta-subject";
  const Cardinal grec = Examen(mp::TypeBrevet::BrevetSCLV2_GREC);
  const Cardinal arts = Meta(u"Histoire des arts");
  Epreuve(grec, arts, 512);
  EXPECT_FALSE(Conforme()) << "only another series";
  const Cardinal latin = Examen(mp::TypeBrevet::BrevetSCLV2_LATIN);
  EXPECT_FALSE(Conforme()) << "no test in the series";
  const Cardinal epreuve = Epreuve(latin, arts, 256);
  EXPECT_FALSE(Conforme());
  Coefficient(epreuve, 512);
  EXPECT_TRUE(Conforme());
  Coefficient(epreuve, 768);
  EXPECT_FALSE(Conforme());
}

TEST_F(HistoryOfArtsTest, TheSeriesIsFoundByItsTextsAsStored) {
  // The professional LV1 series' long label ends with a blank: without it
  // the row is no built-in series.
  const Cardinal sansBlanc = Ligne(Base->XiExamenScolaire(), [](sh::TypeExamenScolaire& e) {
    e.Abreviation = u"SP";
    e.LibelleLong = u"professionnelle LV1 sans option";
  });
  EXPECT_EQ(Base->XiExamenScolaire()->NumeroArticleDeSerieBrevet(mp::TypeBrevet::BrevetSP_LV1), 0u);
  const Cardinal sp = Examen(mp::TypeBrevet::BrevetSP_LV1);
  EXPECT_NE(sp, sansBlanc);
  EXPECT_EQ(Base->XiExamenScolaire()->NumeroArticleDeSerieBrevet(mp::TypeBrevet::BrevetSP_LV1), sp);
  EXPECT_EQ(Base->XiExamenScolaire()->NumeroArticleDeSerieBrevet(mp::TypeBrevet::BrevetSP_SCP), 0u);
}

TEST_F(HistoryOfArtsTest, WhichRowsAreHistoryOfArtsTests) {
  const Cardinal latin = Examen(mp::TypeBrevet::BrevetSCLV2_LATIN);
  const Cardinal francais = Meta(u"FRANCAIS");
  const Cardinal testFrancais = Epreuve(latin, francais, 256);
  EXPECT_FALSE(TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(testFrancais)) << "no such meta-subject";
  const Cardinal arts = Meta(u"HISTOIRE DES ARTS");
  const Cardinal testArts = Epreuve(latin, arts, 512);
  EXPECT_TRUE(TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(testArts));
  EXPECT_FALSE(TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(testFrancais));
  EXPECT_FALSE(TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(testArts + 1));
  EXPECT_FALSE(TRelationExamenScolaireMetaMatiere::EstRelationHistoireDesArts(0));
  EXPECT_TRUE(Conforme());
}

}  // namespace
}  // namespace business::assessment::relationexamen_test
