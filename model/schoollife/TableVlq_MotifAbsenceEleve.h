#pragma once
// The school's reasons of student absences. Giving a reason to an absence
// copies its flags and templates into the absence (the data services do),
// which then keeps its own copies. Labels are unique, case ignored. The
// boarding and national-format absences take their reasons here too.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte2;
using model::shared::TypeChaineCourte28;
using model::shared::TColor;
using objectdb::TCardinalDynArray;

struct TypeMotifAbsenceEleve {
  Cardinal Ident = 0;
  TypeChaineCourte2 Code;
  TypeChaineCourte28 Libelle;
  TColor Couleur = 0;              // red in the low byte
  bool Sante = false;              // the absence gets CauseSante
  bool Recevable = false;          // the absence gets MotifRecevable
  bool HorsEtablissement = false;  // the absence gets HorsEtablissement
  Cardinal NumeroLettreType = 0;   // 0 for none
  bool Dispense = false;           // the absence counts no half-day on the report card
  Cardinal NumeroSMSType = 0;      // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeMotifAbsenceEleve, Ident, Code, Libelle, Couleur, Sante, Recevable, HorsEtablissement,
                       NumeroLettreType, Dispense, NumeroSMSType)

class TXiMotifAbsenceEleve_Base : public objectdb::TXiConvention<TypeMotifAbsenceEleve> {
 public:
  TXiMotifAbsenceEleve_Base(model::shared::TXiLettreTypeQDR* ATableLettreType,
                            model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true}, {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte28& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeMotifAbsenceEleve::Libelle, ALibelle);
  }
  // In article-number order; 0 lists the reasons without a template.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMotifAbsenceEleve::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeMotifAbsenceEleve::NumeroSMSType, ANumero);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned

  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// A new reason is empty.
class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
 public:
  using TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMotifAbsenceEleve);
