#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/ConstantesCryptage.h"
#include "core/CryptageInternet.h"
#include "core/Encodage.h"
#include "platform/Crypto.h"
#include "platform/Texte.h"

namespace core {
namespace {

using C = TCryptageInternet;
using platform::U16;

String Majuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return U16(s);
}
String Minuscules(String s) {
  for (char16_t& c : s)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return s;
}

// The digest an answer to a light client opens with is the MD5 of the UTF-8
// of the answer then the key, whatever their length: up to and past the
// texts converted on the stack, in three-byte letters, a pair split between
// them, a lone unit.
TEST(CryptageInternet, LightClientDigestIsTheMd5OfTheUtf8OfTextThenKey) {
  const String eur(1, u'\u20AC');
  const struct {
    String Texte, Cle;
  } cas[] = {{u"", u""},
             {u"<PageVacancesReponse L=\"No\u00EBl\"/>", u"clef"},
             {String(4092, u'\u20AC'), u"clef"},
             {String(4093, u'\u20AC'), u"clef"},
             {String(5000, u'a') + eur, u"cl\u00E9"},
             {String(1023, u'z'), u"clef"},
             {String(u"a\xD83D"), String(u"\xDE00" u"b")},
             {String(u"a\xD83D"), u"b"},
             {String(u"\xDE00"), u"clef"}};
  for (const auto& k : cas) {
    String t = k.Texte;
    t += k.Cle;
    const auto m = platform::Md5(platform::Utf16VersUtf8(t));
    const String envoye = C::FluxServeurVersClientLeger(k.Texte, k.Cle);
    EXPECT_EQ(envoye.substr(0, 32), BinaireVersHexadecimal(m.data(), 16)) << k.Texte.size() << " + " << k.Cle.size();
    // Each unit shifted by its position's parity, over every block: it reads back.
    EXPECT_EQ(C::FluxClientLegerVersServeur(envoye, k.Cle), k.Texte) << k.Texte.size();
  }
}

// Vectors computed apart with the openssl tool (key "clef": AES key = MD5 of
// "clef"; base key of the service strings at its default).
TEST(CryptageInternet, KnownAnswerVectorsOfEveryForm) {
  EXPECT_EQ(C::FluxCrypteString(u"Bonjour", u"clef"),
            Majuscules("e9797a9a4c56efc5eecc0b5f36520662" "0000000007" "b7f150688c9216840af07ad93597b5fb"));
  EXPECT_EQ(C::FluxCrypteStringUtf8(u"\u00E9\u20AC", u"clef"),
            Majuscules("fdae37804f71fcc57e0cccf58a824f7c" "0000000002" "af6276a9b1d93c1ec94f5caaa56cf80a"));
  EXPECT_EQ(C::FluxStringToHexadecimal(u"Bonjour", u"clef"),
            Majuscules("e9797a9a4c56efc5eecc0b5f36520662" "0000000007" "426f6e6a6f7572303030303030303030"));
  EXPECT_EQ(C::FluxServeurVersClientLeger(u"ab", u"clef"), Majuscules("063d53dd3abfbfa7cdee56dbcf24236a" "0000000002") + u"di");
  EXPECT_EQ(C::ChiffrementURL(u"page?x=1", u"clef"), Majuscules("00008" "b093fcd0a73e8687c7589a352b9c16d4"));
  EXPECT_EQ(C::FluxCrypteStringWebService(u"Bonjour", u"clef"),
            U16("ebc58ab2cb4848d04ec23d83f7ddf985" "0000000007" "t/FQaIySFoQK8HrZNZe1+w=="));
  EXPECT_EQ(C::FluxCrypteStringSansVerificationMD5(u"Bonjour", u"clef"), Majuscules("b7f150688c9216840af07ad93597b5fb"));
  EXPECT_EQ(C::HashageMd5_CryptageRijndaelAscii(u"clef", u"Bonjour000000000"), Majuscules("b7f150688c9216840af07ad93597b5fb"));
  EXPECT_EQ(C::CryptageStringService(u"Bonjour", true),
            U16("7C799D32DC8BA2FC9E21561CBE6B6D85B431CE8C9198879F8D0642D617E62291819220E2784D0E1927C6C3A8A894891B"
                "8461AF5972F4F8187DBCC5FDA2E4CEAED7085FC1FBDEBD52A3F8F8CE29674734"));
  // Size block "abcdefgh00000017", then bytes 00..10 zero-completed.
  const std::string hexa =
      "c0d7cf4b645ce228816b3eb79e4c3bdc85f925ca58e2a4dea74e7356bc21d575b4a8b78429bf69489a9747c7c304432a";
  C::Octets entree, sortie;
  for (size_t i = 0; i < hexa.size(); i += 2) entree.push_back(static_cast<Byte>(std::stoi(hexa.substr(i, 2), nullptr, 16)));
  ASSERT_TRUE(C::FluxByteDeCryptage(entree, sortie, u"clef"));
  C::Octets attendu;
  for (Byte b = 0; b <= 0x10; ++b) attendu.push_back(b);
  EXPECT_EQ(sortie, attendu);
}

TEST(CryptageInternet, EncipheredTextBlocksAndRoundTrips) {
  const String vide = C::FluxCrypteString(u"", u"clef");
  EXPECT_EQ(vide.size(), 42u);
  EXPECT_EQ(vide.substr(32), u"0000000000");
  EXPECT_EQ(C::FluxDecrypteString(vide, u"clef"), u"");
  EXPECT_EQ(C::FluxCrypteString(String(16, u'x'), u"clef").size(), 42u + 32u);
  const String dixSept = u"abcdefghijklmnopq";
  const String c17 = C::FluxCrypteString(dixSept, u"clef");
  EXPECT_EQ(c17.size(), 42u + 64u);
  EXPECT_EQ(C::FluxDecrypteString(c17, u"clef"), dixSept);
  EXPECT_EQ(C::FluxDecrypteString(Minuscules(c17), u"clef"), dixSept);  // lower case accepted
  EXPECT_EQ(C::FluxDecrypteString(c17, u"autre"), u"");
  for (size_t i : {0u, 31u, 35u, 41u, 42u, 100u}) {
    String altere = c17;
    altere[i] = altere[i] == u'1' ? u'2' : u'1';
    EXPECT_EQ(C::FluxDecrypteString(altere, u"clef"), u"") << i;
  }
  for (const String& mauvais : {String(42, u'0'), c17.substr(0, 60), c17 + u"0", String(u"zz") + c17.substr(2)})
    EXPECT_EQ(C::FluxDecrypteString(mauvais, u"clef"), u"");
}

TEST(CryptageInternet, AnsiFormsLoseOutsideCharactersUtf8FormKeepsThem) {
  const String texte = u"\u00E9t\u00E9 \u4E2D\u6587 \U0001F600 fin";
  const String u = C::FluxCrypteStringUtf8(texte, u"clef");
  EXPECT_EQ(C::FluxDecrypteStringUtf8(u, u"clef"), texte);
  EXPECT_EQ(C::FluxDecrypteStringUtf8(Minuscules(u), u"clef"), texte);
  EXPECT_EQ(C::FluxDecrypteStringUtf8(u, u"autre"), u"");
  EXPECT_EQ(C::FluxDecrypteString(C::FluxCrypteString(texte, u"clef"), u"clef"), u"\u00E9t\u00E9 ?? ?? fin");
}

TEST(CryptageInternet, HexadecimalFormRefusesLowerCase) {
  const String h = C::FluxStringToHexadecimal(u"Bonjour \u00E9t\u00E9 !!", u"clef");
  EXPECT_EQ(C::FluxHexadecimalToString(h, u"clef"), u"Bonjour \u00E9t\u00E9 !!");
  EXPECT_EQ(C::FluxHexadecimalToString(h.substr(0, 42) + Minuscules(h.substr(42)), u"clef"), u"");
  EXPECT_EQ(C::FluxHexadecimalToString(Minuscules(h.substr(0, 32)) + h.substr(32), u"clef"), u"Bonjour \u00E9t\u00E9 !!");
  EXPECT_EQ(C::FluxHexadecimalToString(h, u"autre"), u"");
}

TEST(CryptageInternet, ShiftedFormRoundTripsAndWraps) {
  const String texte = String(u"Cl\u00E9 ") + char16_t(0xFFFE) + char16_t(0xFFFF) + u"x";
  const String s = C::FluxServeurVersClientLeger(texte, u"clef");
  EXPECT_EQ(s[42 + 4], char16_t(0xFFFE + ConstantesCryptage::kDecalagePositionPaire - 0x10000));
  EXPECT_EQ(C::FluxClientLegerVersServeur(s, u"clef"), texte);
  EXPECT_EQ(C::FluxClientLegerVersServeur(Minuscules(s.substr(0, 32)) + s.substr(32), u"clef"), texte);
  EXPECT_EQ(C::FluxClientLegerVersServeur(s + u"zz", u"clef"), texte);  // extra characters dropped by the length
  String altere = s;
  altere[43] = u'#';
  EXPECT_EQ(C::FluxClientLegerVersServeur(altere, u"clef"), u"");
  EXPECT_EQ(C::FluxClientLegerVersServeur(s.substr(0, 42), u"clef"), u"");
}

// Each character shifted by its own position's amount, whatever the length.
TEST(CryptageInternet, ShiftedFormShiftsEachPosition) {
  const String source = String(u"<Reponse a=\"1\"/>\u00E9") + char16_t(0xFFFC) + char16_t(0xFFFF);
  for (size_t n = 0; n <= source.size(); ++n) {
    const String texte = source.substr(0, n);
    const String s = C::FluxServeurVersClientLeger(texte, u"clef");
    ASSERT_EQ(s.size(), 42 + n);
    for (size_t p = 0; p < n; ++p)
      EXPECT_EQ(s[42 + p], C::TransformationFluxVersClientLeger(texte[p], p)) << n << " " << p;
    EXPECT_EQ(C::FluxClientLegerVersServeur(s, u"clef"), texte) << n;
  }
  // Answers run to kilobytes: about the blocks the text is shifted in, with
  // accents, a pair and units that wrap.
  String longue;
  for (size_t i = 0; longue.size() < 1100; ++i)
    longue += i % 7 == 0 ? source : String(u"<Vacance L=\"No\u00EBl\xD83D\xDE00\"/>");
  for (const size_t n : {size_t{511}, size_t{512}, size_t{513}, size_t{1024}, size_t{1031}, longue.size()}) {
    const String texte = longue.substr(0, n);
    const String s = C::FluxServeurVersClientLeger(texte, u"clef");
    ASSERT_EQ(s.size(), 42 + n);
    EXPECT_EQ(s.substr(32, 10), platform::U16(std::string(10 - std::to_string(n).size(), '0') + std::to_string(n)));
    for (size_t p = 0; p < n; ++p)
      ASSERT_EQ(s[42 + p], C::TransformationFluxVersClientLeger(texte[p], p)) << n << " " << p;
    EXPECT_EQ(C::FluxClientLegerVersServeur(s, u"clef"), texte) << n;
  }
}

// The digest is that of the text and its key as one UTF-8 text, even when a
// pair of units is split between them.
TEST(CryptageInternet, ShiftedFormDigestsTheTextAndItsKeyAsOneText) {
  const auto digest = [](const String& ATexte) {
    const auto m = platform::Md5(platform::Utf16VersUtf8(ATexte));
    return BinaireVersHexadecimal(m.data(), 16);
  };
  const String paire = u"ab\xD83D", suite = u"\xDE00" u"cd";
  for (const auto& [texte, cle] : {std::pair<String, String>{u"Cl\u00E9 <x/>", u"clef"}, {paire, suite}, {paire, u"cd"},
                                   {u"ab", suite}, {u"", u"clef"}, {u"ab", u""}})
    EXPECT_EQ(C::FluxServeurVersClientLeger(texte, cle).substr(0, 32), digest(texte + cle)) << platform::U8(texte);
}

TEST(CryptageInternet, UrlForm) {
  const String url = u"fichier.pdf?id=123&session=456";
  const String c = C::ChiffrementURL(url, u"clef");
  EXPECT_EQ(c.substr(0, 5), u"00030");
  EXPECT_EQ(C::DechiffrementURL(c, u"clef"), url);
  EXPECT_EQ(C::DechiffrementURL(Minuscules(c), u"clef"), url);
  EXPECT_EQ(C::DechiffrementURL(u"00000" + c.substr(5), u"clef"), u"");
  EXPECT_EQ(C::DechiffrementURL(c.substr(0, c.size() - 1), u"clef"), u"");
  EXPECT_EQ(C::DechiffrementURL(c.substr(0, 5), u"clef"), u"");
}

TEST(CryptageInternet, WebServiceForm) {
  const String w = C::FluxCrypteStringWebService(u"Identifiant: 42 \u00E9", u"clef");
  EXPECT_EQ(C::FluxDecrypteStringWebService(w, u"clef"), u"Identifiant: 42 \u00E9");
  EXPECT_EQ(C::FluxDecrypteStringWebService(w, u"autre"), u"");
  // 17 bytes of Base64 payload: not whole blocks.
  EXPECT_EQ(C::FluxDecrypteStringWebService(w.substr(0, 42) + u"AAAAAAAAAAAAAAAAAAAAAAA=", u"clef"), u"");
  // The declared length must match the decoded bytes within one block.
  EXPECT_EQ(C::FluxDecrypteStringWebService(w.substr(0, 32) + u"0000000050" + w.substr(42), u"clef"), u"");
  EXPECT_EQ(C::FluxDecrypteStringWebService(w.substr(0, 42) + u"!!!!", u"clef"), u"");
  EXPECT_EQ(C::FluxDecrypteStringWebService(Majuscules(platform::U8(w.substr(0, 32))) + w.substr(32), u"clef"), u"");
}

TEST(CryptageInternet, BlocksWithoutDigestKeepTheCompletion) {
  const String c = C::FluxCrypteStringSansVerificationMD5(u"abc", u"clef");
  EXPECT_EQ(C::FluxDecrypteStringSansVerificationMD5(c, u"clef"), u"abc0000000000000");
  EXPECT_EQ(C::FluxDecrypteStringSansVerificationMD5(u"", u"clef"), u"");
  EXPECT_EQ(C::FluxDecrypteStringSansVerificationMD5(c.substr(1), u"clef"), u"");
}

TEST(CryptageInternet, ServiceStringsRoundTripAndFollowTheBaseKey) {
  for (const String& t : {String(u"x"), String(u"mot de passe \u00E9l\u00E8ve"), String(40, u'z')}) {
    const String c = C::CryptageStringService(t, true);
    EXPECT_TRUE(C::EstEnHexadecimal(c));
    EXPECT_EQ(C::CryptageStringService(c, false), t);
  }
  EXPECT_EQ(C::CryptageStringService(u"ABC", false), u"");
  EXPECT_EQ(C::CryptageStringService(u"", false), u"");

  const String defaut = CleBaseService();
  const String c = C::CryptageStringService(u"secret", true);
  EXPECT_FALSE(DefinirCleBaseService(u"0123456789abcdef0"));  // lower case
  EXPECT_FALSE(DefinirCleBaseService(u"0123456789ABCDEF"));   // 16 characters
  ASSERT_TRUE(DefinirCleBaseService(u"0123456789ABCDEF0"));
  EXPECT_EQ(C::CryptageStringService(c, false), u"");
  EXPECT_EQ(C::CryptageStringService(C::CryptageStringService(u"secret", true), false), u"secret");
  ASSERT_TRUE(DefinirCleBaseService(defaut));
  EXPECT_EQ(C::CryptageStringService(c, false), u"secret");
}

TEST(CryptageInternet, ByteArrays) {
  for (size_t n : {0u, 1u, 16u, 17u, 1000u}) {
    C::Octets entree(n), chiffre, retour;
    for (size_t i = 0; i < n; ++i) entree[i] = static_cast<Byte>(i * 13);
    const C::Octets copie = entree;
    ASSERT_TRUE(C::FluxByteCryptage(entree, chiffre, u"clef"));
    EXPECT_EQ(entree, copie);
    EXPECT_EQ(chiffre.size(), 16 + (n + 15) / 16 * 16);
    ASSERT_TRUE(C::FluxByteDeCryptage(chiffre, retour, u"clef"));
    EXPECT_EQ(retour, entree);
  }
  C::Octets dixSept(17, 7), chiffre, retour;
  C::FluxByteCryptage(dixSept, chiffre, u"clef");
  EXPECT_EQ(chiffre.size(), 48u);
  // A size block announcing more than was received is refused.
  C::Octets tronque(chiffre.begin(), chiffre.begin() + 32);
  EXPECT_FALSE(C::FluxByteDeCryptage(tronque, retour, u"clef"));
  EXPECT_TRUE(retour.empty());
  EXPECT_FALSE(C::FluxByteDeCryptage(C::Octets(47), retour, u"clef"));
  EXPECT_FALSE(C::FluxByteDeCryptage(C::Octets(), retour, u"clef"));
  C::Octets bloc(16);
  EXPECT_FALSE(C::FluxByteCryptageParBloc16(dixSept, bloc, u"clef", 2, 0));
  EXPECT_FALSE(C::FluxByteCryptageParBloc16(dixSept, bloc, u"clef", 0, 1));
  EXPECT_TRUE(C::FluxByteCryptageParBloc16(dixSept, bloc, u"clef", 1, 0));
  C::Octets inverse(17, 0);
  EXPECT_TRUE(C::FluxByteDeCryptageParBloc16(bloc, inverse, u"clef", 0, 1));
  EXPECT_EQ(C::Octets(inverse.begin() + 1, inverse.end()), C::Octets(dixSept.begin() + 1, dixSept.end()));
}

TEST(CryptageInternet, SingleBlocks) {
  const String c = C::HashageMd5_CryptageRijndaelAscii(u"clef", u"0123456789abcdef");
  EXPECT_EQ(C::HashageMd5_DeCryptageRijndaelHexa(u"clef", c), C::CodageStringToHexadecimal(u"0123456789abcdef"));
  EXPECT_EQ(C::HashageMd5_DeCryptageRijndaelHexa(u"clef", c.substr(1)), u"");
  EXPECT_EQ(C::HashageMd5_DeCryptageRijndaelHexa(u"clef", String(32, u'g')), u"");
  const String b = C::HashageMd5_CryptageRijndael(u"clef", u"0123456789abcdef");
  EXPECT_EQ(b.size(), 16u);
  EXPECT_EQ(C::HashageMd5_DeCryptageRijndael(u"clef", b), u"0123456789abcdef");
  EXPECT_EQ(C::HashageMd5_CryptageRijndaelAscii(u"clef", u"court"), u"");
}

TEST(CryptageInternet, HexadecimalTexts) {
  EXPECT_EQ(C::CodageStringToHexadecimal(u"A\u00E9"), u"41E9");
  EXPECT_EQ(C::CodageStringToHexadecimal(u""), u"");
  EXPECT_EQ(C::CodageHexadecimalToString(u"41E9"), u"A\u00E9");
  EXPECT_EQ(C::CodageHexadecimalToStringUnicode(u"41C3A9"), u"A\u00E9");
  for (const char16_t* mauvais : {u"", u"41E", u"41e9", u"4G"}) {
    EXPECT_EQ(C::CodageHexadecimalToString(mauvais), u"");
    EXPECT_EQ(C::CodageHexadecimalToStringUnicode(mauvais), u"");
  }
  EXPECT_TRUE(C::EstEnHexadecimal(u""));
  EXPECT_TRUE(C::EstEnHexadecimal(u"09AF"));
  EXPECT_FALSE(C::EstEnHexadecimal(u"09aF"));
  EXPECT_FALSE(C::EstEnHexadecimal(u"09A"));
}

TEST(CryptageInternet, Digests) {
  EXPECT_EQ(C::HashageMd5AnsiString("abc"), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(C::HashageMd5LowerCaseAnsiString("abc"), u"900150983cd24fb0d6963f7d28e17f72");
  // "é" hashes as one byte E9 in ANSI, as C3 A9 in UTF-8.
  EXPECT_EQ(C::HashageMd5AnsiStringAvecTranstypage(u"\u00E9"), C::HashageMd5AnsiString("\xE9"));
  EXPECT_EQ(C::HashageMd5AnsiStringAvecTranstypageLowerCase(u"\u00E9"), C::HashageMd5LowerCaseAnsiString("\xE9"));
  EXPECT_EQ(C::HashageMD5Unicode(u"\u00E9"), C::HashageMd5AnsiString("\xC3\xA9"));
  EXPECT_EQ(C::HashageMD5UnicodeLowerCase(u"\u00E9"), C::HashageMd5LowerCaseAnsiString("\xC3\xA9"));
  EXPECT_EQ(C::HashageMd5Buffer("abc", 3), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(C::HashageSHA256Unicode(u"abc"), u"ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");

  TMemoryStream flux(std::vector<uint8_t>{'a', 'b', 'c'});
  flux.SetPosition(2);
  EXPECT_EQ(C::HashageMd5Stream(flux), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(flux.Position(), 3);
  EXPECT_EQ(C::HashageSHA256Stream(flux), u"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  const String b64 = C::HashageBase64SHA256Stream(flux);
  EXPECT_EQ(b64.size(), 44u);
  EXPECT_EQ(b64, C::HashageSHA256Unicode(u"abc"));

  // A stream that stops delivering: empty digest, position restored.
  struct FluxDefaillant : TMemoryStream {
    using TMemoryStream::TMemoryStream;
    int64_t Read(void*, int64_t) override { return 0; }
  } defaillant(std::vector<uint8_t>{'a', 'b', 'c'});
  defaillant.SetPosition(1);
  EXPECT_EQ(C::HashageMd5Stream(defaillant), u"");
  EXPECT_EQ(defaillant.Position(), 1);

  const auto chemin = std::filesystem::temp_directory_path() / ("h5_md5_" + std::to_string(::getpid()));
  { std::ofstream(chemin, std::ios::binary) << "abc"; }
  EXPECT_EQ(C::HashageMd5File(chemin.string()), u"900150983CD24FB0D6963F7D28E17F72");
  std::filesystem::remove(chemin);
  EXPECT_EQ(C::HashageMd5File(chemin.string()), u"");
}

TEST(CryptageInternet, RandomText) {
  const String a = C::GenererAleas(500);
  EXPECT_EQ(a.size(), 500u);
  EXPECT_TRUE(std::all_of(a.begin(), a.end(), [](char16_t c) { return std::isalnum(c) && c < 128; }));
  const String u = C::GenererAleasUnicode(500);
  EXPECT_TRUE(std::all_of(u.begin(), u.end(), [](char16_t c) { return c <= 254; }));
  EXPECT_EQ(C::CompleterAvecTexteAleatoire(String(20, u'x')).size(), 32u);
  EXPECT_EQ(C::CompleterAvecTexteAleatoire(String(32, u'x')), String(32, u'x'));
  EXPECT_EQ(C::CompleterAvecTexteAleatoire(u""), u"");
  EXPECT_EQ(C::CompleterAvecTexteAleatoire(u"ab").substr(0, 2), u"ab");
  const String ajoute = C::AjouterTexteAleatoire(u"xy");
  ASSERT_EQ(ajoute.size(), 4u);
  EXPECT_EQ(ajoute[0], u'x');
  EXPECT_EQ(ajoute[2], u'y');
  EXPECT_EQ(C::EnleverTexteAleatoire(u"1a2b"), u"ab");
  EXPECT_EQ(C::EnleverTexteAleatoire(u"1a2"), u"a");
}

TEST(CryptageInternet, Pkcs7Padding) {
  EXPECT_EQ(TPaddingPKCS5::CalculerPaddingPKCS5(0), 16);
  EXPECT_EQ(TPaddingPKCS5::CalculerPaddingPKCS5(15), 1);
  EXPECT_EQ(TPaddingPKCS5::CalculerPaddingPKCS5(17), 15);
  Byte b[32] = {};
  TPaddingPKCS5::AjouterPaddingPKCS5(b, 32, 15);
  EXPECT_EQ(b[16], 0);
  EXPECT_EQ(b[17], 15);
  EXPECT_EQ(b[31], 15);
  EXPECT_EQ(TPaddingPKCS5::CalculerTailleAvecSuppressionPaddingPKCS5(b, 32), 17);
  b[3] = 200;
  EXPECT_EQ(TPaddingPKCS5::CalculerTailleAvecSuppressionPaddingPKCS5(b, 4), 0);
}

}  // namespace
}  // namespace core
