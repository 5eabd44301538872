#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/EssaiResultat_test.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "formats/shared/NetBaseUtilisateursEssai_test.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "services/shared/ServicesUtilisateurs.h"

namespace services::shared::services_utilisateurs_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using formats::shared::TNetBaseUtilisateurs;
using ms::TypeAutorisationGroupe;
using ms::TypeGenreUtilisateur;

// A users base in memory, its stored base and, unless told otherwise, its
// local services.
struct TEssaiUtilisateurs {
  explicit TEssaiUtilisateurs(bool AAvecServices = true, const String& AProduit = u"VELMARE") {
    Net.InitVersion(AProduit);
    Net.AttacherGestionnairesVLQ();
    Net.DeclarerVersionLue(Net.GetProduitLu(), Net.GetVersionEcriture());  // declares the tables the services name
    if (AAvecServices) {
      Services = std::make_unique<TProxiesServicesLocauxUtilisateurs>(&Base, &Net);
      Base.SetListeProxies(Services.get());
    }
  }
  ~TEssaiUtilisateurs() { Base.SetListeProxies(nullptr); }

  ms::TBaseXiUtilisateurs Base{0, ms::TypeModeBaseUtilisateur::modeSrv};
  TNetBaseUtilisateurs Net{0, &Base};
  std::unique_ptr<TProxiesServicesLocauxUtilisateurs> Services;

  ms::TXiProfilServeur& Profils() { return *Base.XiProfilServeur(); }
  ms::TXiUtilisateur& Utilisateurs() { return *Base.XiUtilisateur(); }
  ms::TXiGroupeUtilisateurs& Groupes() { return *Base.XiGroupeUtilisateurs(); }
  ms::TXiAffectationUtilisateur& Affectations() { return *Base.XiAffectationUtilisateur(); }
  Cardinal Groupe(const String& ANom) { return Groupes().NumeroArticleDeNom(ANom); }
  Cardinal Utilisateur(const String& ANom) { return Utilisateurs().NumeroArticleDeNom(ANom); }
  Cardinal NombreArticles() {
    return Profils().NombreArticles() + Utilisateurs().NombreArticles() + Groupes().NombreArticles() +
           Affectations().NombreArticles();
  }
  // Empty when the load succeeds, else every message it gave, one a line.
  String Charger(const String& ANom) { return formats::shared::essai::ChargerBaseUtilisateurs(Net, ANom); }
};

class BaseUtilisateurs : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDossier = fs::temp_directory_path() / ("baseuti_" + std::to_string(::getpid()) + "_" + info->name());
    fs::create_directories(FDossier);
    FNom = platform::DepuisChemin(FDossier / "utilisateurs.profils");
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // A new base with its initial rows, written to FNom.
  void CreerFichier(const std::function<void(TEssaiUtilisateurs&)>& AChanger = {}, const String& AProduit = u"VELMARE") {
    TEssaiUtilisateurs e(true, AProduit);
    ASSERT_FALSE(e.Net.CreerBaseMemoire(false));
    if (AChanger) AChanger(e);
    ASSERT_FALSE(e.Net.CreerFichiersBase(FNom));
  }

  fs::path FDossier;
  String FNom;
};

