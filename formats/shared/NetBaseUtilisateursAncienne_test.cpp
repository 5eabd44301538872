// The old stand-alone profile format, from fixtures built byte by byte from
// its block tables (fillers 0xA5, so that a shifted read shows).
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/BlocsCodesAnciens_test.h"
#include "core/ConstantesCryptage.h"
#include "core/EssaiResultat_test.h"
#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "formats/shared/NetBaseUtilisateursEssai_test.h"
#include "platform/Fichiers.h"
#include "platform/PagesCode.h"
#include "platform/Texte.h"

namespace formats::shared::netbaseutilisateursancienne_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using core::Cardinal;
using core::String;
using essai::TEnregistrementAncien;
using A = ms::TypeAutorisationGroupe;
using G = ms::TypeGenreUtilisateur;

// Raw bytes of an encoded block, one by one (each a field of its own).
template <size_t N>
TEnregistrementAncien& Bloc(TEnregistrementAncien& R, size_t AOffset, const std::array<core::Byte, N>& ABloc) {
  for (size_t i = 0; i < N; ++i) R.Octet(AOffset + i, ABloc[i]);
  return R;
}
TEnregistrementAncien& Mot(TEnregistrementAncien& R, size_t AOffset, core::Word AValeur) {
  return R.Octet(AOffset, static_cast<uint8_t>(AValeur)).Octet(AOffset + 1, static_cast<uint8_t>(AValeur >> 8));
}
std::string Ansi(const String& ATexte) { return platform::EncoderPageCode(ATexte, platform::PageCode::Ansi1252); }

// An old profile file: the four sections, each its header, blocks and end mark.
struct TFichierAncien {
  std::vector<uint8_t> Octets;
  void Cardinal32(Cardinal c) {
    for (int i = 0; i < 4; ++i) Octets.push_back(static_cast<uint8_t>(c >> (8 * i)));
  }
  TFichierAncien& Section(Cardinal AVersion, const std::vector<TEnregistrementAncien>& ABlocs, Cardinal AFin,
                          std::optional<Cardinal> ANombre = {}, Cardinal ACompteur = 50) {
    Cardinal32(AVersion);
    Cardinal32(ANombre.value_or(static_cast<Cardinal>(ABlocs.size())));
    Cardinal32(ACompteur);
    for (const auto& b : ABlocs) Octets.insert(Octets.end(), b.Octets().begin(), b.Octets().end());
    Cardinal32(AFin);
    return *this;
  }
};

// Blocks by section and version, with the fields the tests set.
TEnregistrementAncien ProfilV1(Cardinal AIdent, const String& ANom, core::Word APort) {
  TEnregistrementAncien r(372);
  r.Cardinal32(0, AIdent).Ansi(4, 33, ANom);
  Mot(r, 38, APort);
  r.Ansi(40, 256, u"base.vlq").Ansi(296, 31, u"poste1").Octet(368, 1).Octet(369, 0);
  return r;
}
TEnregistrementAncien ProfilV3(Cardinal AIdent, const String& ANom, const String& APort, const String& ABase) {
  TEnregistrementAncien r(448);
  r.Cardinal32(0, AIdent).Ansi(4, 33, ANom).Ansi(37, 31, APort).Ansi(68, 256, ABase).Ansi(324, 31, u"poste3");
  Mot(r, 356, 2);
  Mot(r, 358, 0x5CC0);
  r.Cardinal32(360, 0x0100007F).Cardinal32(364, 0).Cardinal32(368, 0).Octet(446, 0).Octet(447, 1);
  return r;
}
TEnregistrementAncien ProfilV4(Cardinal AIdent, const String& ANom) {
  TEnregistrementAncien r(456);
  r.Cardinal32(0, AIdent).Ansi(4, 33, ANom).Ansi(37, 31, u"49400").Ansi(68, 256, u"").Ansi(324, 31, u"");
  return r;
}
TEnregistrementAncien ProfilV5(Cardinal AIdent, const String& ANom) {
  TEnregistrementAncien r(808);
  r.Cardinal32(0, AIdent).ChaineCourte(4, 32, ANom).ChaineCourte(70, 30, u"49401").ChaineCourte(132, 255, u"b5");
  r.ChaineCourte(644, 30, u"poste5").Octet(806, 1).Octet(807, 1);
  return r;
}

