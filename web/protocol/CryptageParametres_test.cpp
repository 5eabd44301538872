#include "web/protocol/CryptageParametres.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/CryptageInternet.h"
#include "platform/Horloge.h"
#include "webserver/HttpOutils.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol {
namespace {

using core::String;
using core::TCryptageInternet;

class HorlogeFixee : public ::testing::Test {
 protected:
  void SetUp() override {
    auto h = std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2024, 3, 14) +
                                                         platform::EncoderHeure(10, 20, 30));
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  void AvancerSecondes(int s) { FHorloge->Avancer(static_cast<uint64_t>(s) * 1000); }
  platform::HorlogeManuelle* FHorloge = nullptr;
};

TEST(CryptageParametres, ModeThreeOfTheEmptyTextEndsWithAHash) {
  const String code = CrypterParametre(u"", u"", false, kModeClientLeger);
  ASSERT_GE(code.size(), 2u);
  EXPECT_EQ(code.substr(code.size() - 2), u"##");
  EXPECT_EQ(DecrypterParametre(u"<a/>", u"", false, kModeClientLeger), u"") << "no digest: refused";
  const String xml = CrypterParametre(u"<Parametres G=\"1\"/>", u"cle", false, kModeClientLeger);
  EXPECT_EQ(DecrypterParametre(xml, u"cle", false, kModeClientLeger), u"<Parametres G=\"1\"/>");
  EXPECT_EQ(DecrypterParametre(xml, u"autre", false, kModeClientLeger), u"");
}

TEST(CryptageParametres, ModeOneLeavesA42CharacterTextAsItIs) {
  const String texte(42, u'a');
  EXPECT_EQ(DecrypterParametre(texte, u"", false, kModeRijndaelUtf8), texte);
  EXPECT_EQ(DecrypterParametre(u"12", u"", false, kModeRijndaelUtf8), u"12");
  EXPECT_FALSE(EstAuFormatRijndaelUtf8(texte));
  EXPECT_TRUE(EstAuFormatRijndaelUtf8(String(74, u'a')));
  // Of the cipher's length but not a cipher text: refused, not passed on.
  EXPECT_EQ(DecrypterParametre(String(74, u'a'), u"", false, kModeRijndaelUtf8), u"");
}

// Known answers of the decisions the scripts rely on.
TEST(CryptageParametres, KnownVectorsOfModeOne) {
  struct Cas {
    const char16_t* Clair;  // as the scripts encipher it: text, "##", completion
    const char16_t* Attendu;
  } cas[] = {
      {u"5##AbCdEfGh12345", u"5"},
      {u"a###xyzXYZ019abc", u"a#"},           // the last "##" separates
      {u"1234567890123456##", u"1234567890123456"},  // no completion needed past a block
      {u"sans separateur!", u"sans separateur!"},
  };
  for (const auto& c : cas) {
    const String code = TCryptageInternet::FluxCrypteStringUtf8(c.Clair, u"cleSession");
    EXPECT_EQ(DecrypterParametre(code, u"cleSession", false, kModeRijndaelUtf8), c.Attendu) << platform::U8(c.Clair);
  }
  // The random-text pair as stated: the 2nd, 4th ... characters are kept.
  EXPECT_EQ(DecrypterParametre(u"xaybzc", u"", true, 0), u"abc");
  const String aleas = CrypterParametre(u"abc", u"", true, 0);
  ASSERT_EQ(aleas.size(), 6u);
  EXPECT_EQ(String({aleas[0], aleas[2], aleas[4]}), u"abc");
}

TEST(CryptageParametres, AnOrderNumberFitsInOneBlock) {
  for (const char16_t* n : {u"1", u"35", u"99999999999999"}) {
    const String code = CrypterParametre(n, u"k", false, kModeRijndaelUtf8);
    EXPECT_EQ(code.size(), kLongueurNumeroOrdreCrypte) << platform::U8(n);
    EXPECT_EQ(DecrypterParametre(code, u"k", false, kModeRijndaelUtf8), n);
    EXPECT_EQ(DecrypterParametre(code, u"", false, kModeRijndaelUtf8), u"") << "wrong key";
  }
  const String deux = CrypterParametre(u"7", u"", false, kModeRijndaelUtf8);
  EXPECT_NE(deux, CrypterParametre(u"7", u"", false, kModeRijndaelUtf8)) << "random completion";
}

TEST(CryptageParametres, ModeTwoAndOtherModes) {
  const String hexa = CrypterParametre(u"élève", u"k", false, kModeHexadecimal);
  EXPECT_EQ(DecrypterParametre(hexa, u"k", false, kModeHexadecimal), u"élève");
  EXPECT_EQ(DecrypterParametre(hexa, u"x", false, kModeHexadecimal), u"");
  EXPECT_EQ(CrypterParametre(u"brut", u"k", false, 7), u"brut");
  EXPECT_EQ(DecrypterParametre(u"brut", u"k", false, 0), u"brut");
}

