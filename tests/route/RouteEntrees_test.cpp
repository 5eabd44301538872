// The entries beside the spaces, end to end through the program over
// loopback against the simulated server and the demo school: the desktop
// client's installer, the ENT entries, calendar requests, the CAS relay's
// entries (with a stand-in manager), the diagnostic page and the black-list
// page, which only this machine without a proxy gets.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "app/InformationApplication.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "core/DictionnaireExtensions.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Texte.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/EntreesFactices_test.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/TTraitementsRequetesEntrees.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ServeurHttp.h"

namespace tests::route::entrees_test {
namespace {

using core::String;
using core::StringView;
using namespace std::chrono_literals;

using web::protocol::test::TCASFactice;
using web::protocol::test::TGadgetsFactices;

// One GET from a chosen loopback source address (127.0.0.2 is this machine
// too, but not the address 127.0.0.1); the status, 0 when none came.
int GetDepuis(const char* ASource, uint16_t APort, const std::string& AChemin, const std::string& AEntetes = "") {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return 0;
  timeval delai{10, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  sockaddr_in source{}, cible{};
  source.sin_family = cible.sin_family = AF_INET;
  ::inet_pton(AF_INET, ASource, &source.sin_addr);
  ::inet_pton(AF_INET, "127.0.0.1", &cible.sin_addr);
  cible.sin_port = htons(APort);
  std::string lu;
  if (::bind(s, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
      ::connect(s, reinterpret_cast<sockaddr*>(&cible), sizeof cible) == 0) {
    const std::string requete =
        "GET " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + AEntetes + "Connection: close\r\n\r\n";
    if (::send(s, requete.data(), requete.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(requete.size())) {
      char b[4096];
      for (ssize_t n; (n = ::recv(s, b, sizeof b, 0)) > 0;) lu.append(b, static_cast<size_t>(n));
    }
  }
  ::close(s);
  return lu.starts_with("HTTP/1.") && lu.size() > 12 ? std::atoi(lu.c_str() + 9) : 0;
}

class RouteEntrees : public TRouteEnProcessus {
 protected:
  RouteEntrees() : TRouteEnProcessus("/tmp/route-entrees-XXXXXX") {}
  void TearDown() override {
    app::OptionsApplicationServeurHttp().MotAccesPageTest.clear();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionnaireCAS::IID);
    if (FCASDuProgramme)
      core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionnaireCAS::IID, FCASDuProgramme.Get());
    if (FRemplaceGadgets) {
      core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionnaireGadgets::IID);
      if (FGadgetsDuProgramme)
        core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionnaireGadgets::IID,
                                                                FGadgetsDuProgramme.Get());
    }
    TRouteEnProcessus::TearDown();
  }
  webserver::TKxServeurHttp& Coeur() const { return *FBanc->Application().ServeurHttp()->ServeurCore(); }
  TReponseBrute Demander(const std::function<TReponseBrute()>& ARequete) {
    TReponseBrute r;
    EXPECT_TRUE(Client([&] { r = ARequete(); }));
    return r;
  }
  TReponseBrute GetHttp(const std::string& AChemin) {
    return Demander([&] { return Get(FBanc->PortHttp(), AChemin); });
  }
  // The stand-in in place of whatever manager the program registered.
  void RemplacerGestionnaireCAS() {
    FCASDuProgramme = web::protocol::ObtenirGestionnaireCAS();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionnaireCAS::IID);
    core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionnaireCAS::IID,
                                                            static_cast<web::protocol::IGestionnaireCAS*>(FCAS.Get()));
  }
  void RemplacerGestionnaireGadgets() {
    FGadgetsDuProgramme = web::protocol::ObtenirGestionnaireGadgets();
    FRemplaceGadgets = true;
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionnaireGadgets::IID);
    core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionnaireGadgets::IID,
                                                            static_cast<web::protocol::IGestionnaireGadgets*>(FGadgets.Get()));
  }
  // Every journal's current file, as one text.
  static std::string Journaux() {
    std::string r;
    for (auto* j : webserver::TJournalHttp::Journaux()) {
      std::ifstream f(j->GetFichierCourant(), std::ios::binary);
      std::stringstream s;
      s << f.rdbuf();
      r += s.str();
    }
    return r;
  }

  core::TRef<TCASFactice> FCAS = core::CreerRef<TCASFactice>();
  core::TRef<web::protocol::IGestionnaireCAS> FCASDuProgramme;
  core::TRef<TGadgetsFactices> FGadgets = core::CreerRef<TGadgetsFactices>();
  core::TRef<web::protocol::IGestionnaireGadgets> FGadgetsDuProgramme;
  bool FRemplaceGadgets = false;
};

