// Pairing the relation rows of one base with another's: RechercheDepuisNumero
// of the registry's comparers for every class membership, group membership
// and student-guardian relation of the demo school, between two copies of it
// (the class, group, student and guardian translated through their own
// comparers), against a join of std::map on the same keys built from the
// destination in the same benchmark (class and group: name; student: name,
// first name, birth date; guardian: name, first names, first address line;
// then the relation by its translated references and end date).

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "bench/ComparateursBanc.h"
#include "compare/comparers/ComparateurBasesVlq.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/shared/TableQdr_Responsable.h"

namespace {

using core::Cardinal;
using core::String;
namespace as = model::assessment;
namespace sh = model::shared;

using TCleEleve = std::tuple<String, String, core::TDateTime>;
using TCleMembre = std::tuple<Cardinal, core::TDateTime, Cardinal>;

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Src, Dest;
  std::unique_ptr<compare::TComparateurBasesVLQ> Comparateurs;
  std::map<String, Cardinal> Classes, Groupes;
  std::map<TCleEleve, Cardinal> Eleves;
  std::map<std::tuple<String, String, String>, Cardinal> Responsables;
  std::map<TCleMembre, Cardinal> MembresClasses, MembresGroupes;
  std::map<std::pair<Cardinal, Cardinal>, Cardinal> Liens;

