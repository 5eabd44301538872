#pragma once
// Students in groups over dates (both ends included). Adding a student over
// an interval stretches back the rows that begin inside it, makes the
// missing tail, merges the rows that then touch and keeps the group's
// grading kind in line with the interval; removing cuts the rows over the
// interval (the head, the tail, the whole row or a middle part, the part
// after it becoming a new row), deletes the student's marks in the group's
// services over the cut, and deletes the group's services for a class left
// without students in the group.
//
// Creer and AjouterEleveAuGroupe run in one transaction; the removals have
// none (each write commits by itself), and their service deletions and
// grading-kind refresh let their failures go.
#include <functional>

#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationGroupeEleve;

struct TCrochetsRelationGroupeEleve {
  // The follow-up of a group's teaching service for a class of a student
  // added to the group; belongs to other work, does nothing until then.
  std::function<void(TServiceRelationGroupeEleve& AService, Cardinal AServiceDeGroupe, Cardinal AClasse)>
      TraiterServiceDeGroupePourLaClasse;
};
TCrochetsRelationGroupeEleve& CrochetsRelationGroupeEleve();

class TServiceRelationGroupeEleve : public TServiceVlqDe<model::contracts::IServiceRelationGroupeEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationGroupeEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationGroupeEleve& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // Overlaps with the student's other rows are not looked for.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroGroupe, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> AjouterEleveAuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                           TDateTime ADateFin) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut,
                                                             TDateTime ADateFin) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerRelationGroupeEleve(Cardinal ANumeroRelation, TDateTime ADateDebut,
                                                                   TDateTime ADateFin) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeRelationGroupeEleve& ARelation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebut(Cardinal ANumero, TDateTime ADateDebut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebutTableau(const TNumeros& ATableau, TDateTime ADateDebut,
                                                               TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFin(Cardinal ANumero, TDateTime ADateFin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFinTableau(const TNumeros& ATableau, TDateTime ADateFin, TOption AOption) override;
  // No follow-up.
  [[nodiscard]] TRef<core::IResultat> Detruire(Cardinal ANumero) override;

 private:
  model::assessment::TXiRelationGroupeEleve& Table() const;
  // The student's rows of the group ending on or after ADepuis, by end date.
  TNumeros RelationsDepuis(Cardinal AEleve, Cardinal AGroupe, TDateTime ADepuis) const;
  void FusionnerRelationsGroupeEleve(Cardinal AEleve, Cardinal AGroupe);
  void AjouterRelationsPilierLVE(Cardinal AGroupe, Cardinal AEleve);
  // The row made and its pillar follow-up, with the references already
  // checked and a transaction already open.
  Cardinal CreerLigne(Cardinal ANumeroGroupe, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
};

}  // namespace services::product
