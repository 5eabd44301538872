// The users base end to end: the program, run against the simulated
// database server, fetches the server's users base at each connection and
// keeps it current from the server's broadcasts; a user of it logs in
// through the program's own users-base check (the one its login dialog
// makes), and the year-change archive the program builds carries that base.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/DictionnaireExtensions.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/InstanciateurBaseUTI.h"
#include "linkmanager/NetUserSkinee.h"
#include "model/contracts/Contrats.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "platform/Zip.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::base_utilisateurs_test {
namespace {

using namespace std::chrono_literals;
using core::Cardinal;
using core::String;
namespace mc = model::contracts;
namespace ms = model::shared;
using E = linkmanager::TypeEtatVelmareServeurHttp;

class RouteBaseUtilisateurs : public TRouteEnProcessus {
 protected:
  RouteBaseUtilisateurs() : TRouteEnProcessus("/tmp/route-utilisateurs-XXXXXX") {}

  // The machine registry turns the "Reseau" trace on: the link then keeps
  // its protocol trace.
  void PreparerDossierServeur(const std::filesystem::path& ADossier) override {
    const std::filesystem::path racine = ADossier.parent_path() / "racine";
    std::filesystem::create_directories(racine);
    std::ofstream(racine / "registre") << "Software\\\\Quorvel\\\\Traces\tReseau\t1\n";
  }

  linkmanager::TFicheNetClient* Connexion() const {
    const auto g = core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(
        linkmanager::IGestionClient::IID);
    return dynamic_cast<linkmanager::TFicheNetClient*>(g.Get());
  }
  // The program's check of a users-base login: the cause (0 accepted, 3 wrong
  // password, 4 unknown login).
  static core::Integer Login(const String& ALogin, const String& AMotDePasse) {
    const auto gestion = linkmanager::GetGestionUtilisateurConnecte();
    core::Integer cause = -1;
    Cardinal numero = 0;
    if (!gestion) return cause;
    gestion->VerifierUtilisateurPourConnexion(core::ChaineVersLoginCrypte(ALogin),
                                              core::ChaineVersMotDePasseCrypte(AMotDePasse), cause, numero);
    return cause;
  }
  // A change of the server's users base, made as another client makes it.
  void SurLeServeur(const std::function<void(mc::IServiceUtilisateur&)>& AChanger) {
    const auto service = mc::Acceder<mc::IServiceUtilisateur>(FBanc->Serveur().ServicesUtilisateurs());
    ASSERT_TRUE(service);
    std::string erreur;
    ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient([&] { AChanger(*service); }, erreur)) << erreur;
  }
  void CreerSurLeServeur(const String& ANom, const String& ALogin, const String& AMotDePasse, Cardinal& ANumero) {
    SurLeServeur([&](mc::IServiceUtilisateur& s) {
      Reussi(s.Creer(ANom, ALogin, ms::TypeGenreUtilisateur::GU_Standard, ANumero));
      s.ModifierMotDePasse(ANumero, core::ChaineVersMotDePasseCrypte(AMotDePasse));
    });
  }
  void ChangerSurLeServeur(Cardinal ANumero, const String& AMotDePasse) {
    SurLeServeur([&](mc::IServiceUtilisateur& s) {
      s.ModifierMotDePasse(ANumero, core::ChaineVersMotDePasseCrypte(AMotDePasse));
    });
  }
  void VerifierSecretsAbsents(const std::vector<const char*>& ASecrets) {
    const std::string trace = FBanc->Trace();
    for (const char* s : ASecrets) EXPECT_EQ(trace.find(s), std::string::npos) << s;
  }
};

