// The four guidance lists: first languages, option sets, destinations and
// the council's advice wordings.
#include <gtest/gtest.h>

#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::table_qdr_orientation_test {
namespace {

// A new row of the table with the record's fields as given; 0 when refused.
template <class X, class T>
Cardinal Creer(X& ATable, T ARecord) {
  ARecord.Ident = ATable.GetIdentValide();
  return objectdb::essai::CreeOuRefusee(ATable, ARecord);
}

TypeLV1 Langue(const char16_t* ALibelle) {
  TypeLV1 l;
  l.Libelle = ALibelle;
  return l;
}

TEST(ListesOrientation, ALanguageIsFoundWhateverItsCaseAndItsLabelIsCutToTwelve) {
  TXiLV1 t;
  const Cardinal allemand = Creer(t, Langue(u"Allemand"));
  ASSERT_NE(allemand, 0u);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelle());
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte12(u"ALLEMAND")), allemand);
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte12(u"Anglais")), 0u);
  EXPECT_EQ(Creer(t, Langue(u"allemand")), 0u) << "a duplicate but for its case";
  EXPECT_EQ(t.NombreArticles(), 1u);
  const Cardinal long1 = Creer(t, Langue(u"Langue r\u00E9gionale A"));
  ASSERT_NE(long1, 0u);
  EXPECT_EQ(t.Lire(long1)->Libelle.VersChaine(), u"Langue r\u00E9gio");
  EXPECT_EQ(Creer(t, Langue(u"Langue r\u00E9gionale B")), 0u) << "the same first twelve units";
  EXPECT_NE(Creer(t, Langue(u"Langue regionale B")), 0u) << "accents count";
}

TEST(ListesOrientation, AnOptionSetIsKeyedByItsThreeLabelsInTheirPlaces) {
  TXiOption t;
  const auto option = [&](const char16_t* a, const char16_t* b, const char16_t* c) {
    TypeOption o;
    o.Option1 = a;
    o.Option2 = b;
    o.Option3 = c;
    return Creer(t, o);
  };
  const Cardinal ab = option(u"Latin", u"Grec", u"");
  const Cardinal a_b = option(u"Latin", u"", u"Grec");
  ASSERT_NE(ab, 0u);
  ASSERT_NE(a_b, 0u);
  EXPECT_NE(ab, a_b) << "(A, B, empty) and (A, empty, B) are two rows";
  EXPECT_EQ(option(u"LATIN", u"grec", u""), 0u) << "(a, b, empty) is (A, B, empty) again";
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParOption1Option2EtOption3());
  const struct {
    const char16_t *a, *b, *c;
    Cardinal attendu;
  } cas[] = {{u"latin", u"GREC", u"", ab},
             {u"Latin", u"", u"grec", a_b},
             {u"Grec", u"Latin", u"", 0},
             {u"Latin", u"Grec", u"Grec", 0},
             {u"", u"", u"", 0}};
  int k = 0;
  for (const auto& c : cas)
    EXPECT_EQ(t.NumeroArticleDOption1Option2EtOption3(TypeChaineCourte12(c.a), TypeChaineCourte12(c.b),
                                                     TypeChaineCourte12(c.c)),
              c.attendu)
        << "case " << k++;
}

