#pragma once
// Companies' professional domains, by label (unique). No built-in row.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeDomaineProfessionnel {
  Cardinal Ident = 0;
  TypeChaineCourte45 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeDomaineProfessionnel, Ident, Libelle)

class TXiDomaineProfessionnel_Base : public TXiConvention<TypeDomaineProfessionnel> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte45& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeDomaineProfessionnel::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
 public:
  // Empty for a number naming no row.
  String LibelleDeNumero(Cardinal ANumeroActivite) const {
    return ValeurDe(ANumeroActivite, &TypeDomaineProfessionnel::Libelle).TexteSansControle();
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDomaineProfessionnel);
