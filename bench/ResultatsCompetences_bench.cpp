// A student's competence results under one of his pillar rows, by value, in
// the pillar's display order: 1 500 students, 7 pillars at one palier, 60
// competences each (6 elements of 10), one pillar row per student and
// pillar, one result per student and competence (630 000 rows), their values
// cycling through four of the scale. Each iteration asks every student and
// pillar for his acquired competences
// (NumerosArticlesDElevePilierPalierServiceEtEvaluations), beside the same
// walk (the pillar row, the pillar's competences in display order, one
// lookup per competence) over a std::map keyed as index 2 (student,
// competence, pillar row). Both answers are compared once before timing.
// The same walk with one search of index 2 per competence is timed too.
// Counters: bytes per result row of the table (records, ident index and
// its three indexes) and of the map (heap growth while filling it).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace sh = model::shared;
using E = sh::TypeEvaluationCompetence;

constexpr int kEleves = 1500;
constexpr int kPiliers = 7;
constexpr int kElements = 6;
constexpr int kCompetencesParElement = 10;
constexpr E kValeurs[] = {E::TEC_Acquis, E::TEC_NonAcquis, E::TEC_EnCoursAcquisition, E::TEC_Acquis};

using TCle = std::tuple<Cardinal, Cardinal, Cardinal>;  // student, competence, pillar row

// Heap in use, mapped blocks included.
size_t Tas() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

