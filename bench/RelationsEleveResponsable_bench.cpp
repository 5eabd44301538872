// The children each of 2 800 guardians sees in the parents' space, and the
// guardians of each of 60 classes of 25 over the year, beside the same
// selections from std::multimap look-ups over the same link rows (links by
// guardian, links by student, memberships by class).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;

constexpr Cardinal kClasses = 60, kElevesParClasse = 25, kResponsables = 2800;

struct TAppartenance {
  Cardinal Eleve;
  TDateTime Debut, Fin;
};

using bench_lignes::Creer;

String Nom(Cardinal A) {
  String r = u"R";
  for (; A; A /= 26) r += char16_t(u'a' + A % 26);
  return r;
}

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Classes, Responsables;
  std::multimap<Cardinal, a::TypeRelationEleveResponsable> ParResponsable, ParEleve;
  std::multimap<Cardinal, TAppartenance> ParClasse;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);

  TJeu() {
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    for (Cardinal i = 0; i < kResponsables; ++i)
      Responsables.push_back(Creer(Base->XiResponsable(), [&](model::shared::TypeResponsable& r) { r.Nom = Nom(i); }));
    std::vector<a::TypeRelationEleveResponsable> liens;
    Cardinal s = 0;
    for (Cardinal c = 0; c < kClasses; ++c) {
      const Cardinal nc = Creer(Base->XiClasse(), [&](a::TypeClasse& k) {
        k.Nom = decltype(k.Nom)(u"C" + String(1, char16_t(u'A' + c % 26)) + String(1, char16_t(u'A' + c / 26)));
      });
      Classes.push_back(nc);
      for (Cardinal i = 0; i < kElevesParClasse; ++i, ++s) {
        const Cardinal ne = Creer(Base->XiEleve(), [&](a::TypeEleve& e) { e.Nom = Nom(s); });
        Creer(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
          r.NumeroClasse = nc;
          r.NumeroEleve = ne;
          r.DateDebut = Premiere;
          r.DateFin = Derniere;
        });
        ParClasse.emplace(nc, TAppartenance{ne, Premiere, Derniere});
        // Two guardians a student; the first 200 guardians have two children.
        for (Cardinal rang : {1u, 2u}) {
          a::TypeRelationEleveResponsable l;
          l.NumeroEleve = ne;
          l.NumeroResponsable = Responsables[(2 * s + rang - 1) % kResponsables];
          l.ResponsableLegal = rang;
          l.AccesEspaceParents = rang == 1 || s % 3 != 0;
          liens.push_back(l);
        }
      }
    }
    for (auto& l : liens) {
      Creer(Base->XiRelationEleveResponsable(), [&](a::TypeRelationEleveResponsable& r) {
        const Cardinal ident = r.Ident;
        r = l;
        r.Ident = ident;
      });
    }
    // Each multimap keeps the index's order among equal keys.
    std::sort(liens.begin(), liens.end(), [](const auto& x, const auto& y) { return x.NumeroEleve < y.NumeroEleve; });
    for (const auto& l : liens) ParResponsable.emplace(l.NumeroResponsable, l);
    std::sort(liens.begin(), liens.end(),
              [](const auto& x, const auto& y) { return x.NumeroResponsable < y.NumeroResponsable; });
    for (const auto& l : liens) ParEleve.emplace(l.NumeroEleve, l);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

using L = business::people::TListeRelationEleveResponsable;

void BM_ElevesDeResponsablePourEspace(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat)
    for (Cardinal p : jeu.Responsables) {
      auto liste = L::GetListeElevesDeResponsablePourEspace(p);
      benchmark::DoNotOptimize(liste.data());
    }
}
BENCHMARK(BM_ElevesDeResponsablePourEspace);

void BM_MultimapElevesDeResponsable(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat)
    for (Cardinal p : jeu.Responsables) {
      std::vector<Cardinal> liste;
      const auto [debut, fin] = jeu.ParResponsable.equal_range(p);
      for (auto i = debut; i != fin; ++i)
        if (i->second.AccesEspaceParents) liste.push_back(i->second.NumeroEleve);
      benchmark::DoNotOptimize(liste.data());
    }
}
BENCHMARK(BM_MultimapElevesDeResponsable);

void BM_ResponsablesDeClasse(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat)
    for (Cardinal c : jeu.Classes) {
      auto liste = L::GetListeResponsablesDeCLasse(c);
      benchmark::DoNotOptimize(liste.data());
    }
}
BENCHMARK(BM_ResponsablesDeClasse);

void BM_MultimapResponsablesDeClasse(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat)
    for (Cardinal c : jeu.Classes) {
      std::vector<Cardinal> eleves, liste;
      const auto [debut, fin] = jeu.ParClasse.equal_range(c);
      for (auto i = debut; i != fin; ++i)
        if (i->second.Debut <= jeu.Derniere && i->second.Fin >= jeu.Premiere &&
            std::find(eleves.begin(), eleves.end(), i->second.Eleve) == eleves.end())
          eleves.push_back(i->second.Eleve);
      for (Cardinal e : eleves) {
        const auto [d, f] = jeu.ParEleve.equal_range(e);
        for (auto i = d; i != f; ++i)
          if (std::find(liste.begin(), liste.end(), i->second.NumeroResponsable) == liste.end())
            liste.push_back(i->second.NumeroResponsable);
      }
      benchmark::DoNotOptimize(liste.data());
    }
}
BENCHMARK(BM_MultimapResponsablesDeClasse);

}  // namespace
BENCHMARK_MAIN();
