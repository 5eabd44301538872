#include "linkmanager/EcnNetClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Journaux.h"
#include "platform/BoucleEvenements.h"
#include "platform/FichiersParametres.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/VlqParametreClient.h"
#include "webserver/TestsHttpOutils_test.h"

namespace linkmanager::ecn_net_client_test {
namespace {

using core::String;
using E = TypeEtatVelmareServeurHttp;
using R = serverlink::TypeResultatReponseLogin;

class TGestionEssai : public core::TObjetInterfacable, public virtual IGestionServeurHttp {
 public:
  TGestionEssai() : core::TObjetInterfacable(true) {}
  E GetEtat() override { return FEtats.empty() ? E::EPS_DeconnecteDuServeur : FEtats.back(); }
  void SetEtat(E AEtat) override { FEtats.push_back(AEtat); }
  webserver::TVlqWebService* GetVlqWebService() override { return nullptr; }
  TypeProcedureIdle GetProcedureIdle() override { return {}; }
  std::vector<E> FEtats;
};

struct TMessage {
  String Titre, Texte;
  core::Cardinal Delai;
};

class NetClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FTrace.SetFichierFixe(FDossier.Chemin() / "trace.txt");
    core::RoutineAfficherMessageAvecDelai() = [this](const String& m, const String& t, core::Cardinal d,
                                                     core::TZkTMsgDlgType, core::Byte, core::Integer, bool) {
      FMessages.push_back({t, m, d});
    };
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& m, const String& t, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      FMessages.push_back({t, m, 0});
      return core::mrOk;
    };
    Creer(false);
  }
  void TearDown() override { core::ReinitialiserRoutinesMessages(); }
  void Creer(bool ASurDisqueDistant) {
    FFiche.Reset();
    TypeEnvironnementNetClient e;
    e.GestionServeurHttp = &FGestion;
    e.EstService = true;
    e.SurDisqueDistant = ASurDisqueDistant;
    e.Trace = &FTrace;
    FFiche = core::CreerRef<TFicheNetClient>(FBoucle, std::move(e));
  }
  std::string LireTrace() {
    app::TCustomJournal::ViderTampons();
    std::ifstream f(FTrace.CheminCourant());
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  webserver::test::DossierTemporaire FDossier;
  platform::BoucleEvenements FBoucle;
  TGestionEssai FGestion;
  app::TCustomJournal FTrace{u"TraceEssaiNetClient"};
  std::vector<TMessage> FMessages;
  ClientBaseUtilisateur FClientsUtilisateurs;  // outlives the connection
  core::TRef<TFicheNetClient> FFiche;
};

TEST_F(NetClientTest, ServerVersionsAndTheMessageOfIncompatibility) {
  const struct {
    core::TypeVersion Version;
    bool Distant, Compatible, Message;
  } cas[] = {
      {core::TypeVersion(12, 0, 0, 0), false, true, false},   {core::TypeVersion(12, 0, 0, 17), false, true, false},
      {core::TypeVersion(12, 0, 0, 18), false, true, false},  {core::TypeVersion(12, 0, 1, 0), false, false, false},
      {core::TypeVersion(11, 9, 9, 9), false, false, true},   {core::TypeVersion(12, 1, 0, 0), false, false, true},
      {core::TypeVersion(13, 0, 0, 0), false, false, true},   {core::TypeVersion(12, 0, 0, 18), true, true, false},
      {core::TypeVersion(12, 0, 1, 0), true, false, false},   {core::TypeVersion(13, 0, 0, 0), true, false, false},
  };
  for (const auto& c : cas) {
    Creer(c.Distant);
    FMessages.clear();
    const std::string nom = platform::U8(c.Version.VersChaine()) + (c.Distant ? " remote" : "");
    EXPECT_EQ(FFiche->ClientVerifierVersionServeur(c.Version), c.Compatible) << nom;
    EXPECT_EQ(FMessages.size(), c.Message ? 1u : 0u) << nom;
    if (c.Message && !FMessages.empty()) {
      EXPECT_EQ(FMessages[0].Delai, 5000u);
      EXPECT_NE(platform::U8(FMessages[0].Texte).find(platform::U8(c.Version.VersChaine())), std::string::npos);
    }
  }
  // A newer server's version is journalled with this program's.
  EXPECT_NE(LireTrace().find("version du serveur 12.0.0.18"), std::string::npos);
}