TEST_F(BaseUtilisateurs, NewBaseHoldsTheBuiltInRowsTheProductGroupsAndTheExamples) {
  TEssaiUtilisateurs e;
  ASSERT_FALSE(e.Net.CreerBaseMemoire(false));

  const Cardinal profil = e.Profils().FNumeroMonoProfil;
  ASSERT_NE(profil, 0u);
  EXPECT_EQ(e.Profils().Get(profil).Nom, u"MonoProfil");
  EXPECT_EQ(e.Profils().Get(profil).PortTcpEcoute, u"49500");

  const ms::TypeUtilisateur spr = e.Utilisateurs().Get(e.Utilisateurs().FNumeroSuperviseur);
  EXPECT_EQ(spr.NomUtilisateur, u"Superviseur");
  EXPECT_EQ(spr.GenreUtilisateur, TypeGenreUtilisateur::GU_SuperUtilisateur);
  EXPECT_EQ(core::LoginCrypteVersChaine(spr.Login), u"SPR");
  const ms::TypeUtilisateur inv = e.Utilisateurs().Get(e.Utilisateurs().FNumeroInvite);
  EXPECT_EQ(inv.NomUtilisateur, u"Invité");
  EXPECT_EQ(inv.GenreUtilisateur, TypeGenreUtilisateur::GU_Invite);
  EXPECT_EQ(core::LoginCrypteVersChaine(inv.Login), u"INV");
  EXPECT_TRUE(e.Utilisateurs().EstPreExistant(e.Utilisateurs().FNumeroSuperviseur));
  EXPECT_TRUE(e.Utilisateurs().EstPreExistant(e.Utilisateurs().FNumeroInvite));

  const ms::TypeGroupeUtilisateurs admin = e.Groupes().Get(e.Groupes().FNumeroGroupeAdministration);
  EXPECT_EQ(admin.Nom, u"Administration");
  EXPECT_EQ(admin.Autorisations, TypeAutorisationGroupe::GA_Admin);
  EXPECT_EQ(admin.Droits, ms::DroitsDe(1, 255));
  EXPECT_FALSE(admin.Droits.Contient(0));

  const struct {
    const char16_t* Nom;
    ms::TypeDroits Droits;
  } groupes[] = {{u"Surveillants", ms::TypeDroits{24, 157, 158}}, {u"Conseil de classe", ms::DroitsDe(62, 72)}};
  for (const auto& g : groupes) {
    const Cardinal n = e.Groupe(g.Nom);
    ASSERT_NE(n, 0u) << platform::U8(g.Nom);
    EXPECT_EQ(e.Groupes().Get(n).Droits, g.Droits) << platform::U8(g.Nom);
    EXPECT_EQ(e.Groupes().Get(n).Autorisations, TypeAutorisationGroupe::GA_Modif);
    EXPECT_TRUE(e.Groupes().EstPreExistant(n));
  }
  EXPECT_EQ(e.Groupes().NombreArticles(), 7u);  // administration and the six staff groups

  const struct {
    const char16_t *Login, *Nom, *Groupe;
  } exemples[] = {{u"CE", u"CPE", u"CPE"},
                  {u"SU", u"Surveillants", u"Surveillants"},
                  {u"CO", u"Conseiller d'orientation", u"Conseillers d'orientation"},
                  {u"IF", u"Infirmier(e)", u"Infirmier(e)"},
                  {u"CC", u"Conseil de classe", u"Conseil de classe"}};
  for (const auto& x : exemples) {
    const Cardinal u = e.Utilisateurs().NumeroDeLogin(core::ChaineVersLoginCrypte(x.Login));
    ASSERT_NE(u, 0u) << platform::U8(x.Login);
    EXPECT_EQ(e.Utilisateurs().Get(u).NomUtilisateur, x.Nom);
    EXPECT_EQ(e.Utilisateurs().Get(u).GenreUtilisateur, TypeGenreUtilisateur::GU_Standard);
    const Cardinal a = e.Affectations().NumeroArticleDeProfilEtUtilisateur(profil, u);
    ASSERT_NE(a, 0u) << platform::U8(x.Login);
    EXPECT_EQ(e.Affectations().Get(a).NumeroGroupeUtilisateurs, e.Groupe(x.Groupe));
  }
  for (const Cardinal u : {e.Utilisateurs().FNumeroSuperviseur, e.Utilisateurs().FNumeroInvite}) {
    EXPECT_EQ(e.Affectations().AutorisationsDeLUtilisateurPourLeProfil(u, profil), TypeAutorisationGroupe::GA_Admin);
    EXPECT_TRUE(e.Affectations().LUtilisateurEstConnuDuProfilServeur(u, profil));
  }
  EXPECT_EQ(e.Utilisateurs().NombreArticles(), 7u);
  EXPECT_EQ(e.Affectations().NombreArticles(), 7u);
}

TEST_F(BaseUtilisateurs, ProductGroupsKeepTheirListedRightsOnly) {
  const auto& groupes = formats::shared::GroupesProduit();
  ASSERT_EQ(groupes.size(), 6u);
  const ms::TypeDroits& cpe = groupes[0].Droits;
  for (const Integer n : {1, 14, 16, 44, 48, 96, 152, 154, 167, 222, 235}) EXPECT_TRUE(cpe.Contient(n)) << n;
  // Gaps of the list, and the graded week counts a full set cannot keep.
  for (const Integer n : {0, 15, 17, 22, 30, 45, 97, 139, 153, 162, 168, 223, 228, 229, 234, 236, 255})
    EXPECT_FALSE(cpe.Contient(n)) << n;
  EXPECT_EQ(groupes[4].Droits, (ms::TypeDroits{59, 78, 140, 145, 148, 164}));
}

