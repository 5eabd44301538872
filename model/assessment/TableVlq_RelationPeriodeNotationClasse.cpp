#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"

namespace model::assessment {

void TXiRelationPeriodeNotationClasse::InitialiserArticle(TypeRelationPeriodeNotationClasse& ARelation) {
  ViderArticle(ARelation);
  ARelation.Coefficient = 256;
  ARelation.Arrondi = TypeArrondi::PasDArrondi;
  ARelation.NumeroBulletin = FTableBulletin ? FTableBulletin->NumeroStandard() : 0;
  ARelation.BulletinPublie = true;
  ARelation.RelevePublie = true;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationPeriodeNotationClasse);
