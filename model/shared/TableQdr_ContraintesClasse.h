#pragma once
// A class's timetable constraints (one row per class that has some). The
// table keeps the grid it was given; a new row is cleared.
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

class TXiContraintesClasse : public TXiConvention<TypeContraintesClasse> {
 public:
  explicit TXiContraintesClasse(model::params::TParametresGrille* AParametresGrille)
      : FParametresGrille(AParametresGrille) {}
  model::params::TParametresGrille* ParametresGrille() const { return FParametresGrille; }

 private:
  model::params::TParametresGrille* FParametresGrille;  // not owned
};

}  // namespace model::shared