TEST(CryptageParametres, GadgetParameters) {
  const String code = CrypterParametreGadget(u"Classe=12&Eleve=4", u"cleGadget");
  EXPECT_EQ(DecrypterParametreGadget(code, u"cleGadget"), u"Classe=12&Eleve=4");
  EXPECT_EQ(DecrypterParametreGadget(code, u"autre"), u"");
  EXPECT_EQ(DecrypterParametreGadget(u"court", u"cleGadget"), u"");
  EXPECT_EQ(DecrypterParametreGadget(code.substr(0, code.size() - 1), u"cleGadget"), u"");
}

TEST(CryptageParametres, Interleaving) {
  EXPECT_EQ(EntrelacerCaracteres(u"abc", u""), u"abc");
  EXPECT_EQ(EntrelacerCaracteres(u"abc", u"xy"), u"axbycx");
  String texte, cle;
  EXPECT_TRUE(DesentrelacerCaracteres(u"axbycx", 2, texte, cle));
  EXPECT_EQ(texte, u"abc");
  EXPECT_EQ(cle, u"xy");
  texte.clear();
  cle.clear();
  EXPECT_FALSE(DesentrelacerCaracteres(u"axbycz", 2, texte, cle));
  texte.clear();
  cle.clear();
  EXPECT_FALSE(DesentrelacerCaracteres(u"axbz", 0, texte, cle)) << "no key to repeat";
}

TEST(CryptageParametres, NameAndFolder) {
  EXPECT_EQ(ExtraireNomFichier(u"a/b/c.pdf"), u"c.pdf");
  EXPECT_EQ(ExtraireRepertoire(u"a/b/c.pdf"), u"a/b/");
  EXPECT_EQ(ExtraireNomFichier(u"c.pdf"), u"c.pdf");
  EXPECT_EQ(ExtraireRepertoire(u"c.pdf"), u"");
}

using CheminSecurise = HorlogeFixee;

TEST_F(CheminSecurise, WithoutSessionValidForLessThan900Seconds) {
  const String chemin = ComposerCheminSecurise(u"Telechargements/doc.pdf", 0, u"cleURL");
  ASSERT_TRUE(chemin.starts_with(u"cheminsecurise"));
  ASSERT_TRUE(chemin.ends_with(u"/doc.pdf?Session=0"));
  const String recu = webserver::MinusculeAscii(chemin.substr(0, chemin.find(u'?')));
  AvancerSecondes(899);
  EXPECT_EQ(DecoderCheminSecurise(recu, 0, u"cleURL"), u"/Telechargements/doc.pdf");
  AvancerSecondes(1);
  EXPECT_EQ(DecoderCheminSecurise(recu, 0, u"cleURL"), kCheminExpire);
  AvancerSecondes(-1800);
  EXPECT_EQ(DecoderCheminSecurise(recu, 0, u"cleURL"), kCheminExpire) << "900 s before";
}

TEST_F(CheminSecurise, TheSpacesOfAFolderAreLost) {
  const String court = ComposerCheminSecurise(u"Mes docs/a.txt", 0, u"k");
  EXPECT_EQ(DecoderCheminSecurise(court.substr(0, court.find(u'?')), 0, u"k"), u"/Mesdocs/a.txt");
  const String dossierLong = u"Un dossier plus long que la date/a.txt";
  const String long_ = ComposerCheminSecurise(dossierLong, 0, u"k");
  EXPECT_EQ(DecoderCheminSecurise(long_.substr(0, long_.find(u'?')), 0, u"k"), u"/Undossierpluslongqueladate/a.txt");
}

TEST_F(CheminSecurise, WithSessionAndRefusal) {
  const String chemin = ComposerCheminSecurise(u"DocJoint/12/a.pdf", 7, u"clePourChemins");
  ASSERT_TRUE(chemin.ends_with(u"/a.pdf?Session=7"));
  const String recu = chemin.substr(0, chemin.find(u'?'));
  EXPECT_EQ(DecoderCheminSecurise(recu, 7, u"clePourChemins"), u"/DocJoint/12/a.pdf");
  EXPECT_EQ(DecoderCheminSecurise(recu, 7, u""), kCheminExpire) << "slot not in use";
  EXPECT_EQ(DecoderCheminSecurise(recu, 7, u"autre"), kCheminExpire);
  // Enciphered with the empty key: a free slot's key is never believed.
  const String vide = ComposerCheminSecurise(u"Telechargements/a.pdf", 3, u"");
  EXPECT_EQ(DecoderCheminSecurise(vide.substr(0, vide.find(u'?')), 3, u""), kCheminExpire);
  // What deciphers to a parent segment or a control character never reaches a file.
  for (const char16_t* dossier : {u"../", u"a/../../", u"a\\b/", u"a\tb/"}) {
    const String c = u"cheminsecurise" + TCryptageInternet::ChiffrementURL(dossier, u"k") + u"/f.txt";
    EXPECT_EQ(DecoderCheminSecurise(c, 1, u"k"), kCheminExpire) << platform::U8(dossier);
  }
}

