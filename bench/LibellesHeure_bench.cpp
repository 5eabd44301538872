// The whole-array setter of the hour labels with every cell of a 144-place
// grid changed (8 x 145 entries built and handed to a recording
// persistence), against copying the array and building the same entry list
// by hand for the same persistence.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/params/ModificationParametres.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
using model::params::NomNumerote;
using model::params::TParametresLibelleHeure;
using model::params::TypeLibelleHeures;
using objectdb::TParametresBase;

// Keeps the name of every entry it is handed, as a persistence that records
// commands would.
class TPersistanceEnregistreuse : public core::TObjetInterfacable,
                                  public virtual objectdb::IPersistanceParametresBase {
 public:
  TPersistanceEnregistreuse() : core::TObjetInterfacable(false) { Noms.reserve(2000); }
  void CheckInitTransaction() override {}
  void NetModifier(core::Integer, const core::TCustomParametres& AParametres, bool) override {
    Noms.clear();
    for (const auto& p : AParametres) Noms.push_back(p->Nom());
  }
  bool GestionLocale() override { return false; }
  core::Cardinal GetRangBase() override { return 0; }
  String GetNomFichier() override { return {}; }
  bool NetBaseEstChargee() override { return true; }
  std::vector<String> Noms;
};

struct TJeu {
  model::params::TParametresGrille Grille;
  TParametresLibelleHeure Libelles{Grille};
  TPersistanceEnregistreuse Persistance;
  TypeLibelleHeures A, B;
  TJeu() {
    Grille.Initialiser();
    Grille.InitialiserSequencesParJour(72);  // 2 places a sequence: 144 places a day
    Libelles.RemplirLibellesHeures(platform::EncoderHeure(7, 0, 0));
    B = Libelles.LibelleHeures();
    for (auto& position : B)
      for (auto& c : position) c.VisibleEcran = !c.VisibleEcran, c.VisibleImpression = !c.VisibleImpression;
    Libelles.RemplirLibellesHeuresParDefaut();
    A = Libelles.LibelleHeures();
    Libelles.SetPersistance(&Persistance);
  }
};

void BM_SetLibelleHeures(benchmark::State& state) {
  TJeu jeu;
  bool versB = true;
  for (auto _ : state) {
    jeu.Libelles.SetLibelleHeures(versB ? jeu.B : jeu.A);
    versB = !versB;
  }
  if (jeu.Persistance.Noms.size() != 8 * 145) state.SkipWithError("not every cell was sent");
}
BENCHMARK(BM_SetLibelleHeures);

void BM_CopieEtEntreesALaMain(benchmark::State& state) {
  TJeu jeu;
  TypeLibelleHeures stocke = jeu.A;
  bool versB = true;
  for (auto _ : state) {
    const TypeLibelleHeures& n = versB ? jeu.B : jeu.A;
    core::TCustomParametres entrees;
    entrees.reserve(8 * 145);
    for (int pos = 0; pos < 2; ++pos)
      for (int pla = 0; pla <= 144; ++pla) {
        const auto& c = n[static_cast<size_t>(pos)][static_cast<size_t>(pla)];
        entrees.push_back(TParametresBase::MakeChaine(c.StrHeure.VersChaine(), NomNumerote(u"H", pos, u"S", pla)));
        entrees.push_back(TParametresBase::MakeDateTime(NomNumerote(u"CH", pos, u"S", pla), c.Heure));
        entrees.push_back(TParametresBase::MakeBoolean(c.VisibleEcran, NomNumerote(u"VE", pos, u"S", pla)));
        entrees.push_back(TParametresBase::MakeBoolean(c.VisibleImpression, NomNumerote(u"VI", pos, u"S", pla)));
      }
    stocke = n;
    jeu.Persistance.NetModifier(4, entrees, false);
    benchmark::DoNotOptimize(stocke);
    versB = !versB;
  }
  if (jeu.Persistance.Noms.size() != 8 * 145) state.SkipWithError("not every cell was built");
}
BENCHMARK(BM_CopieEtEntreesALaMain);

}  // namespace

BENCHMARK_MAIN();
