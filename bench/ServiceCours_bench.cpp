// Deleting 200 lessons, each with two cancellations, two teachers and two
// labels, through the lessons' service (its cascades going to the real
// services of those rows), beside the same lookups and DetruireCS calls
// written by hand, one transaction per lesson as the service opens.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_Cours.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
using core::TCardinalDynArray;
namespace as = model::assessment;
namespace sh = model::shared;
namespace sp = services::product;

constexpr int kCours = 200, kParCours = 2;

using bench_lignes::Creer;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    using services::shared::essai::Persister;
    Persister(Net, &b, b.XiMatiere(), u"Matiere");
    Persister(Net, &b, b.XiProfesseur(), u"Professeur");
    Persister(Net, &b, b.XiEtiquetteCours(), u"EtiquetteCours");
    Persister(Net, &b, b.XiCours(), u"Cours");
    Persister(Net, &b, b.XiAnnulationCours(), u"AnnulationCours");
    Persister(Net, &b, b.XiRelationCoursEtiquette(), u"RelationCoursEtiquette");
    Persister(Net, &b, b.XiRelationCoursRessource(), u"RelationCoursRessource");
    Persister(Net, &b, b.XiRelationCoursSubstitut(), u"RelationCoursSubstitut");
    Persister(Net, &b, b.XiCahierDeTexte(), u"CahierDeTexte");
    using services::shared::CreerService;
    Cours = CreerService<sp::TServiceCours>(&Liste, &b, &Net).Get();
    CreerService<sp::TServiceAnnulationCours>(&Liste, &b, &Net);
    CreerService<sp::TServiceRelationCoursEtiquette>(&Liste, &b, &Net);
    CreerService<sp::TServiceRelationCoursRessource>(&Liste, &b, &Net);
    CreerService<sp::TServiceRelationCoursSubstitut>(&Liste, &b, &Net);
    Matiere = Creer(b.XiMatiere(), [](sh::TypeMatiere&) {});
    for (int i = 0; i < kParCours; ++i) {
      const auto nom = [i](char16_t AC) { return core::String(static_cast<size_t>(i + 1), AC); };
      Professeurs[i] = Creer(b.XiProfesseur(), [&](sh::TypeProfesseur& p) { p.Nom = nom(u'P'); });
      // Label reasons are unique.
      Etiquettes[i] = Creer(b.XiEtiquetteCours(), [&](sh::TypeEtiquetteCours& e) { e.Raison = nom(u'E'); });
    }
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  TCardinalDynArray Remplir() {
    auto& b = *Base;
    TCardinalDynArray cours;
    for (int c = 0; c < kCours; ++c) {
      const Cardinal n = Creer(b.XiCours(), [&](as::TypeCours& x) {
        x.NumeroMatiere = Matiere;
        x.Place = static_cast<Cardinal>(c);
      });
      cours.push_back(n);
      for (int i = 0; i < kParCours; ++i) {
        Creer(b.XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
          a.NumeroCours = n;
          a.CauseAnnulation = -3 * i;
          a.Domaine.Inclure(i + 1);
        });
        Creer(b.XiRelationCoursRessource(), [&](as::TypeRelationCoursRessource& r) {
          r.NumeroCours = n;
          r.NumeroProfesseur = Professeurs[i];
        });
        Creer(b.XiRelationCoursEtiquette(), [&](as::TypeRelationCoursEtiquette& r) {
          r.NumeroCours = n;
          r.NumeroEtiquetteCours = Etiquettes[i];
          r.Semaine = static_cast<Cardinal>(i + 1);
        });
      }
    }
    return cours;
  }
  // Nothing left of the lessons, and the teachers and labels kept.
  bool Juste() const {
    const auto& b = *Base;
    return b.XiCours()->NombreArticles() == 0 && b.XiAnnulationCours()->NombreArticles() == 0 &&
           b.XiRelationCoursRessource()->NombreArticles() == 0 &&
           b.XiRelationCoursEtiquette()->NombreArticles() == 0 && b.XiProfesseur()->Existe(Professeurs[1]) &&
           b.XiEtiquetteCours()->Existe(Etiquettes[1]);
  }
  // Every row of the set made.
  bool Rempli(const TCardinalDynArray& ACours) const {
    const auto& b = *Base;
    constexpr auto cours = static_cast<Cardinal>(kCours), rangs = static_cast<Cardinal>(kCours * kParCours);
    for (int i = 0; i < kParCours; ++i)
      if (Professeurs[i] == 0 || Etiquettes[i] == 0) return false;
    return ACours.size() == cours && b.XiCours()->NombreArticles() == cours &&
           b.XiAnnulationCours()->NombreArticles() == rangs &&
           b.XiRelationCoursRessource()->NombreArticles() == rangs &&
           b.XiRelationCoursEtiquette()->NombreArticles() == rangs;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  sp::TServiceCours* Cours = nullptr;
  Cardinal Matiere = 0, Professeurs[kParCours] = {}, Etiquettes[kParCours] = {};
};

// Times ASupprimer over a fresh set each iteration, the set checked whole
// before and the deletion checked after, both untimed.
template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& ASupprimer) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const TCardinalDynArray cours = AJeu.Remplir();
    if (!AJeu.Rempli(cours)) {
      AEtat.SkipWithError("the set of lessons was not made whole");
      break;
    }
    AEtat.ResumeTiming();
    ASupprimer(cours);
    AEtat.PauseTiming();
    if (!AJeu.Juste()) {
      AEtat.SkipWithError("rows of the lessons left, or other rows gone");
      break;
    }
    AEtat.ResumeTiming();
  }
}

void BM_SupprimerTableauCours_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&](const TCardinalDynArray& ACours) {
    core::LeverSiErreur(
        jeu.Cours->SupprimerTableau(ACours, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  });
}
BENCHMARK(BM_SupprimerTableauCours_Service)->Unit(benchmark::kMicrosecond);

// The same lookups in the same order and the same deletions, one
// transaction per lesson.
void BM_SupprimerTableauCours_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  Mesurer(AEtat, jeu, [&](const TCardinalDynArray& ACours) {
    for (const Cardinal c : ACours) {
      b.XiCours()->VerifierReference(c, false);
      services::shared::TGardeTransaction garde(b.CreerTransaction(false));
      for (const Cardinal n : b.XiAnnulationCours()->NumerosArticlesDeCoursNumero(c))
        b.XiAnnulationCours()->DetruireCS(n);
      benchmark::DoNotOptimize(b.XiCahierDeTexte()->NumerosArticlesDeCoursNumero(c));
      for (const Cardinal n : b.XiRelationCoursRessource()->NumerosArticlesDeCoursNumero(c))
        b.XiRelationCoursRessource()->DetruireCS(n);
      benchmark::DoNotOptimize(b.XiRelationCoursSubstitut()->NumerosArticlesDeCoursNormalNumero(c));
      benchmark::DoNotOptimize(b.XiRelationCoursSubstitut()->NumerosArticlesDeCoursSubstitutNumero(c));
      for (const Cardinal n : b.XiRelationCoursEtiquette()->NumerosArticlesDeCoursNumero(c))
        b.XiRelationCoursEtiquette()->DetruireCS(n);
      b.XiCours()->DetruireCS(c);
      garde.Commit();
    }
  });
}
BENCHMARK(BM_SupprimerTableauCours_Manuel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
