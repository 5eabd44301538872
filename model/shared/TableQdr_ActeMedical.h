#pragma once
// Medical acts: the reference list the infirmary records on a visit. Labels
// are short strings of 40 (longer ones are cut) and unique.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeActeMedical {
  Cardinal Ident = 0;
  TypeChaineCourte40 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeActeMedical, Ident, Libelle)

class TXiActeMedical_Base : public TXiConvention<TypeActeMedical> {
 public:
  // The label is cut to 40 units, as stored.
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte40& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeActeMedical::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiActeMedical : public TXiActeMedical_Base {
 public:
  using TXiActeMedical_Base::TXiActeMedical_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeActeMedical);
