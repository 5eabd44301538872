// The audience verifiers of the web news and agenda, with correction, over
// 200 000 relations that are all sound (so every iteration sees the same
// tables): 100 000 news relations (200 items, each addressed to 250
// guardians and 250 classes) and 100 000 event relations (200 events, the
// same audience). Beside them, a hand-written loop making the same
// existence tests on the same tables: the item pass over a table, then the
// audience pass, the kinds' tables found through the base's association.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "basefiles/VerificateursPublicsInternet.h"
#include "bench/CreerLigne.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
using GP = sh::TypeGenreInternetPublic;

constexpr int kItems = 200;
constexpr int kMembres = 250;

struct TJeu {
  TJeu() {
    auto& b = *Base;
    auto s = [](const std::string& t) { return platform::U16(t); };
    std::vector<Cardinal> parents, classes;
    for (int k = 0; k < kMembres; ++k) {
      parents.push_back(
          bench_lignes::Creer(b.XiResponsable(), [&](sh::TypeResponsable& r) { r.Nom = s("R" + std::to_string(k)); }));
      classes.push_back(
          bench_lignes::Creer(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = s("C" + std::to_string(k)); }));
    }
    for (int i = 0; i < kItems; ++i) {
      const Cardinal item = bench_lignes::Creer(b.XiInternetInfosDiverses(), [&](sl::TypeInternetInfosDiverses& r) {
        r.Titre = s("I" + std::to_string(i));
        r.NumeroCategorie = 1;
      });
      const Cardinal evenement = bench_lignes::Creer(b.XiInternetEvenement(), [&](sh::TypeInternetEvenement&) {});
      for (int k = 0; k < kMembres; ++k)
        for (const auto& publicDeLItem :
             {std::pair{GP::InternetPublic_Parent, parents[k]}, std::pair{GP::InternetPublic_Classe, classes[k]}}) {
          bench_lignes::Creer(b.XiInternetRelationActualitePublic(), [&](sl::TypeInternetRelationActualitePublic& r) {
            r.NumeroInternetActualite = item;
            r.GenrePublic = publicDeLItem.first;
            r.NumeroPublic = publicDeLItem.second;
          });
          bench_lignes::Creer(b.XiInternetRelationEvenementPublic(), [&](sl::TypeInternetRelationEvenementPublic& r) {
            r.NumeroInternetEvenement = evenement;
            r.GenrePublic = publicDeLItem.first;
            r.NumeroPublic = publicDeLItem.second;
          });
        }
    }
  }
  Cardinal Relations() const {
    return Base->XiInternetRelationActualitePublic()->NombreArticles() +
           Base->XiInternetRelationEvenementPublic()->NombreArticles();
  }
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

bool PublicExiste(model::queries::TBaseXiVlq& ABase, GP AGenre, Cardinal ANumero) {
  const auto* table = ABase.InfoParGenre().TableDuGenre(&core::DescriptionDe<GP>(), static_cast<core::Byte>(AGenre));
  return table && table->Existe(ANumero);
}

// The failures of the two passes over each table.
Cardinal BouclePlaine(model::queries::TBaseXiVlq& ABase) {
  Cardinal fautes = 0;
  auto* actualites = ABase.XiInternetRelationActualitePublic();
  auto* items = ABase.XiInternetInfosDiverses();
  for (const Cardinal n : actualites->NumerosArticles())
    fautes += !items->Existe(actualites->Lire(n)->NumeroInternetActualite);
  for (const Cardinal n : actualites->NumerosArticles()) {
    const auto* r = actualites->Lire(n);
    fautes += !PublicExiste(ABase, r->GenrePublic, r->NumeroPublic);
  }
  auto* relations = ABase.XiInternetRelationEvenementPublic();
  auto* evenements = ABase.XiInternetEvenement();
  for (const Cardinal n : relations->NumerosArticles())
    fautes += !evenements->Existe(relations->Lire(n)->NumeroInternetEvenement);
  for (const Cardinal n : relations->NumerosArticles()) {
    const auto* r = relations->Lire(n);
    switch (r->GenrePublic) {
      case GP::InternetPublic_Classe:
      case GP::InternetPublic_Groupe:
      case GP::InternetPublic_Professeur:
      case GP::InternetPublic_Inspecteur:
      case GP::InternetPublic_Personnel:
        fautes += !PublicExiste(ABase, r->GenrePublic, r->NumeroPublic);
        break;
      default:
        break;
    }
  }
  return fautes;
}

void BM_VerificateursPublics(benchmark::State& state) {
  auto& jeu = Jeu();
  for (auto _ : state) {
    const bool actualites = basefiles::TVerificateurInternetRelationActualitePublic::VerifierAvecCorrection(*jeu.Base);
    const bool evenements = basefiles::TVerificateurInternetRelationEvenementPublic::VerifierAvecCorrection(*jeu.Base);
    if (!actualites || !evenements) state.SkipWithError("a sound relation was found wrong");
  }
  if (jeu.Relations() != 4u * kItems * kMembres) state.SkipWithError("rows lost");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * jeu.Relations());
}
BENCHMARK(BM_VerificateursPublics)->Unit(benchmark::kMillisecond);

void BM_BouclePlaine(benchmark::State& state) {
  auto& jeu = Jeu();
  for (auto _ : state) {
    const Cardinal fautes = BouclePlaine(*jeu.Base);
    benchmark::DoNotOptimize(fautes);
    if (fautes != 0) state.SkipWithError("a sound relation was found wrong");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * jeu.Relations());
}
BENCHMARK(BM_BouclePlaine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
