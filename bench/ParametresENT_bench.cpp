// What a change of the ENT and CAS settings costs: each setter rebuilds the
// whole section and writes the settings file, against writing the same
// finished document to the same file through the settings file itself (the
// XML layer's text, saved atomically and privately) and through the XML
// helpers' plain save. Each benchmark makes 1 000 writes. Also the start-up
// read of a full section.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/ParametresApplication.h"
#include "core/DictionnaireExtensions.h"
#include "platform/Guid.h"
#include "web/protocol/ParametresENT.h"
#include "webserver/XmlDonnees.h"

namespace {

namespace fs = std::filesystem;
constexpr int kEcritures = 1000;

// A settings file as a configured server has it: the other sections, and a
// full ENT section with a few CAS relays.
struct TFichierEssai {
  TFichierEssai() {
    FDossier = fs::temp_directory_path() / ("bench-parametresent-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    FPersistance = core::CreerRef<app::TPersistanceParametresApplicatif>(FDossier / "serveurhttp.xcfg");
    FPersistance->Charger();
    for (const char16_t* cle : {u"ADRESSEIPSERVEUR", u"PORTTCPSERVEUR", u"MOTDEPASSE"})
      FPersistance->EcrireCle(u"PARAMETRESSERVICENT", cle, u"valeur");
    FPersistance->EcrireCle(u"PUBLICATION", u"PORT", u"80");
    FParametres = core::CreerRef<web::protocol::TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(FPersistance));
    for (int i = 0; i < 8; ++i) FParametres->AjouterIPProxyCASAutorisee(u"192.0.2." + std::u16string(1, u'1' + i));
    FParametres->SetMotDePasseCAS(core::ChaineVersMotDePasseCrypteExact(u"relais"));
    FParametres->SetMotDePasseENT(core::ChaineVersMotDePasseCrypteExact(u"portail"));
    FParametres->SetLoginENT(u"ent");
    FParametres->SetIPProduit(u"espaces.exemple.fr");
  }
  ~TFichierEssai() {
    FParametres.Reset();
    FPersistance.Reset();
    fs::remove_all(FDossier);
  }
  fs::path FDossier;
  core::TRef<app::TPersistanceParametresApplicatif> FPersistance;
  core::TRef<web::protocol::TParametresENT> FParametres;
};

void BM_SetterParametresENT(benchmark::State& state) {
  TFichierEssai f;
  bool v = false;
  for (auto _ : state)
    for (int i = 0; i < kEcritures; ++i) f.FParametres->SetLogTotalWS(v = !v);
  state.SetItemsProcessed(state.iterations() * kEcritures);
}
BENCHMARK(BM_SetterParametresENT)->Unit(benchmark::kMillisecond);

void BM_EcritureFichierParametres(benchmark::State& state) {
  TFichierEssai f;
  for (auto _ : state)
    for (int i = 0; i < kEcritures; ++i) benchmark::DoNotOptimize(f.FPersistance->EcrireFichier());
  state.SetItemsProcessed(state.iterations() * kEcritures);
}
BENCHMARK(BM_EcritureFichierParametres)->Unit(benchmark::kMillisecond);

// The XML helpers' save: the same text, no atomic replace, no flush to disk.
void BM_EcritureXmlDirecte(benchmark::State& state) {
  TFichierEssai f;
  webserver::TDocumentXml document;
  document.Document.ChargerUtf8(f.FPersistance->GetNodeRoot().EnTexteUtf8());
  const fs::path fichier = f.FPersistance->Fichier();
  for (auto _ : state)
    for (int i = 0; i < kEcritures; ++i) benchmark::DoNotOptimize(webserver::TXmlDonnees::Sauver(document, fichier));
  state.SetItemsProcessed(state.iterations() * kEcritures);
}
BENCHMARK(BM_EcritureXmlDirecte)->Unit(benchmark::kMillisecond);

// Start-up: the section read by the constructor, from the loaded document.
void BM_LectureSectionComplete(benchmark::State& state) {
  TFichierEssai f;
  const core::TRef<core::IPersistanceParametresApplicatif> persistance(f.FPersistance);
  for (auto _ : state) benchmark::DoNotOptimize(core::CreerRef<web::protocol::TParametresENT>(persistance));
}
BENCHMARK(BM_LectureSectionComplete)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
