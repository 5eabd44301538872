#pragma once
// Punishment sessions: one row per scheduled session of a punishment (never
// 0), on a day and slot (counted from 1, 0 for none), for a length, at a
// place, under a teacher or a staff member, with its outcome. A postponed
// session keeps its own day, slot, place and supervisors and designates
// the postponement that holds the ones that apply since. A punishment with
// sessions, and a postponement a session designates, cannot be deleted.
#include "core/Duree.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"

namespace model::schoollife {

struct TypeProgrammationPunition {
  Cardinal Ident = 0;
  Cardinal NumeroPunition = 0;  // never 0
  TDateTime DateExecution = 0;
  Cardinal PlaceExecution = 0;  // from 1, 0 for none
  core::TypeDuree DureeExecution;
  Cardinal NumeroLieuDossier = 0;            // 0 for none
  Cardinal NumeroPersonnelSurveillant = 0;   // 0 for none
  Cardinal NumeroProfesseurSurveillant = 0;  // 0 for none
  TDateTime DateRealisation = 0;
  TypeEtatPunition Etat = TypeEtatPunition::EP_NonDetermine;
  String Commentaire;
  Cardinal NumeroReportPunition = 0;  // 0 when not postponed
};
QUORVEL_DECRIRE_RECORD(TypeProgrammationPunition, Ident, NumeroPunition, DateExecution, PlaceExecution,
                       DureeExecution, NumeroLieuDossier, NumeroPersonnelSurveillant, NumeroProfesseurSurveillant,
                       DateRealisation, Etat, Commentaire, NumeroReportPunition)

class TXiProgrammationPunition_Base : public objectdb::TXiConvention<TypeProgrammationPunition> {
 public:
  TXiProgrammationPunition_Base(model::shared::TXiLieuDossier* ATableLieuDossier,
                                model::shared::TXiPersonnel* ATablePersonnel,
                                model::shared::TXiProfesseur* ATableProfesseur, TXiPunition* ATablePunition,
                                TXiReportPunition* ATableReportPunition)
      : FTableLieuDossier(ATableLieuDossier),
        FTablePersonnel(ATablePersonnel),
        FTableProfesseur(ATableProfesseur),
        FTablePunition(ATablePunition),
        FTableReportPunition(ATableReportPunition) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroLieuDossier", FTableLieuDossier, true},
                        {u"NumeroPersonnelSurveillant", FTablePersonnel, true},
                        {u"NumeroProfesseurSurveillant", FTableProfesseur, true},
                        {u"NumeroPunition", FTablePunition, false},
                        {u"NumeroReportPunition", FTableReportPunition, true}});
  }

  // By day, then slot, then article number.
  TCardinalDynArray NumerosArticlesDePunitionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPunitionDateEtPlace, &TypeProgrammationPunition::NumeroPunition, ANumero);
  }
  // The four below in article-number order.
  TCardinalDynArray NumerosArticlesDeLieuDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroLieuDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelSurveillantNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroPersonnelSurveillant, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroProfesseurSurveillant, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeReportPunitionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroReportPunition, ANumero);
  }

  TIndex IndexParPunitionDateEtPlace() const { return FIndexParPunitionDateEtPlace; }

 protected:
  model::shared::TXiLieuDossier* FTableLieuDossier;  // not owned
  model::shared::TXiPersonnel* FTablePersonnel;      // not owned
  model::shared::TXiProfesseur* FTableProfesseur;    // not owned
  TXiPunition* FTablePunition;                       // not owned
  TXiReportPunition* FTableReportPunition;           // not owned

  TIndex FIndexParPunitionDateEtPlace =
      CreerIndexSuivant(NonUnique, {u"NumeroPunition", u"DateExecution", u"PlaceExecution"});  // 2
};

// A new session is empty: no place, no supervisor, EP_NonDetermine, not
// postponed.
class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
 public:
  using TXiProgrammationPunition_Base::TXiProgrammationPunition_Base;

  // False for a number naming no session.
  bool AEtaitReportee(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeProgrammationPunition::NumeroReportPunition) != 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeProgrammationPunition);
