// The simulated database server, end to end over loopback: a real client of
// the link against it, serving a fixture product base written to a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "platform/Fichiers.h"
#include "platform/Parametres.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/KxClientServeur.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tools::serveurbd {
namespace {

namespace fs = std::filesystem;
using core::String;
using core::TRef;
using serverlink::TypeResultatReponseLogin;

class ServeurSimule : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = fs::temp_directory_path() / ("serveurbd_" + std::to_string(::getpid()) + "_" + info->name());
    fs::create_directories(Dossier);
    FichierBase = Dossier / "college.vlq";
    formats::product::essai::TBaseVlqEssai source;
    ASSERT_FALSE(source.Net->CreerBaseMemoire(false));
    formats::product::essai::RemplirEcole(*source.Xi);
    ASSERT_FALSE(source.Net->CreerFichiersBase(platform::DepuisChemin(FichierBase)));
    ComptesFichier = source.Net->GetNombreArticlesParTable();
  }
  void TearDown() override {
    Interlocuteur.reset();
    Client.reset();
    Serveur.reset();
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
    fs::remove_all(Dossier);
  }

  bool Pomper(const std::function<bool()>& AFait) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!AFait()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Boucle.Tour(false);
    }
    return true;
  }

  void Demarrer() {
    TParametresServeurSimule p;
    p.Dossier = Dossier / "serveur";
    p.FichierBase = FichierBase;
    p.SurJournal = [this](const std::string& l) { Journal.push_back(l); };
    Serveur = std::make_unique<TServeurBaseDonneesSimule>(Boucle, p);
    std::string erreur;
    ASSERT_TRUE(Serveur->Demarrer(erreur)) << erreur;
  }

  // A client with the server's link key, connected and announced.
  void Connecter() {
    std::string erreur;
    auto cle = serverlink::LireFichierCleLien(Serveur->CheminCleLien(), erreur);
    ASSERT_TRUE(cle) << erreur;
    Client = std::make_unique<serverlink::TKxClientDonnees>(Boucle);
    Client->FCleLien = *cle;
    Client->SurCommunicationPrete = [this](core::Integer i) { Ident = i; };
    Client->SurReceptionHostServeur = [this](const serverlink::TypeEnvoiHostServeur& a) {
      Annonce = a.NomFichierBase;
      return true;
    };
    Client->SurReponseLogin = [this](const serverlink::TypeReponseLogin& l) { Login = l; };
    ASSERT_TRUE(Client->DemarrerConnexionAuServeur(u"127.0.0.1", String(platform::U16(std::to_string(Serveur->PortTcp())))));
    ASSERT_TRUE(Pomper([&] { return Ident != 0 && !Annonce.empty(); }));
  }

  TypeResultatReponseLogin Loguer(const String& ALogin, const String& AMotDePasse) {
    Login.reset();
    Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(ALogin), core::ChaineVersMotDePasseCrypte(AMotDePasse));
    EXPECT_TRUE(Pomper([&] { return Login.has_value(); }));
    return Login ? Login->Resultat : TypeResultatReponseLogin::ConnexionRefusee;
  }

  String MotDePasse() const {
    std::string contenu;
    EXPECT_TRUE(platform::LireFichier(Serveur->CheminMotDePasse(), contenu));
    while (!contenu.empty() && contenu.back() == '\n') contenu.pop_back();
    return platform::U16(contenu);
  }

  // Logged in as the super-user, the base received into ARecue.
  void RecevoirBase(formats::product::essai::TBaseVlqEssai& ARecue) {
    Connecter();
    ASSERT_EQ(Loguer(u"SPR", MotDePasse()), TypeResultatReponseLogin::LoginOk);
    std::optional<std::string> flux;
    Client->SurLireStream = [&](const std::string& AFlux, serverlink::TypeGenreStream) {
      flux = AFlux;
      return true;
    };
    Client->DemanderStream(serverlink::TypeGenreStream::StreamBase);
    ASSERT_TRUE(Pomper([&] { return flux.has_value(); }));
    auto f = formats::product::essai::Formateur();
    auto* m = static_cast<core::TMemoryStream*>(f->Stream());
    m->Write(flux->data(), static_cast<core::Integer>(flux->size()));
    m->SetPosition(0);
    const auto r = formats::product::LireBaseRecue(*ARecue.Net, *f);
    ASSERT_TRUE(r.Reussie()) << platform::U8(r.Message);
    Interlocuteur = std::make_unique<objectdb::TInterlocuteurServeur>(
        TRef<objectdb::ICommuniquantReseau>(Client.get()), Ident);
    Interlocuteur->FContexteSerialisation =
        TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(ARecue.Net->ContexteSerialisation()));
  }

  static unsigned Mode(const fs::path& AChemin) {
    struct stat st{};
    EXPECT_EQ(::stat(AChemin.c_str(), &st), 0) << AChemin;
    return st.st_mode & 0777;
  }

  fs::path Dossier, FichierBase;
  std::map<String, core::Cardinal> ComptesFichier;  // of the base written to FichierBase
  platform::BoucleEvenements Boucle;
  std::unique_ptr<TServeurBaseDonneesSimule> Serveur;
  std::unique_ptr<serverlink::TKxClientDonnees> Client;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Interlocuteur;
  std::vector<std::string> Journal;
  core::Integer Ident = 0;
  String Annonce;
  std::optional<serverlink::TypeReponseLogin> Login;
};

