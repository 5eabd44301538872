#include "app/options/EncodageSetOf.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/Texte.h"

namespace app::options {
namespace {

using Set = TEncodageSetOf::TypeByteSet;

Set De(std::initializer_list<int> elements) {
  Set s;
  for (int e : elements) s.Inclure(static_cast<core::Byte>(e));
  return s;
}

Set Plage(int a, int b) {
  Set s;
  for (int i = a; i <= b; ++i) s.Inclure(static_cast<core::Byte>(i));
  return s;
}

TEST(EncodageSetOf, EncodesRunsOfMembers) {
  const std::pair<Set, const char16_t*> cas[] = {
      {De({1, 2, 3, 7}), u"[1..3,7]"}, {De({0, 255}), u"[0,255]"}, {Set(), u"[]"},
      {De({4}), u"[4]"},               {Plage(250, 255), u"[250..255]"}, {De({5, 6}), u"[5..6]"},
  };
  for (const auto& [s, texte] : cas) {
    core::String t = u"ancien";
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(t, s));
    EXPECT_EQ(t, texte);
  }
}

TEST(EncodageSetOf, DecodesWhatItUnderstandsAndSaysWhenItDoesNot) {
  struct Cas {
    const char16_t* texte;
    bool ok;
    Set attendu;
  };
  const Cas cas[] = {
      {u"[]", true, Set()},
      {u"[ ]", true, Set()},
      {u"  [1..3,7]  ", true, De({1, 2, 3, 7})},
      {u"[1,]", true, De({1})},
      {u"[,1]", false, Set()},
      {u"[3..1]", true, Set()},
      {u"[3..1,5]", true, De({5})},
      {u"[1..2..3]", false, Set()},
      {u"[1 ..3]", false, Set()},
      {u"[1.. 3]", true, De({1, 2, 3})},
      {u"[1, 2]", true, De({1, 2})},
      {u"1,2", false, Set()},
      {u"[", false, Set()},
      {u"[-1,300]", true, De({255, 44})},
      {u"[250..255]", true, Plage(250, 255)},
      {u"[2,x,4]", false, De({2})},  // members before the fault stay
      {u"[2..]", true, De({2})},  // nothing after ".." is no part
  };
  for (const auto& c : cas) {
    Set s = De({9});
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, s), c.ok) << platform::U8(c.texte);
    EXPECT_TRUE(s == c.attendu) << platform::U8(c.texte);
  }
}

}  // namespace
}  // namespace app::options
