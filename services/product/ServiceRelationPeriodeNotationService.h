#pragma once
// The settings of a teaching service in a marking period. The setters write
// one field each, with no check of modifiability and no transaction of
// their own; the coefficients are stored in 16 bits. Switching the activity
// brings the services under the service in line. Deleting a row deletes the
// students' rows on it first, each on its own: while one of them stays, the
// row cannot go and everything is rolled back.
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationPeriodeNotationService
    : public TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationService> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationService>::TServiceDe;
  model::assessment::TXiRelationPeriodeNotationService& Table() const {
    return *BaseVlq(FBaseXiVlq).XiRelationPeriodeNotationService();
  }

  using TArrondi = model::contracts::TypeArrondi;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationPeriodeNotationService& ARelation,
                                                     Cardinal& ANumeroCree) override;
  // The period may be 0; the service is checked by the table.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero,
                                               const model::contracts::TypeRelationPeriodeNotationService& ARelation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPeriodeActive(Cardinal ANumero, bool AActiverPeriode) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMoyenneParSousMatiere(Cardinal ANumero, bool AMoyenneParSousMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRefBulletinSurLaClasse(Cardinal ANumero, bool ARefBulletinSurLaClasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAvecBonus(Cardinal ANumero, bool AAvecBonus) override;
  [[nodiscard]] TRef<core::IResultat> ModifierUniquementNotesSupA10(Cardinal ANumero, bool AUniquementNotesSupA10) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCoefficientService(Cardinal ANumero, Cardinal ACoefficientService) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCoefficientNoteHaute(Cardinal ANumero, Cardinal ACoefficientNoteHaute) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCoefficientNoteBasse(Cardinal ANumero, Cardinal ACoefficientNoteBasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierArrondi(Cardinal ANumero, TArrondi AArrondi) override;
  [[nodiscard]] TRef<core::IResultat> ModifierArrondiMoyClasseGroupe(Cardinal ANumero, TArrondi AArrondi) override;
  [[nodiscard]] TRef<core::IResultat> InverserActivitePeriode(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
