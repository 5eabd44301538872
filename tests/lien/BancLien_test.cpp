// The web server's link to the database server end to end: the program's
// application and link, run as a service, against the simulated database
// server serving the demo school, in one process over loopback.
#include "tests/lien/BancLien.h"
#include "tests/lien/EssaiLien_test.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <future>
#include <map>

#include "app/Application.h"
#include "app/ParametresApplication.h"
#include "core/FormateurBinaire.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/DictionnaireExtensions.h"
#include "formats/product/GestionnairesArticlesInitiauxVlq.h"
#include "formats/product/NetBaseVlq.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/EcnNetClient.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Punition.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "platform/BoucleEvenements.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "webserver/TestsHttpOutils_test.h"

namespace tests::lien {
namespace {

namespace fs = std::filesystem;
using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;
using namespace std::chrono_literals;

// The road of a service from disconnection to the published base.
const std::vector<std::string> kRouteComplete = {
    "EPS_DeconnecteDuServeur -> EPS_EnRechercheServeurs",
    "EPS_EnRechercheServeurs -> EPS_ServeurSelectionne",
    "EPS_ServeurSelectionne -> EPS_EnCoursDeConnexion",
    "EPS_EnCoursDeConnexion -> EPS_ConnecteAuServeur",
    "EPS_ConnecteAuServeur -> EPS_ConnexionPrete",
    "EPS_ConnexionPrete -> EPS_EnCoursDeSaisieDuLogin",
    "EPS_EnCoursDeSaisieDuLogin -> EPS_LoginSaisi",
    "EPS_LoginSaisi -> EPS_EnCoursDeLogin",
    "EPS_EnCoursDeLogin -> EPS_Logue",
    "EPS_Logue -> EPS_EnCoursDeChargementBase",
    "EPS_EnCoursDeChargementBase -> EPS_BaseChargee",
    "EPS_BaseChargee -> EPS_EnAttenteDesImagesCategorie",
    "EPS_EnAttenteDesImagesCategorie -> EPS_PublierBase",
    "EPS_PublierBase -> EPS_EnEdition",
};
// A reload: the received base passes through its checks and is published again.
const std::vector<std::string> kRouteRechargement = {
    "EPS_EnEdition -> EPS_BaseChargee",
    "EPS_BaseChargee -> EPS_EnAttenteDesImagesCategorie",
    "EPS_EnAttenteDesImagesCategorie -> EPS_PublierBase",
    "EPS_PublierBase -> EPS_EnEdition",
};

std::vector<std::string> Suite(const std::vector<std::string>& AListe, size_t ADebut) {
  return {AListe.begin() + static_cast<std::ptrdiff_t>(std::min(ADebut, AListe.size())), AListe.end()};
}

class LienDeBoutEnBout : public TEssaiLien {
 protected:

  // Started, then the whole road up to the published base.
  void Publier() {
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->ChangementsEtat().size() >= kRouteComplete.size(); }, 30s))
        << FBanc->Trace();
    ASSERT_EQ(FBanc->ChangementsEtat(), kRouteComplete) << FBanc->Trace();
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->HttpDemarre(); }, 5s)) << FBanc->Trace();
  }

  // A GET over loopback while the loop serves it.
  std::string Get(const std::string& AChemin) {
    const uint16_t port = FBanc->PortHttp();
    if (port == 0) return {};
    auto r = std::async(std::launch::async, [port, AChemin] {
      return webserver::test::EnvoyerBrut(port, "GET " + AChemin + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    });
    FBanc->Pomper([&] { return r.wait_for(0ms) == std::future_status::ready; }, 10s);
    return r.get();
  }

  model::queries::TBaseXiVlq* XiWeb() const {
    auto* b = FBanc->BaseWeb();
    return b ? b->BaseXiVlq() : nullptr;
  }
  static core::Cardinal NumeroCategorie(model::queries::TBaseXiVlq& ABase, const String& ALibelle) {
    auto& t = *ABase.XiCategorieCahierDeTexte();
    for (const core::Cardinal n : t.NumerosArticles())
      if (t.Get(n).Libelle == ALibelle) return n;
    return 0;
  }
  bool ModeExclusifInfo() const {
    return FBanc->Application().IsModeExclusifInfo(app::TApplicationServeurHttp::TypeInfoModeExclusif::IME_ConsultationTemporaire);
  }

};

