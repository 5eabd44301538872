// Base information rows and family memberships.
#include "services/product/ImplServiceVlq_InformationBase.h"

#include <gmock/gmock.h>

#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"

namespace services::product::essai::impl_service_vlq_information_base_test {
namespace {

class InformationsBase : public TEssaiClasses {};

TEST_F(InformationsBase, TheImportCodeKeepsItsFirstTwelveCharacters) {
  Cardinal n = 0;
  ASSERT_EQ(Informations->Creer(static_cast<mc::TypeGenreProvenance>(6), u"ABCDEFGHIJKLMNO", 45000.25, n).Get(), nullptr);
  const as::TypeInformationBase i = C.Base->XiInformationBase()->Get(n);
  EXPECT_EQ(i.CodeImport, u"ABCDEFGHIJKL");
  EXPECT_EQ(i.ProvenanceInfo, as::TypeGenreProvenance::DepuisSconet);
  EXPECT_EQ(i.Date, 45000.25);
  ASSERT_EQ(Informations->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiInformationBase()->Existe(n));
  EXPECT_NE(Message([&] { core::IgnorerResultat(Informations->Supprimer(n), u"it raises"); }), "no exception");
}

TEST_F(InformationsBase, AMembershipTakesItsFamilyFromItsSubFamily) {
  const auto famille = [&](const String& ANom) {
    return Ligne(C.Base->XiFamille(), [&](as::TypeFamille& f) { f.Nom = ANom; });
  };
  famille(u"F1");
  famille(u"F2");
  const Cardinal trois = famille(u"F3");
  ASSERT_EQ(trois, 3u);
  const Cardinal sous = Ligne(C.Base->XiSousFamille(), [&](as::TypeSousFamille& s) {
    s.NumeroFamille = trois;
    s.Nom = u"S";
  });
  const Cardinal classe = Classe(u"3C");
  Cardinal n = 0;
  ASSERT_EQ(RelationsFamille->Creer(sous, static_cast<mc::TypeGenreFamille>(as::TypeGenreFamille::FAM_Classe), classe, n)
                .Get(),
            nullptr);
  const as::TypeRelationFamille r = C.Base->XiRelationFamille()->Get(n);
  EXPECT_EQ(r.NumeroFamille, 3u);
  EXPECT_EQ(r.NumeroSousFamille, sous);
  EXPECT_EQ(r.NumeroElement, classe);
  EXPECT_EQ(r.GenreFamille, as::TypeGenreFamille::FAM_Classe);
  // A missing element or sub-family creates nothing.
  const Cardinal avant = C.Base->XiRelationFamille()->NombreArticles();
  Cardinal autre = 0;
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(RelationsFamille->Creer(sous, static_cast<mc::TypeGenreFamille>(2), 999, autre),
                                    u"it raises");
            }),
            "no exception");
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(RelationsFamille->Creer(999, static_cast<mc::TypeGenreFamille>(2), classe, autre),
                                    u"it raises");
            }),
            "no exception");
  EXPECT_EQ(C.Base->XiRelationFamille()->NombreArticles(), avant);
  // A class's memberships go when the class goes.
  ASSERT_EQ(S->Supprimer(classe).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiRelationFamille()->Existe(n));
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_information_base_test
