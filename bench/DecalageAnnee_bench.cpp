// Moving the school year's first date one week earlier over 100 000
// absences, 50 000 lateness rows and 20 000 courses through the year service
// and the local services it calls, beside the same place arithmetic and
// ModifierCS calls written by hand. The absence and lateness tables are
// still declared ahead of their work: their rows live here, read and
// written through the year service's accessors and the lateness service.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/GrilleEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

namespace {

using core::Cardinal;
using core::TDateTime;
using core::TypeDomaine;
using L = services::shared::TLignesVieScolaireAnnee;
namespace mc = model::contracts;
namespace ss = services::shared;

constexpr Cardinal kAbsences = 100'000, kRetards = 50'000, kCours = 20'000;
constexpr Cardinal kSupprime = 0xFFFFFFFFu;  // a lateness row deleted

struct TJeu {
  TJeu() {
    platform::ReinitialiserContexteProcessus();
    Net.SetBaseXi(Base.get());
    ss::essai::GrilleVingtPlaces(*Base->ParametresGrille(), {true, true, true, true, true, false, false});
    Service = ss::CreerService<ss::TServiceParametresAnnee>(&Liste, Base.get(), &Net).Get();
    for (auto* f : {&Faux.Recenser<mc::IServiceCahierDeTexte>(), &Faux.Recenser<mc::IServiceRelationClasseEleve>(),
                    &Faux.Recenser<mc::IServiceRelationGroupeEleve>(), &Faux.Recenser<mc::IServiceJourFerie>(),
                    &Faux.Recenser<mc::IServiceDispense>(), &Faux.Recenser<mc::IServicePeriodeNotation>(),
                    &Faux.Recenser<mc::IServiceRelationPeriodeNotationClasse>(),
                    &Faux.Recenser<mc::IServicePunition>(), &Faux.Recenser<mc::IServiceAbsenceEleve>()})
      f->Journaliser = false;
    auto& retard = Faux.Recenser<mc::IServiceRetard>();
    retard.Journaliser = false;
    retard.Reaction = [this](const std::string& AOp, void* const* A) {
      const Cardinal n = *static_cast<Cardinal*>(A[1]);
      if (AOp == "ModifierPlace") Retards[n - 1].Place = *static_cast<Cardinal*>(A[2]);
      else if (AOp == "Supprimer") Retards[n - 1].Place = kSupprime;
    };
    auto& cours = Faux.Recenser<mc::IServiceCours>();
    cours.Journaliser = false;
    cours.Reaction = [this](const std::string& AOp, void* const* A) {
      if (AOp != "ModifierDomaineEtAppel") return;
      const Cardinal n = *static_cast<Cardinal*>(A[1]);
      ModifierCours(n, *static_cast<const TypeDomaine*>(A[2]), *static_cast<const TypeDomaine*>(A[3]));
    };
    L lignes;
    lignes.Absences = [this](L::TBase&) { return Absences; };
    lignes.Retards = [this](L::TBase&) { return Retards; };
    lignes.ModifierAbsence = [this](mc::IServiceAbsenceEleve&, L::TBase&, const L::TAbsence& A) {
      Absences[A.Numero - 1] = A;
      return core::TRef<core::IResultat>();
    };
    ss::InstallerLignesVieScolaireAnnee(std::move(lignes));

    for (Cardinal i = 0; i < kAbsences; ++i) {
      const Cardinal debut = (i * 37) % (300 * 20);
      AbsencesDepart.push_back({i + 1, debut, i % 10 == 0 ? ss::kPlaceSansFin : debut + 10 + i % 50});
    }
    for (Cardinal i = 0; i < kRetards; ++i) RetardsDepart.push_back({i + 1, (i * 53) % (360 * 20)});
    for (Cardinal i = 0; i < kCours; ++i) {
      TypeDomaine d;
      d.InclurePlage(static_cast<int>(1 + i % 41), static_cast<int>(12 + i % 41));
      NumerosCours.push_back(bench_lignes::Creer(Base->XiCours(), [&](model::assessment::TypeCours& c) {
        c.DomaineCours = d;
        c.DomaineAppel = d;
      }));
      DomainesDepart.push_back(d);
    }
  }
  ~TJeu() {
    ss::InstallerLignesVieScolaireAnnee({});
    Liste.Vider();
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  void ModifierCours(Cardinal ANumero, const TypeDomaine& ADomaine, const TypeDomaine& AAppel) {
    auto& t = *Base->XiCours();
    model::assessment::TypeCours c = t.Get(ANumero);
    c.DomaineCours = ADomaine;
    c.DomaineAppel = AAppel;
    t.ModifierCS(ANumero, c);
  }
  // The year back on Monday 6 September 2010 and every row as it started.
  void Remettre() {
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
    Absences = AbsencesDepart;
    Retards = RetardsDepart;
    for (size_t i = 0; i < NumerosCours.size(); ++i) ModifierCours(NumerosCours[i], DomainesDepart[i], DomainesDepart[i]);
  }
  bool Decale() const {
    return Absences[1].PlaceDebut == AbsencesDepart[1].PlaceDebut + 140 && Retards[1].Place == RetardsDepart[1].Place + 140 &&
           Base->XiCours()->Get(NumerosCours[0]).DomaineCours.Contient(13) &&
           !Base->XiCours()->Get(NumerosCours[0]).DomaineCours.Contient(1);
  }

  static inline const TDateTime kLundi = platform::EncoderDate(2010, 9, 6);
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::essai::TFauxServices Faux{Liste};
  ss::TServiceParametresAnnee* Service = nullptr;
  std::vector<L::TAbsence> AbsencesDepart, Absences;
  std::vector<L::TRetard> RetardsDepart, Retards;
  std::vector<Cardinal> NumerosCours;
  std::vector<TypeDomaine> DomainesDepart;
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

template <class F>
void Mesurer(benchmark::State& state, F ADecaler) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    state.PauseTiming();
    j.Remettre();
    state.ResumeTiming();
    ADecaler(j);
    state.PauseTiming();
    if (!j.Decale()) state.SkipWithError("rows not shifted");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (kAbsences + kRetards + kCours));
}

void BM_PremiereDateUneSemainePlusTot_Services(benchmark::State& state) {
  Mesurer(state, [](TJeu& j) {
    core::LeverSiErreur(j.Service->AffecterPremiereDate(TJeu::kLundi - 7, false, false, false, false));
  });
}
BENCHMARK(BM_PremiereDateUneSemainePlusTot_Services)->Unit(benchmark::kMillisecond);

// The same shift written out: one week is 140 places and moves the weeks on
// by one; the year's bounds are those the service reaches.
void BM_PremiereDateUneSemainePlusTot_ALaMain(benchmark::State& state) {
  Mesurer(state, [](TJeu& j) {
    auto& annee = *j.Base->ParametresAnnee();
    annee.SetPremiereEtDerniereDate(TJeu::kLundi - 7, TJeu::kLundi + 356, false);  // as the service leaves them
    const int64_t decalage = 140, premiere = j.Service->PremierePlace(), derniere = j.Service->DernierePlace();
    for (L::TAbsence& a : j.Absences) {
      a.PlaceDebut = static_cast<Cardinal>(std::max<int64_t>(int64_t{a.PlaceDebut} + decalage, premiere));
      if (a.PlaceFin != ss::kPlaceSansFin)
        a.PlaceFin = static_cast<Cardinal>(std::min<int64_t>(int64_t{a.PlaceFin} + decalage, derniere));
    }
    for (L::TRetard& r : j.Retards) {
      const int64_t place = int64_t{r.Place} + decalage;
      r.Place = place > derniere ? kSupprime : static_cast<Cardinal>(place);
    }
    const TypeDomaine& an = annee.DomaineAnneeScolaire();
    const auto decaler = [&](const TypeDomaine& d) {
      TypeDomaine r;
      for (int s = 1; s < 51; ++s)
        if (d.Contient(s)) r.Inclure(s + 1);
      return TypeDomaine::DepuisImage(r.Image() & an.Image() & TypeDomaine::kMasque);
    };
    auto& cours = *j.Base->XiCours();
    for (const Cardinal n : cours.NumerosArticles()) {
      const auto& c = cours.Get(n);
      j.ModifierCours(n, decaler(c.DomaineCours), decaler(c.DomaineAppel));
    }
  });
}
BENCHMARK(BM_PremiereDateUneSemainePlusTot_ALaMain)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
