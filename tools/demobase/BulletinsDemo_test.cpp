// The first trimester's bulletins of a generated base: published from the
// day after the trimester, and teacher appraisals for part of the students.
#include <gtest/gtest.h>

#include <set>

#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace demobase::bulletins_demo_test {
namespace {

using core::Cardinal;
using TypePeriode = model::shared::TypeGenrePeriodeNotation;

class BulletinsDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TOptionsDemo o;
    o.Graine = 5;
    o.NombreEleves = 120;
    o.Date = DateDepuisTexte("2027-01-15");
    o.SecretsDeTest = true;
    Base = GenererBaseDemo(o).release();
  }
  static void TearDownTestSuite() {
    delete Base;
    Base = nullptr;
  }
  static model::queries::TBaseXiVlq& X() { return Base->Xi(); }
  static TBaseDemo* Base;
};
TBaseDemo* BulletinsDemo::Base = nullptr;

TEST_F(BulletinsDemo, TheFirstTrimesterIsPublishedFromTheDayAfterIt) {
  auto& x = X();
  const Cardinal t1 = x.XiPeriodeNotation()->GetPeriodeStd(TypePeriode::pnTrimestre1);
  const auto fin = x.XiPeriodeNotation()->Get(t1).DateFin;
  Cardinal t1Vues = 0;
  for (const Cardinal n : x.XiRelationPeriodeNotationClasse()->NumerosArticles()) {
    const auto& r = *x.XiRelationPeriodeNotationClasse()->Lire(n);
    if (r.NumeroPeriodeNotation != t1) continue;
    ++t1Vues;
    EXPECT_TRUE(r.BulletinPublie) << n;
    EXPECT_TRUE(r.RelevePublie) << n;
    EXPECT_EQ(r.DatePublicationBulletin, fin + 1);
    EXPECT_EQ(r.DatePublicationReleve, fin + 1);
  }
  EXPECT_GT(t1Vues, 0u);
}

TEST_F(BulletinsDemo, PartOfTheStudentsHaveAFirstAppraisalInTheirClassServices) {
  auto& x = X();
  const Cardinal t1 = x.XiPeriodeNotation()->GetPeriodeStd(TypePeriode::pnTrimestre1);
  std::set<Cardinal> avec;
  for (const Cardinal n : x.XiAppreciation()->NumerosArticles()) {
    const auto& a = *x.XiAppreciation()->Lire(n);
    if (a.NumeroPeriodeNotation != t1 || a.NumeroService == 0) continue;
    EXPECT_EQ(a.Rang, 1u);
    EXPECT_FALSE(a.Intitule.empty());
    const auto* s = x.XiService()->Lire(a.NumeroService);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NumeroClasse, a.NumeroClasse);
    EXPECT_EQ(s->NumeroGroupe, 0u);
    avec.insert(a.NumeroEleve);
  }
  std::set<Cardinal> eleves;
  for (const Cardinal n : x.XiRelationClasseEleve()->NumerosArticles())
    eleves.insert(x.XiRelationClasseEleve()->Lire(n)->NumeroEleve);
  EXPECT_GT(avec.size(), eleves.size() / 3);
  EXPECT_LT(avec.size(), eleves.size());
}

}  // namespace
}  // namespace demobase::bulletins_demo_test
