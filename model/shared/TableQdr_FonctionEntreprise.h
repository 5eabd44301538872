#pragma once
// The functions a tutor or a company's contact holds in the company, by
// name (unique). A row still named by one of them cannot go.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeFonctionEntreprise {
  Cardinal Ident = 0;
  TypeChaineCourte30 Nom;
};
QUORVEL_DECRIRE_RECORD(TypeFonctionEntreprise, Ident, Nom)

class TXiFonctionEntreprise_Base : public TXiConvention<TypeFonctionEntreprise> {
 public:
  // The name cut to 30 units first.
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeFonctionEntreprise::Nom, TypeChaineCourte30(ANom));
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiFonctionEntreprise : public TXiFonctionEntreprise_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeFonctionEntreprise);