TEST_F(LienDeBoutEnBout, TheServiceLogsInLoadsTheDemoSchoolAndPublishesIt) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  EXPECT_FALSE(platform::BouclePrincipale().Termine()) << "the published files were found altered";
  EXPECT_EQ(FBanc->Etat(), E::EPS_EnEdition);

  // The exchange file's password logged in; it is stored, the file gone.
  EXPECT_FALSE(fs::exists(FBanc->FichierEchange()));
  auto parametres = core::TSingletonDictionnaireExtensions::GetExtension<app::IParametresServiceNTServeurHttp>(
      app::IParametresServiceNTServeurHttp::IID);
  ASSERT_TRUE(parametres);
  EXPECT_EQ(parametres->GetMotDePasse().FValeurCryptee, FBanc->MotDePasseEchange().FValeurCryptee);
  const std::string trace = FBanc->Trace();
  EXPECT_EQ(trace.find(platform::U8(FBanc->MotDePasseSuperviseur())), std::string::npos) << "a trace shows the password";

  // The school in memory is the server's, row for row.
  auto* xi = XiWeb();
  ASSERT_NE(xi, nullptr);
  EXPECT_EQ(FBanc->BaseWeb()->GetNombreArticlesParTable(), FBanc->Serveur().NetBase().GetNombreArticlesParTable());
  auto& eleves = *FBanc->Serveur().Base().XiEleve();
  ASSERT_GE(eleves.NombreArticles(), 60u);
  const core::Cardinal premier = eleves.NumerosArticles().front();
  ASSERT_FALSE(eleves.Get(premier).Nom.empty());
  EXPECT_EQ(xi->XiEleve()->Get(premier).Nom, eleves.Get(premier).Nom);
  EXPECT_EQ(xi->XiEleve()->Get(premier).Prenom, eleves.Get(premier).Prenom);

  // The site answers.
  const std::string page = Get("/index.html");
  EXPECT_EQ(webserver::test::Statut(page), 200) << page;

  // The keep-alive policy of the publication settings reaches the HTTP server at once.
  auto publication = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  auto* gestion = linkmanager::GestionPublication(publication.Get());
  ASSERT_NE(gestion, nullptr);
  gestion->SetKeepAlive(linkmanager::TypeGestionKeepAlive::MKA_ForcerDeconnexion);
  const uint16_t port = FBanc->PortHttp();
  auto deux = std::async(std::launch::async, [port] {
    return webserver::test::EnvoyerBrut(port, "GET /index.html HTTP/1.1\r\nHost: t\r\n\r\nGET /index.html HTTP/1.1\r\nHost: t\r\n\r\n",
                                        nullptr, true);
  });
  FBanc->Pomper([&] { return deux.wait_for(0ms) == std::future_status::ready; }, 10s);
  const std::string reponses = deux.get();
  EXPECT_EQ(webserver::test::Statut(reponses), 200) << reponses;
  EXPECT_EQ(reponses.find("HTTP/1.1", 1), std::string::npos) << "a second answer on a connection to close";
}

// A table's stored section as the base writes it: its rows with their
// references as idents, so two copies compare whatever their numbering.
std::vector<uint8_t> Section(formats::product::TNetBaseVlq& ABase, const String& ANom) {
  for (objectdb::TCustomNetTable* t : ABase.NetTables())
    if (t->NomDonnee() == ANom) {
      auto f = std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
          core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
      core::TRef<core::IErreur> erreur;
      t->EcrireContenu(f.get(), erreur);
      EXPECT_FALSE(erreur) << platform::U8(ANom);
      return static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
    }
  ADD_FAILURE() << "no table " << platform::U8(ANom);
  return {};
}