TEST(ListesOrientation, ADestinationsCycleTakesNoPartInItsKey) {
  TXiOrientation t;
  const auto destination = [&](const char16_t* libelle, TypeCycle cycle) {
    TypeOrientation o;
    o.Libelle = libelle;
    o.Cycle = cycle;
    return Creer(t, o);
  };
  TypeOrientation vide;
  vide.Cycle = TypeCycle::CycleLong;
  t.InitialiserArticle(vide);
  EXPECT_EQ(vide.Cycle, TypeCycle::CycleIndetermine);
  const Cardinal cap = destination(u"CAP vente", TypeCycle::CycleCourt);
  ASSERT_NE(cap, 0u);
  EXPECT_EQ(destination(u"CAP vente", TypeCycle::CycleLong), 0u) << "a short course blocks a long one of its label";
  EXPECT_EQ(destination(u"cap VENTE", TypeCycle::CycleCourt), 0u);
  EXPECT_EQ(t.NumeroArticleDeLibelle(TypeChaineCourte12(u"Cap Vente")), cap);
  EXPECT_EQ(t.Lire(cap)->Cycle, TypeCycle::CycleCourt);
  const Cardinal seconde = destination(u"2nde GT", TypeCycle::CycleLong);
  ASSERT_NE(seconde, 0u);
  TypeOrientation o = *t.Lire(seconde);
  o.Libelle = u"CAP VENTE";
  EXPECT_THROW(t.ModifierCS(seconde, o), objectdb::EExceptionXi) << "a change onto another's label";
  EXPECT_EQ(t.Lire(seconde)->Libelle.VersChaine(), u"2nde GT");
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelle());
}

TEST(ListesOrientation, AnAdviceWordingIsKeptAndFoundWhole) {
  TXiAvisOrientation t;
  const String long200 = String(199, u'a') + u"\u00E9";
  TypeAvisOrientation a;
  a.Libelle = long200;
  const Cardinal n = Creer(t, a);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t.Lire(n)->Libelle, long200);
  EXPECT_EQ(t.NumeroArticleDeLibelle(long200), n);
  EXPECT_EQ(t.NumeroArticleDeLibelle(String(199, u'A') + u"\u00C9"), n) << "case ignored";
  EXPECT_EQ(t.NumeroArticleDeLibelle(String(199, u'a')), 0u) << "not cut";
  EXPECT_EQ(t.NumeroArticleDeLibelle(String(199, u'a') + u"e"), 0u) << "accents count";
  a.Libelle = String(199, u'a') + u"e";
  EXPECT_NE(Creer(t, a), 0u);
  a.Libelle = String(199, u'A') + u"\u00C9";
  EXPECT_EQ(Creer(t, a), 0u);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParLibelle());
}

TEST(ListesOrientation, TheExampleWordingsAreAddedOnlyWhenMissing) {
  const std::vector<String> exemples = LibellesAvisOrientationExemples();
  EXPECT_EQ(exemples, (std::vector<String>{u"Tr\u00E8s favorable", u"Favorable", u"Doit faire ses preuves",
                                           u"R\u00E9serv\u00E9", u"Tr\u00E8s r\u00E9serv\u00E9",
                                           u"D\u00E9favorable"}));
  TXiAvisOrientation t;
  TypeAvisOrientation a;
  a.Libelle = u"favorable";
  const Cardinal deja = Creer(t, a);
  ASSERT_NE(deja, 0u);
  EXPECT_EQ(CreerAvisOrientationExemples(t), 5);
  EXPECT_EQ(t.NombreArticles(), 6u);
  EXPECT_EQ(t.Lire(deja)->Libelle, u"favorable") << "the stored wording stays as it was";
  for (std::size_t k = 0; k < exemples.size(); ++k) EXPECT_NE(t.NumeroArticleDeLibelle(exemples[k]), 0u) << k;
  // Created in the examples' order, after the row already there.
  TCardinalDynArray ordre;
  for (Cardinal n : t) ordre.push_back(n);
  ASSERT_EQ(ordre.size(), 6u);
  EXPECT_EQ(t.Lire(ordre[1])->Libelle, exemples[0]);
  EXPECT_EQ(t.Lire(ordre[2])->Libelle, exemples[2]);
  EXPECT_EQ(t.Lire(ordre[5])->Libelle, exemples[5]);
  EXPECT_EQ(CreerAvisOrientationExemples(t), 0) << "a second pass adds nothing";
  EXPECT_EQ(t.NombreArticles(), 6u);
}

}  // namespace
}  // namespace model::shared::table_qdr_orientation_test
