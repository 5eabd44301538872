#pragma once
// The class structures of the forecast, per discipline. A split kind
// (gdpDedoublee) is created with two structures whatever is asked; later
// changes of the number are free. Published to client kind 2 only.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceStructureClassePrev
    : public TServiceDe<TServiceMarvix, mc::IServiceStructureClassePrev, kVisibiliteClient2> {
 public:
  using TServiceDe<TServiceMarvix, mc::IServiceStructureClassePrev, kVisibiliteClient2>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeStructureClassePrev& AStructureClassePrev, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroDiscipline, mc::TypeGenreDureePrev AGenreDuree, Cardinal ANombreStructures,
             Cardinal& ANumeroCree) override;
  void ModifierDiscipline(Cardinal ANumeroStructureClassePrev, Cardinal ANumeroDiscipline) override;
  [[nodiscard]] TRes ModifierDisciplineTableau(const TNumeros& ATableauStructuresClassePrev, Cardinal ANumeroDiscipline,
                                               TOption AOption) override;
  void ModifierEffectif(Cardinal ANumeroStructureClassePrev, core::Integer AEffectif) override;
  void ModifierNombreStructures(Cardinal ANumeroStructureClassePrev, Cardinal ANombreStructures) override;
  [[nodiscard]] TRes ModifierNombreStructuresTableau(const TNumeros& ATableauStructuresClassePrev, Cardinal ANombreStructures,
                                                     TOption AOption) override;
  void Supprimer(Cardinal ANumeroStructureClassePrev) override;
};

}  // namespace services::shared