TEST_F(RouteBaseUtilisateurs, AUserCreatedOnTheServerLogsInAndAPasswordChangedThereTakesEffectOnTheNextLogin) {
  EXPECT_EQ(Login(u"accueil", u"premier-2027"), ms::kCauseLoginInconnu);
  Cardinal n = 0;
  ASSERT_NO_FATAL_FAILURE(CreerSurLeServeur(u"Accueil du site", u"accueil", u"premier-2027", n));
  ASSERT_TRUE(FBanc->Pomper([&] { return Login(u"accueil", u"premier-2027") == ms::kCauseConnexionAcceptee; }, 10s))
      << FBanc->Trace();

  ASSERT_NO_FATAL_FAILURE(ChangerSurLeServeur(n, u"second-2027"));
  ASSERT_TRUE(FBanc->Pomper([&] { return Login(u"accueil", u"second-2027") == ms::kCauseConnexionAcceptee; }, 10s))
      << FBanc->Trace();
  EXPECT_EQ(Login(u"accueil", u"premier-2027"), ms::kCauseMotDePasseIncorrect);
  VerifierSecretsAbsents({"premier-2027", "PREMIER-2027", "second-2027", "SECOND-2027"});
}

// A user made on the server while the program was away is in the base it
// fetches when it comes back, Ident for Ident, and a broadcast then changes it.
TEST_F(RouteBaseUtilisateurs, ARowTheProgramNeverHeldIsFetchedAtReconnectionAndABroadcastChangesIt) {
  auto* connexion = Connexion();
  ASSERT_NE(connexion, nullptr);
  const auto etats = FBanc->ChangementsEtat().size();
  FBanc->Serveur().Deconnecter(connexion->ClientDonnees->IdentClient(),
                               serverlink::TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur);
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_DeconnecteDuServeur; }, 10s)) << FBanc->Trace();
  // No connection hears this one: the program's copy never held it.
  Cardinal n = 0;
  ASSERT_NO_FATAL_FAILURE(CreerSurLeServeur(u"Absent", u"absent", u"hors-ligne-1", n));
  EXPECT_EQ(Login(u"absent", u"hors-ligne-1"), ms::kCauseLoginInconnu);

  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const auto c = FBanc->ChangementsEtat();
        return c.size() > etats + 2 && FBanc->Etat() == E::EPS_EnEdition && FBanc->HttpDemarre();
      },
      60s))
      << FBanc->Trace();
  EXPECT_EQ(Login(u"absent", u"hors-ligne-1"), ms::kCauseConnexionAcceptee) << FBanc->Trace();
  auto* copie = connexion->BaseXiUtilisateurs();
  ASSERT_NE(copie, nullptr);
  const Cardinal local = copie->XiUtilisateur()->NumeroDeLogin(core::ChaineVersLoginCrypte(u"absent"));
  ASSERT_NE(local, 0u);
  EXPECT_EQ(copie->XiUtilisateur()->NumeroEnIdent(local),
            FBanc->Serveur().BaseUtilisateurs().XiUtilisateur()->NumeroEnIdent(n));
  EXPECT_EQ(copie->XiUtilisateur()->NombreArticles(),
            FBanc->Serveur().BaseUtilisateurs().XiUtilisateur()->NombreArticles());

  ASSERT_NO_FATAL_FAILURE(ChangerSurLeServeur(n, u"hors-ligne-2"));
  ASSERT_TRUE(FBanc->Pomper([&] { return Login(u"absent", u"hors-ligne-2") == ms::kCauseConnexionAcceptee; }, 10s))
      << FBanc->Trace();
  EXPECT_EQ(Login(u"absent", u"hors-ligne-1"), ms::kCauseMotDePasseIncorrect);

  // The fetched copy writes through the users base's services on the server.
  ASSERT_NE(copie->ListeProxies(), nullptr);
  const auto services = mc::Acceder<mc::IServiceUtilisateur>(*copie->ListeProxies());
  ASSERT_TRUE(services);
  ASSERT_NO_THROW(services->ModifierMotDePasse(local, core::ChaineVersMotDePasseCrypte(u"hors-ligne-3")));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FBanc->Serveur().BaseUtilisateurs().XiUtilisateur()->Get(n).MotDePasse),
            u"HORS-LIGNE-3");
  ASSERT_TRUE(FBanc->Pomper([&] { return Login(u"absent", u"hors-ligne-3") == ms::kCauseConnexionAcceptee; }, 10s));
  const std::string trace = FBanc->Trace();
  EXPECT_NE(trace.find("Base des utilisateurs reçue du serveur"), std::string::npos) << trace;
  EXPECT_EQ(trace.find("Services de la base des utilisateurs indisponibles"), std::string::npos) << trace;
  VerifierSecretsAbsents(
      {"hors-ligne-1", "HORS-LIGNE-1", "hors-ligne-2", "HORS-LIGNE-2", "hors-ligne-3", "HORS-LIGNE-3"});
}

