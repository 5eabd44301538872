#pragma once
// Contacts with a student's family: one row per call, letter, interview...,
// with its date, medium, staff member, the letter sent or the SMS template
// used, the person spoken to and a comment. Other parts search index 4
// directly, on student, letter and date.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using model::shared::TypeChaineCourte50;
using model::shared::TypeChaineCourte80;
using objectdb::TCardinalDynArray;

struct TypeCommunication {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // never 0
  TDateTime Date = 0;
  Cardinal NumeroMedia = 0;          // 0 for none
  Cardinal NumeroPersonnel = 0;      // 0 for none
  Cardinal NumeroLettreEnvoyee = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;        // 0 for none
  TypeChaineCourte80 Interlocuteur;
  TypeChaineCourte50 Commentaire;
  bool PublicationWeb = false;
};
QUORVEL_DECRIRE_RECORD(TypeCommunication, Ident, NumeroEleve, Date, NumeroMedia, NumeroPersonnel, NumeroLettreEnvoyee,
                       NumeroSMSType, Interlocuteur, Commentaire, PublicationWeb)

class TXiCommunication_Base : public objectdb::TXiConvention<TypeCommunication> {
 public:
  TXiCommunication_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreEnvoyeeQDR* ATableLettreEnvoyee,
                        TXiMedia* ATableMedia, model::shared::TXiPersonnel* ATablePersonnel,
                        model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreEnvoyee(ATableLettreEnvoyee),
        FTableMedia(ATableMedia),
        FTablePersonnel(ATablePersonnel),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLettreEnvoyee", FTableLettreEnvoyee, true},
                        {u"NumeroMedia", FTableMedia, true},
                        {u"NumeroPersonnel", FTablePersonnel, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  // By letter (contacts without one first), then date, then article number.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveLettreEnvoyeeEtDate, &TypeCommunication::NumeroEleve, ANumero);
  }
  // The four below in article-number order.
  TCardinalDynArray NumerosArticlesDeLettreEnvoyeeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCommunication::NumeroLettreEnvoyee, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMediaNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCommunication::NumeroMedia, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCommunication::NumeroPersonnel, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCommunication::NumeroSMSType, ANumero);
  }

  TIndex IndexParDate() const { return FIndexParDate; }
  TIndex IndexParEleveEtDate() const { return FIndexParEleveEtDate; }
  TIndex IndexParEleveLettreEnvoyeeEtDate() const { return FIndexParEleveLettreEnvoyeeEtDate; }

 protected:
  model::assessment::TXiEleve* FTableEleve;                   // not owned
  model::shared::TXiLettreEnvoyeeQDR* FTableLettreEnvoyee;    // not owned
  TXiMedia* FTableMedia;                                      // not owned
  model::shared::TXiPersonnel* FTablePersonnel;               // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;                // not owned
  TIndex FIndexParDate = CreerIndexSuivant(NonUnique, {u"Date"});                                          // 2
  TIndex FIndexParEleveEtDate = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"Date"});                   // 3
  TIndex FIndexParEleveLettreEnvoyeeEtDate =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroLettreEnvoyee", u"Date"});                     // 4
};

// A new contact starts empty (the kit's default): no medium, staff member,
// letter or SMS template, not published.
class TXiCommunication : public TXiCommunication_Base {
 public:
  using TXiCommunication_Base::TXiCommunication_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeCommunication);
