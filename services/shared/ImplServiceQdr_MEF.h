#pragma once
// The school's MEF rows. Deleting one first deletes its subject and class
// links through their services and clears it from the students' years
// through the student service, all in one transaction.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceMEF : public TServiceMarvixDe<mc::IServiceMEF> {
 public:
  using TServiceMarvixDe<mc::IServiceMEF>::TServiceDe;
  ms::TXiMEF& Table() const { return *BaseQdr(FBaseXiQDR).XiMEF(); }

  void CreerSurModele(const mc::TypeMEF& AMEF, Cardinal& ANumeroCree) override;
  void Creer(const String& ACode, const String& ACode2, const String& ALibelle, const String& ALibelleLong,
             bool ACreationManuelle, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroMEF, const String& ALibelleLong) override;
  // 0 clears the level; an absent level raises before any change.
  void ModifierNiveau(Cardinal ANumeroMEF, Cardinal ANumeroNiveau) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNiveauTableau(const core::TCardinalDynArray& ATableauMEF, Cardinal ANumeroNiveau,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierMEFGEP(Cardinal ANumeroMEF, Cardinal ANumeroMEFGEP) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFGEPTableau(const core::TCardinalDynArray& ATableauMEF, Cardinal ANumeroMEFGEP,
                                                            TypeOptionOperationTableau AOption) override;
  void ModifierEffectifParClasse(Cardinal ANumeroMEF, Cardinal AEffectifParClasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEffectifParClasseTableau(const core::TCardinalDynArray& ATableauMEF,
                                                                       Cardinal AEffectifParClasse,
                                                                       TypeOptionOperationTableau AOption) override;
  void ModifierEffectifMEF(Cardinal ANumeroMEF, Cardinal AEffectifMEF) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEffectifMEFTableau(const core::TCardinalDynArray& ATableauMEF, Cardinal AEffectifMEF,
                                                                 TypeOptionOperationTableau AOption) override;
  void ModifierCode(Cardinal ANumeroMEF, const String& ACode) override;
  void ModifierCode2(Cardinal ANumeroMEF, const String& ACode2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMatricule(Cardinal ANumeroMEF, const String& AMatricule) override;
  void Supprimer(Cardinal ANumeroMEF) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauMEF,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