// A group, a server profile and an assignment made on the server come as
// their tables' own orders, which the protocol trace names, sizes only.
TEST_F(RouteBaseUtilisateurs, AGroupAProfileAndAnAssignmentMadeOnTheServerArriveAsTheirTablesOrders) {
  auto* connexion = Connexion();
  ASSERT_NE(connexion, nullptr);
  auto* copie = connexion->BaseXiUtilisateurs();
  ASSERT_NE(copie, nullptr);
  const serverlink::TXiTraceProtocole* trace = connexion->ClientDonnees->TraceProtocole();
  ASSERT_NE(trace, nullptr) << "the Reseau trace is on";
  const auto recus = [&](const char16_t* AClasse) {
    int n = 0;
    for (const Cardinal l : trace->NumerosArticles()) {
      const auto& r = *trace->Lire(l);
      if (r.NomOrdre == AClasse && r.Sens == serverlink::TypeSensTraceProtocole::Reception && r.Taille > 0) ++n;
    }
    return n;
  };
  const char16_t* classes[] = {u"TOrdreModificationUtilisateur", u"TOrdreModificationGroupeUtilisateurs",
                               u"TOrdreModificationAffectationUtilisateur", u"TOrdreModificationProfilServeur"};
  std::vector<int> avant;
  for (const char16_t* c : classes) avant.push_back(recus(c));

  auto& serveur = FBanc->Serveur();
  Cardinal utilisateur = 0, groupe = 0, profil = 0, affectation = 0;
  std::string erreur;
  ASSERT_TRUE(serveur.ModifierCommeAutreClient(
      [&] {
        const auto& services = serveur.ServicesUtilisateurs();
        Reussi(mc::Acceder<mc::IServiceUtilisateur>(services)->Creer(
            u"Secr\u00E9tariat", u"secretariat", ms::TypeGenreUtilisateur::GU_Standard, utilisateur));
        Reussi(mc::Acceder<mc::IServiceGroupeUtilisateurs>(services)->Creer(
            ms::TypeAutorisationGroupe::GA_Consult, u"Vie scolaire", ms::DroitsDe(1, 3), groupe));
        Reussi(mc::Acceder<mc::IServiceProfilServeur>(services)->Creer(u"Annexe", 49200, profil));
        Reussi(
            mc::Acceder<mc::IServiceAffectationUtilisateur>(services)->Creer(profil, utilisateur, groupe, affectation));
      },
      erreur))
      << erreur;
  auto& uti = serveur.BaseUtilisateurs();
  const Cardinal identAffectation = uti.XiAffectationUtilisateur()->NumeroEnIdent(affectation);
  const auto arrivee = [&] {
    return copie->XiGroupeUtilisateurs()->NumeroArticleDeNom(u"Vie scolaire") != 0 &&
           copie->XiProfilServeur()->NumeroArticleDeNom(u"Annexe") != 0 &&
           copie->XiAffectationUtilisateur()->IdentEnNumero(identAffectation) != 0;
  };
  ASSERT_TRUE(FBanc->Pomper(arrivee, 10s)) << FBanc->Trace();
  // Ident for Ident, the assignment pointing at the rows that came before it.
  const auto& a =
      copie->XiAffectationUtilisateur()->Get(copie->XiAffectationUtilisateur()->IdentEnNumero(identAffectation));
  EXPECT_EQ(copie->XiGroupeUtilisateurs()->NumeroEnIdent(a.NumeroGroupeUtilisateurs),
            uti.XiGroupeUtilisateurs()->NumeroEnIdent(groupe));
  EXPECT_EQ(copie->XiProfilServeur()->NumeroEnIdent(a.NumeroProfilServeur),
            uti.XiProfilServeur()->NumeroEnIdent(profil));
  EXPECT_EQ(copie->XiUtilisateur()->NumeroEnIdent(a.NumeroUtilisateur),
            uti.XiUtilisateur()->NumeroEnIdent(utilisateur));
  for (size_t i = 0; i < std::size(classes); ++i) EXPECT_GT(recus(classes[i]), avant[i]) << platform::U8(classes[i]);
}

