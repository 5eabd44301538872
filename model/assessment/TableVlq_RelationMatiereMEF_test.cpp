// The subjects of the programmes of study: one link per subject, programme
// and election modality.
#include "model/assessment/TableVlq_RelationMatiereMEF.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"

namespace model::assessment::table_vlq_relation_matiere_mef_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using TCardinalDynArray = objectdb::TCardinalDynArray;
using M = TypeModaliteDElection;

class LiensMatiereMEF : public essai::TFixtureLiens {
 protected:
  void SetUp() override {
    essai::TFixtureLiens::SetUp();
    for (int i = 0; i < 2; ++i) mef.push_back(Creer(*base.MEF, model::shared::TypeMEF{}));
  }
  Cardinal Lier(Cardinal AMatiere, Cardinal AMEF, M AModalite) {
    return CreerAvecDefauts(*base.RelationsMatiereMEF, [&](TypeRelationMatiereMEF& r) {
      r.NumeroMatiere = AMatiere;
      r.NumeroMEF = AMEF;
      r.ModaliteDElection = AModalite;
    });
  }
  std::vector<Cardinal> mef;
};

TEST_F(LiensMatiereMEF, ASubjectTakesAProgrammeOncePerModality) {
  auto& t = *base.RelationsMatiereMEF;
  const Cardinal facultative = Lier(matiere[0], mef[0], M::Facultative);
  const Cardinal obligatoire = Lier(matiere[0], mef[0], M::Obligatoire);
  const Cardinal autreMEF = Lier(matiere[0], mef[1], M::Obligatoire);
  const Cardinal autreMatiere = Lier(matiere[1], mef[0], M::Sans);
  for (Cardinal n : {facultative, obligatoire, autreMEF, autreMatiere}) ASSERT_NE(n, 0u);
  EXPECT_EQ(Lier(matiere[0], mef[0], M::Obligatoire), 0u);  // the same three values again

  EXPECT_EQ(t.NumerosArticlesDeMatiereEtMef(matiere[0], mef[0]), (TCardinalDynArray{obligatoire, facultative}));
  EXPECT_EQ(t.NumeroArticleDeMatiereMEFEtModaliteDElection(matiere[0], mef[0], M::Facultative), facultative);
  EXPECT_EQ(t.NumeroArticleDeMatiereMEFEtModaliteDElection(matiere[0], mef[0], M::Extra), 0u);
  EXPECT_EQ(t.NumerosArticlesDeMatiereNumero(matiere[0]), (TCardinalDynArray{obligatoire, facultative, autreMEF}));
  // By subject, a subject's links in row order.
  EXPECT_EQ(t.NumerosArticlesDeMEFNumero(mef[0]), (TCardinalDynArray{facultative, obligatoire, autreMatiere}));
  EXPECT_TRUE(t.NumerosArticlesDeMatiereEtMef(matiere[1], mef[1]).empty());
}

TEST_F(LiensMatiereMEF, ALinkNeedsItsSubjectAndProgrammeAndStartsWithoutModality) {
  TypeRelationMatiereMEF vierge;
  base.RelationsMatiereMEF->InitialiserArticle(vierge);
  EXPECT_EQ(vierge.ModaliteDElection, M::SansModalite);
  EXPECT_THROW(Lier(0, mef[0], M::Sans), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(matiere[0], 0, M::Sans), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(base.RelationsMatiereMEF->IndexParMatiereMEFEtModaliteDElection()->Numero(), 2u);
  EXPECT_EQ(base.RelationsMatiereMEF->IndexParMEFEtMatiere()->Numero(), 3u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_matiere_mef_test
