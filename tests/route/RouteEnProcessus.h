#pragma once
// The road end to end in one process, for the checks that call the web
// server's own remote service lists: the simulated database server with the
// demo school and the whole web server program (application, link, web
// client and its spaces) connected to it, started and published before each
// test. What the process prints is captured and shown only on failure; a
// scripted browser logs in on a thread of its own while the test serves
// both servers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/DictionnaireExtensions.h"
#include "core/Resultat.h"
#include "core/Type_LoginCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route {

class TRouteEnProcessus : public ::testing::Test {
 protected:
  // ADossier: the mkdtemp pattern of the test's folder.
  explicit TRouteEnProcessus(std::string ADossier) : FModeleDossier(std::move(ADossier)) {}

  void SetUp() override {
    using namespace std::chrono_literals;
    const char* source = std::getenv("QUORVEL_SOURCE");
    ASSERT_NE(source, nullptr) << "QUORVEL_SOURCE names the source tree";
    std::string modele = FModeleDossier;
    ASSERT_NE(::mkdtemp(modele.data()), nullptr);
    FDossier = modele;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    FCapture = true;
    FBanc = std::make_unique<tests::lien::TBancLien>(FDossier, source);
    PreparerDossierServeur(FDossier / "serveur");
    // The whole program: its spaces serve the logins.
    FBanc->SetInstallation([](app::TApplicationServeurHttp& A) -> std::shared_ptr<void> {
      return std::make_shared<programs::shell::TInstallationProgramme>(A);
    });
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeur(erreur)) << erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    // The spaces are served once the base is published; the service lists
    // come once it is in (posted after its load).
    ASSERT_TRUE(FBanc->Pomper(
        [&] {
          const auto etats = FBanc->ChangementsEtat();
          return !etats.empty() && etats.back().ends_with("-> EPS_EnEdition") && FBanc->HttpDemarre() && XiWeb() &&
                 XiWeb()->ListeProxies();
        },
        60s))
        << FBanc->Trace();
  }
  // Before the simulated server starts: a test may put its own base file there.
  virtual void PreparerDossierServeur(const std::filesystem::path& /*ADossier*/) {}
  // The demo school the simulated server generates at its first start, at
  // its own size (the route tests' smaller school has no third year).
  static void EcrireEcoleDuServeur(const std::filesystem::path& ADossier) {
    std::filesystem::create_directories(ADossier);
    demobase::TOptionsDemo o;
    o.Graine = tools::serveurbd::kGraineDemo;
    o.NombreEleves = tools::serveurbd::TParametresServeurSimule{}.ElevesDemo;
    o.Date = std::floor(platform::HorlogeCourante().Maintenant());
    o.Sortie = (ADossier / tools::serveurbd::kFichierBaseDemo).string();
    o.SecretsDeTest = true;
    demobase::EnregistrerBaseDemo(*demobase::GenererBaseDemo(o), o);
  }

  void TearDown() override {
    FBanc.reset();
    // What gtest itself wrote went into the capture too: show it on failure.
    const std::string& sortie = Sortie();
    if (HasFailure()) std::fputs(sortie.c_str(), stderr);
    std::error_code ec;
    if (!FDossier.empty() && !std::getenv("QUORVEL_GARDER_ROUTE")) std::filesystem::remove_all(FDossier, ec);
  }

  // What the process wrote while the capture ran (ended at the first call).
  const std::string& Sortie() {
    if (FCapture) {
      FSortie = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
      FCapture = false;
    }
    return FSortie;
  }

  model::queries::TBaseXiVlq* XiWeb() const {
    auto* b = FBanc->BaseWeb();
    return b ? b->BaseXiVlq() : nullptr;
  }
  model::queries::TBaseXiVlq& XiServeur() const { return FBanc->Serveur().Base(); }
  // Service I of the web server's remote proxies; none before they are in.
  template <class I>
  core::TRef<I> Service() const {
    auto* liste = XiWeb() ? XiWeb()->ListeProxies() : nullptr;
    if (!liste || liste == &FBanc->Serveur().ServicesBase()) return {};
    return model::contracts::Acceder<I>(*liste);
  }
  // The demo account of a space ("professeur", "parent"...), from the file beside the demo base.
  TCompteDemo CompteDemo(const std::string& AEspace) const {
    return LireCompteDemo(FDossier / "serveur" / "demo.identifiants", AEspace);
  }
  // The demo parent logged in, then one page of his space.
  TAppel PageParent(const core::String& AFonction) {
    const TCompteDemo parent = CompteDemo("parent");
    TAppel r;
    EXPECT_TRUE(Client([&] {
      TNavigateur n(FBanc->PortHttp(), 2);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      core::String challenge;
      n.Identifier(parent.Login, challenge);
      n.Authentifier(challenge, parent.MotDePasse);
      r = n.Appeler(AFonction, u"<" + AFonction + u"/>");
    }));
    return r;
  }
  // A request of the scripts: the root named by the function, filled by AEcrire.
  static core::String Requete(const core::String& AFonction, const std::function<void(web::protocol::TNoeudXml)>& AEcrire) {
    platform::DocumentXml d;
    AEcrire(d.CreerRacine(AFonction));
    return platform::U16(d.Racine().EnTexteUtf8());
  }
  static platform::DocumentXml Document(const core::String& AXml) {
    platform::DocumentXml d;
    d.Charger(AXml);
    return d;
  }
  // The demo parent's account, his number in the web server's base and the
  // first child he sees in his space (0 when none).
  struct TParentDemo {
    TCompteDemo Compte;
    core::Cardinal Parent = 0, Enfant = 0;
  };
  TParentDemo ParentDemo() {
    TParentDemo r{CompteDemo("parent")};
    auto& b = *XiWeb();
    r.Parent = b.RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(r.Compte.Login));
    for (const core::Cardinal n : b.XiRelationEleveResponsable()->NumerosArticles()) {
      const auto& l = b.XiRelationEleveResponsable()->Get(n);
      if (r.Parent != 0 && l.NumeroResponsable == r.Parent && l.AccesEspaceParents) {
        r.Enfant = l.NumeroEleve;
        break;
      }
    }
    return r;
  }

  // The number in the web server's base of the teacher of ACompte (0 when none).
  core::Cardinal ProfesseurDuCompte(const TCompteDemo& ACompte) {
    core::TypeMotDePasseCrypte inutile;
    return XiWeb()->RequetesAuthentifiant()->NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(ACompte.Login), false,
                                                                     inutile);
  }

  // AClient on its own thread while this one serves both servers.
  bool Client(const std::function<void()>& AClient) {
    using namespace std::chrono_literals;
    std::atomic<bool> fini = false;
    std::thread t([&] {
      AClient();
      fini = true;
    });
    const bool fait = FBanc->Pomper([&] { return fini.load(); }, 120s);
    FBanc->Pomper([&] { return fini.load(); }, 30s);  // the client's reads are bounded
    t.join();
    return fait;
  }
  // One login to space AEspace: the answer to the authentication.
  TAppel Connecter(int AEspace, const core::String& ALogin, const core::String& AMotDePasse) {
    const core::String parametres =
        u"<FonctionParametres><Espace G=\"" + platform::U16(std::to_string(AEspace)) + u"\"/></FonctionParametres>";
    TAppel r;
    EXPECT_TRUE(Client([&] {
      core::String challenge;
      TNavigateur n(FBanc->PortHttp(), AEspace);
      n.Appeler(u"FonctionParametres", parametres);
      n.Identifier(ALogin, challenge);
      r = n.Authentifier(challenge, AMotDePasse);
    }));
    return r;
  }
  // The refusal of an answer, "aucun" when it lets the user in.
  static core::String Acces(const TAppel& A) {
    platform::DocumentXml d;
    d.Charger(A.Xml);
    const auto a = d.Racine().Enfant(u"Acces");
    return a.EstNul() ? core::String(u"aucun") : a.AttributOu(u"G", u"");
  }
  // The students' space is not published by default: the administration opens it.
  static void PublierEspaceEleves() {
    const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
        webserver::IGestionPublicationServeurHttp::IID);
    auto* admin = dynamic_cast<linkmanager::IGestionPublicationServeurHttp*>(gestion.Get());
    ASSERT_NE(admin, nullptr);
    admin->SetPublierEspace(webserver::TypeGenreEspace::Espace_Eleve, true);
  }
  static void Reussi(const core::TRef<core::IResultat>& AResultat) {
    if (AResultat && AResultat->GetEstUneErreur()) throw core::EResultat(AResultat->GetMessage());
  }
  // A tab of the parents' space, published through the web server's own proxy.
  void PublierOngletParent(model::shared::TypeGenreOngletInternet AOnglet) {
    using namespace std::chrono_literals;
    auto* table = XiWeb()->XiPublicationSurInternet();
    const core::Cardinal numero =
        table->IdentEnNumero(table->GetOnglet(webserver::TypeGenreEspace::Espace_Parent, AOnglet));
    ASSERT_NE(numero, 0u) << "the parents' space lists the tab";
    const auto service =
        model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*XiWeb()->ListeProxies());
    ASSERT_TRUE(service);
    ASSERT_NO_THROW(Reussi(service->ModifierPublie(numero, true, false)));
    ASSERT_TRUE(FBanc->Pomper(
        [&] { return table->GetOngletPublie(webserver::TypeGenreEspace::Espace_Parent, AOnglet); }, 30s));
  }

  std::filesystem::path FDossier;
  std::unique_ptr<tests::lien::TBancLien> FBanc;

 private:
  std::string FModeleDossier;
  bool FCapture = false;
  std::string FSortie;
};

}  // namespace tests::route