TEST_F(BaseUtilisateurs, ReloadKeepsRenamedBuiltInRowsAndAddsNoExamples) {
  CreerFichier([](TEssaiUtilisateurs& e) {
    // The supervisor under another login, the administration renamed, one
    // example user gone.
    auto& u = e.Utilisateurs();
    ms::TypeUtilisateur spr = u.Get(u.FNumeroSuperviseur);
    spr.Login = core::ChaineVersLoginCrypte(u"BOSS");
    u.ModifierCS(u.FNumeroSuperviseur, spr);
    ms::TypeGroupeUtilisateurs admin = e.Groupes().Get(e.Groupes().FNumeroGroupeAdministration);
    admin.Nom = u"Direction";
    e.Groupes().ModifierCS(e.Groupes().FNumeroGroupeAdministration, admin);
    const Cardinal su = u.NumeroDeLogin(core::ChaineVersLoginCrypte(u"SU"));
    for (const Cardinal a : e.Affectations().NumerosArticles())
      if (e.Affectations().Get(a).NumeroUtilisateur == su) e.Affectations().DetruireCS(a);
    u.DetruireCS(su);
  });
  TEssaiUtilisateurs e;
  ASSERT_EQ(e.Charger(FNom), u"");
  auto& u = e.Utilisateurs();
  EXPECT_EQ(core::LoginCrypteVersChaine(u.Get(u.FNumeroSuperviseur).Login), u"BOSS");
  EXPECT_EQ(u.NumeroDeLogin(core::ChaineVersLoginCrypte(u"SPR")), 0u);
  EXPECT_EQ(e.Groupes().Get(e.Groupes().FNumeroGroupeAdministration).Nom, u"Direction");
  EXPECT_EQ(e.Groupe(u"Administration"), 0u);
  EXPECT_EQ(u.NumeroDeLogin(core::ChaineVersLoginCrypte(u"SU")), 0u);
  EXPECT_EQ(u.NombreArticles(), 6u);
  EXPECT_TRUE(u.EstPreExistant(u.FNumeroSuperviseur));
  EXPECT_TRUE(e.Groupes().EstPreExistant(e.Groupes().FNumeroGroupeAdministration));
}

TEST_F(BaseUtilisateurs, FileRoundTripGivesTheSameRowsUnderTheSameIdents) {
  CreerFichier();
  {
    std::ifstream f(FDossier / "utilisateurs.profils", std::ios::binary);
    unsigned char signature[2] = {};
    f.read(reinterpret_cast<char*>(signature), 2);
    EXPECT_EQ(signature[0] | (signature[1] << 8), 341);
  }
  TEssaiUtilisateurs ecrit;
  ASSERT_FALSE(ecrit.Net.CreerBaseMemoire(false));
  TEssaiUtilisateurs lu;
  ASSERT_EQ(lu.Charger(FNom), u"");
  EXPECT_EQ(lu.NombreArticles(), ecrit.NombreArticles());
  for (const Cardinal n : ecrit.Affectations().NumerosArticles()) {
    const auto a = ecrit.Affectations().Get(n);
    const Cardinal m = lu.Affectations().IdentEnNumero(a.Ident);
    ASSERT_NE(m, 0u);
    const auto b = lu.Affectations().Get(m);
    EXPECT_EQ(lu.Utilisateurs().Get(b.NumeroUtilisateur).NomUtilisateur,
              ecrit.Utilisateurs().Get(a.NumeroUtilisateur).NomUtilisateur);
    EXPECT_EQ(lu.Groupes().Get(b.NumeroGroupeUtilisateurs).Droits, ecrit.Groupes().Get(a.NumeroGroupeUtilisateurs).Droits);
  }
  EXPECT_EQ(lu.Profils().FNumeroMonoProfil, lu.Profils().NumeroArticleDeNom(u"MonoProfil"));
}

