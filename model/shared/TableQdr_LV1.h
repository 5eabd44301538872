#pragma once
// The first modern languages students can take, by label (unique, case
// ignored, accents significant). No reference, no built-in row.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeLV1 {
  Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLV1, Ident, Libelle)

class TXiLV1_Base : public TXiConvention<TypeLV1> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte12& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeLV1::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiLV1 : public TXiLV1_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeLV1);
