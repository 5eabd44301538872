// Pillar elements, competences and sub-items: the tree under a (pillar, palier) pair.
#include "model/shared/TableQdr_SousItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/shared/EssaiTables_test.h"
#include "objectdb/BaseXi.h"
#include "platform/Texte.h"

namespace model::shared::table_qdr_sous_item_test {
namespace {

using essai::Creer;

class TBaseCompetences : public objectdb::TBaseXi {
 public:
  TBaseCompetences() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Paliers = Ajouter(std::make_unique<TXiPalier>());
    Piliers = Ajouter(std::make_unique<TXiPilierDeCompetence>());
    Elements = Ajouter(std::make_unique<TXiElementPilierDeCompetence>(Paliers, Piliers));
    Competences = Ajouter(std::make_unique<TXiCompetence>(Elements));
    SousItems = Ajouter(std::make_unique<TXiSousItem>(Competences));
  }
  TXiPalier* Paliers;
  TXiPilierDeCompetence* Piliers;
  TXiElementPilierDeCompetence* Elements;
  TXiCompetence* Competences;
  TXiSousItem* SousItems;
};

class Competences : public ::testing::Test {
 protected:
  void SetUp() override {
    p3 = Palier(u"P3", 30);
    p4 = Palier(u"P4", 40);
    math = Pilier(u"MATH", 3);
    langue = Pilier(u"LANGFRANC", 1);
  }
  Cardinal Palier(const String& code, Integer ordre) {
    TypePalier p;
    p.Code = code;
    p.Libelle = code;
    p.Ordre = ordre;
    return Creer(*base.Paliers, p);
  }
  Cardinal Pilier(const String& code, Integer ordre) {
    TypePilierDeCompetence p;
    p.Code = code;
    p.Ordre = ordre;
    return Creer(*base.Piliers, p);
  }
  Cardinal Element(Cardinal pilier, Cardinal palier, Integer ordre, const String& code = u"") {
    TypeElementPilierDeCompetence e;
    e.NumeroPilierDeCompetence = pilier;
    e.NumeroPalier = palier;
    e.Ordre = ordre;
    e.CodeReference = code;
    return Creer(elements, e);
  }
  Cardinal Competence(Cardinal element, Integer ordre, const String& code = u"") {
    TypeCompetence c;
    c.NumeroElementPilierDeCompetence = element;
    c.Ordre = ordre;
    c.CodeReference = code;
    c.IdCompetence = u"C" + platform::U16(std::to_string(++FIds));
    return Creer(competences, c);
  }
  Cardinal SousItem(Cardinal competence, Integer ordre, const String& code = u"", const String& libelle = u"") {
    TypeSousItem s;
    s.NumeroCompetence = competence;
    s.Ordre = ordre;
    s.Code = code;
    s.Libelle = libelle.empty() ? u"S" + platform::U16(std::to_string(++FIds)) : libelle;
    s.IdSousItem = u"S" + platform::U16(std::to_string(++FIds));
    return Creer(sousItems, s);
  }
  TBaseCompetences base;
  TXiElementPilierDeCompetence& elements = *base.Elements;
  TXiCompetence& competences = *base.Competences;
  TXiSousItem& sousItems = *base.SousItems;
  Cardinal p3 = 0, p4 = 0, math = 0, langue = 0;