  TJeu() : Src(banc::GenererEcoleDemo()), Dest(banc::GenererEcoleDemo()) {
    model::queries::TContexteBaseCourante::Recenser(Dest->Xi());
    Comparateurs = compare::TComparateurBasesVLQ::CreateAvecAnciensComparateurs(Src->Xi(), Dest->Xi());
    auto& d = Dest->Xi();
    for (const Cardinal n : d.XiClasse()->NumerosArticles()) Classes.emplace(String(d.XiClasse()->Lire(n)->Nom), n);
    for (const Cardinal n : d.XiGroupe()->NumerosArticles()) Groupes.emplace(String(d.XiGroupe()->Lire(n)->Nom), n);
    for (const Cardinal n : d.XiEleve()->NumerosArticles()) {
      const as::TypeEleve& e = *d.XiEleve()->Lire(n);
      Eleves.emplace(TCleEleve{e.Nom, e.Prenom, e.InfoNaissance.Date}, n);
    }
    for (const Cardinal n : d.XiResponsable()->NumerosArticles()) {
      const sh::TypeResponsable& r = *d.XiResponsable()->Lire(n);
      Responsables.emplace(std::tuple{r.Nom, r.Prenoms, banc::Adresse1Responsable(d, n)}, n);
    }
    for (const Cardinal n : d.XiRelationClasseEleve()->NumerosArticles()) {
      const auto& r = *d.XiRelationClasseEleve()->Lire(n);
      MembresClasses.emplace(TCleMembre{r.NumeroClasse, r.DateFin, r.NumeroEleve}, n);
    }
    for (const Cardinal n : d.XiRelationGroupeEleve()->NumerosArticles()) {
      const auto& r = *d.XiRelationGroupeEleve()->Lire(n);
      MembresGroupes.emplace(TCleMembre{r.NumeroGroupe, r.DateFin, r.NumeroEleve}, n);
    }
    for (const Cardinal n : d.XiRelationEleveResponsable()->NumerosArticles()) {
      const auto& r = *d.XiRelationEleveResponsable()->Lire(n);
      Liens.emplace(std::pair{r.NumeroEleve, r.NumeroResponsable}, n);
    }
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

// Every row of the three tables, and the rows found.
struct TTotaux {
  double Lignes = 0, Trouvees = 0;
};

void BM_RechercheDepuisNumero(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& src = j.Src->Xi();
  struct TTable {
    core::TRef<compare::IComparateurTable> Comparateur;
    objectdb::TCardinalDynArray Numeros;
  };
  std::vector<TTable> tables;
  for (const std::type_info* c : {&typeid(as::TXiRelationClasseEleve), &typeid(as::TXiRelationGroupeEleve),
                                  &typeid(as::TXiRelationEleveResponsable)}) {
    TTable t;
    if (!j.Comparateurs->GetComparateurTable(*c, t.Comparateur)) AEtat.SkipWithError("no comparer");
    t.Numeros = src.GetTable(*c)->NumerosArticles();
    tables.push_back(std::move(t));
  }
  TTotaux totaux;
  for (auto _ : AEtat) {
    totaux = {};
    for (const TTable& t : tables)
      for (const Cardinal n : t.Numeros) {
        Cardinal d = 0;
        totaux.Trouvees += t.Comparateur->RechercheDepuisNumero(n, d, false);
        ++totaux.Lignes;
      }
    benchmark::DoNotOptimize(totaux);
  }
  AEtat.counters["lignes"] = totaux.Lignes;
  AEtat.counters["trouvees"] = totaux.Trouvees;
}
BENCHMARK(BM_RechercheDepuisNumero)->Unit(benchmark::kMillisecond);

void BM_JointureStdMap(benchmark::State& AEtat) {
  auto& j = Jeu();
  auto& src = j.Src->Xi();
  const auto classes = src.XiRelationClasseEleve()->NumerosArticles();
  const auto groupes = src.XiRelationGroupeEleve()->NumerosArticles();
  const auto liens = src.XiRelationEleveResponsable()->NumerosArticles();
  // The destination student of a source student, 0 for none.
  auto eleve = [&](Cardinal ANumero) -> Cardinal {
    const as::TypeEleve* e = src.XiEleve()->Lire(ANumero);
    if (!e) return 0;
    const auto it = j.Eleves.find(TCleEleve{e->Nom, e->Prenom, e->InfoNaissance.Date});
    return it == j.Eleves.end() ? 0 : it->second;
  };
  auto parNom = [](const std::map<String, Cardinal>& ANoms, const String& ANom) -> Cardinal {
    const auto it = ANoms.find(ANom);
    return it == ANoms.end() ? 0 : it->second;
  };
  TTotaux totaux;
  for (auto _ : AEtat) {
    totaux = {};
    for (const Cardinal n : classes) {
      ++totaux.Lignes;
      const auto* r = src.XiRelationClasseEleve()->Lire(n);
      const Cardinal c = parNom(j.Classes, String(src.XiClasse()->Lire(r->NumeroClasse)->Nom));
      const Cardinal e = c ? eleve(r->NumeroEleve) : 0;
      totaux.Trouvees += e && j.MembresClasses.count(TCleMembre{c, r->DateFin, e});
    }
    for (const Cardinal n : groupes) {
      ++totaux.Lignes;
      const auto* r = src.XiRelationGroupeEleve()->Lire(n);
      const Cardinal g = parNom(j.Groupes, String(src.XiGroupe()->Lire(r->NumeroGroupe)->Nom));
      const Cardinal e = g ? eleve(r->NumeroEleve) : 0;
      totaux.Trouvees += e && j.MembresGroupes.count(TCleMembre{g, r->DateFin, e});
    }
    for (const Cardinal n : liens) {
      ++totaux.Lignes;
      const auto* r = src.XiRelationEleveResponsable()->Lire(n);
      const Cardinal e = eleve(r->NumeroEleve);
      if (!e) continue;
      const sh::TypeResponsable* p = src.XiResponsable()->Lire(r->NumeroResponsable);
      const auto it = j.Responsables.find(
          std::tuple{p->Nom, p->Prenoms, banc::Adresse1Responsable(src, r->NumeroResponsable)});
      totaux.Trouvees += it != j.Responsables.end() && j.Liens.count(std::pair{e, it->second});
    }
    benchmark::DoNotOptimize(totaux);
  }
  AEtat.counters["lignes"] = totaux.Lignes;
  AEtat.counters["trouvees"] = totaux.Trouvees;
}
BENCHMARK(BM_JointureStdMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