// Versions 1, 2 and 7: the 3-character login and the 16-byte password block.
TEnregistrementAncien UtilisateurCourt(Cardinal AVersion, Cardinal AIdent, const String& ANom, const String& ALogin,
                                       const String& AMotDePasse, bool AModifiable = true, bool AAdmin = false) {
  const bool v1 = AVersion == 1;
  TEnregistrementAncien r(v1 ? 80 : 112);
  r.Cardinal32(0, AIdent).Ansi(4, 33, ANom).Ansi(37, 4, ALogin);
  Bloc(r, v1 ? 41 : 72, core::essai::BlocAncien<16>(Ansi(AMotDePasse)));
  r.Octet(v1 ? 57 : 88, AModifiable).Octet(v1 ? 79 : 110, AAdmin);
  return r;
}
TEnregistrementAncien UtilisateurV9(Cardinal AIdent, const String& ANom, const String& ALogin, const String& AMotDePasse) {
  TEnregistrementAncien r(91);
  r.Cardinal32(0, AIdent).Ansi(4, 33, ANom);
  Bloc(r, 37, core::essai::BlocAncien<36>(Ansi(ALogin)));
  Bloc(r, 73, core::essai::BlocAncien<16>(Ansi(AMotDePasse)));
  r.Octet(89, 0).Octet(90, 1);
  return r;
}
TEnregistrementAncien UtilisateurV10(Cardinal AIdent, const String& ANom, const String& ALogin, const String& AMotDePasse) {
  TEnregistrementAncien r(168);
  r.Cardinal32(0, AIdent).ChaineCourte(4, 32, ANom);
  Bloc(r, 70, core::ChaineVersLoginCrypte(ALogin).FValeurCryptee);
  Bloc(r, 138, core::ChaineVersMotDePasseCrypteExact(AMotDePasse).FValeurCryptee);
  r.Octet(166, 1).Octet(167, 0);
  return r;
}

TEnregistrementAncien GroupeAncien(Cardinal AVersion, Cardinal AIdent, const String& ANom, uint8_t AAutorisation) {
  const size_t taille = AVersion <= 6 ? 72 : AVersion == 7 ? 76 : AVersion == 10 ? 108 : 75;
  TEnregistrementAncien r(taille);
  const bool v10 = AVersion == 10;
  r.Cardinal32(0, AIdent);
  if (v10)
    r.ChaineCourte(4, 32, ANom);
  else
    r.Ansi(4, 33, ANom);
  const size_t a = v10 ? 70 : 37;
  r.Octet(a, AAutorisation);
  // Rights 3 and 200.
  for (size_t i = 0; i < 32; ++i) r.Octet(a + 1 + i, i == 0 ? 0x08 : i == 25 ? 0x01 : 0);
  if (AVersion == 7) r.Octet(70, 1).Cardinal32(72, 600);
  if (AVersion == 8 || AVersion == 9) r.Octet(70, 1).Cardinal32(71, 601);
  if (v10) r.Octet(103, 1).Cardinal32(104, 602);
  return r;
}

TEnregistrementAncien Affectation(Cardinal AIdent, Cardinal AProfil, Cardinal AGroupe, Cardinal AUtilisateur) {
  TEnregistrementAncien r(16);
  r.Cardinal32(0, AIdent).Cardinal32(4, AProfil).Cardinal32(8, AGroupe).Cardinal32(12, AUtilisateur);
  return r;
}