TEST_F(BaseUtilisateurs, FileOfAnotherProductOrOfTheOldFormatIsRefusedAndNothingLoaded) {
  CreerFichier({}, u"AUTRE");
  {
    TEssaiUtilisateurs e;
    const String message = e.Charger(FNom);
    EXPECT_NE(message.find(u"Fichier profils avec mauvais nom de produit"), String::npos) << platform::U8(message);
    EXPECT_EQ(e.Utilisateurs().NombreArticles(), 0u);
  }
  // The product name compares ignoring case.
  CreerFichier({}, u"velmare");
  {
    TEssaiUtilisateurs e;
    EXPECT_EQ(e.Charger(FNom), u"");
  }
  // Signature 1: the old stand-alone format, here of an unknown profile version.
  {
    std::ofstream f(FDossier / "utilisateurs.profils", std::ios::binary | std::ios::trunc);
    const std::string ancien = std::string("\x01\x00", 2) + std::string(400, '\x07');
    f.write(ancien.data(), static_cast<std::streamsize>(ancien.size()));
  }
  TEssaiUtilisateurs e;
  const String message = e.Charger(FNom);
  EXPECT_NE(message.find(u"Version ProfilServeur inconnue"), String::npos) << platform::U8(message);
  EXPECT_EQ(e.NombreArticles(), 0u);
}

TEST_F(BaseUtilisateurs, SearchOnlyCreatesNothingAndLeavesNumbersAtZero) {
  TEssaiUtilisateurs e;
  e.Net.GererArticlesInitiaux(true);
  EXPECT_EQ(e.NombreArticles(), 0u);
  EXPECT_EQ(e.Profils().FNumeroMonoProfil, 0u);
  EXPECT_EQ(e.Utilisateurs().FNumeroSuperviseur, 0u);
  EXPECT_EQ(e.Utilisateurs().FNumeroInvite, 0u);
  EXPECT_EQ(e.Groupes().FNumeroGroupeAdministration, 0u);
}

TEST_F(BaseUtilisateurs, EachFailedCreationIsJournalledWithItsRow) {
  std::vector<String> lignes;
  const platform::Surcharge journal(objectdb::TNetBase::Journal(), objectdb::TNetBase::TJournal(
      [&](const String& ATitre, const String& ATexte) { lignes.push_back(ATitre + u" | " + ATexte); }));
  TEssaiUtilisateurs e(false);  // no services: every creation fails
  ASSERT_FALSE(e.Net.CreerBaseMemoire(false));
  EXPECT_EQ(e.NombreArticles(), 0u);
  auto journalise = [&](const String& AMorceau) {
    for (const String& l : lignes)
      if (l.find(AMorceau) != String::npos) return true;
    return false;
  };
  for (const String& ligne : {String(u"profil serveur MonoProfil port 49500"), String(u"utilisateur Superviseur login SPR"),
                              String(u"utilisateur Invité login INV"), String(u"groupe d'utilisateurs Administration"),
                              String(u"groupe d'utilisateurs Conseil de classe"), String(u"utilisateur CPE login CE")})
    EXPECT_TRUE(journalise(ligne)) << platform::U8(ligne);
  EXPECT_TRUE(journalise(u"service absent"));
}

TEST_F(BaseUtilisateurs, ServicesAreSeenByClientKind16OnlyAndGuardBuiltInRows) {
  TEssaiUtilisateurs e;
  ASSERT_FALSE(e.Net.CreerBaseMemoire(false));
  EXPECT_EQ(e.Services->TableauProxies(16).size(), 4u);
  EXPECT_EQ(e.Services->TableauProxies(8).size(), 0u);
  auto service = core::Interroger<model::contracts::IServiceUtilisateur>(
      e.Services->GetService(model::contracts::IServiceUtilisateur::IID));
  ASSERT_TRUE(service);
  EXPECT_THROW(core::IgnorerResultat(service->Supprimer(e.Utilisateurs().FNumeroSuperviseur), u"it raises"),
               std::exception);
  // An ordinary user goes with its assignment.
  const Cardinal cc = e.Utilisateurs().NumeroDeLogin(core::ChaineVersLoginCrypte(u"cc"));
  ASSERT_NE(cc, 0u);
  ASSERT_TRUE(core::essai::SansErreur(service->Supprimer(cc)));
  EXPECT_FALSE(e.Utilisateurs().Existe(cc));
  EXPECT_FALSE(e.Affectations().LUtilisateurEstConnuDuProfilServeur(cc, e.Profils().FNumeroMonoProfil));
  EXPECT_EQ(e.Affectations().NombreArticles(), 6u);
}