TEST_F(NetClientTest, LoginAnswersMoveTheStateAndWarnOnlyWhereDue) {
  const struct {
    R Resultat;
    E Etat;
    bool Message;
  } cas[] = {
      {R::LoginOk, E::EPS_Logue, false},
      {R::ConnexionRefusee, E::EPS_DeconnecteDuServeur, true},
      {R::ConnexionRozozUvaRefusee, E::EPS_DeconnecteDuServeur, true},
      {R::MotDePasseIncorrect, E::EPS_ConnexionPrete, true},
      {R::LoginInconnu, E::EPS_ConnexionPrete, true},
      {R::UtilisateurDejaLogue, E::EPS_ConnexionPrete, true},
      {static_cast<R>(7), E::EPS_ConnexionPrete, false},  // answers this program does not name
      {static_cast<R>(8), E::EPS_ConnexionPrete, false},
  };
  for (const auto& c : cas) {
    FGestion.FEtats.clear();
    FMessages.clear();
    serverlink::TypeReponseLogin r;
    r.Resultat = c.Resultat;
    FFiche->ClientSurReponseLogin(r);
    ASSERT_EQ(FGestion.FEtats.size(), 1u) << static_cast<int>(c.Resultat);
    EXPECT_EQ(FGestion.FEtats[0], c.Etat) << static_cast<int>(c.Resultat);
    EXPECT_EQ(FMessages.size(), c.Message ? 1u : 0u) << static_cast<int>(c.Resultat);
  }
}

TEST_F(NetClientTest, SocketErrorsLeaveTheirMessageForLater) {
  core::Integer code = 10061;
  FFiche->ClientSurErreurSocketTcp(serverlink::TErrorEvent::eeConnect, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(FFiche->TitreMessageDeconnexion(), u"Connexion impossible");
  const std::string texte = platform::U8(FFiche->MessageDeconnexion());
  EXPECT_NE(texte.find("(erreur n\xC2\xB0 10061)"), std::string::npos);
  EXPECT_EQ(texte.substr(texte.size() - std::string("- la configuration du  r\xC3\xA9seau").size()),
            "- la configuration du  r\xC3\xA9seau");
  EXPECT_TRUE(FMessages.empty());
  FFiche->AfficherMessageDeconnexion();
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Titre, u"Connexion impossible");
  EXPECT_TRUE(FFiche->MessageDeconnexion().empty());
  FFiche->AfficherMessageDeconnexion();  // nothing pending: nothing shown
  EXPECT_EQ(FMessages.size(), 1u);

  code = 5;
  FFiche->ClientSurErreurSocketTcp(serverlink::TErrorEvent::eeReceive, code);
  EXPECT_EQ(FFiche->TitreMessageDeconnexion(), u"Connexion interrompue");
  FFiche->ClientSurErreurSocketTcp(static_cast<serverlink::TErrorEvent>(9), code);
  EXPECT_EQ(FFiche->TitreMessageDeconnexion(), u"Erreur r\u00E9seau");
}

TEST_F(NetClientTest, ItsOwnExclusiveModeAnnouncementChangesAndTracesNothing) {
  const std::string avant = LireTrace();
  FFiche->ClientSurChangementModeExclusif(true, serverlink::TypeGenreProcess::Serveur, 3, false,
                                          serverlink::TypeActionExclusive::ChangementManuel,
                                          FFiche->ClientDonnees->IdentClient());
  EXPECT_FALSE(FFiche->ModeExclusifEnCours());
  EXPECT_EQ(LireTrace(), avant);

  FFiche->ClientSurChangementModeExclusif(true, serverlink::TypeGenreProcess::Serveur, 3, false,
                                          serverlink::TypeActionExclusive::CopieDeBase, 42);
  EXPECT_TRUE(FFiche->ModeExclusifEnCours());
  EXPECT_NE(LireTrace().find("Changement mode exclusif (ME=VRAI Process=Serveur #3 Validation=FAUX Action=CopieDeBase "
                             "Demandeur=42)"),
            std::string::npos);
  // A plain client's exclusive mode is no concern of the web server.
  FFiche->ClientSurChangementModeExclusif(false, serverlink::TypeGenreProcess::Client, 3, true,
                                          serverlink::TypeActionExclusive::CopieDeBase, 42);
  EXPECT_TRUE(FFiche->ModeExclusifEnCours());
  FFiche->ClientSurChangementModeExclusif(false, serverlink::TypeGenreProcess::Serveur, 3, false,
                                          serverlink::TypeActionExclusive::CopieDeBase, 42);
  EXPECT_FALSE(FFiche->ModeExclusifEnCours());
}

TEST_F(NetClientTest, BlackListingPostponesTheNextConnection) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(45000.5));
  FFiche->ClientDeconnexionApplicatif(1, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee, 0.25);
  platform::InstallerHorloge(nullptr);
  EXPECT_DOUBLE_EQ(FFiche->GetProchaineConnexion(), 45000.75);
  EXPECT_FALSE(FFiche->MessageDeconnexion().empty());
  EXPECT_NE(LireTrace().find("(cause = 5)"), std::string::npos);
}

