#include "model/shared/TableQdr_ContraintesClasse.h"

namespace model::shared {

void TXiContraintesClasse::InitialiserArticle(TypeContraintesClasse& AContraintes) {
  ViderArticle(AContraintes);
  AContraintes.MaxMatinsTravailles = 8;
  AContraintes.MaxApresMidisTravailles = 8;
  if (!FParametresGrille) return;
  AContraintes.NombreHeuresEcourteesAuPlusTot = FParametresGrille->PlacesParSequence();
  AContraintes.NombreHeuresEcourteesAuPlusTard = FParametresGrille->PlacesParSequence();
  const auto& jours = FParametresGrille->JoursConcernesDemiPension();
  for (Cardinal j = 0; j < FParametresGrille->JoursParSemaine() && j < jours.size(); ++j)
    if (jours[j]) AContraintes.JoursConcernesDemiPension.Inclure(static_cast<Byte>(j));
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeContraintesClasse);
