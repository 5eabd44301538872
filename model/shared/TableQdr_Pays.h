#pragma once
// Countries. Rows are referenced by article number from contacts, students
// and guardians; the lists show them by name and by nationality.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypePays {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
};
QUORVEL_DECRIRE_RECORD(TypePays, Ident, Code, Nom, Nationalite)

class TXiPays_Base : public TXiConvention<TypePays> {
 public:
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParNationalite() const { return FIndexParNationalite; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});                  // 2
  TIndex FIndexParNationalite = CreerIndexSuivant(NonUnique, {u"Nationalite"});  // 3
};

class TXiPays : public TAvecArticlesPreExistants<TXiPays_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePays);
