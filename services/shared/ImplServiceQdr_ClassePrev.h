#pragma once
// The next year's planned classes.
#include "services/shared/ServicesListesProfesseur.h"

namespace services::shared {

class TServiceClassePrev : public TServiceMarvixDe<mc::IServiceClassePrev> {
 public:
  using TServiceMarvixDe<mc::IServiceClassePrev>::TServiceDe;
  ms::TXiClassePrev& Table() const { return *BaseQdrDe(FBaseXiQDR).XiClassePrev(); }

  void CreerSurModele(const mc::TypeClassePrev& AClassePrev, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroClassePrev, const String& ANom) override;
  // Level 0 (none) is accepted.
  void ModifierNiveau(Cardinal ANumeroClassePrev, Cardinal ANumeroNiveau) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNiveauTableau(const core::TCardinalDynArray& ATableauClassesPrev, Cardinal ANumeroNiveau,
                                                            TypeOptionOperationTableau AOption) override;
  // An empty transaction: the planned classes are made elsewhere.
  void CreerAPartirDesClasses() override;
  void Supprimer(Cardinal ANumeroClassePrev) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauClassesPrev,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
