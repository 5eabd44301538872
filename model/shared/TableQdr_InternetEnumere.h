#pragma once
// The named answer lists that a news item's question offers, each allowing
// one or several choices. Names are unique, case ignored.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeInternetEnumere {
  Cardinal Ident = 0;
  TypeChaineCourte20 Nom;
  bool ChoixMultiple = false;  // several answers may be chosen
};
QUORVEL_DECRIRE_RECORD(TypeInternetEnumere, Ident, Nom, ChoixMultiple)

class TXiInternetEnumere_Base : public TXiConvention<TypeInternetEnumere> {
 public:
  // The name is cut to its capacity first, as it is stored.
  Cardinal NumeroArticleDeNom(const TypeChaineCourte20& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeInternetEnumere::Nom, ANom);
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiInternetEnumere : public TXiInternetEnumere_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetEnumere);
