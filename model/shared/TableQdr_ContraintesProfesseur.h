#pragma once
// A teacher's timetable constraints (one row per teacher that has some).
// The table keeps the grid it was given; a new row is cleared.
#include "model/params/ParametresQdr_Grille.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

// Days 0 to 6 of the week, bit d for day d.
using TypeJoursSemaine = core::TEnsemble<Byte, 0, 6>;

struct TypeContraintesProfesseur {
  Cardinal Ident = 0;
  bool TravailEnDemiJournee = false;
  Cardinal MaxHeuresParJour = 0;
  Cardinal MaxHeuresMatin = 0;
  Cardinal MaxHeuresApresMidi = 0;
  Cardinal MaxMatinsTravailles = 0;
  Cardinal MaxApresMidisTravailles = 0;
  Cardinal JoursLibresGarantis = 0;
  Cardinal DemiJoursLibresGarantis = 0;
  Cardinal JoursEcourtesAuPlusTotGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTot = 0;
  Cardinal JoursEcourtesAuPlusTardGarantis = 0;
  Cardinal NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};
QUORVEL_DECRIRE_RECORD(TypeContraintesProfesseur, Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles, JoursLibresGarantis,
                       DemiJoursLibresGarantis, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension)

class TXiContraintesProfesseur : public TXiConvention<TypeContraintesProfesseur> {
 public:
  explicit TXiContraintesProfesseur(model::params::TParametresGrille* AParametresGrille)
      : FParametresGrille(AParametresGrille) {}
  model::params::TParametresGrille* ParametresGrille() const { return FParametresGrille; }

 private:
  model::params::TParametresGrille* FParametresGrille;  // not owned
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeContraintesProfesseur);
