#pragma once
// The dishes of the published menus, each of one kind. Names are unique
// whatever the kind: two dishes of one name are refused even of different
// kinds.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_GenrePlat.h"

namespace model::shared {

struct TypeInternetAliment {
  Cardinal Ident = 0;
  core::TypeChaineCourte100 Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
QUORVEL_DECRIRE_RECORD(TypeInternetAliment, Ident, Nom, Plat)

class TXiInternetAliment_Base : public TXiConvention<TypeInternetAliment> {
 public:
  // The name is cut to its capacity first, as it is stored.
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeInternetAliment::Nom, core::TypeChaineCourte100(ANom));
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiInternetAliment : public TXiInternetAliment_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetAliment);
