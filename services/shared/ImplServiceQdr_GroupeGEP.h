#pragma once
// The groups of the import. The establishment and contract given are
// checked before anything is written.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceGroupeGEP : public TServiceMarvixDe<mc::IServiceGroupeGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceGroupeGEP>::TServiceDe;
  ms::TXiGroupeGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiGroupeGEP(); }

  void CreerSurModele(const mc::TypeGroupeGEP& AGroupeGEP, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroEtablissementBase, const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroGroupeGEP, const String& ANom) override;
  void ModifierEffectif(Cardinal ANumeroGroupeGEP, Cardinal AEffectif) override;
  void ModifierTraite(Cardinal ANumeroGroupeGEP, bool ATraite) override;
  void ModifierANFF(Cardinal ANumeroGroupeGEP, const String& AANFF) override;
  void ModifierEtablissementBase(Cardinal ANumeroGroupeGEP, Cardinal ANumeroEtablissementBase) override;
  void ModifierContrat(Cardinal ANumeroGroupeGEP, Cardinal ANumeroContrat) override;
  [[nodiscard]] TRef<core::IResultat> ModifierContratTableau(const core::TCardinalDynArray& ATableauGroupes, Cardinal ANumeroContrat,
                                                             TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroGroupeGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauGroupesGEP,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
