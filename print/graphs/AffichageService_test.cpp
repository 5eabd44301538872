#include "print/graphs/AffichageService.h"

#include <gtest/gtest.h>

#include "platform/ContexteProcessus.h"

namespace print::graphs::affichage_service_test {

TypeAffichageService Ligne(Integer ATri, const char16_t* AChamp, Cardinal AService) {
  TypeAffichageService r;
  r.ValeurDuTri = ATri;
  r.ChampDuTri = AChamp;
  r.NumeroService = AService;
  r.EstInfo = true;
  return r;
}

// The services in index 1 order.
std::vector<Cardinal> OrdreServices(TXiAffichageService& ATable) {
  std::vector<Cardinal> r;
  TypeAffichageService ligne;
  for (Cardinal rang = 1; ATable.FIndex1->ArticleDuRang(rang, ligne) != 0; ++rang) r.push_back(ligne.NumeroService);
  return r;
}

class AffichageService : public ::testing::Test {
 protected:
  platform::ContexteProcessusRestaure FContexte;
  std::unique_ptr<TXiAffichageService> Table = TXiAffichageService::CreerTableIndexee();
};

TEST_F(AffichageService, RowsDifferingOnlyBySubSubjectAreDistinctAndAnExactCopyIsRefused) {
  TypeAffichageService a = Ligne(1, u"Maths", 10);
  TypeAffichageService b = a;
  b.RangSousMatiere = 3;
  b.NumeroService = 11;
  EXPECT_EQ(Table->NombreArticles(), 0u);
  ASSERT_NE(Table->CreerArticle(a), 0u);
  ASSERT_NE(Table->CreerArticle(b), 0u);
  TypeAffichageService copie = a;
  copie.NumeroService = 12;  // not a key of index 1
  EXPECT_EQ(Table->CreerArticle(copie), 0u);
  EXPECT_EQ(Table->NombreArticles(), 2u);
  EXPECT_EQ(OrdreServices(*Table), (std::vector<Cardinal>{10, 11}));
}

TEST_F(AffichageService, ALevelTwoSearchFindsEveryRowOfTheSameFirstValueAndText) {
  TypeAffichageService lignes[] = {Ligne(1, u"Maths", 1), Ligne(1, u"MATHS", 2), Ligne(1, u"Anglais", 3),
                                   Ligne(2, u"Maths", 4), Ligne(1, u"maths", 5)};
  lignes[1].RangClasse = 2;
  lignes[4].RangGroupe = 7;
  for (const auto& l : lignes) ASSERT_NE(Table->CreerArticle(l), 0u);
  const TypeAffichageService cle = Ligne(1, u"Maths", 0);
  EXPECT_EQ(Table->FIndex1->NombreArticlesEgaux(cle, 2), 3u);
  std::vector<Cardinal> services;
  for (Cardinal n : Table->FIndex1->TrouverNumeros(cle, 2)) services.push_back(Table->Get(n).NumeroService);
  std::sort(services.begin(), services.end());
  EXPECT_EQ(services, (std::vector<Cardinal>{1, 2, 5}));
  EXPECT_EQ(Table->FIndex1->NombreArticlesEgaux(cle, 1), 4u);
  EXPECT_EQ(Table->FIndex1->NombreArticlesEgaux(cle, 0), 1u);
  // Index 2 finds the rows of a service.
  EXPECT_EQ(Table->FIndex2->TrouverNumeros(Ligne(0, u"", 4)).size(), 1u);
}

TEST_F(AffichageService, KeysOrderTheRowsOneAfterTheOtherAndResultsComeFirst) {
  // Each row wins over the next on one key only, the earlier keys equal.
  TypeAffichageService sansInfo = Ligne(5, u"X", 1);
  sansInfo.EstInfo = false;
  sansInfo.NumeroServicePere = 0;
  TypeAffichageService avecInfo = Ligne(5, u"X", 2);
  avecInfo.NumeroServicePere = 9;
  TypeAffichageService parentAvant = Ligne(5, u"X", 3);
  parentAvant.RangProfesseurDuPere = 0;
  sansInfo.RangProfesseurDuPere = avecInfo.RangProfesseurDuPere = 1;
  TypeAffichageService texteAvant = Ligne(5, u"w", 4);
  texteAvant.RangProfesseurDuPere = 5;
  TypeAffichageService valeurAvant = Ligne(-1, u"Z", 5);
  for (const auto& l : {sansInfo, avecInfo, parentAvant, texteAvant, valeurAvant})
    ASSERT_NE(Table->CreerArticle(l), 0u);
  EXPECT_EQ(OrdreServices(*Table), (std::vector<Cardinal>{5, 4, 3, 2, 1}));
}

TEST(ComparerAffichageService, EachOfTheFifteenKeysDecidesWhenTheEarlierOnesAreEqual) {
  using Champ = void (*)(TypeAffichageService&);
  const Champ kCles[] = {
      [](TypeAffichageService& r) { r.ValeurDuTri = 1; },
      [](TypeAffichageService& r) { r.ChampDuTri = u"b"; },
      [](TypeAffichageService& r) { r.ValeurduTri2 = 1; },
      [](TypeAffichageService& r) { r.ChampDuTri2 = u"b"; },
      [](TypeAffichageService& r) { r.RangMatiereDuPere = 1; },
      [](TypeAffichageService& r) { r.RangGroupeDuPere = 1; },
      [](TypeAffichageService& r) { r.RangClasseDuPere = 1; },
      [](TypeAffichageService& r) { r.RangProfesseurDuPere = 1; },
      [](TypeAffichageService& r) { r.EstInfo = false; },
      [](TypeAffichageService& r) { r.NumeroServicePere = 1; },
      [](TypeAffichageService& r) { r.RangMatiere = 1; },
      [](TypeAffichageService& r) { r.RangClasse = 1; },
      [](TypeAffichageService& r) { r.RangGroupe = 1; },
      [](TypeAffichageService& r) { r.RangProfesseur = 1; },
      [](TypeAffichageService& r) { r.RangSousMatiere = 1; },
  };
  for (int k = 0; k < 15; ++k) {
    TypeAffichageService a = Ligne(0, u"a", 1), b = a;
    a.ChampDuTri2 = b.ChampDuTri2 = u"a";
    kCles[k](b);
    EXPECT_LT(ComparerAffichageService(a, b, 0), 0) << k + 1;
    EXPECT_GT(ComparerAffichageService(b, a, k + 1), 0) << k + 1;
    if (k > 0) EXPECT_EQ(ComparerAffichageService(a, b, k), 0) << k + 1;  // level 0 compares all
  }
  // Texts compare ignoring case; unsigned ranks compare unsigned.
  TypeAffichageService a = Ligne(0, u"abc", 1), b = Ligne(0, u"ABC", 1);
  EXPECT_EQ(ComparerAffichageService(a, b, 0), 0);
  b.RangClasse = 0x80000000u;
  EXPECT_LT(ComparerAffichageService(a, b, 0), 0);
}

}  // namespace print::graphs::affichage_service_test