 private:
  int FIds = 0;
};

TEST_F(Competences, IndexesAreNumberedInCreationOrder) {
  EXPECT_EQ(elements.IndexComparaison(2), elements.IndexParPilierPalierEtOrdre());
  EXPECT_EQ(elements.IndexComparaison(3), elements.IndexParPilierEtCodeReference());
  EXPECT_EQ(competences.IndexComparaison(2), competences.IndexParElementPilierDeCompetenceEtOrdre());
  EXPECT_EQ(competences.IndexComparaison(3), competences.IndexParElementPilierDeCompetenceEtCodeReference());
  EXPECT_EQ(competences.IndexComparaison(4), competences.IndexParIdCompetence());
  const TXiSousItem::TIndex attendus[] = {sousItems.IndexParCompetence(),        sousItems.IndexParLibelleEtCompetence(),
                                          sousItems.IndexParCode(),              sousItems.IndexParCompetenceEtOrdre(),
                                          sousItems.IndexParIdSousItem(),        sousItems.IndexParOrdreB2I()};
  for (Cardinal k = 0; k < 6; ++k) EXPECT_EQ(sousItems.IndexComparaison(k + 2), attendus[k]) << k + 2;
}

TEST_F(Competences, ElementsOfAPairComeByOrderAndNegativeOrdersAreNotListed) {
  const Cardinal e5 = Element(math, p3, 5);
  const Cardinal e2 = Element(math, p3, 2);
  const Cardinal negatif = Element(math, p3, -1);
  const Cardinal autrePalier = Element(math, p4, 1);
  const Cardinal autrePilier = Element(langue, p3, 3);
  EXPECT_EQ(Element(math, p3, 2), 0u) << "Ordre is unique within the pair";
  const Cardinal autrePalier2 = Element(math, p4, 2);
  EXPECT_NE(autrePalier2, 0u) << "another pair may use it";

  EXPECT_EQ(elements.NumeroArticlesDePilierPalierTriesParOrdre(math, p3), (TCardinalDynArray{e2, e5}));
  EXPECT_EQ(elements.MaxOrdre(math, p3), 5);
  EXPECT_EQ(elements.NumeroArticleDePilierPalierEtOrdre(math, p3, -1), negatif);
  EXPECT_EQ(elements.NumeroArticleDePilierPalierEtOrdre(math, p3, 2), e2);
  EXPECT_EQ(elements.NumeroArticleDePilierPalierEtOrdre(math, p3, 3), 0u);
  EXPECT_EQ(elements.MaxOrdre(langue, p4), 0) << "no element";
  EXPECT_EQ(elements.GetOrdre(negatif), -1);
  EXPECT_EQ(elements.GetOrdre(0), 0);
  EXPECT_EQ(elements.GetOrdre(99), 0);
  // The palier's elements of every pillar, by article number, not by Ordre.
  EXPECT_EQ(elements.NumerosArticlesDePalierNumero(p3), (TCardinalDynArray{e5, e2, negatif, autrePilier}));
  EXPECT_EQ(elements.NumerosArticlesDePilierDeCompetenceNumero(math),
            (TCardinalDynArray{e5, e2, negatif, autrePalier, autrePalier2}));
  EXPECT_EQ(elements.NumerosArticlesDePilierDeCompetenceNumero(langue), (TCardinalDynArray{autrePilier}));
}

TEST_F(Competences, APairWhoseOnlyElementIsNegativeHasThatMaximum) {
  Element(math, p3, -1);
  EXPECT_EQ(elements.MaxOrdre(math, p3), -1);
  EXPECT_TRUE(elements.NumeroArticlesDePilierPalierTriesParOrdre(math, p3).empty());
}

TEST_F(Competences, ProposedCodesJoinTheParentCodeAndTheNextIdent) {
  elements.SetCompteurIdent(41);
  EXPECT_EQ(elements.GetCodeUnique(math), u"MATH.42");
  EXPECT_THROW(elements.GetCodeUnique(99), objectdb::EExceptionArticleInexistant);
  const Cardinal e = Element(math, p3, 1, u"M.1");
  EXPECT_EQ(competences.GetCodeUnique(e), u"M.1.1");
  EXPECT_EQ(competences.GetIdUnique(), u"1");
  Competence(e, 1);
  EXPECT_EQ(competences.GetIdUnique(), u"2");
  EXPECT_THROW(competences.GetCodeUnique(99), objectdb::EExceptionArticleInexistant);
}

TEST_F(Competences, ChangesFollowTheParentAndANumberWithoutRowIsNeitherModifiableNorDeletable) {
  const Cardinal e = Element(math, p3, 1);
  const Cardinal c = Competence(e, 1);
  EXPECT_TRUE(elements.EstModifiable(e) && elements.EstSupprimable(e)) << "every pillar may be changed";
  EXPECT_TRUE(competences.EstModifiable(c) && competences.EstSupprimable(c));
  for (Cardinal absent : {0u, 99u}) {
    EXPECT_FALSE(elements.EstModifiable(absent));
    EXPECT_FALSE(elements.EstSupprimable(absent));
    EXPECT_FALSE(competences.EstModifiable(absent));
    EXPECT_FALSE(competences.EstSupprimable(absent));
  }
}

TEST_F(Competences, CompetencesDifferingOnlyInDepuisXMLAreEqual) {
  TypeCompetence a;
  a.Ident = 7;
  a.NumeroElementPilierDeCompetence = 3;
  a.Ordre = 2;
  a.CodeReference = u"C.2";
  a.Libelle = u"Lire";
  a.IdCompetence = u"12";
  TypeCompetence b = a;
  b.DepuisXML = true;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a != b);
  const std::function<void(TypeCompetence&)> changements[] = {
      [](TypeCompetence& c) { c.Ident = 8; },
      [](TypeCompetence& c) { c.NumeroElementPilierDeCompetence = 4; },
      [](TypeCompetence& c) { c.Ordre = 3; },
      [](TypeCompetence& c) { c.CodeReference = u"c.2"; },
      [](TypeCompetence& c) { c.Libelle = u"lire"; },
      [](TypeCompetence& c) { c.IdCompetence = u"12 "; },
  };
  for (size_t i = 0; i < std::size(changements); ++i) {
    TypeCompetence c = a;
    changements[i](c);
    EXPECT_TRUE(a != c) << i;
    EXPECT_FALSE(a == c) << i;
  }
}

