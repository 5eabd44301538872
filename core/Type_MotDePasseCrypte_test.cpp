#include "core/Type_MotDePasseCrypte.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "core/ConstantesCryptage.h"
#include "core/ControleMotDePasse.h"
#include "core/BlocsCodesAnciens_test.h"
#include "core/Encodage.h"
#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"

namespace core {
namespace {

using essai::BlocAncien;

TEST(MotDePasseCrypte, UpperCasedOrExactAndCutToTwelveCharacters) {
  struct Cas { const char16_t* clair; bool exact; const char16_t* relu; };
  for (const Cas& c : {Cas{u"abc", false, u"ABC"}, Cas{u"Abc", true, u"Abc"}, Cas{u"mot de passe", false, u"MOT DE PASSE"},
                       Cas{u"d\u00E9j\u00E0", false, u"D\u00C9J\u00C0"}, Cas{u"", false, u""}, Cas{u"", true, u""},
                       Cas{u"abcdefghijklmnop", true, u"abcdefghijkl"}}) {
    const TypeMotDePasseCrypte m = c.exact ? ChaineVersMotDePasseCrypteExact(c.clair) : ChaineVersMotDePasseCrypte(c.clair);
    EXPECT_EQ(MotDePasseCrypteVersChaine(m), c.relu) << platform::U8(c.relu);
    EXPECT_NE(m.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);  // really encoded, the empty one too
  }
  EXPECT_NE(ChaineVersMotDePasseCrypte(u"abc").FValeurCryptee, ChaineVersMotDePasseCrypte(u"abc").FValeurCryptee);
  // A value never set reads as the empty password, not as scrambled noise.
  EXPECT_EQ(MotDePasseCrypteVersChaine(TypeMotDePasseCrypte{}), u"");
}

TEST(MotDePasseCrypte, HexFormRoundTripsAndAMalformedTextChangesNothing) {
  const TypeMotDePasseCrypte m = ChaineVersMotDePasseCrypte(u"secret");
  const String h = MotDePasseCrypteVersHexa(m);
  ASSERT_EQ(h.size(), 56u);
  EXPECT_EQ(HexaVersMotDePasseCrypte(h).FValeurCryptee, m.FValeurCryptee);
  TypeMotDePasseCrypte cible = m;
  for (const String& mauvais : {String(), h.substr(1), h + u"0", String(56, u'z'), String(55, u'0') + u"a"}) {
    EXPECT_THROW(cible = HexaVersMotDePasseCrypte(mauvais), EConvertError);
    EXPECT_EQ(cible.FValeurCryptee, m.FValeurCryptee);
  }
}

TEST(MotDePasseCrypte, OldBlocksAreReencoded) {
  const String marqueur = ConstantesCryptage::kMarqueurAncienMotDePasseAbsent;
  ASSERT_EQ(marqueur.size(), 12u);
  const std::string marqueurAnsi = platform::U8(marqueur);
  struct Cas { std::string clair; bool garderCasse; const char16_t* relu; };
  for (const Cas& c : {Cas{marqueurAnsi, false, u""}, Cas{marqueurAnsi, true, u""}, Cas{"abc", false, u"ABC"},
                       Cas{"abc", true, u"abc"}, Cas{"", false, u""}, Cas{"ab\xE9", false, u"AB\u00C9"}}) {
    const auto av15 = BlocAncien<16>(c.clair);
    EXPECT_EQ(MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(av15, c.garderCasse)), c.relu) << c.clair;
    EXPECT_EQ(MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(av15.data(), 15, c.garderCasse)), c.relu);
    TypeMotDePasseCrypteAvant1600 av16;
    av16.FValeurCryptee = BlocAncien<28>(c.clair);
    EXPECT_EQ(MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(av16, c.garderCasse)), c.relu) << c.clair;
  }
  // A block never written, all zero, holds no password (decoded, it is noise).
  for (const bool garderCasse : {false, true}) {
    EXPECT_EQ(
        MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(TypeMotDePasseCrypteAV15_0_0{}, garderCasse)),
        u"");
    EXPECT_EQ(
        MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(TypeMotDePasseCrypteAvant1600{}, garderCasse)),
        u"");
  }
  // The marker counts only whole: a longer or shorter text is a password.
  EXPECT_EQ(MotDePasseCrypteVersChaine(AncienMotDePasseVersMotDePasseCrypte(BlocAncien<16>(marqueurAnsi.substr(0, 11)), true)),
            marqueur.substr(0, 11));
  // A block too small to hold a prefix is refused.
  const Byte court[3] = {};
  EXPECT_THROW(AncienMotDePasseVersMotDePasseCrypte(court, 2, false), std::out_of_range);
}

