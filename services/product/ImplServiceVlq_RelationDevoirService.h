#pragma once
// The links of an assignment to the teaching services it counts for, each
// in a main marking period and an optional second one kept different from
// it. Deleting a link of a class's service takes the marks of the students
// in that class on the assignment's date, in one transaction; a group's
// service takes none.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace model::assessment {
class TXiRelationDevoirService;
}

namespace services::product {

namespace mc = model::contracts;

class TServiceRelationDevoirService : public TServiceVlqDe<mc::IServiceRelationDevoirService> {
 public:
  using TServiceVlqDe<mc::IServiceRelationDevoirService>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationDevoirService& ARelationDevoirService,
                                         Cardinal& ANumeroCree) override;
  // The assignment, the service and the main period must exist (0 refused),
  // the secondary one exist or be 0; the two are not compared.
  [[nodiscard]] TResultat AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService,
                                                  Cardinal ANumeroPeriodePrincipale, Cardinal ANumeroPeriodeSecondaire,
                                                  Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroRelationDevoirService,
                                   const mc::TypeRelationDevoirService& ARelationDevoirService) override;
  // Onto the secondary period: that one is cleared.
  [[nodiscard]] TResultat ModifierPeriodePrincipale(Cardinal ANumeroRelationDevoirService,
                                                    Cardinal ANumeroPeriodeNotation) override;
  // The main period (or 0 allowed): the main period leaves the row as it is.
  [[nodiscard]] TResultat ModifierPeriodeSecondaire(Cardinal ANumeroRelationDevoirService,
                                                    Cardinal ANumeroPeriodeNotation) override;
  [[nodiscard]] TResultat ModifierNumeroService(Cardinal ANumeroRelationDevoirService, Cardinal ANumeroService) override;
  // The row alone, no mark touched.
  [[nodiscard]] TResultat Detruire(Cardinal ANumeroRelationDevoirService) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationDevoirService) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsDevoirService,
                                           TOption AOption) override;

 private:
  model::assessment::TXiRelationDevoirService& Table() const;
};

}  // namespace services::product
