#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CryptageTrame.h"

namespace core {
namespace {

using Octets = std::vector<Byte>;

class TrameTest : public ::testing::Test {
 protected:
  TrameTest() {
    FCrypteur.SetClef(u"clef");
  }

  Octets Construire(const Octets& clair) {
    FCrypteur.SetAction(TypeActionCryptage::Action_Cryptage);
    FCrypteur.InitialiserFluxATraiter(clair.data(), static_cast<Cardinal>(clair.size()));
    Octets trame(FCrypteur.DimensionDuFluxResultat());
    EXPECT_TRUE(FCrypteur.TraiterLeFlux(trame.data()));
    return trame;
  }

  // Reads with the length actually received (the whole buffer by default).
  bool Lire(const Octets& trame, Octets& sortie, size_t recu = SIZE_MAX) {
    FCrypteur.SetAction(TypeActionCryptage::Action_Decryptage);
    FCrypteur.InitialiserFluxATraiter(trame.data(), static_cast<Cardinal>(std::min(recu, trame.size())));
    sortie.assign(FCrypteur.DimensionDuFluxResultat(), 0);
    return FCrypteur.TraiterLeFlux(sortie.data());
  }

  static Octets Donnees(size_t n) {
    Octets o(n);
    for (size_t i = 0; i < n; ++i) o[i] = static_cast<Byte>(i * 7 + 1);
    return o;
  }

  static Cardinal Lire32(const Octets& t, size_t pos) {
    return Cardinal(t[pos]) | Cardinal(t[pos + 1]) << 8 | Cardinal(t[pos + 2]) << 16 | Cardinal(t[pos + 3]) << 24;
  }
  static void Ecrire32(Octets& t, size_t pos, Cardinal v) {
    for (int i = 0; i < 4; ++i) t[pos + i] = static_cast<Byte>(v >> (8 * i));
  }

