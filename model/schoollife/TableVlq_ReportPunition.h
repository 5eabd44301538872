#pragma once
// Postponements of punishment sessions: the new day, slot (counted from 1,
// 0 for none), place, supervisors and outcome of a session put off. Only
// the session that designates a postponement reaches it; the postponement
// does not point back.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/Type_EtatPunition.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using objectdb::TCardinalDynArray;

struct TypeReportPunition {
  Cardinal Ident = 0;
  TDateTime DateReport = 0;
  Cardinal PlaceReport = 0;                  // from 1, 0 for none
  Cardinal NumeroLieuDossier = 0;            // 0 for none
  Cardinal NumeroPersonnelSurveillant = 0;   // 0 for none
  Cardinal NumeroProfesseurSurveillant = 0;  // 0 for none
  TypeEtatPunition Etat = TypeEtatPunition::EP_NonDetermine;
};
QUORVEL_DECRIRE_RECORD(TypeReportPunition, Ident, DateReport, PlaceReport, NumeroLieuDossier,
                       NumeroPersonnelSurveillant, NumeroProfesseurSurveillant, Etat)

class TXiReportPunition_Base : public objectdb::TXiConvention<TypeReportPunition> {
 public:
  TXiReportPunition_Base(model::shared::TXiLieuDossier* ATableLieuDossier,
                         model::shared::TXiPersonnel* ATablePersonnel, model::shared::TXiProfesseur* ATableProfesseur)
      : FTableLieuDossier(ATableLieuDossier), FTablePersonnel(ATablePersonnel), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLieuDossier", FTableLieuDossier, true},
                        {u"NumeroPersonnelSurveillant", FTablePersonnel, true},
                        {u"NumeroProfesseurSurveillant", FTableProfesseur, true}});
  }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDeLieuDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroLieuDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelSurveillantNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroPersonnelSurveillant, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroProfesseurSurveillant, ANumero);
  }

  TIndex IndexParDateEtPlace() const { return FIndexParDateEtPlace; }

 protected:
  model::shared::TXiLieuDossier* FTableLieuDossier;  // not owned
  model::shared::TXiPersonnel* FTablePersonnel;      // not owned
  model::shared::TXiProfesseur* FTableProfesseur;    // not owned

  TIndex FIndexParDateEtPlace = CreerIndexSuivant(NonUnique, {u"DateReport", u"PlaceReport"});  // 2
};

// A new postponement is empty: no place, no supervisor, EP_NonDetermine.
class TXiReportPunition : public TXiReportPunition_Base {
 public:
  using TXiReportPunition_Base::TXiReportPunition_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeReportPunition);
