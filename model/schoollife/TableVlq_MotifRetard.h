#pragma once
// The school's reasons of lateness. A lateness given a reason copies its
// letter template (the data services do). An excusing reason (Dispense)
// leaves its latenesses out of the counts. Labels are unique, case ignored.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TColor;
using model::shared::TypeChaineCourte2;
using model::shared::TypeChaineCourte28;
using objectdb::TCardinalDynArray;

struct TypeMotifRetard {
  Cardinal Ident = 0;
  TypeChaineCourte2 Code;
  TypeChaineCourte28 Libelle;
  TColor Couleur = 0;             // red in the low byte
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
  bool Dispense = false;
};
QUORVEL_DECRIRE_RECORD(TypeMotifRetard, Ident, Code, Libelle, Couleur, NumeroLettreType, NumeroSMSType, Dispense)

class TXiMotifRetard_Base : public objectdb::TXiConvention<TypeMotifRetard> {
 public:
  TXiMotifRetard_Base(model::shared::TXiLettreTypeQDR* ATableLettreType, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true}, {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte28& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeMotifRetard::Libelle, ALibelle);
  }
  // In article-number order; 0 lists the reasons without a template.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMotifRetard::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMotifRetard::NumeroSMSType, ANumero);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned

  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// A new reason is empty.
class TXiMotifRetard : public TXiMotifRetard_Base {
 public:
  using TXiMotifRetard_Base::TXiMotifRetard_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMotifRetard);