TEST_F(ServeurSimule, FirstStartDrawsItsSecretsIntoPrivateFilesAndKeepsThemAfterwards) {
  Demarrer();
  for (const fs::path& f : {Serveur->CheminCleLien(), Serveur->CheminMotDePasse(), Serveur->CheminBaseUtilisateurs()})
    EXPECT_EQ(Mode(f), 0600u) << f;
  const String mdp = MotDePasse();
  EXPECT_EQ(mdp.size(), 16u);
  std::string cle;
  ASSERT_TRUE(platform::LireFichier(Serveur->CheminCleLien(), cle));
  Serveur.reset();
  // A second start reads the same secrets and the same users base.
  Demarrer();
  EXPECT_EQ(MotDePasse(), mdp);
  std::string cle2;
  ASSERT_TRUE(platform::LireFichier(Serveur->CheminCleLien(), cle2));
  EXPECT_EQ(cle2, cle);
  EXPECT_EQ(Serveur->BaseUtilisateurs().XiUtilisateur()->NombreArticles(), 7u);
  // Another helper's password: a second server draws its own.
  const fs::path autre = Dossier / "autre";
  std::string erreur;
  fs::create_directories(autre);
  auto mdp2 = ObtenirMotDePasseSuperviseur(autre / kFichierMotDePasseSuperviseur, erreur);
  ASSERT_TRUE(mdp2) << erreur;
  EXPECT_NE(*mdp2, mdp);
  // A password file others can read is refused.
  fs::permissions(autre / kFichierMotDePasseSuperviseur, fs::perms::group_read, fs::perm_options::add);
  EXPECT_FALSE(ObtenirMotDePasseSuperviseur(autre / kFichierMotDePasseSuperviseur, erreur));
  EXPECT_NE(erreur.find("0600"), std::string::npos) << erreur;
}

TEST_F(ServeurSimule, DiscoveryAnswersWithTheBaseFileName) {
  Demarrer();
  Client = std::make_unique<serverlink::TKxClientDonnees>(Boucle);
  Client->FAdresseServeur = u"127.0.0.1";
  Client->FDiffuser = false;  // loopback only
  Client->FPortUdpServeur = platform::U16(std::to_string(Serveur->PortUdp()));
  ASSERT_TRUE(Client->ActiverUdp());
  ASSERT_TRUE(Pomper([&] { return Client->ServeursPresents().size() == 1; }));
  EXPECT_EQ(Client->ServeursPresents()[0].Fichier, u"college.vlq");
  EXPECT_EQ(Client->ServeursPresents()[0].PortTCPEcoute, Serveur->PortTcp());
  EXPECT_TRUE(Client->ServeursPresents()[0].VersionBase.EgalA(core::TypeVersion(12, 0, 0, 17)));
}

