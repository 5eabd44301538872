#pragma once
// Rooms of a national import, held as they came until a room of the base
// points to one (its NumeroSalleGEP). Unique by name.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeChaineCourte15 = core::_TYPE_CHAINE_COURTE<15>;

struct TypeSalleGEP {
  Cardinal Ident = 0;
  TypeChaineCourte15 Nom;
  bool Traite = false;
};
QUORVEL_DECRIRE_RECORD(TypeSalleGEP, Ident, Nom, Traite)

class TXiSalleGEP_Base : public TXiConvention<TypeSalleGEP> {
 public:
  Cardinal NumeroArticleDeNom(const TypeChaineCourte15& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeSalleGEP::Nom, ANom);
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiSalleGEP : public TXiSalleGEP_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSalleGEP);
