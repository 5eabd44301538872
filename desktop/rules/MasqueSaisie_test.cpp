#include "desktop/rules/MasqueSaisie.h"

#include <gtest/gtest.h>

#include <tuple>

namespace desktop::rules::masque_saisie_test {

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

TEST(MasqueSaisie, EachKindKeepsToItsSignSeparatorAndRange) {
  using N = TNumericDataType;
  struct Cas {
    N Type;
    const char16_t* Texte;
    bool Negatif, Attendu;
  };
  for (const auto& c : {Cas{N::nftByte, u"255", true, true}, Cas{N::nftByte, u"256", true, false},
                        Cas{N::nftByte, u"-1", true, false}, Cas{N::nftByte, u"1.5", true, false},
                        Cas{N::nftShortInt, u"-128", true, true}, Cas{N::nftShortInt, u"-129", true, false},
                        Cas{N::nftShortInt, u"127", true, true}, Cas{N::nftShortInt, u"128", true, false},
                        Cas{N::nftShortInt, u"-", true, true}, Cas{N::nftShortInt, u"-5", false, false},
                        Cas{N::nftWord, u"65535", true, true}, Cas{N::nftWord, u"65536", true, false},
                        Cas{N::nftLongInt, u"-2147483648", true, true}, Cas{N::nftLongInt, u"2147483648", true, false},
                        Cas{N::nftInteger, u"99999999999999999999", true, false},
                        Cas{N::nftReal, u"-12.", true, true}, Cas{N::nftReal, u"1.2.", true, false},
                        Cas{N::nftReal, u"99999999999999999999.5", false, true}, Cas{N::nftReal, u"1e5", false, false}}) {
    SCOPED_TRACE(std::string(c.Texte, c.Texte + std::char_traits<char16_t>::length(c.Texte)));
    EXPECT_EQ(TexteConformeType(c.Type, c.Texte, u'.', c.Negatif), c.Attendu);
  }
  EXPECT_TRUE(TexteConformeType(TSimpleDataType::sftString, u"n'importe quoi", u'.'));
  EXPECT_TRUE(TexteConformeType(TSimpleDataType::sftChar, u"\u0142", u'.'));
  EXPECT_FALSE(TexteConformeType(TSimpleDataType::sftChar, u"ab", u'.'));
  EXPECT_TRUE(TexteConformeType(TSimpleDataType::sftShortInt, u"-12", u','));
  EXPECT_FALSE(TexteConformeType(TSimpleDataType::sftWord, u"-12", u','));
  EXPECT_TRUE(TexteConformeType(TSimpleDataType::sftReal, u"3,5", u','));
  EXPECT_FALSE(TexteConformeType(TSimpleDataType::sftInteger, u"3,5", u','));
  // The boolean and yes/no kinds: their capital letter, or nothing yet.
  for (const auto& [type, texte, attendu] :
       {std::tuple{TSimpleDataType::sftBoolean, u"V", true}, std::tuple{TSimpleDataType::sftBoolean, u"F", true},
        std::tuple{TSimpleDataType::sftBoolean, u"", true}, std::tuple{TSimpleDataType::sftBoolean, u"v", false},
        std::tuple{TSimpleDataType::sftBoolean, u"O", false}, std::tuple{TSimpleDataType::sftBoolean, u"VF", false},
        std::tuple{TSimpleDataType::sftYesNo, u"O", true}, std::tuple{TSimpleDataType::sftYesNo, u"N", true},
        std::tuple{TSimpleDataType::sftYesNo, u"V", false}, std::tuple{TSimpleDataType::sftYesNo, u"ON", false}}) {
    const char16_t* const t = texte;
    EXPECT_EQ(TexteConformeType(type, t, u'.'), attendu) << static_cast<int>(type) << " " << static_cast<int>(t[0]);
  }
}

}  // namespace desktop::rules::masque_saisie_test
