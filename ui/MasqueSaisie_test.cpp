#include "ui/MasqueSaisie.h"

#include <gtest/gtest.h>

namespace ui::masque_saisie_test {

TEST(MasqueSaisie, NumericMasksLimitDigitsSignAndSeparator) {
  const TMasqueNumerique m = LireMasqueNumerique(u"######,####");
  EXPECT_EQ(m.Entiers, 6);
  EXPECT_EQ(m.Decimales, 4);
  struct Cas {
    const char16_t* Texte;
    bool Negatif, Attendu;
  };
  for (const auto& c : {Cas{u"", false, true}, Cas{u"123456", false, true}, Cas{u"1234567", false, false},
                        Cas{u"12.5", false, true}, Cas{u"12.12345", false, false}, Cas{u"1.2.3", false, false},
                        Cas{u"-3", false, false}, Cas{u"-3", true, true}, Cas{u"3-", true, false},
                        Cas{u"1a", false, false}}) {
    SCOPED_TRACE(std::string(c.Texte, c.Texte + std::char_traits<char16_t>::length(c.Texte)));
    EXPECT_EQ(TexteConformeMasque(m, c.Texte, u'.', c.Negatif), c.Attendu);
  }
  const TMasqueNumerique entier = LireMasqueNumerique(u"###");
  EXPECT_FALSE(TexteConformeMasque(entier, u"1.5", u'.', false));
  EXPECT_TRUE(TexteConformeMasque(LireMasqueNumerique(u""), u"123456789.5", u'.', false));
}

TEST(MasqueSaisie, TheFirstCommaBecomesTheSeparator) {
  EXPECT_EQ(SeparateurLocal(u"12,5,1", u'.'), u"12.5,1");
  EXPECT_EQ(SeparateurLocal(u"125", u'.'), u"125");
}

}  // namespace ui::masque_saisie_test
