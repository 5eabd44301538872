// Whether a student reaches the B2I element by element on its compulsory
// sub-items: 1 500 students, the B2I pillar at the college palier among the
// seven common-core pillars, 5 elements of 2 competences of 4 sub-items (40,
// the fourth of each competence optional), one B2I row without service per
// student and one sub-item row per student and sub-item (60 000), acquired
// about four times in five, every fourth student failing the first element.
// Each iteration asks every student
// (PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier),
// beside a hand-written loop over the same rows collected beforehand in
// vectors: the elements' compulsory sub-items in order, and per student his
// B2I row and his sub-item rows aligned on them, each row's value read
// from the table. Both answers are compared once before timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/Texte.h"

namespace {

using core::Cardinal;
namespace as = model::assessment;
namespace sh = model::shared;
using E = sh::TypeEvaluationCompetence;

constexpr int kEleves = 1500;
constexpr int kElements = 5;
constexpr int kCompetencesParElement = 2;
constexpr int kSousItemsParCompetence = 4;

struct TJeu {
  TJeu() {
    auto& b = *Base;
    auto s = [](const std::string& t) { return platform::U16(t); };
    Palier = bench_lignes::Creer(b.XiPalier(), [&](sh::TypePalier& p) {
      p.Code = u"P3";
      p.Ordre = 3;
    });
    int ordre = 0;
    for (const char16_t* code : {u"LANGFRANC", u"LVE-A2", u"MATH", u"INFCOM", u"HUMAN", u"CIVIQ", u"AUTOINI"}) {
      const Cardinal p = bench_lignes::Creer(b.XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& r) {
        r.Code = code;
        r.OrigineCreation = sh::OrigineCreationPilierDeCode(code);
        r.Ordre = ++ordre;
      });
      if (core::String(code) == u"INFCOM") B2I = p;
    }
    int id = 0;
    std::vector<Cardinal> sousItems;  // every sub-item, in the walk's order
    for (int e = 1; e <= kElements; ++e) {
      const Cardinal element =
          bench_lignes::Creer(b.XiElementPilierDeCompetence(), [&](sh::TypeElementPilierDeCompetence& r) {
            r.NumeroPilierDeCompetence = B2I;
            r.NumeroPalier = Palier;
            r.Ordre = e;
          });
      std::vector<Cardinal> obligatoires;
      for (int c = 1; c <= kCompetencesParElement; ++c) {
        const Cardinal competence = bench_lignes::Creer(b.XiCompetence(), [&](sh::TypeCompetence& r) {
          r.NumeroElementPilierDeCompetence = element;
          r.Ordre = c;
          r.IdCompetence = s("C" + std::to_string(++id));
        });
        for (int i = 1; i <= kSousItemsParCompetence; ++i) {
          const Cardinal n = bench_lignes::Creer(b.XiSousItem(), [&](sh::TypeSousItem& r) {
            r.NumeroCompetence = competence;
            r.Ordre = i;
            r.Optionnel = i == kSousItemsParCompetence;
            r.Libelle = s("Item " + std::to_string(++id));
            r.IdSousItem = s("S" + std::to_string(id));
          });
          sousItems.push_back(n);
          if (i != kSousItemsParCompetence) obligatoires.push_back(n);
        }
      }
      ObligatoiresParElement.push_back(obligatoires);
    }
    auto& validations = *b.XiRelationElevePilierDeCompetence();
    auto& lignes = *b.XiRelationEleveSousItem();
    for (int i = 0; i < kEleves; ++i) {
      const Cardinal eleve =
          bench_lignes::Creer(b.XiEleve(), [&](as::TypeEleve& r) { r.Nom = s("E" + std::to_string(i)); });
      const Cardinal relation = bench_lignes::Creer(&validations, [&](as::TypeRelationElevePilierDeCompetence& v) {
        v.NumeroEleve = eleve;
        v.NumeroPilierDeCompetence = B2I;
        v.NumeroPalier = Palier;
      });
      for (size_t j = 0; j < sousItems.size(); ++j) {
        const bool premierElement = j < sousItems.size() / kElements;
        const bool acquis = !(i % 4 == 0 && premierElement) && (i * 7 + static_cast<int>(j)) % 5 != 0;
        if (bench_lignes::Creer(&lignes, [&](as::TypeRelationEleveSousItem& r) {
              r.NumeroEleve = eleve;
              r.NumeroSousItem = sousItems[j];
              r.NumeroRelationElevePilier = relation;
              r.Evaluation = acquis ? E::TEC_Acquis : E::TEC_NonAcquis;
            }) == 0)
          return;
      }
      Eleves.push_back(eleve);
    }
    for (Cardinal ix = 1; ix <= lignes.NombreIndexesNumerotes(); ++ix) lignes.IndexComparaison(ix)->Count();
    // The loop's vectors.
    for (const Cardinal eleve : Eleves) {
      TEleve r;
      r.Relation = validations.NumeroArticleDElevePilierPalierEtService(eleve, B2I, Palier, 0);
      for (const auto& element : ObligatoiresParElement)
        for (const Cardinal si : element)
          r.Lignes.push_back(lignes.NumeroArticleDEleveSousItemEtRelation(eleve, si, r.Relation));
      ParEleve.push_back(std::move(r));
    }
    Pret = lignes.NombreArticles() == static_cast<Cardinal>(kEleves * sousItems.size());
  }

