#include "serverlink/ProtocoleLien.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/CryptageTrame.h"
#include "platform/ZlibCompression.h"
#include "serverlink/CleLien.h"

namespace serverlink::protocole_lien_test {
namespace {

std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int v : l) s.push_back(static_cast<char>(v));
  return s;
}

const TCleTrame kCle{u"00112233445566778899AABBCCDDEEFF"};

TEST(ProtocoleLien, PlainFrameHasTheDocumentedBytes) {
  const std::string t = ConstruireTrame("ABC", TypeFormatTrame::Brut);
  EXPECT_EQ(t, Octets({1, 0, 3, 0, 0, 0, 'A', 'B', 'C'}));
  TLecteurTrames l(false);
  ASSERT_TRUE(l.Ajouter(t.data(), t.size()));
  std::string corps;
  ASSERT_TRUE(l.Extraire(nullptr, corps));
  EXPECT_EQ(corps, "ABC");
}

TEST(ProtocoleLien, DeflatedFrameIsAZlibStreamOfTheBody) {
  const std::string corps(5000, 'x');
  const std::string t = ConstruireTrame(corps, TypeFormatTrame::Compresse);
  ASSERT_GT(t.size(), 8u);
  EXPECT_EQ(t.substr(0, 2), Octets({1, 1}));
  const Cardinal n = Byte(t[2]) | (Byte(t[3]) << 8) | (Byte(t[4]) << 16) | (Byte(t[5]) << 24);
  EXPECT_EQ(n, t.size() - 6);
  EXPECT_EQ(Byte(t[6]), 0x78);  // zlib header (RFC 1950)
  std::string inflated;
  ASSERT_TRUE(platform::DecompresserZlib(std::string_view(t).substr(6), inflated));
  EXPECT_EQ(inflated, corps);
}

TEST(ProtocoleLien, EncipheredFramesCarryTheCipherFrameOfTheBody) {
  for (auto format : {TypeFormatTrame::Crypte, TypeFormatTrame::CompresseCrypte}) {
    const std::string corps = "corps de trame " + std::string(700, 'z');
    const std::string t = ConstruireTrame(corps, format, &kCle);
    EXPECT_EQ(Byte(t[0]), 1);
    EXPECT_EQ(Byte(t[1]), static_cast<Byte>(format));
    const Cardinal n = Byte(t[2]) | (Byte(t[3]) << 8) | (Byte(t[4]) << 16) | (Byte(t[5]) << 24);
    ASSERT_EQ(n, t.size() - 6);
    // The payload is the cipher's own frame: total size at 32, plain size at 36.
    const Cardinal total = Byte(t[6 + 32]) | (Byte(t[6 + 33]) << 8) | (Byte(t[6 + 34]) << 16) | (Byte(t[6 + 35]) << 24);
    const Cardinal clair = Byte(t[6 + 36]) | (Byte(t[6 + 37]) << 8) | (Byte(t[6 + 38]) << 16) | (Byte(t[6 + 39]) << 24);
    EXPECT_EQ(total, n);
    EXPECT_EQ(total, clair - clair % 16 + 56);
    if (format == TypeFormatTrame::Crypte) {
      EXPECT_EQ(clair, corps.size());
    }
    core::TClassCryptageClientServeur c;
    c.SetClef(kCle.Texte);
    c.SetAction(core::TypeActionCryptage::Action_Decryptage);
    c.InitialiserFluxATraiter(reinterpret_cast<const Byte*>(t.data() + 6), n);
    std::string dechiffre(c.DimensionDuFluxResultat(), '\0');
    ASSERT_TRUE(c.TraiterLeFlux(reinterpret_cast<Byte*>(dechiffre.data())));
    std::string relu = dechiffre;
    if (format == TypeFormatTrame::CompresseCrypte) {
      ASSERT_TRUE(platform::DecompresserZlib(dechiffre, relu));
    }
    EXPECT_EQ(relu, corps);

    TLecteurTrames l;
    ASSERT_TRUE(l.Ajouter(t.data(), t.size()));
    std::string lu;
    ASSERT_TRUE(l.Extraire(&kCle, lu));
    EXPECT_EQ(lu, corps);
  }
}