struct TJeu {
  TJeu() {
    auto& b = *Base;
    auto s = [](const std::string& t) { return platform::U16(t); };
    Palier = bench_lignes::Creer(b.XiPalier(), [&](sh::TypePalier& p) {
      p.Code = u"P3";
      p.Ordre = 3;
    });
    for (int x = 0; x < kPiliers; ++x) {
      const Cardinal pilier = bench_lignes::Creer(b.XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& p) {
        p.Code = s("PIL" + std::to_string(x));
        p.Ordre = x + 1;
      });
      Piliers.push_back(pilier);
      // Elements made in reverse order of rank, competences too: the display
      // order is not the creation order.
      for (int e = kElements; e >= 1; --e) {
        const Cardinal element =
            bench_lignes::Creer(b.XiElementPilierDeCompetence(), [&](sh::TypeElementPilierDeCompetence& r) {
              r.NumeroPilierDeCompetence = pilier;
              r.NumeroPalier = Palier;
              r.Ordre = e;
            });
        for (int c = kCompetencesParElement; c >= 1; --c)
          Competences.push_back(bench_lignes::Creer(b.XiCompetence(), [&](sh::TypeCompetence& r) {
            r.NumeroElementPilierDeCompetence = element;
            r.Ordre = c;
            r.IdCompetence = s(std::to_string(x) + "." + std::to_string(e) + "." + std::to_string(c));
          }));
      }
    }
    for (int i = 0; i < kEleves; ++i)
      Eleves.push_back(
          bench_lignes::Creer(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = s("E" + std::to_string(i)); }));
    auto& validations = *b.XiRelationElevePilierDeCompetence();
    auto& resultats = *b.XiRelationEleveCompetence();
    const size_t avant = Tas();
    size_t k = 0;
    for (const Cardinal eleve : Eleves) {
      for (int x = 0; x < kPiliers; ++x) {
        const Cardinal relation =
            bench_lignes::Creer(&validations, [&](as::TypeRelationElevePilierDeCompetence& v) {
              v.NumeroEleve = eleve;
              v.NumeroPilierDeCompetence = Piliers[static_cast<size_t>(x)];
              v.NumeroPalier = Palier;
            });
        const size_t premier = static_cast<size_t>(x) * kElements * kCompetencesParElement;
        for (size_t c = premier; c < premier + kElements * kCompetencesParElement; ++c) {
          const E valeur = kValeurs[(k + k / 61) % 4];
          ++k;
          const Cardinal n = bench_lignes::Creer(&resultats, [&](as::TypeRelationEleveCompetence& r) {
            r.NumeroEleve = eleve;
            r.NumeroCompetence = Competences[c];
            r.NumeroRelationElevePilier = relation;
            r.Evaluation = valeur;
            r.DateEvaluation = 45900;
          });
          if (n == 0) return;
        }
      }
    }
    // Every index sorted in before measuring.
    for (Cardinal ix = 1; ix <= resultats.NombreIndexesNumerotes(); ++ix) resultats.IndexComparaison(ix)->Count();
    OctetsTasTable = Tas() - avant;
    OctetsArticles = resultats.MemoireOctets();
    OctetsTable = OctetsArticles;
    for (Cardinal ix = 1; ix <= resultats.NombreIndexesNumerotes(); ++ix)
      if (auto* i = dynamic_cast<objectdb::TIndexComparaison_*>(resultats.IndexComparaison(ix)))
        OctetsTable += i->MemoireOctets();
    const size_t avantCarte = Tas();
    for (const Cardinal n : resultats) {
      const as::TypeRelationEleveCompetence& r = *resultats.Lire(n);
      Carte.emplace(TCle{r.NumeroEleve, r.NumeroCompetence, r.NumeroRelationElevePilier}, n);
    }
    OctetsCarte = Tas() - avantCarte;
    Lignes = resultats.NombreArticles();
    Pret = Lignes == static_cast<Cardinal>(kEleves * kPiliers * kElements * kCompetencesParElement);
  }

  // The same walk as the table's, its lookups in the map.
  core::TCardinalDynArray ParLaCarte(Cardinal AEleve, Cardinal APilier, E AValeur) {
    auto& b = *Base;
    core::TCardinalDynArray r;
    const Cardinal relation =
        b.XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(AEleve, APilier, Palier, 0);
    if (relation == 0) return r;
    auto& resultats = *b.XiRelationEleveCompetence();
    for (const Cardinal c : b.XiCompetence()->NumeroArticlesSelonOrdreDePilierEtPalier(APilier, Palier)) {
      const auto it = Carte.find(TCle{AEleve, c, relation});
      if (it != Carte.end() && resultats.Lire(it->second)->Evaluation == AValeur) r.push_back(it->second);
    }
    return r;
  }

  // The same walk with one search of index 2 per competence.
  core::TCardinalDynArray ParIndex2(Cardinal AEleve, Cardinal APilier, E AValeur) {
    auto& b = *Base;
    core::TCardinalDynArray r;
    const Cardinal relation =
        b.XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(AEleve, APilier, Palier, 0);
    if (relation == 0) return r;
    auto& resultats = *b.XiRelationEleveCompetence();
    for (const Cardinal c : b.XiCompetence()->NumeroArticlesSelonOrdreDePilierEtPalier(APilier, Palier)) {
      const Cardinal n = resultats.NumeroArticleDEleveCompetenceEtRelationElevePilier(AEleve, c, relation);
      if (n != 0 && resultats.Lire(n)->Evaluation == AValeur) r.push_back(n);
    }
    return r;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Palier = 0;
  std::vector<Cardinal> Piliers, Competences, Eleves;
  std::map<TCle, Cardinal> Carte;
  Cardinal Lignes = 0;
  size_t OctetsArticles = 0, OctetsTable = 0, OctetsTasTable = 0, OctetsCarte = 0;
  bool Pret = false;
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

template <class F>
void Mesurer(benchmark::State& AEtat, F&& AChercher) {
  TJeu& jeu = Jeu();
  if (!jeu.Pret) {
    AEtat.SkipWithError("set-up: a row was not created");
    return;
  }
  auto& t = *jeu.Base->XiRelationEleveCompetence();
  size_t trouves = 0;
  for (const Cardinal eleve : jeu.Eleves)
    for (const Cardinal pilier : jeu.Piliers) {
      const auto a = t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(eleve, pilier, jeu.Palier, 0, E::TEC_Acquis);
      if (a != jeu.ParLaCarte(eleve, pilier, E::TEC_Acquis) || a != jeu.ParIndex2(eleve, pilier, E::TEC_Acquis)) {
        AEtat.SkipWithError("the table and the map disagree");
        return;
      }
      trouves += a.size();
    }
  for (auto _ : AEtat)
    for (const Cardinal eleve : jeu.Eleves)
      for (const Cardinal pilier : jeu.Piliers) benchmark::DoNotOptimize(AChercher(jeu, t, eleve, pilier));
  AEtat.counters["appels"] = static_cast<double>(jeu.Eleves.size() * jeu.Piliers.size());
  AEtat.counters["acquis"] = static_cast<double>(trouves);
  AEtat.counters["lignes"] = jeu.Lignes;
  AEtat.counters["octets_par_ligne"] = static_cast<double>(jeu.OctetsTable) / jeu.Lignes;
  AEtat.counters["octets_articles_par_ligne"] = static_cast<double>(jeu.OctetsArticles) / jeu.Lignes;
  AEtat.counters["octets_tas_par_ligne"] = static_cast<double>(jeu.OctetsTasTable) / jeu.Lignes;
  AEtat.counters["octets_carte_par_ligne"] = static_cast<double>(jeu.OctetsCarte) / jeu.Lignes;
}

void BM_AcquisParEleveEtPilier_Table(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& jeu, as::TXiRelationEleveCompetence& t, Cardinal eleve, Cardinal pilier) {
    return t.NumerosArticlesDElevePilierPalierServiceEtEvaluations(eleve, pilier, jeu.Palier, 0, E::TEC_Acquis);
  });
}
BENCHMARK(BM_AcquisParEleveEtPilier_Table)->Unit(benchmark::kMillisecond);

void BM_AcquisParEleveEtPilier_Carte(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& jeu, as::TXiRelationEleveCompetence&, Cardinal eleve, Cardinal pilier) {
    return jeu.ParLaCarte(eleve, pilier, E::TEC_Acquis);
  });
}
BENCHMARK(BM_AcquisParEleveEtPilier_Carte)->Unit(benchmark::kMillisecond);

// The walk as first written, for the profile: 60 searches of index 2.
void BM_AcquisParEleveEtPilier_TableParIndex2(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& jeu, as::TXiRelationEleveCompetence&, Cardinal eleve, Cardinal pilier) {
    return jeu.ParIndex2(eleve, pilier, E::TEC_Acquis);
  });
}
BENCHMARK(BM_AcquisParEleveEtPilier_TableParIndex2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