TEST_F(RouteBaseUtilisateurs, TheYearChangeArchiveTheProgramBuildsHoldsItsUsersBaseWhichReadsBack) {
  Cardinal n = 0;
  ASSERT_NO_FATAL_FAILURE(CreerSurLeServeur(u"Archiviste", u"archiviste", u"archive-2027", n));
  ASSERT_TRUE(FBanc->Pomper([&] { return Login(u"archiviste", u"archive-2027") == ms::kCauseConnexionAcceptee; }, 10s))
      << FBanc->Trace();
  // Asked of the hosted-files service through the program's own proxies, in pieces.
  const auto service = mc::Acceder<mc::IServiceFichiersHebergementServeur>(*XiWeb()->ListeProxies());
  ASSERT_TRUE(service);
  std::string octets;
  core::Integer total = -1;
  for (int appel = 0; appel < 10000 && (total < 0 || static_cast<core::Integer>(octets.size()) < total); ++appel) {
    core::TPossede<core::TFluxSerialisable> morceau;
    core::Integer annonce = 0;
    const auto r = service->TelechargerZipPreparationAnneeSuivante(appel == 0 ? 1 << 16 : 0, morceau, annonce);
    ASSERT_FALSE(r && r->GetEstUneErreur()) << platform::U8(r->GetMessage());
    ASSERT_TRUE(morceau);
    if (total < 0) total = annonce;
    octets.append(reinterpret_cast<const char*>(morceau->Octets()), static_cast<size_t>(morceau->GetSize()));
  }
  ASSERT_EQ(static_cast<core::Integer>(octets.size()), total);
  const auto zip = platform::ArchiveZipLecture::OuvrirEnMemoire(octets);
  ASSERT_TRUE(zip);
  const auto descriptif = zip->Lire("ContenuArchive.xml");
  ASSERT_TRUE(descriptif);
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(std::string(descriptif->begin(), descriptif->end())).Ok);
  const platform::NoeudXml profils = d.Racine().Enfant(u"Profils");
  ASSERT_TRUE(profils) << std::string(descriptif->begin(), descriptif->end());
  const auto contenu = zip->Lire(platform::U8(profils.AttributOu(u"Emplacement", u"")));
  ASSERT_TRUE(contenu);

  core::TMemoryStream lu(*contenu);
  auto fabrique = core::CreerRef<linkmanager::TInstanciateurBaseUTIVLQClient>();
  String erreur;
  const auto base = linkmanager::LireBaseUtilisateursRecue(*fabrique, lu, erreur);
  ASSERT_TRUE(base) << platform::U8(erreur);
  auto& utilisateurs = *base->Xi()->XiUtilisateur();
  const Cardinal numero = utilisateurs.NumeroDeLogin(core::ChaineVersLoginCrypte(u"archiviste"));
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(utilisateurs.Get(numero).MotDePasse), u"ARCHIVE-2027");
  EXPECT_EQ(utilisateurs.NombreArticles(), FBanc->Serveur().BaseUtilisateurs().XiUtilisateur()->NombreArticles());
}

}  // namespace
}  // namespace tests::route::base_utilisateurs_test