TEST_F(Competences, CompetencesComeByElementThenOrderAndKnowTheirPillarAndPalier) {
  const Cardinal e2 = Element(math, p3, 2);
  const Cardinal e1 = Element(math, p3, 1);
  const Cardinal eNegatif = Element(math, p3, -1);
  const Cardinal e2c3 = Competence(e2, 3, u"A");
  const Cardinal e1c2 = Competence(e1, 2, u"B");
  const Cardinal e1c1 = Competence(e1, 1, u"C");
  const Cardinal e2c1 = Competence(e2, 1, u"D");
  Competence(eNegatif, 1);
  EXPECT_EQ(Competence(e1, 1), 0u) << "Ordre is unique within the element";
  TypeCompetence memeId;
  memeId.NumeroElementPilierDeCompetence = e1;
  memeId.Ordre = 9;
  memeId.IdCompetence = u"C1";
  EXPECT_EQ(Creer(competences, memeId), 0u) << "IdCompetence is unique in the table";

  EXPECT_EQ(competences.NumeroArticlesSelonOrdreDePilierEtPalier(math, p3), (TCardinalDynArray{e1c1, e1c2, e2c1, e2c3}));
  EXPECT_EQ(competences.NumeroArticlesSelonOrdreDElementPilier(e1), (TCardinalDynArray{e1c1, e1c2}));
  EXPECT_EQ(competences.NumerosArticlesDElementPilierDeCompetenceNumero(e1), (TCardinalDynArray{e1c2, e1c1}))
      << "by CodeReference";
  EXPECT_EQ(competences.NumeroArticleDElementPilierDeCompetenceEtOrdre(e2, 3), e2c3);
  EXPECT_EQ(competences.NumeroArticleDIdCompetence(u"C1"), e2c3);
  EXPECT_EQ(competences.NumeroArticleDIdCompetence(u"C99"), 0u);
  EXPECT_EQ(competences.MaxOrdre(e2), 3);
  EXPECT_EQ(competences.MaxOrdre(99), 0);
  EXPECT_EQ(competences.GetOrdre(e1c2), 2);
  EXPECT_EQ(competences.NumeroPilierDeCompetenceDeCompetence(e2c1), math);
  EXPECT_EQ(competences.GetPalier(e2c1), p3);
  for (Cardinal absent : {0u, 99u}) {
    EXPECT_EQ(competences.NumeroPilierDeCompetenceDeCompetence(absent), 0u);
    EXPECT_EQ(competences.GetPalier(absent), 0u);
    EXPECT_EQ(competences.GetOrdre(absent), 0);
  }
}