TEST_F(RouteEntrees, InstallerIsNotFoundWithoutOneWithItsReasonJournalledAndTakesTheBasesPublication) {
  const std::string nom = platform::U8(app::ChaineVersionApplication(app::VersionProgramme()));
  std::string capitales = nom;
  for (char& c : capitales) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(Journaux().find("installation du client configur"), std::string::npos);
  const auto r = GetHttp("/Dossier/" + capitales);
  EXPECT_EQ(r.Statut, 404);
  EXPECT_EQ(GetHttp("/Dossier/" + capitales + "X").Statut, 404);
  const std::string journaux = Journaux();
  EXPECT_NE(journaux.find("installation du client configur"), std::string::npos);

  // Without the client settings' address, the publication's address and port.
  auto* handler = dynamic_cast<web::protocol::TTraitementRequeteInstallClientRiche*>(
      Coeur().Aiguilleur().Aiguiller(webserver::TypeGenreRequeteHttp::GRH_Get, webserver::MinusculeAscii(platform::U16("/dossier/" + nom))));
  ASSERT_NE(handler, nullptr);
  auto* table = XiWeb()->XiPublicationSurInternet();
  const core::Cardinal onglet = table->GetOnglet(webserver::TypeGenreEspace::Espace_Professeur,
                                                 model::shared::TypeGenreOngletInternet::Onglet_Telecharger_Velmare_Client);
  const auto service =
      model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*XiWeb()->ListeProxies());
  ASSERT_TRUE(service);
  ASSERT_NO_THROW(Reussi(service->ModifierValeur(table->GetNumero(onglet, u"AdresseServeur", 0), u"ecole.example", true)));
  ASSERT_NO_THROW(Reussi(service->ModifierValeur(table->GetNumero(onglet, u"PortTCP", 0), u"8443", true)));
  ASSERT_TRUE(FBanc->Pomper([&] { return table->GetPortExterne() == u"8443"; }, 30s));
  EXPECT_EQ(platform::U8(handler->Parametres()), "Serveur=Velmare Serveur:ecole.example:8443");
  EXPECT_EQ(platform::U8(handler->AdresseTelechargement()).rfind("http:///telechargement/jq/v", 0), 0u)
      << "no download host by default";
}

TEST_F(RouteEntrees, EntEntriesGiveTheFixedLineAndTheSpacePageByExactName) {
  EXPECT_EQ(GetHttp("/espaceent").Corps,
            "<html><head><script>var GJeton;</script><body bgcolor=\"#FFFFFF\" onload=\"GJeton = window.name; "
            "if (GJeton != 'espace') window.name='espaceent';\"></body></html>");
  EXPECT_EQ(GetHttp("/connexionent?espace=Parent").Statut, 404);
  const auto parent = GetHttp("/connexionent?espace=parent");
  EXPECT_EQ(parent.Statut, 200);
  EXPECT_NE(parent.Corps.find("Start (2,true, false,0,0,'')"), std::string::npos) << parent.Corps;
}

TEST_F(RouteEntrees, CalendarRequestsAnswerAnEmptyBody) {
  const auto r = GetHttp("/ical/Agenda.ICS?icalsecurise=0011AABB&fh=1");
  EXPECT_EQ(r.Statut, 200);
  EXPECT_EQ(r.Corps, "");
}

