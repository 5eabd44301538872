#pragma once
// The writes of the multi-year results history. Apart from the two
// deletions, each operation is a direct setter: the reference check given,
// then read, change, write back, without a transaction of its own (the
// table's own checks apply). A number whose table depends on a kind is
// checked in the table of that kind; a student number must name a row
// (the past-year student table for EH_EleveHistorique), while a class or a
// teacher number may be 0, which clears it.
//
// Supprimer deletes a father's children first, all in the father's
// transaction, so a failure keeps the father and all his children.
// SupprimerTableau then purges, each purge only when it has rows and never
// changing the returned result: the past-year teachers, the students kept
// for the history, the past-year students and the past-year classes that
// nothing names any more.
#include "model/assessment/TableVlq_Historique.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceHistorique : public TServiceVlqDe<model::contracts::IServiceHistorique> {
 public:
  using TServiceVlqDe<model::contracts::IServiceHistorique>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::assessment::TXiHistorique& Table() const { return *BaseVlq(FBaseXiVlq).XiHistorique(); }

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeHistorique& AHistorique,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroHistorique,
                                               const model::contracts::TypeHistorique& AHistorique) override;
  [[nodiscard]] TRef<core::IResultat> ModifierIdentPere(Cardinal ANumeroHistorique, Cardinal AIdentPere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroClasse(Cardinal ANumeroHistorique,
                                                           model::contracts::TypeGenreClasseHistorique AGenreClasseHistorique,
                                                           Cardinal ANumeroClasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroMetaMatiere(Cardinal ANumeroHistorique, Cardinal ANumeroMetaMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroNiveau(Cardinal ANumeroHistorique, Cardinal ANumeroNiveau) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroEleve(Cardinal ANumeroHistorique,
                                                          model::contracts::TypeGenreEleveHistorique AGenreEleveHistorique,
                                                          Cardinal ANumeroEleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroProfesseur(
      Cardinal ANumeroHistorique, model::contracts::TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
      Cardinal ANumeroProfesseur) override;
  // Stored in 16 bits: the low 16 bits of the value.
  [[nodiscard]] TRef<core::IResultat> ModifierMoyenneEleve(Cardinal ANumeroHistorique, Cardinal AMoyenneEleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMoyenneClasse(Cardinal ANumeroHistorique, Cardinal AMoyenneClasse) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroHistorique) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauHistoriques, TOption AOption) override;

 private:
  // The row and, first, its descendants, in the caller's transaction.
  void Detruire(Cardinal ANumeroHistorique);
  void Purger();
};

// The follow-ups of a class's level change and of a student's restoration:
// every history row of the class (of the base) gets the level, every row of
// the historical student AHistorique passes to the student AEleve (as a
// student of the base); all years, sons included, each through the history
// service of the list, each call's failure let go.
void ChangerNiveauHistoriquesDeClasse(model::queries::TBaseXiVlq& ABase,
                                      const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AClasse,
                                      Cardinal ANiveau);
void TransfererHistoriqueEleve(model::queries::TBaseXiVlq& ABase,
                               const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AHistorique,
                               Cardinal AEleve);

}  // namespace services::product