TEST_F(ServeurSimule, LoginAnswersFromTheUsersBaseAndNoJournalLineHoldsThePassword) {
  Demarrer();
  Connecter();
  EXPECT_EQ(Annonce, u"college.vlq");
  const String mdp = MotDePasse();
  EXPECT_EQ(Loguer(u"NOBODY", mdp), TypeResultatReponseLogin::LoginInconnu);
  EXPECT_EQ(Loguer(u"SPR", u"faux"), TypeResultatReponseLogin::MotDePasseIncorrect);
  EXPECT_FALSE(Client->EstLogue());
  Serveur->RefuserProchainLogin();
  EXPECT_EQ(Loguer(u"SPR", mdp), TypeResultatReponseLogin::ConnexionRefusee);
  EXPECT_EQ(Loguer(u"spr", mdp), TypeResultatReponseLogin::LoginOk);
  const auto& u = *Serveur->BaseUtilisateurs().XiUtilisateur();
  EXPECT_EQ(Login->IdentUtilisateur, static_cast<core::Integer>(u.Get(u.FNumeroSuperviseur).Ident));
  for (const auto& l : Journal) EXPECT_EQ(l.find(platform::U8(mdp)), std::string::npos) << l;
}

TEST_F(ServeurSimule, ServiceModeLogsTheGuestInWithTheSuperUsersPassword) {
  Demarrer();
  Connecter();
  for (const auto& [mdp, attendu] : {std::pair{String(u"faux"), TypeResultatReponseLogin::MotDePasseIncorrect},
                                     std::pair{MotDePasse(), TypeResultatReponseLogin::LoginOk}}) {
    Login.reset();
    Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"INV"), core::ChaineVersMotDePasseCrypte(u""),
                                   core::ChaineVersLoginCrypte(u"SPR"), core::ChaineVersMotDePasseCrypte(mdp));
    ASSERT_TRUE(Pomper([&] { return Login.has_value(); }));
    EXPECT_EQ(Login->Resultat, attendu);
  }
  const auto& u = *Serveur->BaseUtilisateurs().XiUtilisateur();
  EXPECT_EQ(Login->IdentUtilisateur, static_cast<core::Integer>(u.Get(u.FNumeroInvite).Ident));
  EXPECT_EQ(Login->IdentEtendu, static_cast<core::Integer>(u.Get(u.FNumeroSuperviseur).Ident));
}

TEST_F(ServeurSimule, TheStreamedBaseEqualsTheBaseFileTableByTable) {
  Demarrer();
  formats::product::essai::TBaseVlqEssai recue;
  RecevoirBase(recue);
  EXPECT_EQ(recue.Net->GetNombreArticlesParTable(), ComptesFichier);
  EXPECT_EQ(Serveur->NetBase().GetNombreArticlesParTable(), ComptesFichier);
  EXPECT_GT(recue.Xi->XiEleve()->NombreArticles(), 0u);
}

TEST_F(ServeurSimule, ApplicationDisconnectionCarriesItsCauseAndDelay) {
  Demarrer();
  Connecter();
  std::optional<std::pair<serverlink::TypeModeDeconnexionApplicatif, double>> recu;
  Client->DeconnexionApplicatif = [&](core::Integer, serverlink::TypeModeDeconnexionApplicatif c, double d) {
    recu = std::pair{c, d};
  };
  Serveur->Deconnecter(Ident, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee, 30);
  ASSERT_TRUE(Pomper([&] { return recu.has_value(); }));
  EXPECT_EQ(recu->first, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee);
  EXPECT_EQ(recu->second, 30);
}

