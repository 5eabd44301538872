// The case-file subjects' accent-tolerant lookup beside the exact one over
// the same index (10 000 subjects in five categories), and 100 000 medical
// items read through their current stored layout (markers, field by field,
// the enumerations' low bytes) beside a hand-written little-endian copy of
// the same fields from the same bytes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BaseNeuve.h"
#include "bench/CopieManuelle.h"
#include "formats/shared/NetTableQdr_Medical.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "platform/Texte.h"

namespace {

namespace ms = model::shared;
using core::Cardinal;
using core::String;

// ---- subjects ----

constexpr Cardinal kObjets = 10000;

struct TObjets {
  ms::TXiObjetDossier T;
  std::vector<ms::TypeGenreCategorieDossier> Categories;
  std::vector<String> Exacts;    // as stored
  std::vector<String> SansAccents;  // the same, unaccented and in capitals
  TObjets() {
    for (Cardinal i = 1; i <= kObjets; ++i) {
      ms::TypeObjetDossier o;
      T.InitialiserArticle(o);
      o.Ident = i;
      o.GenreCategorieDossier = static_cast<ms::TypeGenreCategorieDossier>(i % 5);
      const std::string n = std::to_string(i);
      o.Libelle = u"D\u00E9gradation r\u00E9p\u00E9t\u00E9e " + platform::U16(n);
      T.CreerCS(o);
      Categories.push_back(o.GenreCategorieDossier);
      Exacts.push_back(o.Libelle);
      SansAccents.push_back(u"DEGRADATION REPETEE " + platform::U16(n));
    }
  }
};

TObjets& Objets() {
  static TObjets o;
  return o;
}

void Chercher(benchmark::State& state, bool AAuxAccents) {
  auto& o = Objets();
  const auto& libelles = AAuxAccents ? o.SansAccents : o.Exacts;
  for (auto _ : state) {
    Cardinal trouves = 0;
    for (Cardinal i = 0; i < kObjets; ++i)
      trouves += o.T.TrouverNumeroDeGenreEtLibelle(o.Categories[i], libelles[i], AAuxAccents) != 0;
    if (trouves != kObjets) state.SkipWithError("not found");
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kObjets);
}
void BM_TrouverObjetDossierExact(benchmark::State& state) { Chercher(state, false); }
void BM_TrouverObjetDossierAuxAccents(benchmark::State& state) { Chercher(state, true); }
BENCHMARK(BM_TrouverObjetDossierExact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrouverObjetDossierAuxAccents)->Unit(benchmark::kMillisecond);

// ---- medical items ----

using namespace formats::shared;
using essai::TPersonnesEssai;

constexpr Cardinal kInfos = 100000;

void Preparer(essai::TBaseXiPersonnes&) {}

const std::vector<uint8_t>& Section() {
  static const std::vector<uint8_t> octets = [] {
    TPersonnesEssai e;
    for (Cardinal i = 1; i <= kInfos; ++i) {
      ms::TypeInfoMedicale r;
      r.Ident = i;
      r.Libelle = u"Allergie n\u00B0 " + platform::U16(std::to_string(i));
      r.TypeInfo = static_cast<ms::TypeGenreInfoMedicale>(i % 3);
      r.Alimentaire = i % 2 == 0;
      e.Base.Creer(e.Base.XiInfoMedicale(), r);
    }
    return e.Ecrire(u"INFOMEDICALE");
  }();
  return octets;
}

void BM_LireInfosMedicalesFormatCourant(benchmark::State& state) {
  const auto& octets = Section();
  String erreur;
  essai_bench::SurBaseNeuve(
      state, kInfos, Preparer, [&](TPersonnesEssai& e) { erreur = e.Lire(u"INFOMEDICALE", octets); },
      [&](TPersonnesEssai& e) { return erreur.empty() && e.Base.XiInfoMedicale()->NombreArticles() == kInfos; });
}
BENCHMARK(BM_LireInfosMedicalesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireInfosMedicalesCopieManuelle(benchmark::State& state) {
  const auto& octets = Section();
  essai_bench::SurBaseNeuve(
      state, kInfos, Preparer,
      [&](TPersonnesEssai& e) {
        auto* t = e.Base.XiInfoMedicale();
        essai_bench::TLecteur l{octets.data(), octets.data() + octets.size()};
        t->SetCompteurIdent(l.Cardinal32());
        const Cardinal n = l.Cardinal32();
        for (Cardinal k = 0; k < n; ++k) {
          l.Cardinal32();  // marker
          ms::TypeInfoMedicale r;
          r.Ident = l.Cardinal32();
          r.OrigineCreation = static_cast<ms::TypeOrigineCreationInfoMedicale>(l.Cardinal32() & 0xFF);
          r.Libelle = l.Chaine();
          r.TypeInfo = static_cast<ms::TypeGenreInfoMedicale>(l.Cardinal32() & 0xFF);
          r.Alimentaire = l.Octet();
          t->CreerArticle_Untyped(&r);
        }
      },
      [](TPersonnesEssai& e) { return e.Base.XiInfoMedicale()->NombreArticles() == kInfos; });
}
BENCHMARK(BM_LireInfosMedicalesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