  // The same answer over the collected rows; kept out of line for the
  // instruction counts.
  [[gnu::noinline]] bool ParLaBoucle(size_t AEleve) const {
    const TEleve& e = ParEleve[AEleve];
    if (e.Relation == 0 || ObligatoiresParElement.empty()) return false;
    const auto& lignes = *Base->XiRelationEleveSousItem();
    size_t k = 0;
    for (const auto& element : ObligatoiresParElement) {
      core::Integer valides = 0;
      for (size_t i = 0; i < element.size(); ++i, ++k) {
        const as::TypeRelationEleveSousItem* r = lignes.Lire(e.Lignes[k]);
        if (r && r->Evaluation == E::TEC_Acquis) ++valides;
      }
      if (model::queries::PourcentageArrondi(valides, static_cast<core::Integer>(element.size())) < 50) return false;
    }
    return true;
  }

  struct TEleve {
    Cardinal Relation = 0;
    std::vector<Cardinal> Lignes;  // 0 for a missing row
  };
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Palier = 0, B2I = 0;
  std::vector<std::vector<Cardinal>> ObligatoiresParElement;
  std::vector<Cardinal> Eleves;
  std::vector<TEleve> ParEleve;
  bool Pret = false;
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ADemander) {
  TJeu& jeu = Jeu();
  if (!jeu.Pret) {
    AEtat.SkipWithError("set-up: a row was not created");
    return;
  }
  auto& q = *jeu.Base->RequetesCompetenceEleve();
  size_t atteints = 0;
  for (size_t i = 0; i < jeu.Eleves.size(); ++i) {
    const bool r =
        q.PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(jeu.Eleves[i], jeu.Palier);
    if (r != jeu.ParLaBoucle(i)) {
      AEtat.SkipWithError("the query and the loop disagree");
      return;
    }
    atteints += r;
  }
  for (auto _ : AEtat)
    for (size_t i = 0; i < jeu.Eleves.size(); ++i) benchmark::DoNotOptimize(ADemander(jeu, q, i));
  AEtat.counters["eleves"] = static_cast<double>(jeu.Eleves.size());
  AEtat.counters["atteints"] = static_cast<double>(atteints);
}

void BM_B2IParElement_Requete(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& jeu, model::queries::TRequetesCompetenceEleve& q, size_t i) {
    return q.PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(jeu.Eleves[i], jeu.Palier);
  });
}
BENCHMARK(BM_B2IParElement_Requete)->Unit(benchmark::kMillisecond);

void BM_B2IParElement_Boucle(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& jeu, model::queries::TRequetesCompetenceEleve&, size_t i) { return jeu.ParLaBoucle(i); });
}
BENCHMARK(BM_B2IParElement_Boucle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
