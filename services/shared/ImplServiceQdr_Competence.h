#pragma once
// The competences of an item, ordered within it. A competence may change
// or go exactly when its item may (the whole-record change does not ask).
// An exchange of orders passes through -1. A deletion takes, in one
// transaction, the competence's sub-items (each with its own cascade), the
// students' competence rows and the evaluations' links to it, with the
// evaluations left without any link; then the remaining competences of its
// item are renumbered 1, 2, 3 ... in their order.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceCompetence : public TServiceMarvixDe<mc::IServiceCompetence> {
 public:
  using TServiceMarvixDe<mc::IServiceCompetence>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeCompetence& ACompetence, Cardinal& ANumeroCree) override;
  // CodeReference keeps the blank row's.
  [[nodiscard]] TRes Creer(Cardinal ANumeroElementPilierDeCompetence, core::Integer AOrdre,
                           const core::String& ALibelle, const core::String& AIdCompetence, bool ADepuisXML,
                           Cardinal& ANumeroCree) override;
  // The stored Ident is kept; no modifiability check.
  [[nodiscard]] TRes ModifierSurModele(Cardinal ANumeroCompetence, const mc::TypeCompetence& ACompetence) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroCompetence, const core::String& ACode) override;
  [[nodiscard]] TRes ModifierTexteLibelle(Cardinal ANumeroCompetence, const core::String& ALibelle) override;
  [[nodiscard]] TRes EchangerOrdre(Cardinal ANumeroCompetenceA, Cardinal ANumeroCompetenceB) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroCompetence) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauCompetences, TOption AOption) override;
};

}  // namespace services::shared