TEST_F(LienDeBoutEnBout, TheSchoolLifeTablesArriveRowForRowAndTheTwelveMediaBuiltIn) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  auto* web = FBanc->BaseWeb();
  ASSERT_NE(web, nullptr);
  auto& serveur = FBanc->Serveur();
  // The tables the demo school always fills, then the others.
  const std::vector<String> remplies = {u"MEDIA", u"ABSENCEREPAS", u"COMMUNICATION"};
  const std::vector<String> autres = {u"MOTIFABSENCEELEVE", u"ABSENCEELEVE", u"MOTIFRETARD", u"RETARD",
                                      u"SUIVIABSENCERETARD", u"ABSENCEINTERNAT", u"ABSENCEFORMATGEP",
                                      u"MOTIFABSENCERESSOURCE", u"ABSENCERESSOURCE", u"DISPENSE",
                                      u"SEQUENCEABSENCE"};
  std::map<String, core::Cardinal> lignes = serveur.NetBase().GetNombreArticlesParTable();
  for (const String& t : remplies) EXPECT_GT(lignes[t], 0u) << platform::U8(t);
  // One follow-up per absence and per lateness.
  EXPECT_EQ(lignes[u"SUIVIABSENCERETARD"], lignes[u"ABSENCEELEVE"] + lignes[u"RETARD"]);
  for (const auto* liste : {&remplies, &autres})
    for (const String& t : *liste) EXPECT_EQ(Section(*web, t), Section(serveur.NetBase(), t)) << platform::U8(t);

  auto* medias = XiWeb()->XiMedia();
  ASSERT_EQ(medias->NombreArticles(), 12u);
  for (const core::Cardinal n : medias->NumerosArticles()) {
    EXPECT_TRUE(medias->EstPreExistant(n)) << n;
    EXPECT_FALSE(medias->EstSupprimable(n)) << n;
  }
}

// "dd/mm/yyyy" of a date.
std::string DateCourte(double ADate) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", j, m, a);
  return texte;
}

TEST_F(LienDeBoutEnBout, TheDisciplineTablesArriveRowForRowWithTheBuiltInKindsAndADetentionsThreeSaturdays) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  auto* web = FBanc->BaseWeb();
  ASSERT_NE(web, nullptr);
  auto& serveur = FBanc->Serveur();
  const std::vector<String> tables = {u"NATUREPUNITION", u"PUNITION",       u"PROGRAMMATIONPUNITION",
                                      u"NATURESANCTION", u"SANCTION",       u"DOSSIER",
                                      u"ELEMENTDOSSIER", u"REPORTPUNITION"};
  std::map<String, core::Cardinal> lignes = serveur.NetBase().GetNombreArticlesParTable();
  for (const String& t : tables) {
    if (t != u"REPORTPUNITION") {
      EXPECT_GT(lignes[t], 0u) << platform::U8(t);
    }
    EXPECT_EQ(Section(*web, t), Section(serveur.NetBase(), t)) << platform::U8(t);
  }

  // The search-only load found the built-in kinds the server holds and protects them.
  auto* xi = XiWeb();
  const auto integres = [](auto* ATable, const std::vector<formats::product::TypeNatureInitiale>& AAttendus) {
    ASSERT_EQ(ATable->NombreArticles(), AAttendus.size());
    for (const auto& k : AAttendus) {
      const core::Cardinal n = ATable->NumeroArticleDeLibelle(k.Libelle);
      ASSERT_NE(n, 0u) << platform::U8(k.Libelle);
      EXPECT_TRUE(ATable->EstPreExistant(n)) << platform::U8(k.Libelle);
      EXPECT_FALSE(ATable->EstModifiable(n)) << platform::U8(k.Libelle);
    }
  };
  integres(xi->XiNaturePunition(), formats::product::NaturesPunitionPreExistantes());
  integres(xi->XiNatureSanction(), formats::product::NaturesSanctionPreExistantes());

  // A detention held on three Saturdays, none postponed, reads its dates "D, D et D".
  auto* punitions = xi->XiPunition();
  auto* seances = xi->XiProgrammationPunition();
  size_t vues = 0;
  for (const core::Cardinal n : punitions->NumerosArticles()) {
    const auto dates = seances->NumerosArticlesDePunitionNumero(n);
    if (dates.size() != 3) continue;
    bool reportee = false;
    std::vector<double> jours;
    for (const core::Cardinal s : dates) {
      reportee = reportee || seances->AEtaitReportee(s);
      jours.push_back(seances->Get(s).DateExecution);
    }
    if (reportee) continue;
    ++vues;
    for (const double j : jours) EXPECT_EQ(platform::JourDeLaSemaine(j), 7);
    EXPECT_EQ(platform::U8(xi->RequetesVisuPunition()->DatesProgrammeesPunitionNumero(n, true)),
              DateCourte(jours[0]) + ", " + DateCourte(jours[1]) + " et " + DateCourte(jours[2]));
  }
  EXPECT_GT(vues, 0u);
}