TEST(ProtocoleLien, OrderHeaderHasTheDocumentedFifteenBytes) {
  TypeEnteteOrdre e;
  e.Genre = TypeGenreMessage::Reponse;
  e.ReponseAttendue = true;
  e.Interlocuteur = TypeInterlocuteurTrame::Local;
  e.InfosEchange.IdentConnexion = 0x01020304;
  e.InfosEchange.Genre = objectdb::TypeGenreEchange::GE_TousLoguesSauf;
  e.Autorisations = -2;
  e.Sequence = 0xA0B0C0D0;
  std::string s;
  EcrireEnteteOrdre(e, s);
  EXPECT_EQ(s, Octets({1, 0x05, 4, 3, 2, 1, 4, 0xFE, 0xFF, 0xFF, 0xFF, 0xD0, 0xC0, 0xB0, 0xA0}));
  TypeEnteteOrdre r;
  ASSERT_TRUE(LireEnteteOrdre(s, r));
  EXPECT_EQ(r.Genre, e.Genre);
  EXPECT_TRUE(r.ReponseAttendue);
  EXPECT_EQ(r.Interlocuteur, TypeInterlocuteurTrame::Local);
  const Integer identLu = r.InfosEchange.IdentConnexion;  // packed: no reference to it
  EXPECT_EQ(identLu, 0x01020304);
  EXPECT_EQ(r.InfosEchange.Genre, e.InfosEchange.Genre);
  EXPECT_EQ(r.Autorisations, -2);
  EXPECT_EQ(r.Sequence, e.Sequence);
}

TEST(ProtocoleLien, MalformedOrderHeadersAreRefused) {
  std::string bon;
  EcrireEnteteOrdre({}, bon);
  struct Cas {
    const char* nom;
    size_t position;
    int valeur;
  };
  for (const Cas& c : {Cas{"unknown kind", 0, 200}, Cas{"undefined flag", 1, 0x08}, Cas{"interlocutor 3", 1, 0x06},
                       Cas{"unknown exchange kind", 6, 7}}) {
    std::string s = bon;
    s[c.position] = static_cast<char>(c.valeur);
    TypeEnteteOrdre r;
    EXPECT_FALSE(LireEnteteOrdre(s, r)) << c.nom;
  }
  TypeEnteteOrdre r;
  EXPECT_FALSE(LireEnteteOrdre(bon.substr(0, 14), r));
}

// Each refusal, with what it is given and the error it gives.
TEST(ProtocoleLien, RefusedFramesStopTheReaderBeforeItKeepsThePayload) {
  const std::string bonne = ConstruireTrame("abc", TypeFormatTrame::Crypte, &kCle);
  struct Cas {
    const char* nom;
    std::string octets;
    TypeErreurTrame attendue;
  };
  std::string mauvaiseVersion = bonne;
  mauvaiseVersion[0] = 2;
  std::string mauvaisFormat = bonne;
  mauvaisFormat[1] = 4;
  std::string tronquee = bonne.substr(0, 6) + bonne.substr(6, 40);
  tronquee[2] = 40;  // 40 bytes: below the cipher's 56-byte minimum
  tronquee[3] = tronquee[4] = tronquee[5] = 0;
  std::string tailleCryptage = bonne;
  tailleCryptage[6 + 32] = static_cast<char>(0xFF);  // cipher total above the payload
  std::string empreinte = bonne;
  empreinte[6 + 40] ^= 1;
  const Cas cas[] = {
      {"length 209 715 201", Octets({1, 2, 0x01, 0x00, 0x80, 0x0C}), TypeErreurTrame::TailleExcessive},
      {"wrong version", mauvaiseVersion, TypeErreurTrame::VersionInconnue},
      {"unknown format", mauvaisFormat, TypeErreurTrame::FormatInconnu},
      {"plain on TCP", ConstruireTrame("abc", TypeFormatTrame::Brut), TypeErreurTrame::FormatRefuse},
      {"deflated only on TCP", ConstruireTrame("abc", TypeFormatTrame::Compresse), TypeErreurTrame::FormatRefuse},
      {"payload below the cipher minimum", tronquee, TypeErreurTrame::TailleChiffrementInvalide},
      {"cipher sizes beyond the payload", tailleCryptage, TypeErreurTrame::TailleChiffrementInvalide},
      {"altered data", empreinte, TypeErreurTrame::EmpreinteInvalide},
  };
  for (const Cas& c : cas) {
    TLecteurTrames l;
    std::string corps;
    const bool ajoute = l.Ajouter(c.octets.data(), c.octets.size());
    if (ajoute) {
      EXPECT_FALSE(l.Extraire(&kCle, corps)) << c.nom;
    }
    EXPECT_EQ(l.Erreur(), c.attendue) << c.nom;
    EXPECT_FALSE(TexteErreurTrame(l.Erreur()).empty());
    // Once refused, nothing more is taken.
    EXPECT_FALSE(l.Ajouter(bonne.data(), bonne.size())) << c.nom;
  }
  // The length limit itself is accepted (the header is checked, not the payload).
  TLecteurTrames limite;
  EXPECT_TRUE(limite.Ajouter(Octets({1, 2, 0x00, 0x00, 0x80, 0x0C}).data(), 6));
  EXPECT_EQ(limite.TailleEnAttente(), 6u);
}

