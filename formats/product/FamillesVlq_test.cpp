// A family with its sub-family and elements through the product stream.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_SousFamille.h"

namespace formats::product::familles_vlq_test {
namespace {

using essai::TBaseVlqEssai;
namespace as = model::assessment;
using as::TypeGenreFamille;

TEST(ProductFamilies, AFamilyWithASubFamilyAndTwoElementsRoundTrips) {
  TBaseVlqEssai a;
  ASSERT_TRUE(core::essai::SansErreur(a.Net->CreerBaseMemoire(true)));
  auto& x = *a.Xi;
  const auto ligne = [](auto* ATable, auto ARemplir) {
    typename std::remove_reference_t<decltype(*ATable)>::TypeArticle r;
    ATable->InitialiserArticle(r);
    r.Ident = ATable->GetIdentValide();
    ARemplir(r);
    return ATable->CreerCS(r);
  };
  const Cardinal e1 = ligne(x.XiEleve(), [](as::TypeEleve& e) { e.Nom = u"A"; });
  const Cardinal e2 = ligne(x.XiEleve(), [](as::TypeEleve& e) { e.Nom = u"B"; });
  const Cardinal f = ligne(x.XiFamille(), [](as::TypeFamille& r) {
    r.Nom = u"Sport";
    r.GenreFamille = TypeGenreFamille::FAM_Eleve;
  });
  const Cardinal sf = ligne(x.XiSousFamille(), [&](as::TypeSousFamille& r) {
    r.NumeroFamille = f;
    r.Nom = u"Foot";
  });
  for (const Cardinal e : {e1, e2})
    ASSERT_NE(ligne(x.XiRelationFamille(), [&](as::TypeRelationFamille& r) {
      r.NumeroFamille = f;
      r.NumeroSousFamille = sf;
      r.NumeroElement = e;
      r.GenreFamille = TypeGenreFamille::FAM_Eleve;
    }), 0u);

  auto w = essai::Formateur();
  ASSERT_FALSE(a.Net->EcrireBase(w.get()));
  TBaseVlqEssai b;
  auto r = essai::Flux(essai::Octets(*w));
  ASSERT_FALSE(b.Net->LireBaseDepuisStream(r.get()));

  auto& y = *b.Xi;
  const Cardinal fb = y.XiFamille()->NumeroArticleDeGenreFamilleEtNom(TypeGenreFamille::FAM_Eleve, u"Sport");
  ASSERT_NE(fb, 0u);
  const Cardinal sfb = y.XiSousFamille()->NumeroArticleDeFamilleEtNom(fb, u"FOOT");
  ASSERT_NE(sfb, 0u);
  EXPECT_EQ(y.XiSousFamille()->Lire(sfb)->Ident, x.XiSousFamille()->Lire(sf)->Ident);
  const core::TCardinalDynArray elements = y.XiRelationFamille()->NumerosElementsDeFamilleNumero(fb);
  ASSERT_EQ(elements.size(), 2u);
  for (const Cardinal n : y.XiRelationFamille()->NumerosArticlesDeFamilleNumero(fb)) {
    const as::TypeRelationFamille& l = *y.XiRelationFamille()->Lire(n);
    EXPECT_EQ(l.NumeroSousFamille, sfb);
    EXPECT_EQ(l.GenreFamille, TypeGenreFamille::FAM_Eleve);
    EXPECT_TRUE(y.XiEleve()->Existe(l.NumeroElement));
  }
  EXPECT_EQ(y.XiEleve()->Lire(elements[0])->Nom, u"A");
  EXPECT_EQ(y.XiEleve()->Lire(elements[1])->Nom, u"B");
}

}  // namespace
}  // namespace formats::product::familles_vlq_test
