// The function call through the whole program, in one process: the
// simulated database server with the demo school and the web server program
// (application, link, web client and its spaces) connected to it, both on the
// main loop, which serves on one thread. The demo parent and the demo
// teacher log in through the real session; a client thread then calls pages
// over one keep-alive loopback connection each, in mode 3.
//
// - BM_PageDynamique: the small dynamic handler on the same server, the
//   reference of the same run (run first);
// - BM_AppelFonctionVacances: the parent's "PageVacances";
// - BM_Page/<account>/<function>: every page of kPages, one line each.
// Counters: items/s is calls per second; "octets" the answer's size;
// "part_gestionnaire" the calls per second over the handler's.
//
// The server's instructions per call: the main thread serves, so
//   valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no
//     --toggle-collect='(anonymous namespace)::BouclePage(*'
//     bench_AppelFonction --benchmark_filter='BM_PageDynamique|BM_AppelFonctionVacances'
// and the main thread's total (the file ending -01) over the calls of
// TTraitementRequeteAppelFonction::ComposerReponse in it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/Application.h"
#include "bench/AppelSession.h"
#include "core/Type_LoginCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "platform/Texte.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using bench::appel::TSessionNavigateur;
using core::String;
using core::StringView;

struct TBanc;
// A request of a page for the logged-in account.
using TRequete = String (*)(const TBanc&, const char16_t* AFonction);

String Vide(const TBanc&, const char16_t* AFonction) { return u"<" + String(AFonction) + u"/>"; }
String EnfantDuParent(const TBanc& ABanc, const char16_t* AFonction);

struct TPage {
  const char* Compte;  // "parent", "professeur"
  const char16_t* Fonction;
  TRequete Requete;
};
// The pages the program answers; a page is one line.
const TPage kPages[] = {
    {"parent", u"PageVacances", Vide},
    {"parent", u"PageCompte", Vide},
    {"parent", u"ListeMois", Vide},
    {"parent", u"ListeNiveaux", Vide},
    {"parent", u"ListeEmails", Vide},
    {"parent", u"PageEquipePedagogique", EnfantDuParent},
    {"parent", u"PageDossiers", EnfantDuParent},
    {"parent", u"PagePresence", EnfantDuParent},
    {"parent", u"PageCompteEleve", EnfantDuParent},
    {"parent", u"PageInfoMedicales", EnfantDuParent},
    {"professeur", u"PageVacances", Vide},
    {"professeur", u"PageCompte", Vide},
    {"professeur", u"ListeMois", Vide},
    {"professeur", u"ListeEleves", Vide},
    {"professeur", u"ListeMatieres", Vide},
    {"professeur", u"ListeEmails", Vide},
    {"professeur", u"PageDossiers", Vide},
    {"professeur", u"PageSaisieAbsences_General", Vide},
};

int EspaceDuCompte(const std::string& ACompte) {
  return static_cast<int>(ACompte == "parent" ? webserver::TypeGenreEspace::Espace_Parent
                                              : webserver::TypeGenreEspace::Espace_Professeur);
}

struct TBanc {
  fs::path Dossier = fs::temp_directory_path() / ("bench_appel_" + std::to_string(::getpid()));
  tests::lien::TBancLien Lien{Dossier, QUORVEL_SOURCE_DIR};
  std::map<std::string, TSessionNavigateur> Sessions;
  core::Cardinal Enfant = 0;  // the parent's first child's Ident
  std::string Erreur;

  TBanc() {
    Lien.SetInstallation([](app::TApplicationServeurHttp& A) -> std::shared_ptr<void> {
      return std::make_shared<programs::shell::TInstallationProgramme>(A);
    });
    if (!Lien.DemarrerServeur(Erreur) || !Lien.DemarrerServeurWeb(Erreur)) return;
    if (!Lien.Pomper([&] { return Publie(); }, 60s)) {
      Erreur = "base not published";
      return;
    }
    Lien.Application().ServeurHttp()->ServeurCore()->Aiguilleur().Lier(
        webserver::TypeGenreRequeteHttp::GRH_Get, platform::U16(bench::appel::kCheminPetit),
        std::make_shared<bench::appel::TPetitGestionnaire>());
    EnfantDuParentDemo();
    for (const std::string compte : {"parent", "professeur"})
      if (!Connecter(compte)) return;
  }
  ~TBanc() {
    Lien.ArreterServeurWeb();
    Lien.ArreterServeur();
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
  bool Pret() const { return Erreur.empty(); }
  model::queries::TBaseXiVlq* Xi() const { return Lien.BaseWeb() ? Lien.BaseWeb()->BaseXiVlq() : nullptr; }
  bool Publie() {
    const auto etats = Lien.ChangementsEtat();
    return !etats.empty() && etats.back().ends_with("-> EPS_EnEdition") && Lien.HttpDemarre() && Xi() && Xi()->ListeProxies();
  }
  uint16_t Port() const { return Lien.PortHttp(); }

  // AClient on its own thread while this one serves both servers.
  bool Client(const std::function<void()>& AClient) {
    std::atomic<bool> fini = false;
    std::thread t([&] {
      AClient();
      fini = true;
    });
    const bool fait = Lien.Pomper([&] { return fini.load(); }, 600s);
    t.join();
    return fait;
  }

  bool Connecter(const std::string& ACompte) {
    const tests::route::TCompteDemo compte = tests::route::LireCompteDemo(Dossier / "serveur" / "demo.identifiants", ACompte);
    if (compte.Login.empty()) {
      Erreur = "no demo account " + ACompte;
      return false;
    }
    const int espace = EspaceDuCompte(ACompte);
    TSessionNavigateur s;
    Client([&] {
      tests::route::TNavigateur n(Port(), espace);
      n.Appeler(u"FonctionParametres",
                u"<FonctionParametres><Espace G=\"" + platform::U16(std::to_string(espace)) + u"\"/></FonctionParametres>");
      String challenge;
      n.Identifier(compte.Login, challenge);
      n.Authentifier(challenge, compte.MotDePasse);
      s.Numero = n.Session();
      s.Ordre = n.Ordre();
      s.Cle = n.Cle();
      s.Espace = espace;
    });
    if (s.Cle.empty()) {
      Erreur = "login of " + ACompte + " failed";
      return false;
    }
    Sessions[ACompte] = s;
    return true;
  }

  void EnfantDuParentDemo() {
    auto* xi = Xi();
    const tests::route::TCompteDemo parent = tests::route::LireCompteDemo(Dossier / "serveur" / "demo.identifiants", "parent");
    if (!xi || parent.Login.empty()) return;
    const core::Cardinal responsable =
        xi->RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(parent.Login));
    auto* liens = xi->XiRelationEleveResponsable();
    for (const core::Cardinal r : liens->NumerosArticles()) {
      const auto& l = liens->Get(r);
      if (l.NumeroResponsable == responsable && l.AccesEspaceParents) {
        Enfant = xi->XiEleve()->NumeroEnIdent(l.NumeroEleve);
        return;
      }
    }
  }
};