  TClassCryptageClientServeur FCrypteur;
};

TEST_F(TrameTest, SizesAndRoundTrip) {
  struct Cas { size_t plain; size_t total; };
  for (const Cas c : {Cas{0, 56}, Cas{1, 56}, Cas{15, 56}, Cas{16, 72}, Cas{17, 72}, Cas{1000, 1048}}) {
    for (auto genre : {TypeGenreCryptage::Genre_Cryptage_AES, TypeGenreCryptage::Genre_Cryptage_Aucun}) {
      FCrypteur.SetGenreCryptage(genre);
      const Octets clair = Donnees(c.plain);
      const Octets trame = Construire(clair);
      ASSERT_EQ(trame.size(), c.total) << c.plain;
      EXPECT_EQ(Lire32(trame, 32), c.total);
      EXPECT_EQ(Lire32(trame, 36), c.plain);
      Octets retour;
      EXPECT_TRUE(Lire(trame, retour)) << c.plain;
      EXPECT_EQ(retour, clair);
      const bool enClair = Octets(trame.begin() + 40, trame.begin() + 40 + c.plain) == clair;
      if (genre == TypeGenreCryptage::Genre_Cryptage_Aucun) {
        EXPECT_TRUE(enClair);
      } else if (c.plain >= 16) {  // shorter ones may match by chance
        EXPECT_FALSE(enClair);
      }
    }
  }
}

TEST_F(TrameTest, SameDataTwiceGivesDifferentFrames) {
  const Octets clair = Donnees(40);
  const Octets a = Construire(clair), b = Construire(clair);
  EXPECT_NE(Octets(a.begin(), a.begin() + 16), Octets(b.begin(), b.begin() + 16));
  EXPECT_NE(Octets(a.begin() + 40, a.end()), Octets(b.begin() + 40, b.end()));
  EXPECT_EQ(Octets(a.begin() + 16, a.begin() + 40), Octets(b.begin() + 16, b.begin() + 40));
}

// Every byte of the counter block, the digest and the P enciphered bytes is
// covered; the filler is not, by design.
TEST_F(TrameTest, TamperingIsDetectedExceptInTheFiller) {
  const Octets clair = Donnees(17);  // 15 filler bytes at 57..71
  const Octets trame = Construire(clair);
  for (size_t i = 0; i < trame.size(); ++i) {
    if (i >= 32 && i < 40) continue;  // sizes: see RefusesFramesThatDoNotFitWhatWasReceived
    Octets altere = trame;
    altere[i] ^= 0x01;
    Octets retour;
    const bool lu = Lire(altere, retour);
    if (i >= 40 + clair.size())
      EXPECT_TRUE(lu) << "filler byte " << i;
    else
      EXPECT_FALSE(lu) << "byte " << i;
  }
}

TEST_F(TrameTest, RefusesFramesThatDoNotFitWhatWasReceived) {
  const Octets trame = Construire(Donnees(20));  // T = 72, P = 20
  struct Cas { const char* nom; Cardinal total; Cardinal plain; size_t recu; };
  const Cas cas[] = {
      {"truncated", 72, 20, 71},        {"shorter than a header", 72, 20, 39},
      {"total below 56", 40, 0, 72},    {"total beyond received", 0xFFFFFFF0u, 20, 72},
      {"plain fills the total", 72, 32, 72}, {"plain beyond total", 72, 0xFFFFFFFFu, 72},
  };
  for (const Cas& c : cas) {
    Octets altere = trame;
    Ecrire32(altere, 32, c.total);
    Ecrire32(altere, 36, c.plain);
    Octets retour;
    EXPECT_FALSE(Lire(altere, retour, c.recu)) << c.nom;
    EXPECT_TRUE(retour.empty()) << c.nom;
  }
  // A frame followed by more bytes is read by its own total size.
  Octets suivi = trame;
  suivi.resize(trame.size() + 30, 0xAA);
  Octets retour;
  EXPECT_TRUE(Lire(suivi, retour));
  EXPECT_EQ(retour, Donnees(20));
}

TEST_F(TrameTest, WrongKeyFailsTheDigest) {
  const Octets trame = Construire(Donnees(33));
  FCrypteur.SetClef(u"autre");
  Octets retour;
  EXPECT_FALSE(Lire(trame, retour));
  EXPECT_EQ(retour.size(), 33u);
}

// Built apart with the openssl tool: key = MD5 of "clef" in UTF-16LE,
// counter 00112233..EEFF, plain "Bonjour" and filler 01..08 F0.
TEST_F(TrameTest, ReadsAFrameBuiltByAnIndependentTool) {
  const std::string hexa =
      "00112233445566778899aabbccddeeff"
      "ebc58ab2cb4848d04ec23d83f7ddf985"
      "3800000007000000"
      "dbfcbc484a65352aa73d79fb4d27bb8b";
  Octets trame;
  for (size_t i = 0; i < hexa.size(); i += 2) trame.push_back(static_cast<Byte>(std::stoi(hexa.substr(i, 2), nullptr, 16)));
  Octets retour;
  EXPECT_TRUE(Lire(trame, retour));
  EXPECT_EQ(std::string(retour.begin(), retour.end()), "Bonjour");
}

TEST_F(TrameTest, WorkBufferShrinksAfterManySmallerFrames) {
  Construire(Donnees(1 << 20));
  const size_t grand = FCrypteur.CapaciteFluxCryptageDecryptage();
  EXPECT_GE(grand, size_t(1) << 20);
  for (int i = 0; i < 50; ++i) Construire(Donnees(100));
  EXPECT_EQ(FCrypteur.CapaciteFluxCryptageDecryptage(), grand);  // no reallocation for the first 50
  for (int i = 0; i < 10; ++i) Construire(Donnees(100));
  EXPECT_LT(FCrypteur.CapaciteFluxCryptageDecryptage(), size_t(1000));
  Octets retour;
  EXPECT_TRUE(Lire(Construire(Donnees(100)), retour));
  EXPECT_EQ(retour, Donnees(100));
}

TEST_F(TrameTest, SelfTestReportsNoError) {
  for (auto genre : {TypeGenreCryptage::Genre_Cryptage_AES, TypeGenreCryptage::Genre_Cryptage_Aucun}) {
    const String rapport = FCrypteur.SelfTest(5, 30, 300, genre);
    EXPECT_EQ(rapport.rfind(u"<HTML><table>", 0), 0u);
    EXPECT_EQ(rapport.find(u"ERREUR"), String::npos);
    EXPECT_EQ(rapport.find(u"erreur:"), String::npos);
    EXPECT_NE(rapport.find(u" Moctets/s<BR>"), String::npos);
    EXPECT_NE(rapport.find(u"30</table></HTML>"), String::npos);
  }
  EXPECT_GT(FCrypteur.TempsUtilisation(), 0.0);
}

}  // namespace
}  // namespace core
