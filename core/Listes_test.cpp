#include "core/Listes.h"

#include <gtest/gtest.h>

namespace core {
namespace {

ListeCardinal Liste(std::initializer_list<Cardinal> v) { return ListeCardinal(v); }

TEST(Liste, FailedSearchGivesMinusCountMinusOne) {
  ListeCardinal vide;
  EXPECT_EQ(vide.IndexOf(5), -1);
  EXPECT_EQ(vide.LastIndexOf(5), -1);
  EXPECT_FALSE(vide.Contient(5));
  auto l = Liste({1, 2, 3});
  EXPECT_EQ(l.IndexOf(9), -4);
  EXPECT_EQ(l.LastIndexOf(9), -4);
  EXPECT_EQ(l.Enlever(9), -4);
  EXPECT_EQ(l.Count(), 3);
}

TEST(Liste, IndexNormalisation) {
  auto l = Liste({10, 20, 30, 20, 40});
  struct Cas {
    const char* nom;
    Integer obtenu, attendu;
  } cas[] = {
      {"GetItem(-1) = dernier", static_cast<Integer>(l.GetItem(-1)), 40},
      {"GetItem(0)", static_cast<Integer>(l.GetItem(0)), 10},
      {"IndexOf depuis 0", l.IndexOf(20), 1},
      {"IndexOf depuis 2", l.IndexOf(20, 2), 3},
      {"IndexOf depuis -2", l.IndexOf(20, -2), 3},
      {"IndexOf depuis -1", l.IndexOf(20, -1), -6},
      {"IndexOf depuis -100 (borne)", l.IndexOf(10, -100), 0},
      {"LastIndexOf depuis 0 = tout", l.LastIndexOf(20, 0), 3},
      {"LastIndexOf depuis 2 = 1 et 0", l.LastIndexOf(20, 2), 1},
      {"LastIndexOf depuis 1 = 0 seul", l.LastIndexOf(20, 1), -6},
      {"LastIndexOf depuis -1", l.LastIndexOf(40, -1), -6},
      {"LastIndexOf depuis 100 (borne)", l.LastIndexOf(40, 100), 4},
  };
  for (const auto& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.nom;
  EXPECT_THROW(l.GetItem(5), ERangeError);
  EXPECT_THROW(l.GetItem(-6), ERangeError);
  EXPECT_THROW(l.SetItem(5, 1), ERangeError);
  EXPECT_THROW(l.SupprimerIndice(5), ERangeError);
  try {
    l.GetItem(99);
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
  }
  EXPECT_EQ(l.Count(), 5);  // a refused access loses nothing
}

TEST(Liste, CapacityGrowth) {
  ListeCardinal l;
  EXPECT_EQ(l.Capacite(), 0);
  const Integer attendu[] = {20, 31, 47, 71};
  Integer etape = 0;
  for (Cardinal i = 0; i < 71; ++i) {
    EXPECT_EQ(l.Ajouter(i), static_cast<Integer>(i));
    if (l.Count() == 1 || l.Count() == 21 || l.Count() == 32 || l.Count() == 48) {
      EXPECT_EQ(l.Capacite(), attendu[etape]) << "au " << l.Count() << "e ajout";
      ++etape;
    }
  }
  l.Vider();
  EXPECT_EQ(l.Capacite(), 71);
  l.Ajouter(7);
  EXPECT_EQ(l.Capacite(), 71);
  EXPECT_EQ(l.GetItem(0), 7u);
  l.Liberer();
  EXPECT_EQ(l.Capacite(), 0);
  EXPECT_EQ(l.Count(), 0);
}

TEST(Liste, CopyOnWriteAndIteratorSnapshots) {
  auto a = Liste({1, 2, 3});
  ListeCardinal b = a;
  b.Ajouter(4);
  EXPECT_TRUE(a.EgalAValeurs({1, 2, 3}));
  EXPECT_TRUE(b.EgalAValeurs({1, 2, 3, 4}));
  ListeCardinal c = a;
  c.SetItem(0, 9);
  c.SupprimerIndice(1);
  EXPECT_TRUE(a.EgalAValeurs({1, 2, 3}));
  EXPECT_TRUE(c.EgalAValeurs({9, 3}));

  // Vider on a sharer changes only its count.
  ListeCardinal d = a;
  d.Vider();
  EXPECT_TRUE(a.EgalAValeurs({1, 2, 3}));

  auto it = a.GetEnumerator();
  a.SetItem(0, 100);
  a.Ajouter(5);
  std::vector<Cardinal> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<Cardinal>{1, 2, 3}));
  vus.clear();
  for (Cardinal v : a.Parcours()) {
    vus.push_back(v);
    a.Ajouter(v);  // writes during the walk are not seen by it
  }
  EXPECT_EQ(vus, (std::vector<Cardinal>{100, 2, 3, 5}));
  EXPECT_EQ(a.Count(), 8);
}

TEST(Liste, CopySharedOrNotAndAssign) {
  auto a = Liste({1, 2});
  ListeCardinal p, q, r;
  a.Copier(true, p);
  a.Copier(false, q);
  EXPECT_EQ(p.FItems, a.FItems);
  EXPECT_NE(q.FItems, a.FItems);
  EXPECT_TRUE(q.Egal(a));
  r.Assign(a);
  EXPECT_EQ(r.Capacite(), a.Capacite());
  r.SetItem(0, 7);
  p.SetItem(1, 8);
  EXPECT_TRUE(a.EgalAValeurs({1, 2}));
  a.AffecterValeurs({5});
  EXPECT_TRUE(a.EgalAValeurs({5}));
  EXPECT_EQ(a.Capacite(), 20);
}

TEST(Liste, DeletionsAndAddingAList) {
  auto l = Liste({1, 2, 1, 3, 1});
  EXPECT_EQ(l.Enlever(1, true), 4);
  EXPECT_EQ(l.Enlever(1), 0);
  EXPECT_TRUE(l.EgalAValeurs({2, 1, 3}));
  EXPECT_EQ(l.SupprimerIndice(-1), 3u);
  EXPECT_TRUE(l.EgalAValeurs({2, 1}));
  auto m = Liste({7, 1, 7, 7, 2});
  EXPECT_EQ(m.EnleverTous(7), 3);
  EXPECT_TRUE(m.EgalAValeurs({1, 2}));
  EXPECT_EQ(m.EnleverTous(9), 0);
  l.AjouterListe(m);
  EXPECT_TRUE(l.EgalAValeurs({2, 1, 1, 2}));
  l.AjouterListe(l);
  EXPECT_TRUE(l.EgalAValeurs({2, 1, 1, 2, 2, 1, 1, 2}));
  EXPECT_FALSE(l.Egal(m));
}

TEST(Liste, Sorting) {
  ListeCardinal l;
  Cardinal x = 12345;
  for (int i = 0; i < 500; ++i) l.Ajouter((x = x * 1103515245u + 12345u) % 97u);
  ListeCardinal copie = l;
  l.Trier();
  const auto v = l.VersTableau();
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  EXPECT_EQ(copie.Count(), 500);
  EXPECT_FALSE(std::is_sorted(copie.begin(), copie.end()));  // the copy keeps its order
  l.Trier([](const Cardinal& a, const Cardinal& b) { return a > b ? -1 : (a < b ? 1 : 0); });
  const auto w = l.VersTableau();
  EXPECT_TRUE(std::is_sorted(w.rbegin(), w.rend()));

  // Unsigned order for cardinals, code-unit order for strings.
  auto u = Liste({0x80000000u, 1u});
  u.Trier();
  EXPECT_TRUE(u.EgalAValeurs({1u, 0x80000000u}));
  ListeString s{u"b", u"B", u"\u00e9", u"a"};
  s.Trier();
  EXPECT_TRUE(s.EgalAValeurs({u"B", u"a", u"b", u"\u00e9"}));
  EXPECT_EQ(s.IndexOf(u"b"), 2);
}

TEST(Ensemble, InsertionSearchAndGrowth) {
  EnsembleCardinal e;
  EXPECT_FALSE(e.Contient(1));
  EXPECT_EQ(e.IndexOf(1), -1);
  EXPECT_TRUE(e.Ajouter(50));
  EXPECT_EQ(e.Capacite(), 6);
  EXPECT_FALSE(e.Ajouter(50));
  EXPECT_EQ(e.Count(), 1);
  for (Cardinal v : {10u, 70u, 30u, 0xFFFFFFFFu, 20u}) e.Ajouter(v);
  EXPECT_EQ(e.Capacite(), 6);
  e.Ajouter(40);  // 7th value
  EXPECT_EQ(e.Capacite(), 12);
  EXPECT_EQ(e.VersTableau(), (std::vector<Cardinal>{10, 20, 30, 40, 50, 70, 0xFFFFFFFFu}));
  EXPECT_EQ(e.IndexOf(40), 3);
  EXPECT_EQ(e.IndexOf(45), -8);
  EXPECT_EQ(e.GetItem(-1), 0xFFFFFFFFu);
  EXPECT_THROW(e.GetItem(7), ERangeError);
  EXPECT_TRUE(e.Enlever(40));
  EXPECT_FALSE(e.Enlever(40));
  EXPECT_EQ(e.SupprimerIndice(0), 10u);
  EXPECT_EQ(e.VersTableau(), (std::vector<Cardinal>{20, 30, 50, 70, 0xFFFFFFFFu}));
}

// The search answers the lower bound for every set size, around each value
// and past both ends (sizes cross the point where probes are fetched ahead).
TEST(Ensemble, ChercherGivesTheLowerBoundForEverySize) {
  std::vector<Cardinal> tailles;
  for (Cardinal n = 0; n <= 140; ++n) tailles.push_back(n);
  for (Cardinal n : {255u, 256u, 257u, 1000u, 4097u}) tailles.push_back(n);
  for (const Cardinal n : tailles) {
    EnsembleCardinal e;
    for (Cardinal i = 0; i < n; ++i) e.Ajouter(2 * i + 1);
    for (Cardinal x = 0; x <= 2 * n + 1; ++x) {
      Integer position = -1;
      const bool trouve = e.Chercher(x, position);
      ASSERT_EQ(trouve, x % 2 == 1 && x < 2 * n) << n << " " << x;
      ASSERT_EQ(position, static_cast<Integer>(x / 2)) << n << " " << x;
      ASSERT_EQ(e.IndexOf(x), trouve ? position : -(static_cast<Integer>(n) + 1));
    }
  }
  EnsembleString mots;
  for (const char16_t* m : {u"poire", u"abricot", u"pomme", u"figue", u"abricot"}) mots.Ajouter(m);
  EXPECT_EQ(mots.VersTableau(), (std::vector<String>{u"abricot", u"figue", u"poire", u"pomme"}));
  EXPECT_TRUE(mots.Contient(u"poire"));
  EXPECT_FALSE(mots.Contient(u"Poire"));
  EXPECT_EQ(mots.IndexOf(u"zeste"), -5);
}

TEST(Ensemble, UnionIntersectionAndCopy) {
  EnsembleCardinal a{1, 3, 5, 7};
  EnsembleCardinal b{3, 4, 5, 8};
  EnsembleCardinal copie = a;
  EXPECT_EQ(a.Union(b), 2);
  EXPECT_EQ(a.VersTableau(), (std::vector<Cardinal>{1, 3, 4, 5, 7, 8}));
  EXPECT_EQ(copie.VersTableau(), (std::vector<Cardinal>{1, 3, 5, 7}));
  EXPECT_EQ(a.UnionValeurs({8, 9, 0}), 2);
  EXPECT_EQ(a.VersTableau(), (std::vector<Cardinal>{0, 1, 3, 4, 5, 7, 8, 9}));
  a.Intersection(b);
  EXPECT_EQ(a.VersTableau(), (std::vector<Cardinal>{3, 4, 5, 8}));
  EnsembleCardinal vide;
  a.Intersection(vide);
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(vide.Union(b), 4);

  EnsembleString s{u"b", u"a"};
  EnsembleString t{u"c", u"a"};
  EXPECT_EQ(s.AjouterEnsemble(t), 1);
  EXPECT_EQ(s.VersTableau(), (std::vector<String>{u"a", u"b", u"c"}));
  EnsembleString u;
  u.Assign(s);
  u.AffecterValeurs({u"z"});
  EXPECT_TRUE(s.Contient(u"c"));
  EXPECT_EQ(u.Count(), 1);

  auto it = s.GetEnumerator();
  s.Ajouter(u"0");
  std::vector<String> vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (std::vector<String>{u"a", u"b", u"c"}));
}

TEST(ListeObjet, EqualityByIdentity) {
  TObject a, b;
  ListeObjet l;
  l.AjouterValeurs({&a, &b, &a});
  EXPECT_EQ(l.IndexOf(&b), 1);
  EXPECT_EQ(l.EnleverTous(&a), 2);
  EXPECT_EQ(l.VersTableau(), (std::vector<TObject*>{&b}));
}

}  // namespace
}  // namespace core