TEST_F(BaseUtilisateurs, APasswordIsStoredAsGivenAndAMissingUserRaises) {
  TEssaiUtilisateurs e;
  ASSERT_FALSE(e.Net.CreerBaseMemoire(false));
  auto service = core::Interroger<model::contracts::IServiceUtilisateur>(
      e.Services->GetService(model::contracts::IServiceUtilisateur::IID));
  ASSERT_TRUE(service);
  auto& u = e.Utilisateurs();
  const auto nouveau = core::ChaineVersMotDePasseCrypteExact(u"Nouveau9");
  // The super-user's password changes like any other.
  service->ModifierMotDePasse(u.FNumeroSuperviseur, nouveau);
  EXPECT_TRUE(u.Get(u.FNumeroSuperviseur).MotDePasse.FValeurCryptee == nouveau.FValeurCryptee);
  const Cardinal absent = u.FNumeroSuperviseur + 1000;
  EXPECT_THROW(service->ModifierMotDePasse(absent, nouveau), std::exception);
  EXPECT_FALSE(u.Existe(absent));
}

TEST_F(BaseUtilisateurs, ConnectedUserIsVerifiedByLoginAndExactPassword) {
  TEssaiUtilisateurs e;
  ASSERT_FALSE(e.Net.CreerBaseMemoire(false));
  auto& u = e.Utilisateurs();
  ms::TypeUtilisateur spr = u.Get(u.FNumeroSuperviseur);
  spr.MotDePasse = core::ChaineVersMotDePasseCrypteExact(u"Secret");
  u.ModifierCS(u.FNumeroSuperviseur, spr);

  auto gestion = core::CreerRef<ms::TGestionUtilisateurConnecte>();
  Integer cause = -1;
  Cardinal numero = 99;
  EXPECT_FALSE(gestion->VerifierUtilisateurPourConnexion(core::ChaineVersLoginCrypte(u"SPR"),
                                                         core::ChaineVersMotDePasseCrypte(u""), cause, numero));
  EXPECT_EQ(cause, ms::kCauseLoginInconnu);  // no users base yet
  gestion->SetBaseUtilisateurs(&e.Base);
  const struct {
    const char16_t *Login, *MotDePasse;
    bool Exact, Accepte;
    Integer Cause;
  } cas[] = {{u"XYZ", u"Secret", true, false, ms::kCauseLoginInconnu},
             {u" spr ", u"Secret", true, true, ms::kCauseConnexionAcceptee},
             {u"SPR", u"secret", true, false, ms::kCauseMotDePasseIncorrect},
             {u"SPR", u"Secret", false, false, ms::kCauseMotDePasseIncorrect},  // upper-cased: another text
             {u"INV", u"", false, true, ms::kCauseConnexionAcceptee}};
  for (const auto& c : cas) {
    const auto mdp = c.Exact ? core::ChaineVersMotDePasseCrypteExact(c.MotDePasse)
                             : core::ChaineVersMotDePasseCrypte(c.MotDePasse);
    EXPECT_EQ(gestion->VerifierUtilisateurPourConnexion(core::ChaineVersLoginCrypte(c.Login), mdp, cause, numero),
              c.Accepte)
        << platform::U8(c.Login);
    EXPECT_EQ(cause, c.Cause) << platform::U8(c.Login);
    EXPECT_EQ(numero, c.Accepte ? u.NumeroDeLogin(core::ChaineVersLoginCrypte(c.Login)) : 0u);
  }

  gestion->SetValeurLogin(u"spr");
  EXPECT_EQ(gestion->GetNumero(), u.FNumeroSuperviseur);
  EXPECT_EQ(core::LoginCrypteVersChaine(gestion->GetLogin()), u"SPR");
  EXPECT_TRUE(gestion->EstAdministrateurDuProfil(e.Profils().FNumeroMonoProfil));
  gestion->SetValeurLogin(u"CE");
  EXPECT_NE(gestion->GetNumero(), 0u);
  EXPECT_FALSE(gestion->EstAdministrateurDuProfil(e.Profils().FNumeroMonoProfil));
  gestion->SetValeurLogin(u"PERSONNE");
  EXPECT_EQ(gestion->GetNumero(), 0u);
}

}  // namespace
}  // namespace services::shared::services_utilisateurs_test
