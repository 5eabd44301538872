#pragma once
// Free comments on a student's guidance, each owned by one student; the
// guidance rows point to them.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Eleve.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeCommentaireOrientation {
  Cardinal Ident = 0;
  core::TypeChaineCourte255 Libelle;
  Cardinal NumeroEleve = 0;  // TXiEleve, required
};
QUORVEL_DECRIRE_RECORD(TypeCommentaireOrientation, Ident, Libelle, NumeroEleve)

class TXiCommentaireOrientation_Base : public objectdb::TXiConvention<TypeCommentaireOrientation> {
 public:
  explicit TXiCommentaireOrientation_Base(model::assessment::TXiEleve* ATableEleve) : FTableEleve(ATableEleve) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
  }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCommentaireOrientation::NumeroEleve, ANumero);
  }

 protected:
  model::assessment::TXiEleve* FTableEleve;  // not owned
};

class TXiCommentaireOrientation : public TXiCommentaireOrientation_Base {
 public:
  using TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeCommentaireOrientation);
