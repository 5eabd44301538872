#pragma once
// The follow-up actions of an internship (a visit, a call, a letter...):
// dated, with the kind of action (a disciplinary-file object), place,
// templates used, comment and the tutor concerned.
#include "core/Types.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::TDateTime;
using objectdb::TCardinalDynArray;

struct TypeSuiviStage {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroObjetDossier = 0;  // the kind of action, never 0
  TDateTime Date = 0;
  Cardinal NumeroLieuDossier = 0;  // 0 for none
  String Commentaire;
  Cardinal NumeroLettreType = 0;     // 0 for none
  Cardinal NumeroSMSType = 0;        // 0 for none
  Cardinal NumeroMaitreDeStage = 0;  // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeSuiviStage, Ident, NumeroStage, NumeroObjetDossier, Date, NumeroLieuDossier, Commentaire,
                       NumeroLettreType, NumeroSMSType, NumeroMaitreDeStage)

class TXiSuiviStage_Base : public objectdb::TXiConvention<TypeSuiviStage> {
 public:
  TXiSuiviStage_Base(model::shared::TXiLettreTypeQDR* ATableLettreType, model::shared::TXiLieuDossier* ATableLieuDossier,
                     TXiMaitreDeStage* ATableMaitreDeStage, model::shared::TXiObjetDossier* ATableObjetDossier,
                     model::shared::TXiSMSTypeQDR* ATableSMSType, TXiStage* ATableStage)
      : FTableLettreType(ATableLettreType),
        FTableLieuDossier(ATableLieuDossier),
        FTableMaitreDeStage(ATableMaitreDeStage),
        FTableObjetDossier(ATableObjetDossier),
        FTableSMSType(ATableSMSType),
        FTableStage(ATableStage) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroLieuDossier", FTableLieuDossier, true},
                        {u"NumeroMaitreDeStage", FTableMaitreDeStage, true},
                        {u"NumeroObjetDossier", FTableObjetDossier, false},
                        {u"NumeroSMSType", FTableSMSType, true},
                        {u"NumeroStage", FTableStage, false}});
  }

  // By date, then article number.
  TCardinalDynArray NumerosArticlesDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParStageEtDate, &TypeSuiviStage::NumeroStage, ANumero);
  }
  // The others in article-number order (a walk).
  TCardinalDynArray NumerosArticlesDObjetDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroObjetDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLieuDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroLieuDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroSMSType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMaitreDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroMaitreDeStage, ANumero);
  }

  TIndex IndexParStageEtDate() const { return FIndexParStageEtDate; }

 protected:
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  model::shared::TXiLieuDossier* FTableLieuDossier;   // not owned
  TXiMaitreDeStage* FTableMaitreDeStage;              // not owned
  model::shared::TXiObjetDossier* FTableObjetDossier;  // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned
  TXiStage* FTableStage;                              // not owned

  TIndex FIndexParStageEtDate = CreerIndexSuivant(NonUnique, {u"NumeroStage", u"Date"});  // 2

};

class TXiSuiviStage : public TXiSuiviStage_Base {
 public:
  using TXiSuiviStage_Base::TXiSuiviStage_Base;
  // The empty record: no place, letter or SMS template.
  void InitialiserArticle(TypeSuiviStage& ASuivi) override { ViderArticle(ASuivi); }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSuiviStage);