TEST(ProtocoleLien, APayloadInflatingPastTheLimitIsRefused) {
  // 210 MB of zeros deflate to about 200 KiB.
  const std::string enorme(kTailleMaxCharge + 1, '\0');
  const std::string t = ConstruireTrame(enorme, TypeFormatTrame::CompresseCrypte, &kCle);
  ASSERT_LT(t.size(), 1u << 20);
  TLecteurTrames l;
  ASSERT_TRUE(l.Ajouter(t.data(), t.size()));
  std::string corps;
  EXPECT_FALSE(l.Extraire(&kCle, corps));
  EXPECT_EQ(l.Erreur(), TypeErreurTrame::DecompressionImpossible);
}

TEST(ProtocoleLien, FramesArrivingByteByByteAndBackToBackAreCutRight) {
  std::string flux;
  for (int i = 0; i < 3; ++i) flux += ConstruireTrame(std::string(100 + 400 * i, char('a' + i)), TypeFormatTrame::CompresseCrypte, &kCle);
  TLecteurTrames l;
  std::vector<std::string> lus;
  std::string corps;
  for (char c : flux) {
    ASSERT_TRUE(l.Ajouter(&c, 1));
    while (l.Extraire(&kCle, corps)) lus.push_back(corps);
  }
  ASSERT_EQ(lus.size(), 3u);
  EXPECT_EQ(lus[2], std::string(900, 'c'));
  EXPECT_EQ(l.Erreur(), TypeErreurTrame::Aucune);
}

TEST(ProtocoleLien, WrongKeyFailsTheDigest) {
  const std::string t = ConstruireTrame("clé du lien", TypeFormatTrame::Crypte, &kCle);
  TLecteurTrames l;
  l.Ajouter(t.data(), t.size());
  std::string corps;
  const TCleTrame autre{u"FFEEDDCCBBAA99887766554433221100"};
  EXPECT_FALSE(l.Extraire(&autre, corps));
  EXPECT_EQ(l.Erreur(), TypeErreurTrame::EmpreinteInvalide);
}

// The bytes a peer sends when it announces an enciphered frame of N bytes
// (its cipher header consistent with N unless told) and stops after
// AEnvoyes bytes of payload.
std::string TrameCommencee(Cardinal n, size_t envoyes, Cardinal total = 0, Cardinal clair = 0) {
  std::string t;
  TEcrivainOctets w(t);
  w.Octet(kVersionTrame);
  w.Octet(static_cast<Byte>(TypeFormatTrame::Crypte));
  w.Entier(n);
  std::string charge(16 + 16, '\x11');
  TEcrivainOctets c(charge);
  c.Entier(total ? total : n);
  c.Entier(clair ? clair : n - 56);
  charge.resize(std::max<size_t>(envoyes, charge.size()), '\x22');
  t += charge.substr(0, envoyes);
  return t;
}

