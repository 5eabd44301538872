#pragma once
// Absences of a boarder from the boarding house, between two date-times,
// with their reason, settlement and mailing state. Two absences of one
// student cannot begin at the same instant (dates compare with the generic
// tolerance); a student's absences are listed by their end.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using objectdb::TCardinalDynArray;

struct TypeAbsenceInternat {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // never 0
  Cardinal NumeroMotif = 0;  // 0 while no reason is given
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool Reglee = false;
  Cardinal NumeroLettreType = 0;  // 0 for none
  TDateTime DateEcheance = 0;     // 0 for none
  bool Selectionnee = false;      // for the next mailing
  Cardinal NumeroSMSType = 0;     // 0 for none
  bool SMSSelectionne = false;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceInternat, Ident, NumeroEleve, NumeroMotif, DateDebut, DateFin, Reglee,
                       NumeroLettreType, DateEcheance, Selectionnee, NumeroSMSType, SMSSelectionne)

class TXiAbsenceInternat_Base : public objectdb::TXiConvention<TypeAbsenceInternat> {
 public:
  TXiAbsenceInternat_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                          TXiMotifAbsenceEleve* ATableMotifAbsenceEleve, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreType(ATableLettreType),
        FTableMotifAbsenceEleve(ATableMotifAbsenceEleve),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroMotif", FTableMotifAbsenceEleve, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDEleveEtDateDebut(Cardinal ANumeroEleve, TDateTime ADateDebut) {
    return NumeroArticleDe(FIndexParEleveEtDateDebut, &TypeAbsenceInternat::NumeroEleve, ANumeroEleve,
                           &TypeAbsenceInternat::DateDebut, ADateDebut);
  }
  // By end, not by beginning.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtDateFin, &TypeAbsenceInternat::NumeroEleve, ANumero);
  }
  // The three below in article-number order.
  TCardinalDynArray NumerosArticlesDeMotifNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceInternat::NumeroMotif, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceInternat::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceInternat::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtDateDebut() const { return FIndexParEleveEtDateDebut; }
  TIndex IndexParEleveEtDateFin() const { return FIndexParEleveEtDateFin; }

 protected:
  model::assessment::TXiEleve* FTableEleve;             // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;    // not owned
  TXiMotifAbsenceEleve* FTableMotifAbsenceEleve;        // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;          // not owned
  TIndex FIndexParEleveEtDateDebut = CreerIndexSuivant(Unique, {u"NumeroEleve", u"DateDebut"});   // 2
  TIndex FIndexParEleveEtDateFin = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateFin"});    // 3
};

// A new absence starts empty (the kit's default).
class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
 public:
  using TXiAbsenceInternat_Base::TXiAbsenceInternat_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeAbsenceInternat);