// Counts the hook's calls.
class TInterventionEssai : public core::TObjetInterfacable, public virtual IInterventionsBaseUtilisateurs {
 public:
  TInterventionEssai() : core::TObjetInterfacable(true) {}
  void ConvertirDroitsGroupe(TypeGroupeUtilisateurs& AGroupe, const core::TypeVersion& AVersion) override {
    AGroupe.Droits.Inclure(7);
    Versions.push_back(AVersion.NoSousRelease);
  }
  void AjusterProfilServeurAncien(TypeProfilServeur& AProfil) override { AProfil.PosteHote += u"*"; }
  std::vector<Cardinal> Versions;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IInterventionsBaseUtilisateurs>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class OldProfileFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDossier = fs::temp_directory_path() / ("profilsanciens_" + std::to_string(::getpid()) + "_" + info->name());
    fs::create_directories(FDossier);
    FNom = platform::DepuisChemin(FDossier / "utilisateurs.profils");
    Net.InitVersion(u"VELMARE");
  }
  void TearDown() override { fs::remove_all(FDossier); }

  void Ecrire(const std::vector<uint8_t>& AOctets) {
    std::ofstream f(FDossier / "utilisateurs.profils", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  }
  // A file of its own, for a base other than the fixture's (a loaded base
  // keeps its file locked).
  String EcrireAutre(const std::vector<uint8_t>& AOctets) {
    const fs::path nom = FDossier / ("autre" + std::to_string(++FAutres) + ".profils");
    std::ofstream f(nom, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
    return platform::DepuisChemin(nom);
  }
  // Empty when the load succeeds, else its messages.
  String Charger(const TFichierAncien& AFichier) {
    Ecrire(AFichier.Octets);
    return essai::ChargerBaseUtilisateurs(Net, FNom);
  }
  static String Messages(const TRef<core::IResultat>& AResultat) { return essai::MessagesChargement(AResultat); }
  // Sections 1 to 3 after the given profiles, each empty unless given.
  static TFichierAncien Fichier(Cardinal AVersionProfils, const std::vector<TEnregistrementAncien>& AProfils,
                                Cardinal AVersionUtilisateurs = 1, const std::vector<TEnregistrementAncien>& AUtilisateurs = {},
                                Cardinal AVersionGroupes = 1, const std::vector<TEnregistrementAncien>& AGroupes = {},
                                const std::vector<TEnregistrementAncien>& AAffectations = {}) {
    TFichierAncien f;
    f.Section(AVersionProfils, AProfils, 555)
        .Section(AVersionUtilisateurs, AUtilisateurs, 666)
        .Section(AVersionGroupes, AGroupes, 666)
        .Section(1, AAffectations, 555);
    return f;
  }
  Cardinal NombreLignes() {
    return Profils().NombreArticles() + Utilisateurs().NombreArticles() + Groupes().NombreArticles() +
           Base.XiAffectationUtilisateur()->NombreArticles();
  }
  ms::TXiProfilServeur& Profils() { return *Base.XiProfilServeur(); }
  ms::TXiUtilisateur& Utilisateurs() { return *Base.XiUtilisateur(); }
  ms::TXiGroupeUtilisateurs& Groupes() { return *Base.XiGroupeUtilisateurs(); }
  ms::TypeUtilisateur Utilisateur(Cardinal AIdent) { return Utilisateurs().Get(Utilisateurs().IdentEnNumero(AIdent)); }

  ms::TBaseXiUtilisateurs Base{0, ms::TypeModeBaseUtilisateur::modeCli};
  TNetBaseUtilisateurs Net{0, &Base};
  fs::path FDossier;
  String FNom;
  int FAutres = 0;
};

TEST_F(OldProfileFormat, AnySignatureButTheCurrentOneIsReadByTheOldFormatterAsVersionOneWithoutName) {
  auto liste = core::CreerRef<TListeNetFormatterClassBaseUtilisateurs>();
  Ecrire(Fichier(1, {ProfilV1(3, u"P", 49300)}).Octets);
  const objectdb::TInfosVersionFichier infos = liste->InfosVersionFichier(FNom);
  ASSERT_TRUE(infos.Lues());
  EXPECT_EQ(infos.Classe->Nom, TNetFormatterBaseUtilisateursAncienne::ClasseStatique()->Nom);
  EXPECT_EQ(infos.Produit, TypeProduitQuorvel::Tzq_BASEUTILISATEUR);
  EXPECT_EQ(infos.Version.VersChaine(4), u"1.0.0.0");
  EXPECT_EQ(infos.Version.NomApplication.VersChaine(), u"");
  // Signature 341 goes to the current formatter.
  Ecrire({0x55, 0x01, 0, 0});
  const objectdb::TInfosVersionFichier courant = liste->InfosVersionFichier(FNom);
  ASSERT_NE(courant.Classe, nullptr);
  EXPECT_EQ(courant.Classe->Nom, TNetFormatterBaseUtilisateurs::ClasseStatique()->Nom);
}

TEST_F(OldProfileFormat, ProfileBlocksOfVersionsOneThreeAndFive) {
  auto intervention = core::CreerRef<TInterventionEssai>();
  Net.FInterventionsBaseUtilisateurs = intervention;
  ASSERT_EQ(Charger(Fichier(1, {ProfilV1(3, u"Un", 49300), ProfilV1(0, u"Sans ident", 49301)})), u"");
  ASSERT_EQ(Profils().NombreArticles(), 2u);
  const auto p1 = Profils().Get(Profils().IdentEnNumero(3));
  EXPECT_EQ(p1.Nom, u"Un");
  EXPECT_EQ(p1.PortTcpEcoute, u"49300");
  EXPECT_EQ(p1.BaseAssociee, u"base.vlq");
  EXPECT_EQ(p1.PosteHote, u"poste1*");
  EXPECT_TRUE(p1.Iconifier);
  EXPECT_FALSE(p1.DemarrerEnService);
  // Ident 0: the record as initialised, then corrected (default port), under a new ident.
  const Cardinal n0 = Profils().NumeroArticleDeNom(u"");
  ASSERT_NE(n0, 0u);
  const auto p0 = Profils().Get(n0);
  EXPECT_EQ(p0.PortTcpEcoute, u"49500");
  EXPECT_EQ(p0.BaseAssociee, u"");
  EXPECT_EQ(p0.PosteHote, u"*");
  EXPECT_GT(p0.Ident, 50u);  // after the section's ident counter

  ms::TBaseXiUtilisateurs base3{0, ms::TypeModeBaseUtilisateur::modeCli};
  TNetBaseUtilisateurs net3{0, &base3};
  net3.InitVersion(u"VELMARE");
  const String fichier3 = EcrireAutre(Fichier(3, {ProfilV3(8, u"Trois", u" 49200 ", u"ecole.vlq")}).Octets);
  ASSERT_EQ(Messages(net3.LireBaseDepuisFichiers(fichier3)), u"");
  const auto p3 = base3.XiProfilServeur()->Get(base3.XiProfilServeur()->IdentEnNumero(8));
  EXPECT_EQ(p3.PortTcpEcoute, u"49200");
  EXPECT_EQ(p3.BaseAssociee, u"ecole.vlq");
  EXPECT_EQ(p3.PosteHote, u"poste3");
  EXPECT_EQ(p3.AdresseHote.Famille, 2);
  EXPECT_EQ(p3.AdresseHote.Port, 0x5CC0);
  EXPECT_EQ(p3.AdresseHote.Adresse, 0x0100007Fu);
  EXPECT_FALSE(p3.Iconifier);
  EXPECT_TRUE(p3.DemarrerEnService);

  ms::TBaseXiUtilisateurs base5{0, ms::TypeModeBaseUtilisateur::modeCli};
  TNetBaseUtilisateurs net5{0, &base5};
  net5.InitVersion(u"VELMARE");
  const String fichier5 = EcrireAutre(Fichier(5, {ProfilV5(9, u"Cinq")}).Octets);
  ASSERT_EQ(Messages(net5.LireBaseDepuisFichiers(fichier5)), u"");
  const auto p5 = base5.XiProfilServeur()->Get(base5.XiProfilServeur()->IdentEnNumero(9));
  EXPECT_EQ(p5.Nom, u"Cinq");
  EXPECT_EQ(p5.PortTcpEcoute, u"49401");
  EXPECT_EQ(p5.BaseAssociee, u"b5");
  EXPECT_EQ(p5.PosteHote, u"poste5");
  EXPECT_TRUE(p5.Iconifier && p5.DemarrerEnService);
}

TEST_F(OldProfileFormat, UserBlockOfVersionTwoAndTheOldPasswordRules) {
  const String marqueur = core::ConstantesCryptage::kMarqueurAncienMotDePasseAbsent;
  ASSERT_EQ(Charger(Fichier(1, {ProfilV1(3, u"P", 49300)}, 2,
                            {UtilisateurCourt(2, 11, u"Superviseur", u"spr", u"Secret", false, true),
                             UtilisateurCourt(2, 12, u"", u"SU", marqueur), UtilisateurCourt(2, 13, u"Ent", u"ENT", u"MiXte")})),
            u"");
  const auto spr = Utilisateur(11);
  EXPECT_EQ(spr.NomUtilisateur, u"Superviseur");
  EXPECT_EQ(spr.GenreUtilisateur, G::GU_SuperUtilisateur);
  EXPECT_TRUE(core::LoginsCryptesEgaux(spr.Login, core::ChaineVersLoginCrypte(u"SPR")));
  EXPECT_EQ(core::LoginCrypteVersChaine(spr.Login), u"SPR");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(spr.MotDePasse), u"SECRET");
  EXPECT_FALSE(spr.MDPModifiable);
  EXPECT_TRUE(spr.AdminPotentiel);
  // The marker is the empty password; an empty name takes the login.
  const auto su = Utilisateur(12);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(su.MotDePasse), u"");
  EXPECT_EQ(su.NomUtilisateur, u"SU");
  EXPECT_EQ(su.GenreUtilisateur, G::GU_Standard);
  const auto ent = Utilisateur(13);
  EXPECT_EQ(ent.GenreUtilisateur, G::GU_ENT);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(ent.MotDePasse), u"MiXte");
}

