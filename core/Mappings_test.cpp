#include "core/Mappings.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

template <class K, class V>
std::vector<K> Cles(const _TEMPLATE_MAPPING<K, V>& m, bool parValeur, bool inverse) {
  std::vector<K> r;
  for (const K& k : m.Cles(parValeur, inverse)) r.push_back(k);
  return r;
}

TEST(Mapping, CopyThenWriteLeavesTheOtherSide) {
  MappingCardinalCardinal a;
  a.SetValeur(1, 10);
  MappingCardinalCardinal b = a;
  b.SetValeur(1, 11);
  b.SetValeur(2, 20);
  EXPECT_EQ(a.GetValeur(1), 10u);
  EXPECT_FALSE(a.CleEstPresente(2));
  EXPECT_EQ(b.GetValeur(1), 11u);
  a.SetValeur(3, 30);
  EXPECT_FALSE(b.CleEstPresente(3));
  EXPECT_EQ(b.NombreCles(), 2);
}

TEST(Mapping, IteratorWalksASnapshot) {
  MappingCardinalCardinal m;
  m.SetValeur(5, 1);
  m.SetValeur(2, 1);
  auto it = m.Cles(false, false);
  m.SetValeur(3, 9);
  m.SetValeur(2, 7);
  std::vector<Cardinal> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<Cardinal>{2, 5}));
  EXPECT_EQ(Cles(m, false, false), (std::vector<Cardinal>{2, 3, 5}));
}

TEST(Mapping, OrdersAndDirections) {
  MappingCardinalCardinal sans;
  sans.SetValeur(1, 30);
  sans.SetValeur(2, 10);
  sans.SetValeur(3, 20);
  EXPECT_EQ(Cles(sans, true, false), (std::vector<Cardinal>{1, 2, 3}));  // no inverse lookup: key order
  EXPECT_EQ(Cles(sans, false, true), (std::vector<Cardinal>{3, 2, 1}));

  MappingCardinalCardinal avec;
  avec.SetAvecLookupInverse(true);
  avec.SetValeur(1, 30);
  avec.SetValeur(2, 10);
  avec.SetValeur(3, 20);
  avec.SetValeur(4, 10);
  EXPECT_EQ(Cles(avec, true, false), (std::vector<Cardinal>{2, 4, 3, 1}));
  avec.SetValeur(2, 40);
  EXPECT_EQ(Cles(avec, true, false), (std::vector<Cardinal>{4, 3, 1, 2}));
  EXPECT_EQ(Cles(avec, true, true), (std::vector<Cardinal>{2, 1, 3, 4}));

  MappingCardinalCardinal vide;
  auto it = vide.Cles(false, true);
  EXPECT_FALSE(it.MoveNext());
  EXPECT_TRUE(Cles(vide, false, false).empty());
}

TEST(Mapping, StringKeysAreCaseSensitive) {
  MappingStringCardinal m;
  m.SetValeur(u"b", 1);
  m.SetValeur(u"B", 2);
  EXPECT_EQ(m.NombreCles(), 2);
  EXPECT_EQ(Cles(m, false, false), (std::vector<String>{u"B", u"b"}));
  EXPECT_EQ(m.GetValeur(u"x"), 0u);
}

TEST(Mapping, SetWithReverseLookupEmpties) {
  MappingStringCardinal m;
  for (int i = 0; i < 25; ++i) m.SetValeur(String(1, static_cast<char16_t>(u'a' + i)), static_cast<Cardinal>(i));
  EXPECT_EQ(m.NombreCles(), 25);
  m.SetAvecLookupInverse(true);
  EXPECT_EQ(m.NombreCles(), 0);
  EXPECT_FALSE(m.CleEstPresente(u"a"));
  m.SetValeur(u"z", 1);
  EXPECT_EQ(m.GetValeur(u"z"), 1u);

  MappingStringCardinal copie;
  copie.Assign(m);
  m.SetValeur(u"z", 2);
  EXPECT_EQ(copie.GetValeur(u"z"), 1u);
  EXPECT_TRUE(copie.AvecLookupInverse);
}

TEST(Mapping, ListValues) {
  MappingCardinalListeCardinal m;
  m.AjouterALaListe(7, 1);
  const ListeCardinal avant = m.GetValeur(7);
  m.AjouterALaListe(7, 2);
  EXPECT_TRUE(m.GetValeur(7).EgalAValeurs({1, 2}));
  EXPECT_TRUE(avant.EgalAValeurs({1}));
  EXPECT_EQ(m.GetValeur(8).Count(), 0);

  // Lists order by count first, then item by item.
  m.SetAvecLookupInverse(true);
  m.AjouterALaListe(1, 9);
  m.AjouterALaListe(1, 9);
  m.AjouterALaListe(2, 5);
  m.AjouterALaListe(3, 4);
  EXPECT_EQ(Cles(m, true, false), (std::vector<Cardinal>{3, 2, 1}));
}

}  // namespace
}  // namespace core