// A peer not logged in: what the reader keeps never passes the limit plus a
// header, however the bytes are cut, and a refusal keeps nothing.
TEST(ProtocoleLien, ANotLoggedInPeerNeverHasMoreKeptThanTheLimit) {
  constexpr Cardinal kLimite = kTailleMaxChargeAvantLogin;
  struct Cas {
    const char* nom;
    std::string octets;
    TypeErreurTrame attendue;
  };
  const Cas cas[] = {
      {"200 MiB announced, 1 MiB sent", TrameCommencee(kTailleMaxCharge, 1 << 20), TypeErreurTrame::TailleExcessive},
      {"one byte above the limit", TrameCommencee(kLimite + 1, 64 * 1024), TypeErreurTrame::TailleExcessive},
      {"cipher total above the announced length", TrameCommencee(kLimite, 8000, kLimite + 16),
       TypeErreurTrame::TailleChiffrementInvalide},
      {"cipher plain size claiming 200 MiB", TrameCommencee(kLimite, 8000, kLimite, kTailleMaxCharge),
       TypeErreurTrame::TailleChiffrementInvalide},
      {"the limit announced, stopping 10 bytes short", TrameCommencee(kLimite, kLimite - 10), TypeErreurTrame::Aucune},
  };
  for (const Cas& c : cas)
    for (size_t morceau : {size_t(1), size_t(1000), size_t(64 * 1024)}) {
      SCOPED_TRACE(std::string(c.nom) + ", by " + std::to_string(morceau));
      TLecteurTrames l(true, kLimite);
      size_t plus = 0;
      bool accepte = true;
      for (size_t i = 0; i < c.octets.size() && accepte; i += morceau) {
        accepte = l.Ajouter(c.octets.data() + i, std::min(morceau, c.octets.size() - i));
        plus = std::max(plus, l.TailleEnAttente());
      }
      EXPECT_LE(plus, kTailleEnteteTrame + kLimite);
      EXPECT_EQ(l.Erreur(), c.attendue);
      if (c.attendue != TypeErreurTrame::Aucune) {
        EXPECT_EQ(l.TailleEnAttente(), 0u);
      }
      std::string corps;
      EXPECT_FALSE(l.Extraire(&kCle, corps));
    }
}

// What the header alone tells is refused on the header's six bytes.
TEST(ProtocoleLien, AnImpossibleLengthIsRefusedFromTheHeaderAlone) {
  struct Cas {
    const char* nom;
    Cardinal limite;
    Cardinal longueur;
    TypeErreurTrame attendue;
  };
  for (const Cas& c : {Cas{"above the limit in force", 4096, 4097, TypeErreurTrame::TailleExcessive},
                       Cas{"above the protocol limit", kTailleMaxCharge, kTailleMaxCharge + 1, TypeErreurTrame::TailleExcessive},
                       Cas{"below the cipher minimum", 4096, 55, TypeErreurTrame::TailleChiffrementInvalide},
                       Cas{"the cipher minimum", 4096, 56, TypeErreurTrame::Aucune},
                       Cas{"the limit in force", 4096, 4096, TypeErreurTrame::Aucune}}) {
    SCOPED_TRACE(c.nom);
    TLecteurTrames l(true, c.limite);
    const std::string entete = TrameCommencee(c.longueur, 0);
    ASSERT_EQ(entete.size(), kTailleEnteteTrame);
    EXPECT_EQ(l.Ajouter(entete.data(), entete.size()), c.attendue == TypeErreurTrame::Aucune);
    EXPECT_EQ(l.Erreur(), c.attendue);
  }
}