TEST_F(CheminSecurise, DecodingWithoutSessionUnreadable) {
  const auto secure = [](core::StringView clair) {
    return u"cheminsecurise" + TCryptageInternet::ChiffrementURL(clair, u"k") + u"/f.txt";
  };
  EXPECT_EQ(DecoderCheminSecurise(secure(u"abc"), 0, u"k"), kCheminExpire) << "odd";
  EXPECT_EQ(DecoderCheminSecurise(secure(u"a1b2c3d4"), 0, u"k"), kCheminExpire) << "no date";
  EXPECT_EQ(DecoderCheminSecurise(u"cheminsecurisezz/f.txt", 0, u"k"), kCheminExpire) << "not a cipher";
  EXPECT_EQ(DecoderCheminSecurise(u"cheminsecurise/f.txt", 0, u"k"), kCheminExpire) << "empty";
  // A well-formed stamp, but 31 February.
  EXPECT_EQ(DecoderCheminSecurise(secure(EntrelacerCaracteres(u"           dossier/", u"31/02/2024 10:20:30")), 0, u"k"),
            kCheminExpire);
  EXPECT_EQ(DecoderCheminSecurise(secure(EntrelacerCaracteres(u"           dossier/", u"14/03/2024 10:20:30")), 0, u"k"), u"/dossier/f.txt");
}

TEST(CryptageParametres, ShapeOfTheDate) {
  core::TDateTime d;
  ASSERT_TRUE(TexteEnDateHeure(u"29/02/2024 23:59:58", d));
  EXPECT_EQ(DateHeureEnTexte(d), u"29/02/2024 23:59:58");
  for (const char16_t* t : {u"29/02/2023 10:00:00", u"1/02/2024 10:00:00", u"01/13/2024 10:00:00",
                            u"01/01/2024 24:00:00", u"01/01/2024 10:00", u"aa/01/2024 10:00:00"})
    EXPECT_FALSE(TexteEnDateHeure(t, d)) << platform::U8(t);
  EXPECT_EQ(SecondesEntieres(d, d + 900.0 / 86400.0), 900);
  EXPECT_EQ(SecondesEntieres(d, d + 899.9 / 86400.0), 899);
}

TEST(CryptageParametres, CalendarParameter) {
  const String phrase = u"00112233445566778899AABBCCDDEEFF";
  const String code = TCryptageInternet::HashageMd5_CryptageRijndaelAscii(phrase, u"0000000001234507");
  int64_t numero = -1;
  core::Integer genre = -1;
  DecoderParametreCalendrier(code, phrase, numero, genre);
  EXPECT_EQ(numero, 12345);
  EXPECT_EQ(genre, 7);
  DecoderParametreCalendrier(webserver::MinusculeAscii(code), phrase, numero, genre);
  EXPECT_EQ(numero, 12345) << "read without regard to case";
  DecoderParametreCalendrier(code, u"FFEEDDCCBBAA99887766554433221100", numero, genre);
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(genre, 0);
  DecoderParametreCalendrier(TCryptageInternet::HashageMd5_CryptageRijndaelAscii(phrase, u"00000000000abc-1"), phrase,
                             numero, genre);
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(genre, 0);
  DecoderParametreCalendrier(u"pas de l'hexa", phrase, numero, genre);
  EXPECT_EQ(numero, 0);
}

TEST(CryptageParametres, CalendarPhraseDrawnOnceInMode0600) {
  webserver::test::DossierTemporaire dossier;
  const auto fichier = dossier.Chemin() / "secrets" / "CleCalendrier";
  const String phrase = PhraseSecreteCalendrier(fichier);
  ASSERT_EQ(phrase.size(), 32u);
  EXPECT_TRUE(TCryptageInternet::EstEnHexadecimal(phrase));
  struct stat st {};
  ASSERT_EQ(::stat(fichier.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(PhraseSecreteCalendrier(fichier), phrase);
  dossier.Ecrire("secrets/CleCalendrier", "abimee");
  const String nouvelle = PhraseSecreteCalendrier(fichier);
  EXPECT_EQ(nouvelle.size(), 32u);
  EXPECT_NE(nouvelle, phrase);
}

TEST(CryptageParametres, ASecretOfEightBytesIsSixteenDigitsAndAnotherLengthIsDrawnAgain) {
  webserver::test::DossierTemporaire dossier;
  const auto fichier = dossier.Chemin() / "CleGadget";
  const String cle = SecretHexadecimalFichier(fichier, 8);
  ASSERT_EQ(cle.size(), 16u);
  EXPECT_TRUE(TCryptageInternet::EstEnHexadecimal(cle));
  struct stat st {};
  ASSERT_EQ(::stat(fichier.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(SecretHexadecimalFichier(fichier, 8), cle);
  // A calendar phrase in that file is not a gadget key.
  dossier.Ecrire("CleGadget", "0123456789ABCDEF0123456789ABCDEF");
  const String autre = SecretHexadecimalFichier(fichier, 8);
  EXPECT_EQ(autre.size(), 16u);
  EXPECT_NE(autre, u"0123456789ABCDEF");
}

}  // namespace
}  // namespace web::protocol