TEST_F(OldProfileFormat, PasswordCaseByVersionAndLogin) {
  const struct {
    Cardinal Version;
    const char16_t* Login;
    const char16_t* Attendu;
    G Genre;
    const char16_t* LoginLu;
  } cas[] = {
      {1, u"ENT", u"MiXte", G::GU_ENT, u"ENT"},      {1, u"SSO", u"MiXte", G::GU_SSO, u"SSO"},
      {7, u"SSO", u"MiXte", G::GU_SSO, u"SSO"},      {1, u"ABC", u"MIXTE", G::GU_Standard, u"ABC"},
      {9, u"ENT", u"MIXTE", G::GU_ENT, u"ENT"},      {9, u"inv", u"MIXTE", G::GU_Invite, u"INV"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << "version " << c.Version << " " << platform::U8(c.Login));
    ms::TBaseXiUtilisateurs base{0, ms::TypeModeBaseUtilisateur::modeCli};
    TNetBaseUtilisateurs net{0, &base};
    net.InitVersion(u"VELMARE");
    const TEnregistrementAncien bloc =
        c.Version == 9 ? UtilisateurV9(21, u"Nom", c.Login, u"MiXte") : UtilisateurCourt(c.Version, 21, u"Nom", c.Login, u"MiXte");
    const String fichier = EcrireAutre(Fichier(1, {}, c.Version, {bloc}).Octets);
    ASSERT_EQ(Messages(net.LireBaseDepuisFichiers(fichier)), u"");
    const auto u = base.XiUtilisateur()->Get(base.XiUtilisateur()->IdentEnNumero(21));
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(u.MotDePasse), c.Attendu);
    EXPECT_EQ(u.GenreUtilisateur, c.Genre);
    EXPECT_EQ(core::LoginCrypteVersChaine(u.Login), c.LoginLu);
  }
}

