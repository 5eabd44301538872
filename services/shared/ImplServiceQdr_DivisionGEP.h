#pragma once
// The divisions of the import. The main teacher, establishment and contract
// given are checked before anything is written.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceDivisionGEP : public TServiceMarvixDe<mc::IServiceDivisionGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceDivisionGEP>::TServiceDe;
  ms::TXiDivisionGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiDivisionGEP(); }

  void CreerSurModele(const mc::TypeDivisionGEP& ADivisionGEP, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroDivisionGEP, const String& ANom) override;
  void ModifierEffectif(Cardinal ANumeroDivisionGEP, Cardinal AEffectif) override;
  // 0 clears the main teacher.
  void ModifierProfesseurGEP(Cardinal ANumeroDivisionGEP, Cardinal ANumeroProfPrincipal) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProfesseurGEPTableau(const core::TCardinalDynArray& ATableauDivisions,
                                                                   Cardinal ANumeroProfPrincipal,
                                                                   TypeOptionOperationTableau AOption) override;
  void ModifierTraite(Cardinal ANumeroDivisionGEP, bool ATraite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTraiteTableau(const core::TCardinalDynArray& ATableauDivisions, bool ATraite,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierANFF(Cardinal ANumeroDivisionGEP, const String& AANFF) override;
  // 0 raises: a division belongs to an establishment.
  void ModifierEtablissementBase(Cardinal ANumeroDivisionGEP, Cardinal ANumeroEtablissementBase) override;
  void ModifierContrat(Cardinal ANumeroDivisionGEP, Cardinal ANumeroContrat) override;
  [[nodiscard]] TRef<core::IResultat> ModifierContratTableau(const core::TCardinalDynArray& ATableauDivisions,
                                                             Cardinal ANumeroContrat, TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroDivisionGEP) override;
  // In the order of the establishment, part and name index, from the last.
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauDivisionsGEP,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
