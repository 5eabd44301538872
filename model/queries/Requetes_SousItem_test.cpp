#include "model/queries/Requetes_SousItem.h"

#include <gtest/gtest.h>

#include "model/queries/Requetes_Competence_test.h"

namespace model::queries::requetes_sous_item_test {
namespace {

using core::Cardinal;
using V = objectdb::TCardinalDynArray;

class SubItemQueries : public essai::TBaseCompetences {
 protected:
  TRequetesSousItem& Q() { return *Base->RequetessousItem(); }
};

TEST_F(SubItemQueries, TheProposedCodeIsThePillarsCodeAndTheNextSubItemIdent) {
  const Cardinal c3 = Pilier(u"C3");
  Base->XiSousItem()->SetCompteurIdent(41);
  EXPECT_EQ(Q().GetCodeUnique(c3), u"C3.42");
  SousItem(0, 1);  // takes ident 42
  EXPECT_EQ(Q().GetCodeUnique(c3), u"C3.43");
  EXPECT_THROW(Q().GetCodeUnique(999), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Q().GetCodeUnique(0), objectdb::EExceptionArticleInexistant);
}

TEST_F(SubItemQueries, SubItemsOfAPillarOrOfAnElementInNationalOrder) {
  const Cardinal p3 = Palier(u"P3"), p4 = Palier(u"P4"), b2i = Pilier(u"INFCOM"), autre = Pilier(u"AUTRE");
  const Cardinal e1 = Element(b2i, p3, 1), e2 = Element(b2i, p3, 2), e4 = Element(b2i, p4, 1);
  const Cardinal c11 = Competence(e1, 1), c12 = Competence(e1, 2), c21 = Competence(e2, 1);
  // The framework's order (element, competence, sub-item) differs from the national one.
  const Cardinal s11a = SousItem(c11, 5), s11b = SousItem(c11, 9);
  const Cardinal s12 = SousItem(c12, 2);
  const Cardinal s21 = SousItem(c21, 7);
  SousItem(Competence(e4, 1), 1);                         // another level
  SousItem(Competence(Element(autre, p3, 1), 1), 3);      // another pillar
  EXPECT_EQ(Q().NumerosArticlesDePilierEtPalierSelonOrdreB2I(b2i, p3), (V{s12, s11a, s21, s11b}));
  EXPECT_EQ(Q().NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(e1, p3), (V{s12, s11a, s11b}));
  EXPECT_EQ(Q().NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(e2, p3), V{s21});
  EXPECT_EQ(Q().NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(e1, p4), V{}) << "the element is of P3";
  EXPECT_EQ(Q().NumerosArticlesDePilierEtPalierSelonOrdreB2I(b2i, 999), V{});
  EXPECT_THROW(Q().NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(999, p3), objectdb::EExceptionArticleInexistant);
}

}  // namespace
}  // namespace model::queries::requetes_sous_item_test
