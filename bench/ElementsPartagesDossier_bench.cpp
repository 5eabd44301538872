// The absences sharing a file with each punishment: a base of 1 000
// students, 10 000 files of three elements (30 000), each file holding a
// punishment of its own, an absence, and a third event (another file's
// punishment, a sanction or another file's absence), the elements created
// in a shuffled order. Every punishment goes through
// TElementDossier::GetTableauElementDeGenreDElementEtGenre, beside the same
// collection over two std::multimaps, keyed by (genre, number) and by file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/VlqElementDossier.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
namespace sl = model::schoollife;
using G = sl::TypeGenreElementDossier;
using bench_lignes::Creer;

constexpr Cardinal kEleves = 1'000, kDossiers = 10'000;

struct TElement {
  Cardinal Dossier;
  G Genre;
  Cardinal Numero;
};

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Punitions;
  std::vector<TElement> Elements;

  TJeu() {
    auto& b = *Base;
    const Cardinal objet =
        Creer(b.XiObjetDossier(), [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Insolence"; });
    const Cardinal retenue = Creer(b.XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Retenue");
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    const Cardinal blame = Creer(b.XiNatureSanction(), [](sl::TypeNatureSanction& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Blâme");
      n.GenreSanction = sl::TypeGenreSanction::GS_Blame;
    });
    std::vector<Cardinal> eleves, dossiers, absences, sanctions;
    for (Cardinal e = 0; e < kEleves; ++e)
      eleves.push_back(Creer(b.XiEleve(), [&](model::assessment::TypeEleve& x) {
        x.Nom = u"E" + String(1, u'a' + e % 26) + String(1, u'a' + e / 26 % 26) + String(1, u'a' + e / 676);
      }));
    const double jour = platform::EncoderDate(2026, 10, 1);
    for (Cardinal f = 0; f < kDossiers; ++f) {
      const Cardinal eleve = eleves[f % kEleves];
      const Cardinal rang = f / kEleves;
      dossiers.push_back(Creer(b.XiDossier(), [&](sl::TypeDossier& d) {
        d.NumeroEleve = eleve;
        d.NumeroObjetDossier = objet;
        d.DateDossier = jour + rang;
      }));
      Punitions.push_back(Creer(b.XiPunition(), [&](sl::TypePunition& p) {
        p.NumeroEleve = eleve;
        p.NumeroNaturePunition = retenue;
        p.DateDemande = jour + rang;
      }));
      absences.push_back(Creer(b.XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
        a.NumeroEleve = eleve;
        a.PlaceDebut = 100 + rang * 20;
        a.PlaceFin = a.PlaceDebut + 3;
      }));
      if (f % 3 == 1)
        sanctions.push_back(Creer(b.XiSanction(), [&](sl::TypeSanction& s) {
          s.NumeroEleve = eleve;
          s.NumeroNatureSanction = blame;
          s.NumeroObjetDossier = objet;
          s.DateDemande = jour + rang;
        }));
    }
    size_t s = 0;
    for (Cardinal f = 0; f < kDossiers; ++f) {
      Elements.push_back({dossiers[f], G::GE_Punition, Punitions[f]});
      Elements.push_back({dossiers[f], G::GE_Absence, absences[f]});
      switch (f % 3) {
        case 0:
          Elements.push_back({dossiers[f], G::GE_Punition, Punitions[(f * 7 + 1) % kDossiers]});
          break;
        case 1:
          Elements.push_back({dossiers[f], G::GE_Sanction, sanctions[s++]});
          break;
        default:
          Elements.push_back({dossiers[f], G::GE_Absence, absences[(f * 13 + 5) % kDossiers]});
          break;
      }
    }
    std::mt19937_64 alea(89);
    std::shuffle(Elements.begin(), Elements.end(), alea);
    for (const TElement& e : Elements)
      if (!Creer(b.XiElementDossier(), [&](sl::TypeElementDossier& r) {
            r.NumeroDossier = e.Dossier;
            r.GenreElement = e.Genre;
            r.NumeroElement = e.Numero;
          }))
        std::abort();
    model::queries::TContexteBaseCourante::Recenser(b);
    business::people::AffecterRangBaseCourante(0);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_AbsencesDesDossiersDesPunitions_ElementsDossier(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (const Cardinal p : jeu.Punitions)
      total +=
          business::people::TElementDossier::GetTableauElementDeGenreDElementEtGenre(G::GE_Absence, p, G::GE_Punition)
              .size();
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["absences"] = static_cast<double>(total);
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kDossiers);
}
BENCHMARK(BM_AbsencesDesDossiersDesPunitions_ElementsDossier)->Unit(benchmark::kMillisecond);

// The same two steps over multimaps built once from the same rows.
struct TCartes {
  std::multimap<std::pair<G, Cardinal>, Cardinal> DossiersDElement;
  std::multimap<Cardinal, std::pair<G, Cardinal>> ElementsDuDossier;
  explicit TCartes(const std::vector<TElement>& AElements) {
    for (const TElement& e : AElements) {
      DossiersDElement.emplace(std::pair{e.Genre, e.Numero}, e.Dossier);
      ElementsDuDossier.emplace(e.Dossier, std::pair{e.Genre, e.Numero});
    }
  }
  std::vector<Cardinal> Partages(G AGenreDest, Cardinal ANumero, G AGenreSrce) const {
    std::vector<Cardinal> dossiers, r;
    const auto [debut, fin] = DossiersDElement.equal_range({AGenreSrce, ANumero});
    for (auto i = debut; i != fin; ++i)
      if (std::find(dossiers.begin(), dossiers.end(), i->second) == dossiers.end()) dossiers.push_back(i->second);
    for (const Cardinal d : dossiers) {
      const auto [d1, d2] = ElementsDuDossier.equal_range(d);
      for (auto i = d1; i != d2; ++i)
        if (i->second.first == AGenreDest && std::find(r.begin(), r.end(), i->second.second) == r.end())
          r.push_back(i->second.second);
    }
    return r;
  }
};

void BM_AbsencesDesDossiersDesPunitions_Multimaps(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  const TCartes cartes(jeu.Elements);
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (const Cardinal p : jeu.Punitions) total += cartes.Partages(G::GE_Absence, p, G::GE_Punition).size();
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["absences"] = static_cast<double>(total);
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * kDossiers);
}
BENCHMARK(BM_AbsencesDesDossiersDesPunitions_Multimaps)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
