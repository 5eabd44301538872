#include "core/Type_LoginCrypte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "core/BlocsCodesAnciens_test.h"
#include "core/Encodage.h"
#include "core/ExceptionsRTL.h"
#include "core/SourcePrefixesCodage.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace core {
namespace {

using essai::BlocAncien;

TEST(LoginCrypte, IsTrimmedUpperCasedAndComparedByClearText) {
  const TypeLoginCrypte a = ChaineVersLoginCrypte(u" dupont ");
  const TypeLoginCrypte b = ChaineVersLoginCrypte(u" dupont ");
  EXPECT_EQ(LoginCrypteVersChaine(a), u"DUPONT");
  EXPECT_NE(a.FValeurCryptee, b.FValeurCryptee);  // a varying prefix
  EXPECT_EQ(TComparerLoginCrypte::ComparerLoginsCryptes(a, b), 0);
  EXPECT_TRUE(LoginsCryptesEgaux(a, b));
  EXPECT_TRUE(LoginsCryptesEgaux(ChaineVersLoginCrypte(u"dupont"), ChaineVersLoginCrypte(u"DUPONT")));
  EXPECT_EQ(LoginCrypteVersChaine(ChaineVersLoginCrypte(u"\t\u00E9l\u00E8ve ")), u"\u00C9L\u00C8VE");
}

TEST(LoginCrypte, OrdersLikeTheLocaleIgnoringCase) {
  const TypeLoginCrypte dupont = ChaineVersLoginCrypte(u"DUPONT");
  const TypeLoginCrypte durand = ChaineVersLoginCrypte(u"durand");
  EXPECT_EQ(ComparerChainesCodees(dupont, durand), -1);
  EXPECT_EQ(ComparerChainesCodees(durand, dupont), 1);
  EXPECT_EQ(ComparerChainesCodees(dupont, dupont), 0);
  // Accents stay significant.
  EXPECT_FALSE(LoginsCryptesEgaux(ChaineVersLoginCrypte(u"ELEVE"), ChaineVersLoginCrypte(u"\u00E9l\u00E8ve")));
}

// The comparison decodes on the stack and takes the collator's ASCII table
// when it can: its result stays the collator's on the clear texts, full
// logins (no terminating zero) and values never set included.
TEST(LoginCrypte, ComparesLikeTheCollatorOnTheClearTexts) {
  const String plein = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const String textes[] = {u"",         u"prof.dupont", u"PROF.DUPONT2", u"prof-dupont", u"prof dupont",
                           u"\u00E9l\u00E8ve", u"ELEVE",       u"l\u00B7a",     u"LA",          plein,
                           plein + u"6", plein.substr(0, 31) + u"\u00C9"};
  std::vector<TypeLoginCrypte> logins{TypeLoginCrypte{}};
  for (const String& t : textes) logins.push_back(ChaineVersLoginCrypte(t));
  for (const auto& a : logins)
    for (const auto& b : logins) {
      const String ca = LoginCrypteVersChaine(a), cb = LoginCrypteVersChaine(b);
      SCOPED_TRACE(platform::U8(ca) + " / " + platform::U8(cb));
      EXPECT_EQ(ComparerChainesCodees(a, b), platform::detail::ComparerSansCasseParIcu(ca, cb));
    }
}

TEST(LoginCrypte, EmptyAndOverlongTexts) {
  const TypeLoginCrypte vide = ChaineVersLoginCrypte(u"   ");
  EXPECT_EQ(LoginCrypteVersChaine(vide), u"");
  EXPECT_NE(vide.FValeurCryptee, TypeLoginCrypte{}.FValeurCryptee);  // really encoded
  // A value never set reads as the empty login, not as scrambled noise.
  EXPECT_EQ(LoginCrypteVersChaine(TypeLoginCrypte{}), u"");
  EXPECT_TRUE(LoginsCryptesEgaux(TypeLoginCrypte{}, vide));
  // The empty text is coded as the blanks trimmed to nothing are, byte for byte.
  InstallerSourcePrefixesCodage([] { return Cardinal{0x2468ACE1}; });
  EXPECT_EQ(ChaineVersLoginCrypte(u"").FValeurCryptee, ChaineVersLoginCrypte(u"  ").FValeurCryptee);
  InstallerSourcePrefixesCodage({});

  const String quarante = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
  ASSERT_EQ(quarante.size(), 40u);
  EXPECT_EQ(LoginCrypteVersChaine(ChaineVersLoginCrypte(quarante)), quarante.substr(0, 32));
}

// A login read right after it is encoded reads as it does once others were
// encoded since: trimmed, upper-cased, cut to the block's room and at a zero
// character. A copy changed since reads the bytes it holds.
TEST(LoginCrypte, ReadsTheSameRightAfterItsEncodingAsLater) {
  const String plein = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
  const struct {
    String texte;
    String attendu;
  } cas[] = {
      {u" dupont\t", u"DUPONT"},
      {u"  abcdefghijklmnopqrstuvwxyz0123456789 ", plein},
      {String(u"ab\0cd", 5), u"AB"},
      {u"\u00E9l\u00E8ve", u"\u00C9L\u00C8VE"},
      {plein.substr(0, 31) + u"\u00E9z", plein.substr(0, 31) + u"\u00C9"},
      {u" \t ", u""},
  };
  const auto lire = [](const TypeLoginCrypte& ALogin) {
    char16_t texte[kCaracteresLoginCrypte];
    return String(texte, LoginCrypteVersTexteDans(ALogin, texte));
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.attendu));
    const TypeLoginCrypte l = ChaineVersLoginCrypte(c.texte);
    EXPECT_EQ(lire(l), c.attendu);
    EXPECT_EQ(LoginCrypteVersChaine(l), c.attendu);
    (void)ChaineVersLoginCrypte(u"autre");
    EXPECT_EQ(lire(l), c.attendu);
    EXPECT_EQ(LoginCrypteVersChaine(l), c.attendu);
  }
  TypeLoginCrypte l = ChaineVersLoginCrypte(u"martin");
  const TypeLoginCrypte garde = l;
  l.FValeurCryptee[4] ^= 1;  // the first character's low byte: M becomes L
  EXPECT_EQ(lire(l), u"LARTIN");
  EXPECT_EQ(lire(garde), u"MARTIN");
  EXPECT_FALSE(LoginsCryptesEgaux(l, garde));
}

