#pragma once
// Companies' professional domains, by label. No built-in row.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeDomaineProfessionnel {
  Cardinal Ident = 0;
  TypeChaineCourte45 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeDomaineProfessionnel, Ident, Libelle)

class TXiDomaineProfessionnel : public TXiConvention<TypeDomaineProfessionnel> {
 public:
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});  // 2
};

}  // namespace model::shared