TEST_F(OldProfileFormat, VersionNineSectionsReadAsTenUnderProfileVersionFive) {
  // Profile version 5: 168-byte users and 108-byte groups.
  ASSERT_EQ(Charger(Fichier(5, {ProfilV5(2, u"Cinq")}, 9, {UtilisateurV10(31, u"Dix", u"prof", u"Pw")}, 9,
                            {GroupeAncien(10, 41, u"Dix", 1)})),
            u"");
  const auto u = Utilisateur(31);
  EXPECT_EQ(core::LoginCrypteVersChaine(u.Login), u"PROF");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(u.MotDePasse), u"Pw");
  EXPECT_TRUE(u.MDPModifiable);
  EXPECT_FALSE(u.AdminPotentiel);
  const auto g = Groupes().Get(Groupes().IdentEnNumero(41));
  EXPECT_EQ(g.Nom, u"Dix");
  EXPECT_TRUE(g.DeconnexionAuto);
  EXPECT_EQ(g.DelaiDeconnexion, 602u);
  // Profile version 4: the 91-byte layout.
  ms::TBaseXiUtilisateurs base{0, ms::TypeModeBaseUtilisateur::modeCli};
  TNetBaseUtilisateurs net{0, &base};
  net.InitVersion(u"VELMARE");
  const String fichier = EcrireAutre(Fichier(4, {ProfilV4(2, u"Quatre")}, 9, {UtilisateurV9(32, u"Neuf", u"  cpe ", u"x")}).Octets);
  ASSERT_EQ(Messages(net.LireBaseDepuisFichiers(fichier)), u"");
  const auto v9 = base.XiUtilisateur()->Get(base.XiUtilisateur()->IdentEnNumero(32));
  EXPECT_EQ(core::LoginCrypteVersChaine(v9.Login), u"CPE");
  EXPECT_EQ(v9.NomUtilisateur, u"Neuf");
  EXPECT_FALSE(v9.MDPModifiable);
  EXPECT_TRUE(v9.AdminPotentiel);
  EXPECT_EQ(base.XiProfilServeur()->Get(base.XiProfilServeur()->IdentEnNumero(2)).PortTcpEcoute, u"49400");
}