TEST(MotDePasseCrypte, DescribedAndMaskedEverywhereItPrints) {
  for (const TDescriptionType* d : {&DescriptionDe<TypeMotDePasseCrypte>(), &DescriptionDe<TypeMotDePasseCrypteAvant1600>()}) {
    EXPECT_EQ(d->Genre, TTypeKind::tkRecord);
    EXPECT_EQ(d->Taille, 28);
    ASSERT_EQ(d->Champs.size(), 1u);
    EXPECT_EQ(d->Champs[0].Nom, u"FValeurCryptee");
    ASSERT_TRUE(d->AttributStringRepr);
  }
  EXPECT_EQ(DescriptionDe<TypeMotDePasseCrypte>().Nom, u"TypeMotDePasseCrypte");
  TypeMotDePasseCrypte m = ChaineVersMotDePasseCrypte(u"secret");
  EXPECT_EQ(DescriptionDe<TypeMotDePasseCrypte>().AttributStringRepr->ToStringRepr(&m), u"********");
  std::ostringstream flux;
  flux << m;
  for (const std::string& s : {flux.str(), ::testing::PrintToString(m)}) {
    EXPECT_EQ(s.find("SECRET"), std::string::npos) << s;
    EXPECT_NE(s.find("********"), std::string::npos) << s;
    EXPECT_EQ(s.find(platform::U8(MotDePasseCrypteVersHexa(m)).substr(0, 8)), std::string::npos) << s;
  }
}

TEST(MotDePasseCrypte, CheckComparesTheTextsNotTheBytes) {
  const auto a = ChaineVersMotDePasseCrypte(u"SECRET");
  auto b = ChaineVersMotDePasseCrypte(u"secret");
  // The varying prefix makes two encodings differ; draw until they do.
  for (int i = 0; i < 8 && b.FValeurCryptee == a.FValeurCryptee; ++i) b = ChaineVersMotDePasseCrypte(u"SECRET");
  ASSERT_NE(a.FValeurCryptee, b.FValeurCryptee);
  EXPECT_TRUE(MotsDePasseCryptesEgaux(a, b));
  EXPECT_FALSE(MotsDePasseCryptesEgaux(a, ChaineVersMotDePasseCrypte(u"SECRES")));
  // A prefix of the other is another password; the zero block is the empty one.
  EXPECT_FALSE(MotsDePasseCryptesEgaux(a, ChaineVersMotDePasseCrypte(u"SECRE")));
  EXPECT_TRUE(MotsDePasseCryptesEgaux(TypeMotDePasseCrypte{}, ChaineVersMotDePasseCrypte(u"")));
  EXPECT_FALSE(MotsDePasseCryptesEgaux(TypeMotDePasseCrypte{}, a));
  // Case counts once encoded exactly.
  EXPECT_FALSE(MotsDePasseCryptesEgaux(ChaineVersMotDePasseCrypteExact(u"Secret"), a));
}

TEST(MotDePasseCrypte, ATextLongerThanTheBlockHoldsIsCutSoATypedOneIsNotAdmitted) {
  const String plein(kLongueurMaxMotDePasse, u'A');
  EXPECT_TRUE(MotDePasseSaisiAdmissible(plein));
  EXPECT_TRUE(MotDePasseSaisiAdmissible(u""));
  EXPECT_EQ(MotDePasseCrypteVersChaine(ChaineVersMotDePasseCrypte(plein)), plein) << "kept whole";
  // One more character is lost on encoding: its encoding matches the full
  // block, which is why a typed password that long must be refused first.
  const String long_ = plein + u"B";
  EXPECT_FALSE(MotDePasseSaisiAdmissible(long_));
  EXPECT_TRUE(MotsDePasseCryptesEgaux(ChaineVersMotDePasseCrypte(long_), ChaineVersMotDePasseCrypte(plein)));
}

}  // namespace
}  // namespace core
