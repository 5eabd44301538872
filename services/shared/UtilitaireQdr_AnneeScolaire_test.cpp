// Week sets moved from one school year's numbering to another's.
#include "services/shared/UtilitaireQdr_AnneeScolaire.h"

#include <gtest/gtest.h>

namespace services::shared::utilitaire_qdr_annee_scolaire_test {
namespace {

TypeDomaine De(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (const Integer s : ASemaines) d.Inclure(s);
  return d;
}
TypeDomaine Plage(Integer ADebut, Integer AFin) { return Semaines(ADebut, AFin); }

TEST(AnneeScolaire, WeekSetsMoveByTheShift) {
  struct Cas {
    const char* Nom;
    Integer Ancien, Decalage, Derniere;
    TypeDomaine Avant;
    bool Completer, AnneeComplete;
    TypeDomaine Apres;
    bool Reponse;
  };
  const Cas cas[] = {
      {"later start", 52, 2, 52, De({3, 4, 10}), false, false, De({1, 2, 8}), true},
      {"weeks before the new year go", 52, 2, 52, De({1, 2}), false, false, TypeDomaine::Vide(), false},
      {"earlier start gains its first week", 52, -1, 52, De({1, 2}), true, false, De({1, 2, 3}), true},
      {"earlier start without completion", 52, -1, 52, De({1, 2}), false, false, De({2, 3}), true},
      {"weeks after the new end go", 36, 0, 30, De({31, 32}), false, false, TypeDomaine::Vide(), false},
      {"a longer year extends a set reaching the old end", 30, 0, 36, Plage(20, 30), true, false, Plage(20, 36),
       true},
      {"the whole old year becomes the whole new one", 36, 2, 40, Plage(1, 36), false, false, Plage(1, 38), true},
      {"or the full set", 36, 2, 40, Plage(1, 36), false, true, TypeDomaine::Plein(), true},
      {"a result equal to the new year is the full set", 36, 2, 40, Plage(3, 40), false, true, TypeDomaine::Plein(),
       true},
      {"the full set stays", 36, 5, 40, TypeDomaine::Plein(), true, true, TypeDomaine::Plein(), true},
      {"no week past 52", 52, -3, 52, De({50, 51}), false, false, TypeDomaine::Vide(), true},
  };
  for (const Cas& c : cas) {
    const TUtilitaireAnneeScolaire u(true, c.Ancien, c.Decalage, c.Derniere);
    TypeDomaine d = c.Avant;
    EXPECT_EQ(u.DecalerDomaineSiPossible(d, c.Completer, c.AnneeComplete), c.Reponse) << c.Nom;
    EXPECT_EQ(d.VersChaine(), c.Apres.VersChaine()) << c.Nom;
  }
}

TEST(AnneeScolaire, WithoutShiftNothingMoves) {
  const TUtilitaireAnneeScolaire u(false, 52, 2, 52);
  for (const TypeDomaine& avant : {De({1, 2}), De({3, 4, 10}), TypeDomaine::Vide(), Plage(1, 52)}) {
    TypeDomaine d = avant;
    EXPECT_TRUE(u.DecalerDomaineSiPossible(d, true, true));
    EXPECT_EQ(d, avant);
  }
  EXPECT_EQ(TUtilitaireAnneeScolaire(true, 52, 2, 52).NouvellePremiereSemaine(), 3);
}

}  // namespace
}  // namespace services::shared::utilitaire_qdr_annee_scolaire_test