TEST_F(OldProfileFormat, GroupAuthorisationsAndDisconnectionByVersion) {
  auto intervention = core::CreerRef<TInterventionEssai>();
  Net.FInterventionsBaseUtilisateurs = intervention;
  ASSERT_EQ(Charger(Fichier(1, {}, 1, {}, 2,
                            {GroupeAncien(2, 1, u"Deux", 2), GroupeAncien(2, 2, u"Un", 1), GroupeAncien(2, 3, u"Quatre", 4),
                             GroupeAncien(2, 0, u"Sans ident", 1), GroupeAncien(2, 5, u"", 1)})),
            u"");
  EXPECT_EQ(Groupes().NombreArticles(), 3u);
  const struct {
    Cardinal Ident;
    A Attendue;
  } cas[] = {{1, A::GA_Modif}, {2, A::GA_Admin}, {3, A::GA_Consult}};
  for (const auto& c : cas) {
    const auto g = Groupes().Get(Groupes().IdentEnNumero(c.Ident));
    EXPECT_EQ(g.Autorisations, c.Attendue) << c.Ident;
    EXPECT_FALSE(g.DeconnexionAuto);
    EXPECT_EQ(g.DelaiDeconnexion, 900u);
    EXPECT_TRUE(g.Droits.Contient(3) && g.Droits.Contient(200) && g.Droits.Contient(7)) << c.Ident;
  }
  EXPECT_EQ(intervention->Versions, (std::vector<Cardinal>{2, 2, 2}));

  const struct {
    Cardinal Version;
    uint8_t Stockee;
    A Attendue;
    bool Deconnexion;
    Cardinal Delai;
  } versions[] = {{6, 3, A::GA_Modif, false, 900}, {6, 6, A::GA_Consult, false, 900}, {7, 4, A::GA_Modif, true, 600},
                  {8, 2, A::GA_Modif, true, 601},  {9, 2, A::GA_ModifRestreinte, true, 601},
                  {9, 200, A::GA_Consult, true, 601}};
  for (const auto& c : versions) {
    SCOPED_TRACE(testing::Message() << "version " << c.Version << " stored " << int(c.Stockee));
    ms::TBaseXiUtilisateurs base{0, ms::TypeModeBaseUtilisateur::modeCli};
    TNetBaseUtilisateurs net{0, &base};
    net.InitVersion(u"VELMARE");
    const String fichier = EcrireAutre(Fichier(1, {}, 1, {}, c.Version, {GroupeAncien(c.Version, 7, u"G", c.Stockee)}).Octets);
    ASSERT_EQ(Messages(net.LireBaseDepuisFichiers(fichier)), u"");
    const auto g = base.XiGroupeUtilisateurs()->Get(base.XiGroupeUtilisateurs()->IdentEnNumero(7));
    EXPECT_EQ(g.Autorisations, c.Attendue);
    EXPECT_EQ(g.DeconnexionAuto, c.Deconnexion);
    EXPECT_EQ(g.DelaiDeconnexion, c.Delai);
  }
}

