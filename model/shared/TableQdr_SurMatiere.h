#pragma once
// The subject groupings under which teaching services are gathered: short
// labels of 12 units (longer ones are cut), unique whatever their case. A
// teaching service points here by NumeroSurMatiere, 0 for none.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSurMatiere {
  Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSurMatiere, Ident, Libelle)

class TXiSurMatiere_Base : public TXiConvention<TypeSurMatiere> {
 public:
  // Case ignored, as the index compares.
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte12& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeSurMatiere::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiSurMatiere : public TXiSurMatiere_Base {
 public:
  using TXiSurMatiere_Base::TXiSurMatiere_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSurMatiere);