// Frames that came under one limit are judged again when it is lowered, and
// the decoded body is held to the limit as well as the payload.
TEST(ProtocoleLien, TheLimitCanBeRaisedAndLoweredAndBindsTheDecodedBody) {
  const std::string grande = ConstruireTrame(std::string(20000, 'g') + "fin", TypeFormatTrame::Crypte, &kCle);
  TLecteurTrames l(true, kTailleMaxChargeAvantLogin);
  EXPECT_FALSE(l.Ajouter(grande.data(), grande.size()));
  EXPECT_EQ(l.Erreur(), TypeErreurTrame::TailleExcessive);

  TLecteurTrames logue(true, kTailleMaxChargeAvantLogin);
  ASSERT_TRUE(logue.SetChargeMax(kTailleMaxCharge));
  ASSERT_TRUE(logue.Ajouter(grande.data(), grande.size()));
  ASSERT_TRUE(logue.Ajouter(grande.data(), grande.size()));
  std::string corps;
  ASSERT_TRUE(logue.Extraire(&kCle, corps));
  EXPECT_EQ(corps.size(), 20003u);
  // Back to the small limit: the second frame, already in, is refused.
  EXPECT_FALSE(logue.SetChargeMax(kTailleMaxChargeAvantLogin));
  EXPECT_EQ(logue.Erreur(), TypeErreurTrame::TailleExcessive);
  EXPECT_EQ(logue.TailleEnAttente(), 0u);
  EXPECT_FALSE(logue.Extraire(&kCle, corps));

  // 1 MB of one letter deflates to about 1 KiB, within the payload limit.
  const std::string bombe = ConstruireTrame(std::string(1 << 20, 'b'), TypeFormatTrame::CompresseCrypte, &kCle);
  ASSERT_LT(bombe.size(), kTailleEnteteTrame + kTailleMaxChargeAvantLogin);
  TLecteurTrames petit(true, kTailleMaxChargeAvantLogin);
  ASSERT_TRUE(petit.Ajouter(bombe.data(), bombe.size()));
  EXPECT_FALSE(petit.Extraire(&kCle, corps));
  EXPECT_EQ(petit.Erreur(), TypeErreurTrame::DecompressionImpossible);
  EXPECT_TRUE(corps.empty());
}

// Several frames in one piece: each is checked before the next is kept.
TEST(ProtocoleLien, AGoodFrameFollowedByARefusedHeaderInOnePieceKeepsNothingOfTheRest) {
  std::string flux = ConstruireTrame("premier", TypeFormatTrame::Crypte, &kCle);
  const size_t premier = flux.size();
  flux += TrameCommencee(kTailleMaxCharge, 60000);
  TLecteurTrames l(true, kTailleMaxChargeAvantLogin);
  EXPECT_FALSE(l.Ajouter(flux.data(), flux.size()));
  EXPECT_EQ(l.Erreur(), TypeErreurTrame::TailleExcessive);
  EXPECT_EQ(l.TailleEnAttente(), 0u);
  // The same first frame alone passes.
  TLecteurTrames seul(true, kTailleMaxChargeAvantLogin);
  ASSERT_TRUE(seul.Ajouter(flux.data(), premier));
  std::string corps;
  ASSERT_TRUE(seul.Extraire(&kCle, corps));
  EXPECT_EQ(corps, "premier");
}

TEST(ProtocoleLien, DiscoveryDatagramsHaveTheDocumentedBytes) {
  EXPECT_EQ(ConstruireRecherche(), Octets({1, 0, 0, 0}));
  EXPECT_TRUE(EstRecherche(ConstruireRecherche()));
  EXPECT_FALSE(EstRecherche(Octets({1, 0, 0, 0, 0})));
  TypeServeurIP s;
  s.PortTCPEcoute = 49200;
  s.VersionBase.NoVersion = 12;
  s.VersionBase.NoSousRelease = 17;
  s.Visible = true;
  s.Host = u"H";
  s.Fichier = u"é";
  const std::string d = ConstruireReponseRecherche(s);
  EXPECT_EQ(d, Octets({1, 1, 0x30, 0xC0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 17, 0, 0, 0, 1, 1, 'H', 2, 0, 0xC3, 0xA9}));
  TypeServeurIP r;
  ASSERT_TRUE(LireReponseRecherche(d, r));
  EXPECT_EQ(r.PortTCPEcoute, 49200);
  EXPECT_EQ(r.Fichier, u"é");
  EXPECT_EQ(r.VersionBase.NoSousRelease, 17u);
  // Any deviation from the layout is refused.
  for (const std::string& mauvais : {d.substr(0, d.size() - 1), d + "x", Octets({1, 0, 0, 0}),
                                     std::string(kTailleMaxDatagramme + 1, '\1')}) {
    TypeServeurIP x;
    EXPECT_FALSE(LireReponseRecherche(mauvais, x));
  }
  std::string visibleFaux = d;
  visibleFaux[20] = 2;
  EXPECT_FALSE(LireReponseRecherche(visibleFaux, r));
}