TEST_F(OldProfileFormat, AssignmentsNeedTheirThreeRowsAndTablesTakeTheirIdentCounters) {
  ASSERT_EQ(Charger(Fichier(1, {ProfilV1(3, u"P", 49300)}, 1, {UtilisateurCourt(1, 11, u"A", u"AA", u"x")}, 1,
                            {GroupeAncien(1, 21, u"G", 1)},
                            {Affectation(31, 3, 21, 11), Affectation(32, 3, 21, 99), Affectation(33, 4, 21, 11)})),
            u"");
  auto& affectations = *Base.XiAffectationUtilisateur();
  ASSERT_EQ(affectations.NombreArticles(), 1u);
  const auto a = affectations.Get(affectations.IdentEnNumero(31));
  EXPECT_EQ(a.NumeroProfilServeur, Profils().IdentEnNumero(3));
  EXPECT_EQ(a.NumeroGroupeUtilisateurs, Groupes().IdentEnNumero(21));
  EXPECT_EQ(a.NumeroUtilisateur, Utilisateurs().IdentEnNumero(11));
  EXPECT_EQ(Utilisateurs().CompteurIdent(), 50u);
  EXPECT_EQ(affectations.CompteurIdent(), 50u);
}

TEST_F(OldProfileFormat, DamagedSectionsRaiseTheirMessageAndLoadNothing) {
  const auto avecFin = [](Cardinal AFinUtilisateurs) {
    TFichierAncien f;
    f.Section(1, {ProfilV1(3, u"P", 49300)}, 555)
        .Section(1, {UtilisateurCourt(1, 11, u"A", u"AA", u"x")}, AFinUtilisateurs)
        .Section(1, {}, 666)
        .Section(1, {}, 555);
    return f;
  };
  TFichierAncien grand;
  grand.Section(1, {}, 555).Section(1, {}, 666).Section(1, {}, 666);
  grand.Cardinal32(1);
  grand.Cardinal32(10000);  // 10 000 assignments in 2 KiB
  grand.Cardinal32(0);
  grand.Octets.resize(2048, 0);
  TFichierAncien profilsInconnus;
  profilsInconnus.Section(6, {}, 555);
  const struct {
    const char* Cas;
    TFichierAncien Fichier;
    const char16_t* Message;
  } cas[] = {
      {"users end mark 554", avecFin(554), u"Un problème est survenu lors de la lecture des utilisateurs !"},
      {"groups version 11", Fichier(1, {}, 1, {}, 11, {}), u"Version groupe utilisateurs inconnue"},
      {"users version 3", Fichier(1, {}, 3, {}), u"Version Utilisateurs inconnue"},
      {"profiles version 6", profilsInconnus, u"Version ProfilServeur inconnue"},
      {"10 000 assignments", grand, u"Erreur de lecture du flux"},
      {"cut in a block", [] {
         TFichierAncien f = Fichier(1, {ProfilV1(3, u"P", 49300), ProfilV1(4, u"Q", 1)});
         f.Octets.resize(12 + 372 + 100);
         return f;
       }(), u"Erreur de lecture du flux"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    ms::TBaseXiUtilisateurs base{0, ms::TypeModeBaseUtilisateur::modeCli};
    TNetBaseUtilisateurs net{0, &base};
    net.InitVersion(u"VELMARE");
    const String fichier = EcrireAutre(c.Fichier.Octets);
    const String message = essai::ChargerBaseUtilisateurs(net, fichier);
    EXPECT_NE(message.find(c.Message), String::npos) << platform::U8(message);
    EXPECT_EQ(base.XiProfilServeur()->NombreArticles() + base.XiUtilisateur()->NombreArticles() +
                  base.XiGroupeUtilisateurs()->NombreArticles() + base.XiAffectationUtilisateur()->NombreArticles(),
              0u);
  }
}

TEST_F(OldProfileFormat, NoErrorTextShowsALoginOrAPassword) {
  // A damaged name length after a login and password were read.
  TEnregistrementAncien damage(80);
  damage.Cardinal32(0, 11).Ansi(4, 33, u"", 200).Ansi(37, 4, u"ZQX");
  Bloc(damage, 41, core::essai::BlocAncien<16>("Wq8Secret"));
  const String message = Charger(Fichier(1, {}, 1, {UtilisateurCourt(1, 10, u"Nom", u"YKW", u"Kp3Hidden"), damage}));
  EXPECT_FALSE(message.empty());
  for (const char16_t* secret : {u"ZQX", u"Wq8Secret", u"YKW", u"Kp3Hidden"})
    EXPECT_EQ(message.find(secret), String::npos) << platform::U8(message);
  EXPECT_EQ(NombreLignes(), 0u);
}

}  // namespace
}  // namespace formats::shared::netbaseutilisateursancienne_test
