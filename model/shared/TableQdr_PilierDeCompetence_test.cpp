#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_pilier_de_competence_test {
namespace {

using O = TypeOrigineCreationPilier;

class Piliers : public ::testing::Test {
 protected:
  Cardinal Creer(const String& code, Integer ordre, O origine = O::OCPIL_Utilisateur) {
    TypePilierDeCompetence p;
    p.Ident = t.GetIdentValide();
    p.Code = code;
    p.Ordre = ordre;
    p.OrigineCreation = origine;
    return objectdb::essai::CreeOuRefusee(t, p);
  }
  TXiPilierDeCompetence t;
};

TEST_F(Piliers, SpecialPillarsAreFoundByCodeWhateverTheCaseAccentsAndBlanks) {
  EXPECT_EQ(t.GetNumeroB2I(), 0u);
  EXPECT_TRUE(t.LePilierDeCompetenceEstB2I(0)) << "0 is the B2I pillar of a base without one";
  const Cardinal perso = Creer(u"THEATRE", 1);
  const Cardinal math = Creer(u"Math", 5, O::OCPIL_MATH);
  const Cardinal b2i = Creer(u" infcom ", 4, O::OCPIL_INFCOM);
  const Cardinal langue = Creer(u"LANGFRANC", 3, O::OCPIL_LANGFRANC);
  const Cardinal lve = Creer(u"LVÉ-A2", 2, O::OCPIL_LVE_A2);
  EXPECT_EQ(Creer(u"AUTRE", 5), 0u) << "Ordre is unique";
  EXPECT_EQ(t.GetNumeroB2I(), b2i);
  EXPECT_EQ(t.GetNumeroLVEA2(), lve);
  EXPECT_EQ(t.GetNumeroMathEtCultureSc(), math);
  EXPECT_EQ(t.GetNumeroParCode(u"infcom", false), 0u) << "exact without the flag";
  EXPECT_EQ(t.GetNumeroParCode(u"Math", false), math);
  EXPECT_TRUE(t.LePilierDeCompetenceEstB2I(b2i));
  EXPECT_FALSE(t.LePilierDeCompetenceEstB2I(0));
  EXPECT_TRUE(t.LePilierDeCompetenceEstLangueFrancaise(langue));
  EXPECT_TRUE(t.LePilierDeCompetenceEstUnPilierPerso(perso));
  EXPECT_FALSE(t.LePilierDeCompetenceEstUnPilierPerso(math));
  EXPECT_FALSE(t.LePilierDeCompetenceEstUnPilierPerso(99));
  EXPECT_TRUE(t.LePilierEstUnPilierDuSocleCommun(99));
  EXPECT_TRUE(t.EstModifiable(b2i) && t.EstSupprimable(b2i));
  EXPECT_EQ(t.GetDefautPourcentageItems(b2i), 80);
  EXPECT_EQ(t.GetDefautPourcentageItems(math), 50);
  EXPECT_EQ(t.GetDefautPourcentageItemsParElementPilier(b2i), 50);
  EXPECT_EQ(t.GetDefautPourcentageItemsParElementPilier(math), 0);
  EXPECT_EQ(t.GetPrefixePilierNumero(lve), u"V");
  EXPECT_EQ(t.GetPrefixePilierNumero(b2i), u"C");
  EXPECT_EQ(t.GetPrefixePilierNumero(perso), u"");
  EXPECT_EQ(t.GetPrefixePilierNumero(99), u"");
  EXPECT_EQ(t.NumerosArticlesParDefautDeNiveauCollege(), (TCardinalDynArray{langue, lve, math, b2i}));
  EXPECT_EQ(t.NumerosArticlesParDefautDeNiveauLycee(), (TCardinalDynArray{b2i}));
  EXPECT_EQ(t.NumerosArticlesTriesParOrdre(), (TCardinalDynArray{perso, lve, langue, b2i, math}));
  EXPECT_EQ(t.NumeroArticleDOrdre(3), langue);
  EXPECT_EQ(t.NumerosArticlesPiliersPersos(), (TCardinalDynArray{perso}));
}

TEST(OrigineCreationPilierDeCode, ComparesTheWholeCodeExactly) {
  const struct {
    const char16_t* code;
    O origine;
  } cas[] = {{u"LVE-A2", O::OCPIL_LVE_A2}, {u"INFCOM", O::OCPIL_INFCOM}, {u"B2I Collège", O::OCPIL_INFCOM},
             {u"B2I Lycée", O::OCPIL_INFCOM}, {u"AUTOINI", O::OCPIL_AUTOINI}, {u"infcom", O::OCPIL_Utilisateur},
             {u" MATH", O::OCPIL_Utilisateur}, {u"", O::OCPIL_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(OrigineCreationPilierDeCode(c.code), c.origine) << String(c.code).size();
}

}  // namespace
}  // namespace model::shared::table_qdr_pilier_de_competence_test