TEST_F(NetClientTest, DisconnectionsStopTheHttpServerAndNoActiveClientServesTheUsersBase) {
  int arrets = 0;
  FFiche.Reset();
  TypeEnvironnementNetClient e;
  e.GestionServeurHttp = &FGestion;
  std::string suite;
  e.ArreterServeurHttp = [&] { ++arrets, suite += 'A'; };
  // The program's other windows close once the site is down.
  e.FermerFenetresOuvertes = [&] { suite += 'F'; };
  e.BaseUtilisateur = &FClientsUtilisateurs;
  FFiche = core::CreerRef<TFicheNetClient>(FBoucle, std::move(e));
  EXPECT_EQ(FFiche->ClientDonnees->FGenreApplication, serverlink::TypeGenreProcess::ServeurHttp);
  EXPECT_EQ(FFiche->ClientDonnees->FPortTcpServeur, u"49200");
  EXPECT_EQ(FFiche->ClientDonnees->FPortUdpServeur, u"55000");
  FFiche->ClientSurDeconnexionServeur();
  FFiche->ClientSurDesactivationTcp();
  EXPECT_EQ(arrets, 2);
  EXPECT_EQ(suite, "AFAF");
  EXPECT_EQ(FGestion.FEtats, (std::vector<E>{E::EPS_DeconnecteDuServeur, E::EPS_DeconnecteDuServeur}));
  serverlink::TKxClientDonnees secondaire(FBoucle);
  FClientsUtilisateurs.SetClientSecondaire(&secondaire);
  EXPECT_EQ(FClientsUtilisateurs.GetClient(), nullptr);
  FClientsUtilisateurs.SetClientSecondaire(nullptr);
}

TEST_F(NetClientTest, TheRecomputationRunsAfterEachBaseReadThatSucceeded) {
  int recalculs = 0;
  RecalculApresChargementBase() = [&] { ++recalculs; };
  bool reussite = true;
  FFiche.Reset();
  TypeEnvironnementNetClient e;
  e.GestionServeurHttp = &FGestion;
  e.Trace = &FTrace;
  e.LireBase = [&](const std::string&, bool&) { return reussite; };
  FFiche = core::CreerRef<TFicheNetClient>(FBoucle, std::move(e));
  std::string base = "base";
  EXPECT_TRUE(FFiche->ClientSurLireStream(base, serverlink::TypeGenreStream::StreamBase));
  EXPECT_TRUE(FFiche->ClientSurLireStream(base, serverlink::TypeGenreStream::StreamBase));
  EXPECT_EQ(recalculs, 2) << "a reload recomputes too";
  reussite = false;
  FFiche->ClientSurLireStream(base, serverlink::TypeGenreStream::StreamBase);
  EXPECT_EQ(recalculs, 2) << "not after a failed read";
  RecalculApresChargementBase() = nullptr;
}

// "Client.cfg" in the program's folder: read when the connection is made,
// written when it goes only if the server choice kept it on this workstation.
TEST_F(NetClientTest, TheClientSettingsFileIsReadAtCreationAndWrittenOnlyWhenKeptOnTheWorkstation) {
  auto& contexte = serverlink::TContexteParametresClient::Courant();
  const struct TRemise {
    ~TRemise() { serverlink::TContexteParametresClient::Courant().Reinitialiser(); }
  } remise;
  contexte.DossierProgramme = FDossier.Chemin();
  contexte.SurDisqueDistant = [] { return false; };
  serverlink::TParametresClient p;
  p.ModeDeLogin = 1;
  p.PortUdpServeur = u"49301";
  p.PortTcpLocal = u"49302";
  p.Serveurs = {serverlink::NouveauServeurIP(false, 0, u"serveur-bd", u"49300", u"Salle des serveurs")};
  const auto fichier = FDossier.Chemin() / "Client.cfg";
  { std::ofstream(fichier, std::ios::binary) << serverlink::EcrireImageParametresClient(p); }
  Creer(false);
  EXPECT_EQ(FFiche->GetModeDeLogin(), TypeModeDeLogin::ModeEnseignant);
  EXPECT_EQ(FFiche->GetClient()->GetPortUdpServeur(), u"49301");
  EXPECT_EQ(FFiche->GetClient()->GetPortTcpLocal(), u"49302");
  const auto serveurs = serverlink::ServeursIP().ParGenre();
  ASSERT_EQ(serveurs.size(), 1u);
  EXPECT_EQ(serveurs[0].NomMachine.TexteSansControle(), u"serveur-bd");

  std::filesystem::remove(fichier);
  FFiche.Reset();
  EXPECT_FALSE(std::filesystem::exists(fichier)) << "not kept on the workstation: nothing written";
  Creer(false);
  contexte.LectureCfgLocal = contexte.ParametresDuPoste = true;
  FFiche->SetModeDeLogin(TypeModeDeLogin::AutreAcces);
  FFiche.Reset();
  std::string ecrit;
  ASSERT_TRUE(platform::LireFichier(fichier, ecrit));
  const auto relu = serverlink::LireImageParametresClient(ecrit);
  ASSERT_TRUE(relu.has_value());
  EXPECT_EQ(relu->ModeDeLogin, 2);
  EXPECT_TRUE(relu->ParametresDuPoste);
}

}  // namespace
}  // namespace linkmanager::ecn_net_client_test