TEST_F(ServeurSimule, ClientsSeeThePublishedServicesOfTheirKindAndCallsRunOnTheServersBase) {
  Demarrer();
  formats::product::essai::TBaseVlqEssai recue;
  RecevoirBase(recue);
  std::vector<std::string> refus;
  serverlink::SetJournalInvocation([&](const std::string& l) { refus.push_back(l); });
  serverlink::TProxiesBaseCliente ecole(Interlocuteur.get(), serverlink::kTypeClientEtablissement,
                                        serverlink::kTypeBaseEtablissement);
  serverlink::SetJournalInvocation(nullptr);
  // Descriptions this program's contracts do not match yet are journalled and left out.
  for (const auto& l : refus) EXPECT_NE(l.find("proxy refusé"), std::string::npos) << l;
  // One proxy per service of mask 8 or 10, none of mask 2 or local only.
  size_t publies = 0;
  for (const auto& p : Serveur->ServicesBase().TableauProxies(serverlink::kTypeClientEtablissement)) {
    ++publies;
    EXPECT_NE(p->GetVisibilite() & serverlink::kTypeClientEtablissement, 0u);
  }
  EXPECT_GT(publies, refus.size());
  EXPECT_EQ(ecole.TableauProxies(serverlink::kTypeClientEtablissement).size() + refus.size(), publies);
  for (const auto& p : ecole.TableauProxies(serverlink::kTypeClientEtablissement)) {
    const auto serveur = Serveur->ServicesBase().GetProxy(p->GetService());
    EXPECT_NE(serveur->GetVisibilite() & serverlink::kTypeClientEtablissement, 0u);
    EXPECT_NE(serveur->GetVisibilite(), serverlink::kVisibiliteLocaleSeulement);
  }
  // The users base's four, with the users base's own context.
  model::shared::TBaseXiUtilisateurs baseUti(0, model::shared::TypeModeBaseUtilisateur::modeCli);
  formats::shared::TNetBaseUtilisateurs netUti(0, &baseUti);
  netUti.InitVersion(u"VELMARE");
  netUti.SetVersion(netUti.GetVersionEcriture(), true);
  {
    objectdb::TInterlocuteurServeur interlocuteurUti(TRef<objectdb::ICommuniquantReseau>(Client.get()), Ident);
    interlocuteurUti.FContexteSerialisation =
        TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(netUti.ContexteSerialisation()));
    serverlink::TProxiesServicesDistantsClientUTI utilisateurs(&interlocuteurUti);
    EXPECT_EQ(utilisateurs.TableauProxies(serverlink::kTypeClientUtilisateurs).size(), 4u);
    utilisateurs.Vider();
  }

  // A row created through a remote proxy exists on the server.
  auto categories = model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(ecole);
  core::Cardinal numero = 0;
  // The broadcast that would give this copy the new row is not served yet:
  // the answer's ident names no row here, and the proxy says so.
  EXPECT_THROW(categories->Creer(u"Sorties", numero), objectdb::EExceptionArticleInexistant);
  auto& table = *Serveur->Base().XiCategorieCahierDeTexte();
  bool trouve = false;
  for (const core::Cardinal n : table.NumerosArticles()) trouve = trouve || table.Get(n).Libelle == u"Sorties";
  EXPECT_TRUE(trouve);
  // A service the server does not list, and a service's exception, reach the caller.
  EXPECT_THROW(categories->Supprimer(0), std::exception);
  auto inconnu = serverlink::CreerProxyAuto(model::contracts::IServiceUtilisateur::IID);
  inconnu->SetInvocateur(serverlink::CreerInvocateurService(Interlocuteur.get(),
                                                            Serveur->ServicesBase().GetIdentifiantReseau(), 8));
  try {
    core::Cardinal n = 0;
    core::Interroger<model::contracts::IServiceUtilisateur>(TRef<objectdb::IProxyServiceInvocable>(inconnu))
        ->Creer(u"X", u"X", model::shared::TypeGenreUtilisateur::GU_Standard, n);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("non recensé"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tools::serveurbd
