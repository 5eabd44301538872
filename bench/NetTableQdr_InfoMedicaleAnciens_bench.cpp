// 100 000 medical information items of this product's base at 11.5 read
// through the old 108-byte layout (raw records, each origin derived from the
// label among the old labels of the item's type), beside the same items read
// through the current layout (markers, field by field, stored origins).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiDossiers_test.h"
#include "formats/shared/NetTableQdr_Medical.h"
#include "platform/Texte.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;
using core::TypeVersion;
using P = TypeProduitQuorvel;
using G = ms::TypeGenreInfoMedicale;

constexpr Cardinal kInfos = 100000;
// The built-in items' old labels, once each, in another case and with
// blanks around them; the others are users' items.
const char16_t* const kAnciens[] = {u" t\u00E9tanos", u"bcg ", u"H\u00C9PATITE B", u"arachide", u"Oeuf ",
                                    u"gluten", u"Pollens", u" casher", u"halal"};

String Libelle(Cardinal i) {
  if (i <= std::size(kAnciens)) return kAnciens[i - 1];
  return u"Allergie n\u00B0 " + platform::U16(std::to_string(i));
}
G Genre(Cardinal i) {
  if (i <= 3) return G::IFM_Vaccination;
  if (i <= 7) return G::IFM_Allergie;
  if (i <= std::size(kAnciens)) return G::IFM_Restriction;
  return static_cast<G>(i % 3);
}

const std::vector<uint8_t>& SectionAncienne() {
  static const std::vector<uint8_t> octets = [] {
    essai::TDossiersEssai e(P::Tzq_VELMARE, TypeVersion(11, 5));
    essai::TSectionAncienne s(e.Table(u"INFOMEDICALE")->GetInfosArticle());
    for (Cardinal i = 1; i <= kInfos; ++i)
      s.Ajouter(essai::TEnregistrementAncien(108)
                    .Cardinal32(0, i)
                    .ChaineCourte(4, 50, Libelle(i))
                    .Octet(106, static_cast<uint8_t>(Genre(i)))
                    .Octet(107, i % 2));
    return s.Octets(kInfos);
  }();
  return octets;
}

const std::vector<uint8_t>& SectionCourante() {
  static const std::vector<uint8_t> octets = [] {
    essai::TDossiersEssai e(P::Tzq_VELMARE, TypeVersion(11, 5));
    e.Table(u"INFOMEDICALE")->FGestionnaireArticlesInitiaux = {};
    if (!e.Lire(u"INFOMEDICALE", SectionAncienne()).empty()) return std::vector<uint8_t>();
    essai::TDossiersEssai courant;
    for (Cardinal n : *e.Base.XiInfoMedicale()) courant.Base.Creer(courant.Base.XiInfoMedicale(), *e.Base.XiInfoMedicale()->Lire(n));
    return courant.Ecrire(u"INFOMEDICALE");
  }();
  return octets;
}

// Each iteration reads into a fresh base of AVersion, made and checked
// outside the timing.
void LireDansUneBaseNeuve(benchmark::State& state, const TypeVersion& AVersion, const std::vector<uint8_t>& AOctets) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TDossiersEssai>(P::Tzq_VELMARE, AVersion);
    e->Table(u"INFOMEDICALE")->FGestionnaireArticlesInitiaux = {};
    state.ResumeTiming();
    const String erreur = e->Lire(u"INFOMEDICALE", AOctets);
    state.PauseTiming();
    auto* t = e->Base.XiInfoMedicale();
    const auto* hepatite = t->Lire(t->IdentEnNumero(3));
    if (!erreur.empty() || t->NombreArticles() != kInfos || !hepatite ||
        hepatite->OrigineCreation != ms::TypeOrigineCreationInfoMedicale::OCIFM_Pre_Vaccin_HepatiteB)
      state.SkipWithError("not the items written");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kInfos);
}

void BM_LireInfosMedicalesVLQAvant12_0_0(benchmark::State& state) {
  LireDansUneBaseNeuve(state, TypeVersion(11, 5), SectionAncienne());
}
BENCHMARK(BM_LireInfosMedicalesVLQAvant12_0_0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireInfosMedicalesCourantes(benchmark::State& state) {
  LireDansUneBaseNeuve(state, TypeVersion(12, 0, 0, 17), SectionCourante());
}
BENCHMARK(BM_LireInfosMedicalesCourantes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
