#include "model/shared/TableQdr_Departement.h"

#include <gtest/gtest.h>

namespace model::shared {
namespace {

TEST(Departement, CodesAreNormalisedBeforeTheLookup) {
  const struct {
    const char16_t* saisi;
    const char16_t* normalise;
  } cas[] = {{u"75", u"075"}, {u" 2a", u"2A"}, {u"1", u"001"}, {u"", u""}, {u"974", u"974"}, {u"9 ", u"009"}};
  for (const auto& c : cas) {
    TypeChaineCourte3 code(c.saisi);
    NormaliserCodeDepartement(code);
    EXPECT_EQ(code.VersChaine(), String(c.normalise)) << std::string(c.saisi, c.saisi + String(c.saisi).size());
  }
  TXiDepartement t;
  TypeDepartement d;
  d.Ident = t.GetIdentValide();
  d.Code = u"075";
  d.Libelle = u"Paris";
  const Cardinal paris = t.CreerCS(d);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"75")), paris);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"075")), paris);
  EXPECT_EQ(t.NumeroArticleDeCode(TypeChaineCourte3(u"76")), 0u);
  EXPECT_EQ(t.StrCodeDepartement(paris), u"075");
  EXPECT_EQ(t.StrCodeDepartement(paris + 1), u"");
  EXPECT_EQ(CodeDepartementAffiche(u"075"), u"75");
  EXPECT_EQ(CodeDepartementAffiche(u"2A"), u"2A");
  EXPECT_EQ(CodeDepartementAffiche(u"07"), u"07") << "only a three-character code loses its 0";
}

}  // namespace
}  // namespace model::shared