TEST_F(Competences, EmptySubItemCodesAreManyAndNeverFoundWhileOthersAreUniqueAcrossCompetences) {
  const Cardinal e = Element(math, p3, 1);
  const Cardinal c1 = Competence(e, 1);
  const Cardinal c2 = Competence(e, 2);
  const Cardinal vide1 = SousItem(c1, 1);
  const Cardinal vide2 = SousItem(c2, 1);
  ASSERT_NE(vide1, 0u);
  ASSERT_NE(vide2, 0u) << "any number of sub-items may have no code";
  EXPECT_EQ(sousItems.NumeroArticleDeCode(u""), 0u);
  const Cardinal code = SousItem(c1, 2, u"B2I.1");
  ASSERT_NE(code, 0u);
  EXPECT_EQ(SousItem(c2, 2, u"B2I.1"), 0u) << "a code is unique across competences";
  EXPECT_EQ(SousItem(c2, 2, u"b2i.1"), 0u) << "compared without regard to case";
  EXPECT_EQ(sousItems.NumeroArticleDeCode(u"B2I.1"), code);
  EXPECT_EQ(sousItems.NumeroArticleDeCode(u"B2I.2"), 0u);
  // A code given to a sub-item that had none must be free as well.
  TypeSousItem s = sousItems.Get(vide2);
  s.Code = u"B2I.1";
  EXPECT_ANY_THROW(sousItems.ModifierCS(vide2, s));
  s.Code = u"B2I.2";
  sousItems.ModifierCS(vide2, s);
  EXPECT_EQ(sousItems.NumeroArticleDeCode(u"B2I.2"), vide2);
}

TEST_F(Competences, LabelAndOrderAreUniqueWithinACompetenceOnly) {
  const Cardinal e = Element(math, p3, 1);
  const Cardinal c1 = Competence(e, 1);
  const Cardinal c2 = Competence(e, 2);
  const Cardinal lire = SousItem(c1, 1, u"", u"Lire");
  EXPECT_EQ(SousItem(c1, 2, u"", u"Lire"), 0u) << "label taken in the competence";
  EXPECT_EQ(SousItem(c1, 1), 0u) << "order taken in the competence";
  const Cardinal lire2 = SousItem(c2, 1, u"", u"Lire");
  ASSERT_NE(lire2, 0u) << "another competence may use both";
  EXPECT_EQ(sousItems.NumeroArticleDeLibelleEtCompetence(u"Lire", c2), lire2);
  EXPECT_EQ(sousItems.NumeroArticleDeLibelleEtCompetence(u"Lire", c1), lire);
  EXPECT_EQ(sousItems.NumeroArticleDeCompetenceEtOrdre(c2, 1), lire2);
  EXPECT_EQ(sousItems.NumeroArticleDIdSousItem(sousItems.Get(lire).IdSousItem), lire);
  EXPECT_EQ(sousItems.NumeroArticleDIdSousItem(u"nothing"), 0u);
}

