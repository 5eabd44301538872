// Two links in one process, as when the web server runs beside a desktop
// window: each link's users-base clients reach its own database server only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/EcnNetClient.h"
#include "platform/BoucleEvenements.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::lien {
namespace {

namespace fs = std::filesystem;
using core::String;
using serverlink::TypeResultatReponseLogin;

// One database server and the link of the program that connects to it.
struct TLien {
  std::unique_ptr<tools::serveurbd::TServeurBaseDonneesSimule> Serveur;
  linkmanager::ClientBaseUtilisateur ClientsUtilisateurs;  // outlives the connection
  core::TRef<linkmanager::TFicheNetClient> Connexion;
  core::Integer Ident = 0;
  std::optional<serverlink::TypeReponseLogin> Login;
};

class ClientsBaseUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    FDossier = fs::temp_directory_path() / ("clientsuti_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(FDossier);
    for (size_t i = 0; i < FLiens.size(); ++i) Demarrer(FLiens[i], FDossier / ("serveur" + std::to_string(i)));
  }
  void TearDown() override {
    for (auto& l : FLiens) {
      l.Connexion.Reset();
      l.Serveur.reset();
    }
    for (int i = 0; i < 20; ++i) FBoucle.Tour(false);
    fs::remove_all(FDossier);
  }

  void Demarrer(TLien& ALien, const fs::path& ADossier) {
    tools::serveurbd::TParametresServeurSimule p;
    p.Dossier = ADossier;
    p.ElevesDemo = 20;
    p.AdresseUdp.clear();
    ALien.Serveur = std::make_unique<tools::serveurbd::TServeurBaseDonneesSimule>(FBoucle, p);
    std::string erreur;
    ASSERT_TRUE(ALien.Serveur->Demarrer(erreur)) << erreur;
    auto cle = serverlink::LireFichierCleLien(ALien.Serveur->CheminCleLien(), erreur);
    ASSERT_TRUE(cle) << erreur;
    linkmanager::TypeEnvironnementNetClient e;
    e.EstService = true;
    e.BaseUtilisateur = &ALien.ClientsUtilisateurs;
    ALien.Connexion = core::CreerRef<linkmanager::TFicheNetClient>(FBoucle, std::move(e));
    auto& client = *ALien.Connexion->ClientDonnees;
    client.FCleLien = *cle;
    client.SurCommunicationPrete = [&ALien](core::Integer AIdent) { ALien.Ident = AIdent; };
    client.SurReponseLogin = [&ALien](const serverlink::TypeReponseLogin& AReponse) { ALien.Login = AReponse; };
    ASSERT_TRUE(client.DemarrerConnexionAuServeur(u"127.0.0.1", platform::U16(std::to_string(ALien.Serveur->PortTcp()))));
  }

  bool Pomper(const std::function<bool()>& AFait) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AFait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      FBoucle.Tour(false);
    }
    return true;
  }

  static String MotDePasse(const TLien& ALien) {
    std::string contenu;
    EXPECT_TRUE(platform::LireFichier(ALien.Serveur->CheminMotDePasse(), contenu));
    while (!contenu.empty() && contenu.back() == '\n') contenu.pop_back();
    return platform::U16(contenu);
  }

  // The super-user's login through the link's users-base client, with that password.
  TypeResultatReponseLogin Loguer(TLien& ALien, const String& AMotDePasse) {
    auto* client = ALien.ClientsUtilisateurs.GetClient();
    if (!client) return TypeResultatReponseLogin::ConnexionRefusee;
    ALien.Login.reset();
    client->DemanderIdentification(ALien.Ident, core::ChaineVersLoginCrypte(u"SPR"),
                                   core::ChaineVersMotDePasseCrypte(AMotDePasse));
    EXPECT_TRUE(Pomper([&] { return ALien.Login.has_value(); }));
    return ALien.Login ? ALien.Login->Resultat : TypeResultatReponseLogin::ConnexionRefusee;
  }

  fs::path FDossier;
  platform::BoucleEvenements FBoucle;
  std::array<TLien, 2> FLiens;
};

TEST_F(ClientsBaseUtilisateur, EachLinkReachesOnlyItsOwnServersUsersBase) {
  // Named, not bound: clang 14 lambdas cannot capture structured bindings.
  TLien& a = FLiens[0];
  TLien& b = FLiens[1];
  ASSERT_TRUE(Pomper([&] { return a.Ident != 0 && b.Ident != 0; }));
  ASSERT_EQ(a.ClientsUtilisateurs.GetClient(), a.Connexion->ClientDonnees.get());
  ASSERT_EQ(b.ClientsUtilisateurs.GetClient(), b.Connexion->ClientDonnees.get());
  // Each server drew its own super-user password: only its own users base
  // accepts it.
  const String motA = MotDePasse(a), motB = MotDePasse(b);
  ASSERT_NE(motA, motB);
  EXPECT_EQ(Loguer(a, motB), TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_EQ(Loguer(b, motA), TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_EQ(Loguer(a, motA), TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(Loguer(b, motB), TypeResultatReponseLogin::LoginOk);
  // One server gone: its link has no users-base client left, the other keeps its own.
  b.Serveur->Arreter();
  EXPECT_TRUE(Pomper([&] { return b.ClientsUtilisateurs.GetClient() == nullptr; }));
  EXPECT_EQ(a.ClientsUtilisateurs.GetClient(), a.Connexion->ClientDonnees.get());
  // A connection that goes leaves no client behind.
  a.Connexion.Reset();
  EXPECT_EQ(a.ClientsUtilisateurs.GetClient(), nullptr);
}

}  // namespace
}  // namespace tests::lien
