// 20 000 teachers' rights profiles of this product's base at 10.5.0.0 read
// through their layout before 11.0.0 (raw 212-byte records: an ANSI label,
// its origin, the rights records converted and adjusted, the default
// timetabling block), beside the same profiles read through the current
// layout (markers, field by field).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "platform/Texte.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;
using core::TypeVersion;
using P = TypeProduitQuorvel;

constexpr Cardinal kProfils = 20000;

String Libelle(Cardinal i) { return i == 1 ? String(u"Profil 1") : u"Profil d'équipe " + platform::U16(std::to_string(i)); }
// A flag pattern that changes from profile to profile.
uint8_t Drapeau(Cardinal i, size_t AOffset) { return ((i + AOffset) % 3) == 0 ? 1 : 0; }

const std::vector<uint8_t>& SectionAncienne() {
  static const std::vector<uint8_t> octets = [] {
    essai::TPersonnesEssai e(P::Tzq_VELMARE, TypeVersion(10, 5));
    essai::TSectionAncienne s(e.Table(u"AUTORISATIONPROFESSEUR")->GetInfosArticle());
    for (Cardinal i = 1; i <= kProfils; ++i) {
      essai::TEnregistrementAncien r(212);
      r.Cardinal32(0, i).Ansi(4, 31, Libelle(i));
      for (size_t o = 35; o < 50; ++o) r.Octet(o, Drapeau(i, o));
      for (size_t debut : {size_t{52}, size_t{132}}) {
        for (size_t o = 0; o < 18; ++o) r.Octet(debut + o, Drapeau(i, o));
        r.Cardinal32(debut + 20, i % 5).Cardinal32(debut + 24, i % 7);
        for (size_t o = 28; o < 39; ++o) r.Octet(debut + o, Drapeau(i, o));
        for (size_t o = 40; o < 43; ++o) r.Octet(debut + o, Drapeau(i, o));
        r.Cardinal32(debut + 44, 1000 + i % 100);
        for (size_t o = 48; o < 77; ++o) r.Octet(debut + o, Drapeau(i, o));
      }
      s.Ajouter(r);
    }
    return s.Octets(kProfils);
  }();
  return octets;
}

// The same profiles, as the old read makes them, written in the current layout.
const std::vector<uint8_t>& SectionCourante() {
  static const std::vector<uint8_t> octets = [] {
    essai::TPersonnesEssai ancienne(P::Tzq_VELMARE, TypeVersion(10, 5));
    ancienne.Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};
    if (!ancienne.Lire(u"AUTORISATIONPROFESSEUR", SectionAncienne()).empty()) return std::vector<uint8_t>{};
    essai::TPersonnesEssai e;
    auto* t = ancienne.Base.AutorisationsProf;
    for (Cardinal i = 1; i <= kProfils; ++i) e.Base.Creer(e.Base.AutorisationsProf, *t->Lire(t->IdentEnNumero(i)));
    return e.Ecrire(u"AUTORISATIONPROFESSEUR");
  }();
  return octets;
}

// Each iteration reads into a fresh base of AProduit at AVersion, made and
// checked outside the timing.
void LireDansUneBaseNeuve(benchmark::State& state, P AProduit, const TypeVersion& AVersion,
                          const std::vector<uint8_t>& AOctets) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TPersonnesEssai>(AProduit, AVersion);
    e->Table(u"AUTORISATIONPROFESSEUR")->FGestionnaireArticlesInitiaux = {};
    state.ResumeTiming();
    const String erreur = e->Lire(u"AUTORISATIONPROFESSEUR", AOctets);
    state.PauseTiming();
    auto* t = e->Base.AutorisationsProf;
    const auto* p1 = t->Lire(t->IdentEnNumero(1));
    const auto* p = t->Lire(t->IdentEnNumero(kProfils));
    if (!erreur.empty() || t->NombreArticles() != static_cast<core::Integer>(kProfils) || !p1 || !p ||
        p1->OrigineCreation != ms::TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1 ||
        p->AutVad != BlocAutVadParDefaut() || p->AutInternet.AutCahierDeTexte.TailleMaxDocJoint != 1000 + kProfils % 100)
      state.SkipWithError("not the profiles written");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kProfils);
}

void BM_LireProfilsVLQAvant11_0_0(benchmark::State& state) {
  LireDansUneBaseNeuve(state, P::Tzq_VELMARE, TypeVersion(10, 5), SectionAncienne());
}
BENCHMARK(BM_LireProfilsVLQAvant11_0_0)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireProfilsCourants(benchmark::State& state) {
  LireDansUneBaseNeuve(state, P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), SectionCourante());
}
BENCHMARK(BM_LireProfilsCourants)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
