#pragma once
// A class's timetable constraints (one row per class that has some). The
// table keeps the grid it was given and reads it at each new row, so a new
// row follows the grid as it is then.
#include "model/shared/TableQdr_ContraintesProfesseur.h"

namespace model::shared {

struct TypeContraintesClasse {
  Cardinal Ident = 0;
  bool TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};
QUORVEL_DECRIRE_RECORD(TypeContraintesClasse, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

class TXiContraintesClasse_Base : public TXiConvention<TypeContraintesClasse> {};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
 public:
  explicit TXiContraintesClasse(model::params::TParametresGrille* AParametresGrille)
      : FParametresGrille(AParametresGrille) {}
  model::params::TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  // No built-in empty row.
  static constexpr Cardinal NumeroArticleVide() { return 0; }

  // Eight mornings and afternoons at most; days shortened by one sequence
  // of the grid; the grid's half-board days.
  void InitialiserArticle(TypeContraintesClasse& AContraintes) override;

 private:
  model::params::TParametresGrille* FParametresGrille;  // not owned
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeContraintesClasse);
