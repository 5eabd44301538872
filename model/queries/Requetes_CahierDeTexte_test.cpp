// Homework-book entries on cancelled lessons: weeks in common with the
// search, the cancellation over the entry's own weeks, creation order.
#include "model/queries/Requetes_CahierDeTexte.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiVisu_test.h"

namespace model::queries::cahierdetexte_test {
namespace {

namespace as = model::assessment;
namespace sl = model::schoollife;
using essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;

core::TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  core::TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

class HomeworkOnCancelledLessons : public essai::TBaseVisu {
 protected:
  Cardinal Cours() { return Ligne(Base->XiCours(), [](as::TypeCours&) {}); }
  void Annuler(Cardinal ACours, const core::TypeDomaine& ADomaine) {
    Ligne(Base->XiAnnulationCours(), [&](as::TypeAnnulationCours& a) {
      a.NumeroCours = ACours;
      a.Domaine = ADomaine;
    });
  }
  Cardinal Cahier(Cardinal ACours, const core::TypeDomaine& ADomaine) {
    return Ligne(Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& c) {
      c.NumeroCours = ACours;
      c.Domaine = ADomaine;
    });
  }
  objectdb::TCardinalDynArray Trouves(const core::TypeDomaine& ARecherche) {
    return Base->RequetesCahierDeTexte()->NumerosCahiersDeTextesSurCoursAnnules(ARecherche);
  }
};

TEST_F(HomeworkOnCancelledLessons, SharedWeeksAndTheLessonCancelledInTheEntrysWeeks) {
  const Cardinal annule = Cours(), normal = Cours();
  Annuler(annule, Semaines({4}));
  const Cardinal entree = Cahier(annule, Semaines({3, 4}));
  Cahier(normal, Semaines({3, 4}));
  // Cancelled in week 4 of the entry's weeks, found with week 4 in common.
  EXPECT_EQ(Trouves(Semaines({4, 5})), (objectdb::TCardinalDynArray{entree}));
  EXPECT_TRUE(Trouves(Semaines({5, 6})).empty());
  EXPECT_TRUE(Trouves({}).empty());
  // Week 3 is shared though not cancelled: the lesson is cancelled over the
  // entry's weeks, whatever the search.
  EXPECT_EQ(Trouves(Semaines({3})), (objectdb::TCardinalDynArray{entree}));
}

TEST_F(HomeworkOnCancelledLessons, WeeksOutsideOneToFiftyTwoNeverMatch) {
  const Cardinal cours = Cours();
  Annuler(cours, core::TypeDomaine::Plein());
  core::TypeDomaine zero, cinquanteTrois;
  zero.FSemaines[0] = 1;               // week 0 alone
  cinquanteTrois.FSemaines[6] = 0x20;  // week 53 alone
  Cahier(cours, zero);
  Cahier(cours, cinquanteTrois);
  const Cardinal toutes = Cahier(cours, core::TypeDomaine::Plein());
  EXPECT_EQ(Trouves(zero), objectdb::TCardinalDynArray{});
  EXPECT_EQ(Trouves(cinquanteTrois), objectdb::TCardinalDynArray{});
  core::TypeDomaine recherche = Semaines({10});
  recherche.FSemaines[0] |= 1;
  recherche.FSemaines[6] |= 0x20;
  EXPECT_EQ(Trouves(recherche), (objectdb::TCardinalDynArray{toutes}));
}

TEST_F(HomeworkOnCancelledLessons, ResultsComeInCreationOrder) {
  const Cardinal un = Cours(), deux = Cours();
  Annuler(un, Semaines({1}));
  Annuler(deux, Semaines({2}));
  const Cardinal a = Cahier(deux, Semaines({2})), b = Cahier(un, Semaines({1})), c = Cahier(deux, Semaines({2, 7}));
  EXPECT_EQ(Trouves(Semaines({1, 2})), (objectdb::TCardinalDynArray{a, b, c}));
}

}  // namespace
}  // namespace model::queries::cahierdetexte_test
