#pragma once
// The links of the base's subjects to the national subjects, with the
// national code and registration number, which a de-referenced link keeps
// (its national subject then 0).
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRelationMatiereMatiereGEP : public TServiceMarvixDe<mc::IServiceRelationMatiereMatiereGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationMatiereMatiereGEP>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeRelationMatiereMatiereGEP& ARelation, Cardinal& ANumeroCree) override;
  // The code and the registration number are cut to 6 characters.
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP, const core::String& ACodeMatiereGEP,
             const core::String& AMatriculeMatiereGEP, Cardinal& ANumeroCree) override;
  void DeferencerGEP(Cardinal ANumeroRelation) override;
  [[nodiscard]] TRes DeferencerGEPTableau(const TNumeros& ATableauRelations, TOption AOption) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) override;
};

}  // namespace services::shared
