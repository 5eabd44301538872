#include "business/people/VlqPays.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqCivilite.h"
#include "business/people/VlqProfession.h"
#include "business/people/VlqSituation.h"
#include "core/Traduction.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

namespace business::people::vlq_pays_test {
namespace {

using essai::Ligne;
using model::shared::TypePays;

class ReferenceLists : public essai::TFixtureBase {
 protected:
  Cardinal Pays(const String& ANom, const String& ANationalite = u"", const String& ACode = u"") {
    return Ligne(Base->XiPays(), [&](TypePays& p) {
      p.Nom = ANom;
      p.Nationalite = ANationalite;
      p.Code = ACode;
    });
  }
};

TEST_F(ReferenceLists, CountriesAreFoundByTrimmedNameIgnoringCaseAndAccents) {
  Pays(u"Allemagne", u"Allemande");
  const Cardinal france = Pays(u"France", u"Française", u"100");
  Pays(u"Italie", u"Italienne");
  EXPECT_EQ(TPays::GetArticleNumeroDeNom(u" france "), france);
  EXPECT_TRUE(TPays::ExisteNom(u"FRANCE"));
  EXPECT_EQ(TPays::GetArticleNumeroDeNationalite(u"francaise"), france);
  EXPECT_TRUE(TPays::ExisteNationalite(u" FRANÇAISE"));
  EXPECT_EQ(TPays::StrNom(france), u"France");
  EXPECT_EQ(TPays::StrNationalite(france), u"Française");
  EXPECT_EQ(TPays::StrCode(france), u"100");
  EXPECT_EQ(TPays::StrNom(france + 100), u"");
}

TEST_F(ReferenceLists, ALabelBetweenTwoStoredOnesFindsNothing) {
  Pays(u"Allemagne");
  Pays(u"Italie");
  // The cursor stands on "Italie", which is not the asked label.
  EXPECT_EQ(TPays::GetArticleNumeroDeNom(u"France"), 0u);
  EXPECT_FALSE(TPays::ExisteNom(u"France"));
  // Past the last label there is no row at all.
  EXPECT_EQ(TPays::GetArticleNumeroDeNom(u"Zambie"), 0u);
}

TEST_F(ReferenceLists, ANameLongerThanTheStoredThirtyCharactersMatchesItsCut) {
  const String long30 = u"Republique centrafricaine du N";  // 30 characters
  const Cardinal n = Pays(long30);
  EXPECT_EQ(TPays::GetArticleNumeroDeNom(long30 + u"ord et du Sud"), n);
}

TEST_F(ReferenceLists, TheDefaultCountryIsTheTranslatedFranceOrNothing) {
  EXPECT_TRUE(TPays::GetArticlesParDefaut().empty());
  Pays(u"Espagne");
  EXPECT_TRUE(TPays::GetArticlesParDefaut().empty());
  const Cardinal france = Pays(core::Traduire(u"VlqPaysFrance"));
  EXPECT_EQ(TPays::GetArticlesParDefaut(), TCardinalDynArray{france});
}

TEST_F(ReferenceLists, ProfessionsAndSituationsCompareTheirLongLabelIgnoringCaseAndAccents) {
  const Cardinal p = Ligne(Base->XiProfession(), [](model::shared::TypeProfession& r) { r.LibelleLong = u"Employé"; });
  const Cardinal s =
      Ligne(Base->XiSituation(), [](model::shared::TypeSituation& r) { r.LibelleLong = u"Célibataire"; });
  EXPECT_TRUE(TProfession::Existe(u" EMPLOYE"));
  EXPECT_EQ(TProfession::GetArticleNumero(u"employé "), p);
  EXPECT_FALSE(TProfession::Existe(u"Employeur"));
  EXPECT_EQ(TSituation::GetArticleNumero(u"CELIBATAIRE"), s);
  EXPECT_TRUE(TSituation::Existe(u"celibataire"));
  EXPECT_EQ(TSituation::GetArticleNumero(u"Marié"), 0u);
  EXPECT_EQ(TProfession::StrLibelleLong(p), u"Employé");
  EXPECT_EQ(TSituation::StrLibelleLong(s), u"Célibataire");
  EXPECT_EQ(TSituation::StrLibelleLong(s + 5), u"");
  const Cardinal c = Ligne(Base->XiCivilite(), [](model::shared::TypeCivilite& r) { r.Nom = u"Mme"; });
  EXPECT_EQ(TCivilite::StrNom(c), u"Mme");
  EXPECT_EQ(TCivilite::StrNom(c + 5), u"");
}

// No base is current here: a 0 number must give the empty text before any read.
TEST(ReferenceListsWithoutBase, NumberZeroIsEmptyWithoutAnyRead) {
  EXPECT_EQ(TPays::StrNom(0), u"");
  EXPECT_EQ(TPays::StrNationalite(0), u"");
  EXPECT_EQ(TPays::StrCode(0), u"");
  EXPECT_EQ(TCivilite::StrNom(0), u"");
  EXPECT_EQ(TProfession::StrLibelleLong(0), u"");
  EXPECT_EQ(TSituation::StrLibelleLong(0), u"");
  EXPECT_ANY_THROW(TPays::StrNom(1));
}

}  // namespace
}  // namespace business::people::vlq_pays_test
