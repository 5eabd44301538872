// Changing the mobile prefix of 100 000 contact rows, one in ten holding
// the old prefix: through the contact service's array operation (checks,
// one outcome per row), beside the same comparison and ModifierCS written
// by hand. Each run turns the prefix back, so every run changes as many rows;
// both benchmarks check the rows each run leaves and fail on any difference.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Collation.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
using core::String;
namespace sh = model::shared;

constexpr int kLignes = 100'000;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    services::shared::essai::Persister(Net, Base.get(), Base->XiCoordonnees(), u"Coordonnees");
    Coordonnees = services::shared::CreerService<services::shared::TServiceCoordonnees>(&Liste, Base.get(), &Net).Get();
    auto* t = Base->XiCoordonnees();
    for (int i = 0; i < kLignes; ++i) {
      sh::TypeCoordonnees c;
      t->InitialiserArticle(c);
      c.Ident = t->GetIdentValide();
      c.TelephonePortable.Indicatif = i % 10 == 0 ? u"+33" : u"0033";
      c.TelephonePortable.Numero = u"0612345678";
      t->CreerArticle(c);
    }
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  // The prefixes of this run: from the one the last run left.
  std::pair<String, String> Suivants() {
    FAller = !FAller;
    return FAller ? std::pair<String, String>{u"+33", u"+32"} : std::pair<String, String>{u"+32", u"+33"};
  }
  // Whether every row holds what the runs so far leave: the matching tenth
  // the last new prefix, the others their "0033" untouched.
  bool RangeesCommeAttendu() const {
    const String matchant = FAller ? u"+32" : u"+33";
    auto& t = *Base->XiCoordonnees();
    int i = 0;
    for (const Cardinal n : t.NumerosArticles()) {
      const auto& c = t.Get(n);
      if (String(c.TelephonePortable.Indicatif) != (i++ % 10 == 0 ? matchant : String(u"0033"))) return false;
    }
    return i == kLignes;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  services::shared::TServiceCoordonnees* Coordonnees = nullptr;
  bool FAller = false;
};

void BM_Indicatifs_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    const auto [ancien, nouveau] = jeu.Suivants();
    const auto r = jeu.Coordonnees->MettreAJourIndicatifsTelephonique(
        ancien, nouveau, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
    const auto partiel = core::Interroger<objectdb::IResultatOperationTableau>(r);
    if (!partiel || partiel->GetEstUneErreur() || partiel->GetNombreSucces() != kLignes)
      AEtat.SkipWithError("the service did not change every row");
  }
  if (!jeu.RangeesCommeAttendu()) AEtat.SkipWithError("the service left other prefixes");
}
BENCHMARK(BM_Indicatifs_Service)->Unit(benchmark::kMillisecond);

void BM_Indicatifs_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& t = *jeu.Base->XiCoordonnees();
  for (auto _ : AEtat) {
    const auto [ancien, nouveau] = jeu.Suivants();
    for (const Cardinal n : t.NumerosArticles()) {
      sh::TypeCoordonnees c = t.Get(n);
      if (platform::ComparerSansCasse(c.TelephonePortable.Indicatif, ancien) != 0) continue;
      c.TelephonePortable.Indicatif = nouveau;
      t.ModifierCS(n, c);
    }
  }
  if (!jeu.RangeesCommeAttendu()) AEtat.SkipWithError("the hand loop left other prefixes");
}
BENCHMARK(BM_Indicatifs_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
