// The radar image of the demo parent's child (800 x 600) over loopback: the
// whole program in this process, fed by the simulated database server with
// the demo school, answers GET at the address a page links to (the image's
// path secured with the parent's session). Beside it, in the same run, the
// same PNG as a static file of the same server. Counter "reponses/s".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "app/Application.h"
#include "core/Resultat.h"
#include "core/Type_LoginCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Texte.h"
#include "print/image/TraitementRequeteFichierImage.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using core::Cardinal;
using O = model::shared::TypeGenreOngletInternet;
using E = webserver::TypeGenreEspace;

struct TBanc {
  fs::path Dossier;
  std::unique_ptr<tests::lien::TBancLien> Lien;
  std::string Erreur, Image, Statique = "/bancimage.png";
  size_t OctetsImage = 0;

  model::queries::TBaseXiVlq* Xi() const {
    auto* b = Lien->BaseWeb();
    return b ? b->BaseXiVlq() : nullptr;
  }
  // AClient on its own thread while this one serves both servers.
  bool Client(const std::function<void()>& AClient, std::chrono::seconds ADelai = 120s) {
    std::atomic<bool> fini = false;
    std::thread t([&] {
      AClient();
      fini = true;
    });
    const bool fait = Lien->Pomper([&] { return fini.load(); }, ADelai);
    Lien->Pomper([&] { return fini.load(); }, 30s);
    t.join();
    return fait;
  }
  TBanc() {
    char modele[] = "/tmp/banc-image-XXXXXX";
    if (!::mkdtemp(modele)) {
      Erreur = "dossier temporaire";
      return;
    }
    Dossier = modele;
    Lien = std::make_unique<tests::lien::TBancLien>(Dossier, QUORVEL_SOURCE_DIR);
    Lien->SetInstallation([](app::TApplicationServeurHttp& A) -> std::shared_ptr<void> {
      return std::make_shared<programs::shell::TInstallationProgramme>(A);
    });
    if (!Lien->DemarrerServeur(Erreur) || !Lien->DemarrerServeurWeb(Erreur)) return;
    if (!Lien->Pomper(
            [&] {
              const auto etats = Lien->ChangementsEtat();
              return !etats.empty() && etats.back().ends_with("-> EPS_EnEdition") && Lien->HttpDemarre() && Xi() &&
                     Xi()->ListeProxies();
            },
            60s)) {
      Erreur = "base not published";
      return;
    }
    auto& b = *Xi();
    auto* table = b.XiPublicationSurInternet();
    const Cardinal onglet = table->IdentEnNumero(table->GetOnglet(E::Espace_Parent, O::Onglet_GraphiqueResultat));
    const auto service = model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*b.ListeProxies());
    const auto resultat = service ? service->ModifierPublie(onglet, true, false) : core::TRef<core::IResultat>();
    if (!service || (resultat && resultat->GetEstUneErreur()) ||
        !Lien->Pomper([&] { return table->GetOngletPublie(E::Espace_Parent, O::Onglet_GraphiqueResultat); }, 30s)) {
      Erreur = "graph tab not published";
      return;
    }
    const auto compte = tests::route::LireCompteDemo(Dossier / "serveur" / "demo.identifiants", "parent");
    const Cardinal parent = b.RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(compte.Login));
    Cardinal enfant = 0;
    for (const Cardinal n : b.XiRelationEleveResponsable()->NumerosArticles()) {
      const auto& l = b.XiRelationEleveResponsable()->Get(n);
      if (parent != 0 && l.NumeroResponsable == parent && l.AccesEspaceParents) {
        enfant = l.NumeroEleve;
        break;
      }
    }
    if (enfant == 0) {
      Erreur = "no demo child";
      return;
    }
    uint64_t session = 0;
    Client([&] {
      core::String challenge;
      tests::route::TNavigateur n(Lien->PortHttp(), 2);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      n.Identifier(compte.Login, challenge);
      n.Authentifier(challenge, compte.MotDePasse);
      session = n.Session();
    });
    Image = "/" + platform::U8(print::image::CheminSecuriseImage(static_cast<Cardinal>(session))) +
            "&L=800&H=600&G=0&R=" + std::to_string(b.XiEleve()->NumeroEnIdent(enfant));
    tests::route::TReponseBrute r;
    Client([&] { r = tests::route::Get(Lien->PortHttp(), Image); });
    if (r.Statut != 200 || r.Corps.empty()) {
      Erreur = "the image is not answered";
      return;
    }
    OctetsImage = r.Corps.size();
    std::ofstream(Dossier / "programme" / "wwwroot" / Statique.substr(1), std::ios::binary) << r.Corps;
  }
  ~TBanc() {
    Lien.reset();
    std::error_code ec;
    if (!Dossier.empty()) fs::remove_all(Dossier, ec);
  }
};

TBanc* Banc(benchmark::State& AEtat) {
  static TBanc banc;
  if (banc.Erreur.empty()) return &banc;
  AEtat.SkipWithError(banc.Erreur.c_str());
  return nullptr;
}

void Servir(benchmark::State& AEtat, const std::string TBanc::*AChemin) {
  TBanc* banc = Banc(AEtat);
  if (!banc) return;
  const uint16_t port = banc->Lien->PortHttp();
  const std::string chemin = banc->*AChemin;
  bool ok = true;
  size_t octets = 0;
  banc->Client(
      [&] {
        for (auto _ : AEtat) {
          const auto r = tests::route::Get(port, chemin);
          ok = ok && r.Statut == 200;
          octets = r.Corps.size();
        }
      },
      600s);
  if (!ok) AEtat.SkipWithError("a request was not answered");
  if (octets != banc->OctetsImage) AEtat.SkipWithError("not the same PNG");
  AEtat.counters["reponses/s"] = benchmark::Counter(static_cast<double>(AEtat.iterations()), benchmark::Counter::kIsRate);
  AEtat.counters["octets"] = static_cast<double>(octets);
}

void BM_ImageRadarBoucleLocale(benchmark::State& AEtat) { Servir(AEtat, &TBanc::Image); }
void BM_PngStatiqueBoucleLocale(benchmark::State& AEtat) { Servir(AEtat, &TBanc::Statique); }

}  // namespace

BENCHMARK(BM_ImageRadarBoucleLocale)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PngStatiqueBoucleLocale)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
