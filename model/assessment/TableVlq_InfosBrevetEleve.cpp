#include "model/assessment/TableVlq_InfosBrevetEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeInfosBrevetEleve);

namespace model::assessment {

void TXiInfosBrevetEleve_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                      {u"NumeroRelationElevePilier", FTableRelationElevePilierDeCompetence, true}});
}

TCardinalDynArray TXiInfosBrevetEleve::NumerosRelationsElevePilierDEleves(const TCardinalDynArray& ATableauEleves) {
  TCardinalDynArray r;
  for (const Cardinal e : ATableauEleves)
    if (const Cardinal n = NumeroRelationElevePilierLVEDEleve(e)) r.push_back(n);
  return r;
}

Cardinal TXiInfosBrevetEleve::NumeroServiceLVEDEleve(Cardinal ANumeroEleve) {
  const Cardinal validation = NumeroRelationElevePilierLVEDEleve(ANumeroEleve);
  if (validation == 0 || !FTableRelationElevePilierDeCompetence) return 0;
  const TypeRelationElevePilierDeCompetence* r = FTableRelationElevePilierDeCompetence->Lire(validation);
  return r ? r->NumeroService : 0;
}

}  // namespace model::assessment