TEST_F(Competences, SubItemsComeByElementCompetenceAndOrder) {
  const Cardinal e2 = Element(math, p3, 2);
  const Cardinal e1 = Element(math, p3, 1);
  const Cardinal e1c1 = Competence(e1, 1);
  const Cardinal e2c1 = Competence(e2, 1);
  const Cardinal e1c2 = Competence(e1, 2);
  const Cardinal a = SousItem(e2c1, 1);
  const Cardinal b = SousItem(e1c2, 5);
  const Cardinal c = SousItem(e1c1, 2);
  const Cardinal d = SousItem(e1c1, 1);
  const Cardinal e = SousItem(e1c2, 3);
  const Cardinal sansCompetence = SousItem(0, 4);
  ASSERT_NE(sansCompetence, 0u) << "a sub-item may have no competence";
  EXPECT_EQ(sousItems.NumerosArticlesDePilierEtPalier(math, p3), (TCardinalDynArray{d, c, e, b, a}));
  EXPECT_EQ(sousItems.NumerosArticlesDeCompetenceNumero(e1c2), (TCardinalDynArray{e, b}));
  EXPECT_EQ(sousItems.NumeroArticlesTriesParOrdre(e1c2), (TCardinalDynArray{e, b}));
  EXPECT_EQ(sousItems.NumerosArticlesDeCompetenceNumero(0), (TCardinalDynArray{sansCompetence}));
  EXPECT_EQ(sousItems.MaxOrdre(e1c2), 5);
  EXPECT_EQ(sousItems.MaxOrdre(99), 0);
  EXPECT_EQ(sousItems.IndexParOrdreB2I()->NumerosArticles(), (TCardinalDynArray{a, d, c, e, sansCompetence, b}));
  EXPECT_EQ(sousItems.NumeroPilierDeCompetenceDeSousItem(c), math);
  EXPECT_EQ(sousItems.NumeroPilierDeCompetenceDeSousItem(sansCompetence), 0u);
  EXPECT_EQ(sousItems.NumeroPilierDeCompetenceDeSousItem(0), 0u);
  EXPECT_EQ(sousItems.NumeroPilierDeCompetenceDeSousItem(99), 0u);
  TypeSousItem optionnel = sousItems.Get(b);
  optionnel.Optionnel = true;
  sousItems.ModifierCS(b, optionnel);
  EXPECT_TRUE(sousItems.EstOptionnel(b));
  EXPECT_FALSE(sousItems.EstOptionnel(e));
  EXPECT_FALSE(sousItems.EstOptionnel(99));
  EXPECT_EQ(sousItems.GetOrdre(b), 5);
  EXPECT_EQ(sousItems.GetOrdre(99), 0);
}

TEST_F(Competences, EachLevelNeedsItsParentAndKeepsItFromDeletion) {
  TypeElementPilierDeCompetence e;
  e.NumeroPilierDeCompetence = math;
  e.Ident = elements.GetIdentValide();
  EXPECT_EQ(essai::Message([&] { elements.CreerCS(e); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiElementPilierDeCompetence : NumeroPalier -> TXiPalier");
  const Cardinal element = Element(math, p3, 1);
  TypeCompetence c;
  c.Ident = competences.GetIdentValide();
  EXPECT_EQ(essai::Message([&] { competences.CreerCS(c); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiCompetence : NumeroElementPilierDeCompetence -> "
            u"TXiElementPilierDeCompetence");
  const Cardinal competence = Competence(element, 1);
  const Cardinal sousItem = SousItem(competence, 1);
  const char16_t* refus = u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9";
  EXPECT_EQ(essai::Message([&] { competences.DetruireCS(competence); }), refus);
  EXPECT_EQ(essai::Message([&] { elements.DetruireCS(element); }), refus);
  EXPECT_EQ(essai::Message([&] { base.Paliers->DetruireCS(p3); }), refus);
  sousItems.DetruireCS(sousItem);
  competences.DetruireCS(competence);
  elements.DetruireCS(element);
  EXPECT_FALSE(elements.Existe(element));
}

}  // namespace
}  // namespace model::shared::table_qdr_sous_item_test