TEST(LoginCrypte, HexFormRoundTripsAndRefusesMalformedText) {
  const TypeLoginCrypte a = ChaineVersLoginCrypte(u"martin");
  const String h = LoginCrypteVersHexa(a);
  EXPECT_EQ(h.size(), 136u);
  EXPECT_EQ(HexaVersLoginCrypte(h).FValeurCryptee, a.FValeurCryptee);
  String minuscules = h;
  std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                 [](char16_t c) { return c >= u'A' && c <= u'F' ? char16_t(c + 32) : c; });
  TypeLoginCrypte cible = a;
  for (const String& mauvais : {String(), h.substr(2), h + u"00", String(136, u'G'), minuscules}) {
    EXPECT_THROW(cible = HexaVersLoginCrypte(mauvais), EConvertError) << platform::U8(mauvais.substr(0, 8));
    EXPECT_EQ(cible.FValeurCryptee, a.FValeurCryptee);
  }
}

TEST(LoginCrypte, OldBlockDecodesToTheTypedText) {
  EXPECT_EQ(AncienLoginCrypteVersChaine(BlocAncien<kTailleAncienLoginCrypte>(" dupont")), u" dupont");
  EXPECT_EQ(AncienLoginCrypteVersChaine(BlocAncien<kTailleAncienLoginCrypte>("\xE9l\xE8ve")), u"\u00E9l\u00E8ve");
  // 32 single-byte characters fill the block.
  const std::string plein(32, 'x');
  EXPECT_EQ(AncienLoginCrypteVersChaine(BlocAncien<kTailleAncienLoginCrypte>(plein)), String(32, u'x'));
}

TEST(LoginCrypte, DescriptionComparesLikeTheIndexesAndMasksItsText) {
  const TDescriptionType& d = DescriptionDe<TypeLoginCrypte>();
  EXPECT_EQ(d.Genre, TTypeKind::tkRecord);
  EXPECT_EQ(d.Nom, u"TypeLoginCrypte");
  EXPECT_EQ(d.Taille, 68);
  ASSERT_EQ(d.Champs.size(), 1u);
  EXPECT_EQ(d.Champs[0].Nom, u"FValeurCryptee");
  ASSERT_TRUE(d.Champs[0].Type && d.AttributComparateur && d.AttributStringRepr);
  EXPECT_EQ(d.Champs[0].Type->Taille, 68);

  // An index ordering rows through the type's comparison.
  std::vector<TypeLoginCrypte> logins;
  for (const char16_t* t : {u"martin", u"Durand", u"BERNARD", u"dupont", u"durand"})
    logins.push_back(ChaineVersLoginCrypte(t));
  std::stable_sort(logins.begin(), logins.end(), [&](const auto& a, const auto& b) {
    return d.AttributComparateur(&a, &b) < 0;
  });
  std::vector<String> ordre;
  for (const auto& l : logins) ordre.push_back(LoginCrypteVersChaine(l));
  EXPECT_EQ(ordre, (std::vector<String>{u"BERNARD", u"DUPONT", u"DURAND", u"DURAND", u"MARTIN"}));

  // What a row dump shows, and the text form cannot set a value.
  TypeLoginCrypte l = ChaineVersLoginCrypte(u"dupont");
  const String texte = d.AttributStringRepr->ToStringRepr(&l);
  EXPECT_EQ(texte.find(u"DUPONT"), String::npos);
  EXPECT_EQ(texte, u"********");
  const auto avant = l.FValeurCryptee;
  EXPECT_FALSE(d.AttributStringRepr->FromStrinRepr(&l, u"DURAND"));
  EXPECT_EQ(l.FValeurCryptee, avant);
}

TEST(LoginCrypte, PrintsMaskedInStreamsAndTestMessages) {
  const TypeLoginCrypte l = ChaineVersLoginCrypte(u"dupont");
  std::ostringstream flux;
  flux << l;
  const std::string imprime = ::testing::PrintToString(l);
  for (const std::string& s : {flux.str(), imprime}) {
    EXPECT_EQ(s.find("DUPONT"), std::string::npos) << s;
    EXPECT_NE(s.find("********"), std::string::npos) << s;
    // Neither the bytes, which decode to the login.
    EXPECT_EQ(s.find(platform::U8(LoginCrypteVersHexa(l)).substr(0, 8)), std::string::npos) << s;
  }
}

}  // namespace
}  // namespace core
