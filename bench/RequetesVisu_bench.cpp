// Guardians named in "civility surname first names" through their display
// object, against the same texts built by hand from the same rows (the
// guardian's fields and its civility's name, trimmed): what the layout adds
// is its mode dispatch and its final trim.
#include <benchmark/benchmark.h>

#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::queries {
namespace {

namespace sh = model::shared;

constexpr core::Cardinal kResponsables = 100000;

struct TBaseResponsables {
  TBaseResponsables() {
    const char16_t* civilites[] = {u"M.", u"Mme", u"M. et Mme"};
    core::Cardinal numerosCivilite[3];
    for (int c = 0; c < 3; ++c) {
      sh::TypeCivilite r;
      r.Ident = Base->XiCivilite()->GetIdentValide();
      r.Nom = civilites[c];
      numerosCivilite[c] = Base->XiCivilite()->CreerArticle(r);
    }
    for (core::Cardinal i = 0; i < kResponsables; ++i) {
      sh::TypeResponsable r;
      Base->XiResponsable()->InitialiserArticle(r);
      r.Ident = Base->XiResponsable()->GetIdentValide();
      const std::string s = std::to_string(i);
      r.Nom = u"NOM" + core::String(s.begin(), s.end());
      r.Prenoms = i % 10 == 0 ? u"" : u"Jean Paul";
      r.NumeroCivilite = i % 7 == 0 ? 0 : numerosCivilite[i % 3];
      Numeros.push_back(Base->XiResponsable()->CreerArticle(r));
    }
  }
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
  std::vector<core::Cardinal> Numeros;
};

TBaseResponsables& Donnees() {
  static TBaseResponsables d;
  return d;
}

void BM_StrNomEtPrenomCivNomPrenom(benchmark::State& AState) {
  TBaseResponsables& d = Donnees();
  TRequetesVisuResponsable& v = *d.Base->RequetesVisuResponsable();
  for (auto _ : AState)
    for (core::Cardinal n : d.Numeros) benchmark::DoNotOptimize(v.StrNomEtPrenom(n, TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom));
  AState.SetItemsProcessed(AState.iterations() * kResponsables);
}
BENCHMARK(BM_StrNomEtPrenomCivNomPrenom)->Unit(benchmark::kMillisecond);

void BM_ConcatenationDirecte(benchmark::State& AState) {
  TBaseResponsables& d = Donnees();
  sh::TXiResponsable& responsables = *d.Base->XiResponsable();
  sh::TXiCivilite& civilites = *d.Base->XiCivilite();
  for (auto _ : AState)
    for (core::Cardinal n : d.Numeros) {
      const sh::TypeResponsable* r = responsables.Lire(n);
      const sh::TypeCivilite* c = civilites.Lire(r->NumeroCivilite);
      core::String texte = c ? sh::Rogner(c->Nom) : core::String();
      if (!texte.empty()) texte += u' ';
      texte += r->Nom;
      if (!r->Prenoms.empty()) (texte += u' ') += r->Prenoms;
      benchmark::DoNotOptimize(texte);
    }
  AState.SetItemsProcessed(AState.iterations() * kResponsables);
}
BENCHMARK(BM_ConcatenationDirecte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace model::queries

BENCHMARK_MAIN();