TEST_F(LienDeBoutEnBout, AChangeMadeOnTheServerReachesTheBaseInMemory) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  auto categories = model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(
      FBanc->Serveur().ServicesBase());
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        core::Cardinal n = 0;
        if (auto r = categories->Creer(u"Sorties au th\u00E9\u00E2tre", n)) throw core::EResultat(r);
      },
      erreur))
      << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb() && NumeroCategorie(*XiWeb(), u"Sorties au th\u00E9\u00E2tre") != 0; }, 10s));
  EXPECT_EQ(NumeroCategorie(*XiWeb(), u"Sorties au th\u00E9\u00E2tre"),
            NumeroCategorie(FBanc->Serveur().Base(), u"Sorties au th\u00E9\u00E2tre"));
  // Applied as it came: no reload, still published.
  EXPECT_EQ(FBanc->ChangementsEtat(), kRouteComplete);
  EXPECT_TRUE(FBanc->HttpDemarre());
}

// The administrator's change of a user's password, made on the database
// server, reaches the web server's copy of the users base as it runs: no
// reload, the old password gone, neither password in the trace.
TEST_F(LienDeBoutEnBout, AUsersBaseChangeOnTheServerReachesTheWebServersCopyWithoutRestart) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  const auto gestion =
      core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(linkmanager::IGestionClient::IID);
  auto* connexion = dynamic_cast<linkmanager::TFicheNetClient*>(gestion.Get());
  ASSERT_NE(connexion, nullptr);
  ASSERT_NE(connexion->BaseXiUtilisateurs(), nullptr);
  auto& copie = *connexion->BaseXiUtilisateurs()->XiUtilisateur();
  auto utilisateurs = model::contracts::Acceder<model::contracts::IServiceUtilisateur>(FBanc->Serveur().ServicesUtilisateurs());
  const auto login = core::ChaineVersLoginCrypte(u"MDURAND");
  std::string erreur;
  core::Cardinal n = 0;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        if (auto r = utilisateurs->Creer(u"Durand Marc", u"mdurand", model::shared::TypeGenreUtilisateur::GU_Standard, n))
          throw core::EResultat(r);
        utilisateurs->ModifierMotDePasse(n, core::ChaineVersMotDePasseCrypte(u"ancien-2026"));
      },
      erreur))
      << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return copie.NumeroDeLogin(login) != 0; }, 10s)) << FBanc->Trace();
  const auto motDePasse = [&] { return core::MotDePasseCrypteVersChaine(copie.Get(copie.NumeroDeLogin(login)).MotDePasse); };
  ASSERT_TRUE(FBanc->Pomper([&] { return motDePasse() == u"ANCIEN-2026"; }, 10s));
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] { utilisateurs->ModifierMotDePasse(n, core::ChaineVersMotDePasseCrypte(u"nouveau-2027")); }, erreur))
      << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return motDePasse() == u"NOUVEAU-2027"; }, 10s));
  EXPECT_EQ(copie.Get(copie.NumeroDeLogin(login)).Ident,
            FBanc->Serveur().BaseUtilisateurs().XiUtilisateur()->Get(n).Ident);
  EXPECT_EQ(FBanc->ChangementsEtat(), kRouteComplete);
  const std::string trace = FBanc->Trace();
  for (const char* secret : {"ancien-2026", "ANCIEN-2026", "nouveau-2027", "NOUVEAU-2027"})
    EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
}

TEST_F(LienDeBoutEnBout, AnExclusiveModeIsReportedAndItsValidatedEndReloadsAndRepublishes) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  EXPECT_FALSE(ModeExclusifInfo());

  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(true, false));
  ASSERT_TRUE(FBanc->Pomper([&] { return ModeExclusifInfo(); }, 10s));
  EXPECT_EQ(FBanc->Etat(), E::EPS_EnEdition);

  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(false, true));
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return FBanc->ChangementsEtat().size() >= kRouteComplete.size() + kRouteRechargement.size(); }, 30s))
      << FBanc->Trace();
  EXPECT_FALSE(ModeExclusifInfo());
  EXPECT_EQ(Suite(FBanc->ChangementsEtat(), kRouteComplete.size()), kRouteRechargement);
  ASSERT_NE(XiWeb(), nullptr);
  EXPECT_EQ(FBanc->BaseWeb()->GetNombreArticlesParTable(), FBanc->Serveur().NetBase().GetNombreArticlesParTable());
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->HttpDemarre(); }, 5s));
  EXPECT_EQ(webserver::test::Statut(Get("/index.html")), 200);
}

