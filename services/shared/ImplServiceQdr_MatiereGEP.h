#pragma once
// The subjects of the import. Deleting one deletes or detaches its links
// with the base's subjects, through the link service of this list.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceMatiereGEP : public TServiceMarvixDe<mc::IServiceMatiereGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceMatiereGEP>::TServiceDe;
  ms::TXiMatiereGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiMatiereGEP(); }

  void CreerSurModele(const mc::TypeMatiereGEP& AMatiereGEP, Cardinal& ANumeroCree) override;
  // Texts are cut to their capacity: 6, 6, 25 and 40 characters.
  void ModifierMatricule(Cardinal ANumeroMatiereGEP, const String& AMatricule) override;
  void ModifierCode(Cardinal ANumeroMatiereGEP, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroMatiereGEP, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroMatiereGEP, const String& ALibelleLong) override;
  void ModifierETP(Cardinal ANumeroMatiereGEP, bool AETP) override;
  void ModifierTraite(Cardinal ANumeroMatiereGEP, bool ATraite) override;
  void ModifierEtablissementBase(Cardinal ANumeroMatiereGEP, Cardinal ANumeroEtablissementBase) override;
  // ADeleteRelationGEP: the links are deleted, else detached (kept with their code).
  void Supprimer(Cardinal ANumeroMatiereGEP, bool ADeleteRelationGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauMatieresGEP, bool ADeleteRelationGEP,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