TEST_F(RouteEntrees, GadgetEntriesGoToTheGadgetManager) {
  RemplacerGestionnaireGadgets();
  const std::string code = platform::U8(web::protocol::CoderIdentGadget(42));
  const auto paquet = GetHttp("/gadgets/Cahier.Gadget?espace=3&genreGadget=1&utilisateur=" + code);
  EXPECT_EQ(paquet.Statut, 200);
  EXPECT_NE(paquet.Entetes.find("application/x-windows-gadget"), std::string::npos) << paquet.Entetes;
  EXPECT_EQ(paquet.Corps, std::string("PK\x03\x04", 4) + "CahierDeTextes.zip");
  EXPECT_EQ(FGadgets->Paquet, (TGadgetsFactices::TDemande{42, u"CahierDeTextes.zip", 1, 3}));
  const auto autre = GetHttp("/gadgets/Cahier.gadget?espace=2&genreGadget=1&utilisateur=" + code);
  EXPECT_NE(autre.Entetes.find("application/x-windows-gadget"), std::string::npos) << autre.Entetes;
  EXPECT_EQ(autre.Corps, "") << "no student outside the students' space";
  const auto appel = Demander([&] { return Post(FBanc->PortHttp(), "/appelGadget", {{"ParametresGadget", u"<G/>"}}); });
  EXPECT_EQ(appel.Corps, "<Gadget><G/></Gadget>");
}

TEST_F(RouteEntrees, CASEntriesRefuseAnAddressThatIsNoRelayAndAnswerInactiveWithoutCAS) {
  RemplacerGestionnaireCAS();
  const auto parametres = web::protocol::ObtenirGestionParametresENT();
  ASSERT_TRUE(parametres);
  const auto appel = [&](const std::string& AChemin) {
    return Demander([&] { return Post(FBanc->PortHttp(), AChemin, {{"ParametresProxyCAS", u"m"}}); }).Corps;
  };
  parametres->SetActivationCAS(false);
  EXPECT_EQ(appel("/appelInitCAS"), "code7:127.0.0.1");
  EXPECT_EQ(appel("/appelProxyCAS"), "code7:127.0.0.1");
  parametres->SetActivationCAS(true);
  EXPECT_EQ(appel("/appelInitCAS"), "code1:127.0.0.1");
  EXPECT_EQ(appel("/appelProxyCAS"), "code1:127.0.0.1");
  parametres->SetActivationCAS(false);
}

TEST_F(RouteEntrees, TestPageGivesItsLastTextOnlyToItsAccessWord) {
  app::OptionsApplicationServeurHttp().MotAccesPageTest = u"motdiag";
  EXPECT_EQ(GetHttp("/Test.html?Admin=motdiag").Corps,
            "<html><body>Derni\xC3\xA8re r\xC3\xA9ponse faite au client : <br></body></html>")
      << "before any other call";
  const auto normal = GetHttp("/Test.html?Admin=MOTDIAG");
  EXPECT_NE(normal.Corps.find("<u>Date du ServeurHTTP</u>"), std::string::npos) << normal.Corps;
  EXPECT_EQ(normal.Corps.find("Derni"), std::string::npos);
  EXPECT_NE(GetHttp("/Test.html?Admin=motdiag").Corps.find("r\xC3\xA9ponse faite au client : <br><u>Information"),
            std::string::npos);
  // An empty word (the default) is never granted.
  app::OptionsApplicationServeurHttp().MotAccesPageTest.clear();
  for (const char* cible : {"/Test.html?Admin=", "/Test.html?Admin=motdiag"})
    EXPECT_EQ(GetHttp(cible).Corps.find("Derni"), std::string::npos) << cible;
}

TEST_F(RouteEntrees, BlackListPageOnlyForThisMachineWithoutAProxy) {
  const uint16_t port = FBanc->PortHttp();
  int local = 0, forge = 0, autre = 0, relaye = 0;
  ASSERT_TRUE(Client([&] {
    local = GetDepuis("127.0.0.1", port, "/BlacklistEnCours.html");
    forge = GetDepuis("127.0.0.2", port, "/BlacklistEnCours.html", "X-Forwarded-For: 127.0.0.1\r\n");
    autre = GetDepuis("127.0.0.2", port, "/BlacklistEnCours.html");
    relaye = GetDepuis("127.0.0.1", port, "/BlacklistEnCours.html", "X-Forwarded-For: 192.0.2.7\r\n");
  }));
  EXPECT_EQ(local, 200);
  EXPECT_EQ(forge, 403);
  EXPECT_EQ(autre, 403);
  EXPECT_EQ(relaye, 403);
}

}  // namespace
}  // namespace tests::route::entrees_test
