#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ConstantesCryptage.h"
#include "core/Encodage.h"
#include "core/ExceptionsRTL.h"
#include "core/Listes.h"
#include "core/SourcePrefixesCodage.h"

namespace core {
namespace {

TEST(Encodage, RandomStringsUseOnlyTheReadableAlphabet) {
  struct Cas { bool chiffres, mixte; size_t taille; };
  for (const Cas c : {Cas{false, false, 22}, Cas{true, false, 29}, Cas{false, true, 44}, Cas{true, true, 51}}) {
    std::set<char16_t> vus;
    for (int i = 0; i < 200; ++i)
      for (char16_t ch : TCustomCodage::GetRandomString(20, false, c.chiffres, c.mixte)) vus.insert(ch);
    for (char16_t interdit : u"GILOgilo016") EXPECT_EQ(vus.count(interdit), 0u) << char(interdit);
    // 4000 draws reach every character of the alphabet and nothing else.
    EXPECT_EQ(vus.size(), c.taille);
  }
}

TEST(Encodage, RandomStringRepetitionRule) {
  EXPECT_EQ(TCustomCodage::GetRandomString(0, true, true, true), u"");
  EXPECT_EQ(TCustomCodage::GetRandomString(-3, true, true, true), u"");
  for (int i = 0; i < 50; ++i) {
    const String s = TCustomCodage::GetRandomString(10, true, true, true);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(std::set<char16_t>(s.begin(), s.end()).size(), 10u);
  }
  // Longer than the alphabet: repetitions are unavoidable and allowed.
  const String longue = TCustomCodage::GetRandomString(60, true, true, true);
  EXPECT_EQ(longue.size(), 60u);
  EXPECT_LE(std::set<char16_t>(longue.begin(), longue.end()).size(), 51u);
}

// The values come from a per-thread reserve: a forked child must not hand
// out what its parent hands out next.
TEST(Encodage, VaryingValuesDifferAcrossCallsAndAcrossFork) {
  std::set<Cardinal> vus;
  for (int i = 0; i < 1000; ++i) vus.insert(GenererValeurAleatoire());
  EXPECT_GT(vus.size(), 995u);
  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    Cardinal v[8];
    for (Cardinal& x : v) x = GenererValeurAleatoire();
    const bool ok = ::write(tube[1], v, sizeof v) == static_cast<ssize_t>(sizeof v);
    ::_exit(ok ? 0 : 1);
  }
  Cardinal parent[8], fils[8];
  for (Cardinal& x : parent) x = GenererValeurAleatoire();
  ASSERT_EQ(::read(tube[0], fils, sizeof fils), static_cast<ssize_t>(sizeof fils));
  int etat = 0;
  ::waitpid(enfant, &etat, 0);
  ::close(tube[0]);
  ::close(tube[1]);
  EXPECT_NE(std::vector<Cardinal>(parent, parent + 8), std::vector<Cardinal>(fils, fils + 8));
}

TEST(Encodage, AnInstalledPrefixSourceGivesTheSameBytesUntilRemoved) {
  constexpr Integer C = 24;
  Byte a[C], b[C];
  Cardinal suivant = 0x12345678;
  InstallerSourcePrefixesCodage([&] { return suivant; });
  CoderChaine(u"Durand", a, C);
  CoderChaine(u"Durand", b, C);
  EXPECT_EQ(std::vector<Byte>(a, a + C), std::vector<Byte>(b, b + C));
  EXPECT_EQ(a[0], 0x78);
  EXPECT_EQ(DecoderChaine(a, C), u"Durand");
  suivant = 7;
  CoderChaine(u"Durand", b, C);
  EXPECT_NE(std::vector<Byte>(a + 4, a + C), std::vector<Byte>(b + 4, b + C));
  EXPECT_EQ(DecoderChaine(b, C), u"Durand");
  InstallerSourcePrefixesCodage({});
  CoderChaine(u"Durand", a, C);
  CoderChaine(u"Durand", b, C);
  EXPECT_NE(std::vector<Byte>(a, a + 4), std::vector<Byte>(b, b + 4));
}

TEST(Encodage, EncodedBuffersRoundTripTruncateAndVary) {
  constexpr Integer C = 24;  // room for 10 characters
  Byte a[C], b[C];
  CoderChaine(u"Durand", a, C);
  CoderChaine(u"Durand", b, C);
  EXPECT_EQ(DecoderChaine(a, C), u"Durand");
  EXPECT_NE(std::vector<Byte>(a, a + 4), std::vector<Byte>(b, b + 4));
  EXPECT_NE(std::vector<Byte>(a + 4, a + C), std::vector<Byte>(b + 4, b + C));
  EXPECT_EQ(ComparerChainesCodees(a, b, C), 0);
  // The clear text never shows in the buffer.
  EXPECT_EQ(std::u16string_view(reinterpret_cast<const char16_t*>(a + 4), 6).find(u"Dur"), std::u16string_view::npos);

  CoderChaine(u"abcdefghijklmnop", a, C);
  EXPECT_EQ(DecoderChaine(a, C), u"abcdefghij");

  CoderChaine(u"DURAND", b, C);
  CoderChaine(u"durand", a, C);
  EXPECT_EQ(ComparerChainesCodees(a, b, C), 0);
  CoderChaine(u"Martin", b, C);
  EXPECT_EQ(ComparerChainesCodees(a, b, C), -1);
  EXPECT_EQ(ComparerChainesCodees(b, a, C), 1);
}

// Stored accounts written by one build are read by every other: the keystream
// is pinned here by a buffer computed apart from this code.
TEST(Encodage, EncodedBufferKeystreamIsStable) {
  const Byte stocke[10] = {0x01, 0x02, 0x03, 0x04, 0x6C, 0xBD, 0x47, 0xFA, 0xB8, 0x37};
  EXPECT_EQ(DecoderChaine(stocke, 10), u"Ab");
}

// The keystream step by step, as the constants describe it, against the
// encoder's own, over buffers of one word to several logins' room and
// prefixes that give every kind of seed (the zero seed included).
TEST(Encodage, EncodedBuffersFollowTheKeystreamWordByWord) {
  const auto reference = [](std::vector<Byte> AClair) {
    uint32_t etat = (uint32_t(AClair[0]) | uint32_t(AClair[1]) << 8 | uint32_t(AClair[2]) << 16 |
                     uint32_t(AClair[3]) << 24) ^
                    ConstantesCryptage::kGraineFluxCodage;
    if (etat == 0) etat = ConstantesCryptage::kGraineFluxCodage;
    for (size_t i = 4; i + 1 < AClair.size(); i += 2) {
      etat ^= etat << 13;
      etat ^= etat >> 17;
      etat ^= etat << 5;
      AClair[i] ^= static_cast<Byte>(etat >> 16);
      AClair[i + 1] ^= static_cast<Byte>(etat >> 24);
    }
    return AClair;
  };
  String texte;
  for (int i = 0; i < 70; ++i) texte += static_cast<char16_t>(0x41 + i * 97 % 0x2F00);
  for (const Cardinal prefixe : {0u, ConstantesCryptage::kGraineFluxCodage, 0xFFFFFFFFu, 0x12345678u})
    for (const Integer taille : {4, 6, 28, 66, 68, 70, 100, 132, 134, 146}) {
      SCOPED_TRACE(std::to_string(prefixe) + " / " + std::to_string(taille));
      InstallerSourcePrefixesCodage([prefixe] { return prefixe; });
      std::vector<Byte> code(static_cast<size_t>(taille));
      CoderChaine(texte, code.data(), taille);
      InstallerSourcePrefixesCodage({});
      std::vector<Byte> clair(code.size(), 0);
      for (int i = 0; i < 4; ++i) clair[i] = static_cast<Byte>(prefixe >> (8 * i));
      for (size_t i = 0; 5 + 2 * i < clair.size(); ++i) {
        clair[4 + 2 * i] = static_cast<Byte>(texte[i] & 0xFF);
        clair[5 + 2 * i] = static_cast<Byte>(texte[i] >> 8);
      }
      EXPECT_EQ(code, reference(clair));
      EXPECT_EQ(DecoderChaine(code.data(), taille), texte.substr(0, static_cast<size_t>(taille - 4) / 2));
    }
  // The single-byte reader unscrambles an odd buffer the same way.
  InstallerSourcePrefixesCodage([] { return Cardinal{0x0BADF00D}; });
  std::vector<Byte> code(69);
  CoderChaine(String(32, u'a'), code.data(), 68);
  InstallerSourcePrefixesCodage({});
  code[68] = 0x5A;
  EXPECT_EQ(DecoderChaineAnsi(code.data(), 69), u"a");  // "a\0": cut at the first zero byte
}

TEST(Encodage, EncodedBufferSizeRules) {
  // Callers catch the range error by type: every entry point raises it, with
  // its text, for an odd payload and for a buffer shorter than its prefix.
  Byte t[9] = {};
  Byte u[9] = {1};
  char16_t dest[8];
  struct Cas { const char* nom; std::function<void()> appel; };
  const Cas cas[] = {
      {"CoderChaine impaire", [&] { CoderChaine(u"x", t, 9); }},
      {"CoderChaine courte", [&] { CoderChaine(u"x", t, 3); }},
      {"DecoderChaine impaire", [&] { (void)DecoderChaine(t, 9); }},
      {"DecoderChaine courte", [&] { (void)DecoderChaine(t, 2); }},
      {"DecoderChaineDans impaire", [&] { (void)DecoderChaineDans(t, 7, dest); }},
      {"ComparerChainesCodees impaire", [&] { (void)ComparerChainesCodees(t, u, 9); }},
      {"DecoderChaineAnsi courte", [&] { (void)DecoderChaineAnsi(t, 3); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    try {
      c.appel();
      ADD_FAILURE() << "no error";
    } catch (const ERangeError& e) {
      EXPECT_STREQ(e.what(), "La mémoire tampon de cryptage doit être de taille paire");
    }
  }
  EXPECT_TRUE(std::all_of(t, t + 9, [](Byte b) { return b == 0; })) << "a refused encoding wrote";
  // The single-byte reader accepts an odd payload.
  CoderChaine(u"Ab", t, 8);
  t[8] = 0;
  EXPECT_EQ(DecoderChaineAnsi(t, 9), u"A");  // UTF-16LE "A\0b\0": cut at the first zero byte
}

TEST(Encodage, HexadecimalConversions) {
  const Byte octets[] = {0x00, 0x9F, 0xAB, 0xFF};
  EXPECT_EQ(BinaireVersHexadecimal(octets, 4), u"009FABFF");
  Byte retour[4] = {};
  HexadecimalVersBinaire(u"009FABFF", retour, 4);
  EXPECT_EQ(std::vector<Byte>(retour, retour + 4), std::vector<Byte>(octets, octets + 4));
  HexadecimalVersBinaire(u"", retour, 0);
  for (const char16_t* mauvais : {u"009fabff", u"009FABF", u"009FABFF00", u"009FABFG"})
    EXPECT_THROW(HexadecimalVersBinaire(mauvais, retour, 4), EConvertError);
}

TEST(Encodage, AnsiCodePageIsWindows1252) {
  EXPECT_EQ(ChaineVersAnsi(u"\u00E9\u20AC\u0153A"), "\xE9\x80\x9C" "A");
  EXPECT_EQ(AnsiVersChaine("\xE9\x80\x9C" "A"), u"\u00E9\u20AC\u0153A");
  EXPECT_EQ(ChaineVersAnsi(u"\u4E2D\u0100"), "??");
  for (int b = 0; b < 256; ++b) {
    const std::string o(1, static_cast<char>(b));
    EXPECT_EQ(ChaineVersAnsi(AnsiVersChaine(o)), o) << b;
  }
}

}  // namespace
}  // namespace core
