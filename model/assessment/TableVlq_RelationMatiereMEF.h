#pragma once
// The links of subjects to the national programmes of study. Declared ahead
// of its own work: only what the teaching services need to point here.
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

struct TypeRelationMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;  // TXiMatiere, required
  Cardinal NumeroMEF = 0;      // TXiMEF, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationMatiereMEF, Ident, NumeroMatiere, NumeroMEF)

class TXiRelationMatiereMEF : public TXiProvisoire<TypeRelationMatiereMEF> {
 public:
  TXiRelationMatiereMEF(model::shared::TXiMatiere* ATableMatiere, model::shared::TXiMEF* ATableMEF)
      : FTableMatiere(ATableMatiere), FTableMEF(ATableMEF) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    DeclarerReference(u"NumeroMatiere", FTableMatiere, false);
    DeclarerReference(u"NumeroMEF", FTableMEF, false);
  }
  // In article-number order (no index yet).
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationMatiereMEF::NumeroMatiere, ANumero);
  }

 protected:
  model::shared::TXiMatiere* FTableMatiere;  // not owned
  model::shared::TXiMEF* FTableMEF;          // not owned
};

}  // namespace model::assessment