TEST(ProtocoleLien, MessageBodiesRoundTrip) {
  TypeDemandeIdentification d;
  d.IdentConnexion = 9;
  d.Login = core::ChaineVersLoginCrypte(u"dupont");
  d.MotDePasse = core::ChaineVersMotDePasseCrypte(u"motdepasse");
  d.Statut = TypeStatutConnection::DemandeAutomatique;
  std::string s;
  EcrireDemandeIdentification(d, s);
  EXPECT_EQ(s.size(), 4u + 68 + 28 + 68 + 28 + 1);
  TLecteurOctets r(s);
  TypeDemandeIdentification l;
  ASSERT_TRUE(LireDemandeIdentification(r, l));
  EXPECT_TRUE(r.Fin());
  EXPECT_EQ(core::LoginCrypteVersChaine(l.Login), u"DUPONT");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(l.MotDePasse), u"MOTDEPASSE");
  EXPECT_EQ(l.Statut, d.Statut);
  s.back() = 99;
  TLecteurOctets r2(s);
  EXPECT_FALSE(LireDemandeIdentification(r2, l));
}

class CleLienTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dossier = std::filesystem::temp_directory_path() / ("clelien-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dossier);
  }
  void TearDown() override { std::filesystem::remove_all(Dossier); }
  std::filesystem::path Dossier;
};

TEST_F(CleLienTest, TheDatabaseSideDrawsAKeyIntoA0600FileThatTheWebServerReads) {
  const auto chemin = Dossier / "lien.cle";
  std::string erreur;
  auto cle = ObtenirCleLien(chemin, erreur);
  ASSERT_TRUE(cle) << erreur;
  EXPECT_EQ(cle->Texte.size(), 32u);
  struct stat st{};
  ASSERT_EQ(::stat(chemin.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto relue = LireFichierCleLien(chemin, erreur);
  ASSERT_TRUE(relue);
  EXPECT_EQ(relue->Texte, cle->Texte);
  // The database side keeps its key across restarts.
  EXPECT_EQ(ObtenirCleLien(chemin, erreur)->Texte, cle->Texte);
  auto autre = ObtenirCleLien(Dossier / "autre.cle", erreur);
  EXPECT_NE(autre->Texte, cle->Texte);
}

TEST_F(CleLienTest, UnusableKeyFilesAreRefusedWithoutShowingTheirContent) {
  std::string erreur;
  EXPECT_FALSE(LireFichierCleLien(Dossier / "absent", erreur));
  EXPECT_NE(erreur.find("absent"), std::string::npos);
  const auto mal = Dossier / "mal";
  std::ofstream(mal) << "SECRET-PAS-HEXA-0123456789ABCDEF";
  ::chmod(mal.c_str(), 0600);
  EXPECT_FALSE(LireFichierCleLien(mal, erreur));
  EXPECT_EQ(erreur.find("SECRET"), std::string::npos);
  const auto ouvert = Dossier / "ouvert";
  std::ofstream(ouvert) << "00112233445566778899AABBCCDDEEFF\n";
  ::chmod(ouvert.c_str(), 0644);
  EXPECT_FALSE(LireFichierCleLien(ouvert, erreur));
  EXPECT_NE(erreur.find("0600"), std::string::npos);
  ::chmod(ouvert.c_str(), 0600);
  EXPECT_TRUE(LireFichierCleLien(ouvert, erreur));
}

}  // namespace
}  // namespace serverlink::protocole_lien_test
