// What a homework gadget package costs to build in memory (the manifest, the
// three pages, the script and the 44 imported files, zipped), against writing
// the same 49 finished entries with libzip directly into a memory archive:
// the difference is what the package adds to the zip itself.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Zip.h"
#include "web/session/GestionnaireInstallGadgets.h"

namespace {

using core::String;

web::session::TGestionnaireInstallGadgets& Gestionnaire() {
  static web::session::TGestionnaireInstallGadgets g(u"0123456789ABCDEF", [] { return String(u"Velmare 2027"); });
  static const bool declare = (g.DeclarationInstallGadgets(), true);
  (void)declare;
  return g;
}

// Out of line, so that an instruction count can be taken per call.
[[gnu::noinline]] std::string Paquet() {
  return *Gestionnaire().GenererFichierGadget(u"L\u00E9a", 77, webserver::TypeGenreEspace::Espace_Eleve, 0,
                                              u"ecole.example:8080");
}

void BM_PaquetGadget(benchmark::State& state) {
  benchmark::DoNotOptimize(Paquet());  // the template loaded once, as the server keeps it
  for (auto _ : state) benchmark::DoNotOptimize(Paquet());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaquetGadget)->Unit(benchmark::kMicrosecond);

// The 49 entries of Léa's package, by name, in order.
std::vector<std::pair<std::string, std::string>> Entrees() {
  std::vector<std::pair<std::string, std::string>> r;
  auto archive = platform::ArchiveZipLecture::OuvrirEnMemoire(Paquet());
  for (const auto& n : archive->Entrees()) {
    const auto o = archive->Lire(n);
    r.emplace_back(n, std::string(o->begin(), o->end()));
  }
  return r;
}

[[gnu::noinline]] std::string EcrireAvecLibzip(const std::vector<std::pair<std::string, std::string>>& AEntrees) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* memoire = zip_source_buffer_create(nullptr, 0, 0, &e);
  zip_source_keep(memoire);
  zip_t* z = zip_open_from_source(memoire, ZIP_TRUNCATE, &e);
  for (const auto& [nom, octets] : AEntrees) {
    zip_source_t* s = zip_source_buffer(z, octets.data(), octets.size(), 0);
    zip_file_add(z, nom.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  }
  zip_close(z);
  zip_stat_t st;
  zip_stat_init(&st);
  zip_source_stat(memoire, &st);
  std::string sortie(st.size, '\0');
  zip_source_open(memoire);
  zip_source_read(memoire, sortie.data(), st.size);
  zip_source_close(memoire);
  zip_source_free(memoire);
  zip_error_fini(&e);
  return sortie;
}

void BM_Libzip49Entrees(benchmark::State& state) {
  const auto entrees = Entrees();
  if (entrees.size() != 49) state.SkipWithError("the package does not hold 49 entries");
  for (auto _ : state) benchmark::DoNotOptimize(EcrireAvecLibzip(entrees));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Libzip49Entrees)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