String EnfantDuParent(const TBanc& ABanc, const char16_t* AFonction) {
  return u"<" + String(AFonction) + u"><Eleve N=\"" + platform::U16(std::to_string(ABanc.Enfant)) + u"\"/></" +
         String(AFonction) + u">";
}

std::unique_ptr<TBanc> GBanc;
// Calls per second of the small dynamic handler's last run, 0 before it.
double GTauxPetitGestionnaire = 0;

double Taux(benchmark::State& AEtat, std::chrono::steady_clock::time_point ADebut) {
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
  return s > 0 ? static_cast<double>(AEtat.iterations()) / s : 0;
}
TBanc* Banc(benchmark::State& AEtat) {
  if (!GBanc) GBanc = std::make_unique<TBanc>();
  if (GBanc->Pret()) return GBanc.get();
  AEtat.SkipWithError(GBanc->Erreur.c_str());
  return nullptr;
}

// Calls of one page in a loop; the first answer must decode to the page's answer.
void BouclePage(benchmark::State& AEtat, const TPage& APage) {
  TBanc* banc = Banc(AEtat);
  if (!banc) return;
  TSessionNavigateur& s = banc->Sessions.at(APage.Compte);
  const String requete = APage.Requete(*banc, APage.Fonction);
  std::string erreur;
  size_t octets = 0;
  double taux = 0;
  banc->Client([&] {
    bench::appel::TConnexion c(banc->Port());
    const std::string premiere = c.Echanger(s.Appel(APage.Fonction, requete));
    const size_t charge = premiere.find("&&");
    const String xml = charge == std::string::npos
                           ? String()
                           : tests::route::DechiffrerClientLeger(platform::U16(premiere.substr(charge + 2)), s.Cle);
    const size_t declaration = xml.find(u"?>");
    const size_t racine = declaration == String::npos ? 0 : declaration + 2;
    if (!s.Lire(premiere) || !StringView(xml).substr(racine).starts_with(u"<" + String(APage.Fonction) + u"Reponse")) {
      erreur = "not the page's answer: " + platform::U8(xml.substr(0, 200));
      return;
    }
    octets = premiere.size();
    const auto debut = std::chrono::steady_clock::now();
    for (auto _ : AEtat)
      if (!s.Lire(c.Echanger(s.Appel(APage.Fonction, requete)))) {
        erreur = "refused";
        break;
      }
    taux = Taux(AEtat, debut);
  });
  if (!erreur.empty()) AEtat.SkipWithError(erreur.c_str());
  AEtat.SetItemsProcessed(AEtat.iterations());
  AEtat.counters["octets"] = static_cast<double>(octets);
  // The share of the handler's rate measured earlier in the same run.
  if (GTauxPetitGestionnaire > 0) AEtat.counters["part_gestionnaire"] = taux / GTauxPetitGestionnaire;
}

void BM_PageDynamique(benchmark::State& AEtat) {
  TBanc* banc = Banc(AEtat);
  if (!banc) return;
  banc->Client([&] {
    const auto debut = std::chrono::steady_clock::now();
    bench::appel::BouclePetitGestionnaire(AEtat, banc->Port());
    GTauxPetitGestionnaire = Taux(AEtat, debut);
  });
}
BENCHMARK(BM_PageDynamique)->UseRealTime()->MinTime(1.0);

void BM_AppelFonctionVacances(benchmark::State& AEtat) { BouclePage(AEtat, kPages[0]); }
BENCHMARK(BM_AppelFonctionVacances)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  for (const TPage& page : kPages)
    benchmark::RegisterBenchmark(("BM_Page/" + std::string(page.Compte) + "/" + platform::U8(page.Fonction)).c_str(),
                                 [&page](benchmark::State& AEtat) { BouclePage(AEtat, page); })
        ->UseRealTime()
        ->MinTime(0.5);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  GBanc.reset();  // before the process's singletons
  benchmark::Shutdown();
  return 0;
}
