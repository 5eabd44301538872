#pragma once
// A student's meta-subjects, each with the subject through which it is
// followed (0 for none): single writes with their reference checks, and the
// array forms, whose failed numbers are recorded against this table.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationMetaMatiereEleve : public TServiceVlqDe<model::contracts::IServiceRelationMetaMatiereEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationMetaMatiereEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, Cardinal ANumeroMatiere,
                                            Cardinal& ANumeroCree) override;
  // The numbers the partial result lists are student numbers.
  [[nodiscard]] TRef<core::IResultat> CreerTableauPourTableauEleve(const TNumeros& ATableauEleves, Cardinal ANumeroNumeroMetaMatiere,
                                                                   Cardinal ANumeroNumeroMatiere, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMetaMatiere(Cardinal ANumeroRelationMetaMatiereEleve,
                                                          Cardinal ANumeroMetaMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMatiere(Cardinal ANumeroRelationMetaMatiereEleve, Cardinal ANumeroMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMetaMatiereTableau(const TNumeros& ATableauRelationMetaMatiereEleve,
                                                                 Cardinal AMetaMatiere, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationMetaMatiereEleve) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauRelationMetaMatiereEleve, TOption AOption) override;
};

}  // namespace services::product