TEST_F(LienDeBoutEnBout, AnExclusiveModeLeftWithoutValidationKeepsTheBase) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(true, false));
  ASSERT_TRUE(FBanc->Pomper([&] { return ModeExclusifInfo(); }, 10s));
  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(false, false));
  ASSERT_TRUE(FBanc->Pomper([&] { return !ModeExclusifInfo(); }, 10s));
  // A few more turns: nothing is asked of the server.
  FBanc->Pomper([] { return false; }, 200ms);
  EXPECT_EQ(FBanc->ChangementsEtat(), kRouteComplete);
  EXPECT_TRUE(FBanc->HttpDemarre());
}

TEST_F(LienDeBoutEnBout, AStoppedServerTakesTheSiteDownAndItsReturnPublishesAgain) {
  ASSERT_NO_FATAL_FAILURE(Publier());
  FBanc->ArreterServeur();
  ASSERT_TRUE(FBanc->Pomper([&] { return !FBanc->HttpDemarre(); }, 10s));
  const auto changements = FBanc->ChangementsEtat();
  ASSERT_GT(changements.size(), kRouteComplete.size());
  EXPECT_EQ(changements[kRouteComplete.size()], "EPS_EnEdition -> EPS_DeconnecteDuServeur");
  EXPECT_EQ(Get("/index.html"), "");

  // Attempts against the stopped server fail and are spaced, then it is back.
  FBanc->Pomper([] { return false; }, 1s);
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeur(erreur)) << erreur;
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const auto c = FBanc->ChangementsEtat();
        return FBanc->Etat() == E::EPS_EnEdition && c.size() > kRouteComplete.size() + 1 &&
               c.back() == kRouteComplete.back();
      },
      30s))
      << FBanc->Trace();
  // The last road was the whole one, from the disconnected state.
  const auto apres = FBanc->ChangementsEtat();
  ASSERT_GE(apres.size(), kRouteComplete.size());
  EXPECT_EQ(Suite(apres, apres.size() - kRouteComplete.size()), kRouteComplete) << FBanc->Trace();
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->HttpDemarre(); }, 5s));
  EXPECT_EQ(webserver::test::Statut(Get("/index.html")), 200);
  ASSERT_NE(XiWeb(), nullptr);
}

// A server given on the command line is selected at the start: the road
// begins there, without a discovery round, and goes on to the published base.
TEST_F(LienDeBoutEnBout, AServerGivenOnTheCommandLineIsSelectedWithoutDiscovery) {
  FBanc->SetArguments({u"-svc", u"127.0.0.1", platform::U16(std::to_string(FBanc->Serveur().PortTcp()))});
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  std::vector<std::string> route = {"EPS_DeconnecteDuServeur -> EPS_ServeurSelectionne"};
  const auto suite = Suite(kRouteComplete, 2);
  route.insert(route.end(), suite.begin(), suite.end());
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->ChangementsEtat().size() >= route.size(); }, 30s)) << FBanc->Trace();
  EXPECT_EQ(FBanc->ChangementsEtat(), route) << FBanc->Trace();
}

// A key file that does not read is traced with its cause at the start; the
// link then refuses to connect without a key.
TEST_F(LienDeBoutEnBout, AnUnreadableLinkKeyIsTracedAndNoConnectionIsMade) {
  std::ofstream(FBanc->Serveur().CheminCleLien(), std::ios::trunc) << "pas une cle";
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Trace().find("clé du lien absente") != std::string::npos; }, 30s))
      << FBanc->Trace();
  const std::string trace = FBanc->Trace();
  EXPECT_NE(trace.find("Clé du lien illisible : fichier de clé du lien mal formé"), std::string::npos) << trace;
  for (const auto& c : FBanc->ChangementsEtat()) EXPECT_EQ(c.find("EPS_ConnecteAuServeur"), std::string::npos) << c;
}

}  // namespace
}  // namespace tests::lien
