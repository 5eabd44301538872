#include "core/ListeChaines.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(ListeChaines, JoindreJoinsWithCommas) {
  struct Cas {
    std::initializer_list<String> items;
    String attendu;
  };
  const Cas cas[] = {
      {{u"", u"a", u"", u"b"}, u"a,,b"},
      {{}, u""},
      {{u"", u""}, u""},
      {{u"TA", u"TB"}, u"TA,TB"},
      {{u"a", u""}, u"a,"},
  };
  for (const Cas& c : cas) {
    ListeString l;
    l.AjouterValeurs(c.items);
    EXPECT_EQ(Joindre(l, u","), c.attendu);
  }
}

TEST(ListeChaines, ExactEqualityAndCodeUnitOrder) {
  ListeString l;
  l.AjouterValeurs({u"b", u"B", u"a"});
  EXPECT_LT(l.IndexOf(u"a"), 3);
  EXPECT_LT(l.IndexOf(u"A"), 0);
  l.Trier();
  EXPECT_EQ(Joindre(l, u";"), u"B;a;b");
}

}  // namespace
}  // namespace core
