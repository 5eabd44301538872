#pragma once
// Meal absences: per student and day, the states of his absence from the
// midday meal and from the evening meal (an empty set: not absent from that
// meal), with the settlement and mailing state. One row per student and
// day (dates compare with the generic tolerance).
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/Type_EtatAbsenceRepas.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using model::shared::TypeGenreAbsenceRepas;
using objectdb::TCardinalDynArray;

struct TypeAbsenceRepas {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // never 0
  TDateTime DateRepas = 0;
  TypeGenreAbsenceRepas GenreAbsenceRepas;
  bool Reglee = false;
  Cardinal NumeroLettreType = 0;  // 0 for none
  TDateTime DateEcheance = 0;     // 0 for none
  bool Selectionnee = false;      // for the next mailing
  Cardinal NumeroSMSType = 0;     // 0 for none
  bool SMSSelectionne = false;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceRepas, Ident, NumeroEleve, DateRepas, GenreAbsenceRepas, Reglee, NumeroLettreType,
                       DateEcheance, Selectionnee, NumeroSMSType, SMSSelectionne)

class TXiAbsenceRepas_Base : public objectdb::TXiConvention<TypeAbsenceRepas> {
 public:
  TXiAbsenceRepas_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                       model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve), FTableLettreType(ATableLettreType), FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDEleveEtDateRepas(Cardinal ANumeroEleve, TDateTime ADateRepas) {
    return NumeroArticleDe(FIndexParEleveEtDateRepas, &TypeAbsenceRepas::NumeroEleve, ANumeroEleve,
                           &TypeAbsenceRepas::DateRepas, ADateRepas);
  }
  // By day.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtDateRepas, &TypeAbsenceRepas::NumeroEleve, ANumero);
  }
  // The two below in article-number order.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceRepas::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceRepas::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtDateRepas() const { return FIndexParEleveEtDateRepas; }
  TIndex IndexParDateRepas() const { return FIndexParDateRepas; }

 protected:
  model::assessment::TXiEleve* FTableEleve;           // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned
  TIndex FIndexParEleveEtDateRepas = CreerIndexSuivant(Unique, {u"NumeroEleve", u"DateRepas"});  // 2
  TIndex FIndexParDateRepas = CreerIndexSuivant(NonUnique, {u"DateRepas"});                      // 3
};

// A new row starts empty (the kit's default): both meals' sets empty.
class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
 public:
  using TXiAbsenceRepas_Base::TXiAbsenceRepas_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeAbsenceRepas);
