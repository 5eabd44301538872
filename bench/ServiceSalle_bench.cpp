// The room service's capacity change over a three-level tree of 500 rooms
// (5 top groups of 9 groups of 10 rooms, capacities 10, 20 and 30 going
// down): every row's capacity moved by one each run, each change checked
// against the groups above and the rooms below; beside the same walk coded
// by hand over the tables. Each run's capacities are checked after it.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Site.h"
#include "objectdb/BaseJouet_test.h"
#include "services/shared/ImplServiceQdr_Salle.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sh = model::shared;
namespace ss = services::shared;
using G = sh::TypeGenreSalle;

constexpr int kRacines = 5, kGroupes = 9, kSalles = 10;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    ss::essai::Persister(Net, Base.get(), Base->XiSite(), u"Site");
    ss::essai::Persister(Net, Base.get(), Base->XiSalleGEP(), u"SalleGEP");
    ss::essai::Persister(Net, Base.get(), Base->XiSalle(), u"Salle");
    ss::essai::Persister(Net, Base.get(), Base->XiRelationSalles(), u"RelationSalles");
    sh::TypeSite site;
    Base->XiSite()->InitialiserArticle(site);
    site.Nom = u"Principal";
    Base->XiSite()->SetNumeroSitePrincipal(Base->XiSite()->CreerCS(site));
    for (int r = 0; r < kRacines; ++r) {
      const Cardinal racine = Salle(10, 2);
      for (int g = 0; g < kGroupes; ++g) {
        const Cardinal groupe = Salle(20, 2);
        Membre(racine, groupe, static_cast<Cardinal>(g + 1));
        for (int s = 0; s < kSalles; ++s) Membre(groupe, Salle(30, 1), static_cast<Cardinal>(s + 1));
      }
    }
    Salles = ss::CreerService<ss::TServiceSalle>(&Liste, Base.get(), &Net).Get();
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  Cardinal Salle(Cardinal ACapacite, Cardinal AOccurences) {
    sh::TypeSalle s;
    Base->XiSalle()->InitialiserArticle(s);
    s.Nom = u"S" + core::String(1, char16_t(u'A' + Toutes.size() / 26 / 26 % 26)) +
            char16_t(u'A' + Toutes.size() / 26 % 26) + char16_t(u'A' + Toutes.size() % 26);
    s.Capacite = ACapacite;
    s.NombreDOccurences = AOccurences;
    const Cardinal n = Base->XiSalle()->CreerCS(s);
    Toutes.push_back(n);
    Bases.push_back(ACapacite);
    return n;
  }
  void Membre(Cardinal AGroupe, Cardinal ASalle, Cardinal APriorite) {
    sh::TypeRelationSalles r;
    Base->XiRelationSalles()->InitialiserArticle(r);
    r.NumeroGroupe = AGroupe;
    r.NumeroSalle = ASalle;
    r.PrioriteSalle = APriorite;
    Base->XiRelationSalles()->CreerCS(r);
  }
  // Run k: every row at its base capacity plus k % 2.
  bool Capacites(int ATour) const {
    for (size_t i = 0; i < Toutes.size(); ++i)
      if (Base->XiSalle()->Get(Toutes[i]).Capacite != Bases[i] + static_cast<Cardinal>(ATour % 2)) return false;
    return Toutes.size() == kRacines * (1 + kGroupes * (1 + kSalles));
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::TServiceSalle* Salles = nullptr;
  std::vector<Cardinal> Toutes, Bases;
};

// By hand: the room read, the groups above and the rooms of its tree read
// from the tables, the row written.
bool ModifierCapaciteALaMain(sh::TXiSalle& ASalles, sh::TXiRelationSalles& ARelations, Cardinal ASalle,
                             Cardinal ACapacite) {
  sh::TypeSalle s = ASalles.Get(ASalle);
  std::unordered_set<Cardinal> vus{ASalle};
  for (Cardinal g = ARelations.NumeroGroupeDeSalles(ASalle); g != 0 && vus.insert(g).second;
       g = ARelations.NumeroGroupeDeSalles(g))
    if (const Cardinal c = ASalles.Get(g).Capacite; c != 0 && c > ACapacite) return false;
  for (const Cardinal m : ARelations.ListeSallesDeGroupeDeSallesNumero(
           ASalle, {G::GS_SalleSimple, G::GS_Groupe, G::GS_EstDansUnGroupe}))
    if (const Cardinal c = ASalles.Get(m).Capacite; c != 0 && c < ACapacite) return false;
  s.Capacite = ACapacite;
  ASalles.ModifierCS(ASalle, s);
  return true;
}

template <class F>
void Mesurer(benchmark::State& AEtat, F&& AModifier) {
  TJeu jeu;
  int tour = 0;
  for (auto _ : AEtat) {
    ++tour;
    // The levels are 10 apart: each step is compatible in any order.
    for (size_t i = 0; i < jeu.Toutes.size(); ++i) {
      if (!AModifier(jeu, jeu.Toutes[i], jeu.Bases[i] + static_cast<Cardinal>(tour % 2))) {
        AEtat.SkipWithError("a compatible capacity was refused");
        return;
      }
    }
    AEtat.PauseTiming();
    if (!jeu.Capacites(tour)) AEtat.SkipWithError("a capacity is not the one asked");
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations()) * static_cast<int64_t>(jeu.Toutes.size()));
}

void BM_ModifierCapacite_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal ASalle, Cardinal ACapacite) {
    try {
      AJeu.Salles->ModifierCapacite(ASalle, ACapacite);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  });
}
BENCHMARK(BM_ModifierCapacite_Service)->Unit(benchmark::kMillisecond);

void BM_ModifierCapacite_Manuel(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal ASalle, Cardinal ACapacite) {
    return ModifierCapaciteALaMain(*AJeu.Base->XiSalle(), *AJeu.Base->XiRelationSalles(), ASalle, ACapacite);
  });
}
BENCHMARK(BM_ModifierCapacite_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
