#pragma once
// The guardians of a national import, staged in memory before they become
// guardians of the base. Only this process reaches the service: it answers
// no remote call. Texts are cut to their fields' capacities; the
// references to a civility, situation, profession or country are checked
// (0 allowed) before anything is written. The deletions of a civility, a
// profession and a situation clear them from the staged rows through the
// three array operations.
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "services/shared/ServicesGEP.h"

namespace services::shared {

using TNumeros = core::TCardinalDynArray;

// Reached only in this process: no description crosses the wire.
struct IServiceResponsableGEP : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{23ABD12F-F3D6-4EEA-AE9F-0F9BA35F5F75}");
  virtual void CreerSurModele(const ms::TypeResponsableGEP& AResponsableGEP, Cardinal& ANumeroCree) = 0;
  virtual void ModifierSurModele(Cardinal ANumeroResponsableGEP, const ms::TypeResponsableGEP& AResponsableGEP) = 0;
  virtual void ModifierAdresse1(Cardinal ANumeroResponsableGEP, const String& AAdresse1) = 0;
  virtual void ModifierAdresse2(Cardinal ANumeroResponsableGEP, const String& AAdresse2) = 0;
  virtual void ModifierAdresse3(Cardinal ANumeroResponsableGEP, const String& AAdresse3) = 0;
  virtual void ModifierAdresse4(Cardinal ANumeroResponsableGEP, const String& AAdresse4) = 0;
  virtual void ModifierCodePostal(Cardinal ANumeroResponsableGEP, const String& ACodePostal) = 0;
  virtual void ModifierVille(Cardinal ANumeroResponsableGEP, const String& AVille) = 0;
  virtual void ModifierDepartement(Cardinal ANumeroResponsableGEP, const String& ADepartement) = 0;
  virtual void ModifierPays(Cardinal ANumeroResponsableGEP, Cardinal ANumeroPays) = 0;
  virtual void ModifierProfession(Cardinal ANumeroResponsableGEP, Cardinal ANumeroProfession) = 0;
  [[nodiscard]] virtual TRef<core::IResultat> ModifierProfessionTableau(const TNumeros& ATableauResponsablesGEP,
                                                                        Cardinal ANumeroProfession,
                                                                        TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierSituation(Cardinal ANumeroResponsableGEP, Cardinal ANumeroSituation) = 0;
  [[nodiscard]] virtual TRef<core::IResultat> ModifierSituationTableau(const TNumeros& ATableauResponsablesGEP,
                                                                       Cardinal ANumeroSituation,
                                                                       TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierEMail(Cardinal ANumeroResponsableGEP, const String& AEMail) = 0;
  virtual void ModifierTelephone(Cardinal ANumeroResponsableGEP, const String& ATelephone) = 0;
  virtual void ModifierTelephonePortable(Cardinal ANumeroResponsableGEP, const String& ATelephonePortable) = 0;
  virtual void ModifierAutreTelephone(Cardinal ANumeroResponsableGEP, const String& AAutreTelephone) = 0;
  virtual void ModifierCivilite(Cardinal ANumeroResponsableGEP, Cardinal ANumeroCivilite) = 0;
  [[nodiscard]] virtual TRef<core::IResultat> ModifierCiviliteTableau(const TNumeros& ATableauResponsablesGEP,
                                                                      Cardinal ANumeroCivilite,
                                                                      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierAvecSMS(Cardinal ANumeroResponsableGEP, bool AAvecSMS) = 0;
  virtual void ModifierAdressePrivee(Cardinal ANumeroResponsableGEP, bool AAdressePrivee) = 0;
  virtual void ModifierIdPrv(Cardinal ANumeroResponsableGEP, Cardinal AIdPrv) = 0;
  virtual void Supprimer(Cardinal ANumeroResponsableGEP) = 0;
  // Only failures are recorded: Supprimer returns nothing.
  [[nodiscard]] virtual TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauResponsablesGEP,
                                                               TypeOptionOperationTableau AOption) = 0;
  [[nodiscard]] virtual TRef<core::IResultat> SupprimerTout(TypeOptionOperationTableau AOption) = 0;
};

class TServiceResponsableGEP : public TServiceMarvix, public virtual IServiceResponsableGEP {
 public:
  using TServiceMarvix::TServiceMarvix;
  ms::TXiResponsableGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiResponsableGEP(); }

  void CreerSurModele(const ms::TypeResponsableGEP& AResponsableGEP, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroResponsableGEP, const ms::TypeResponsableGEP& AResponsableGEP) override;
  void ModifierAdresse1(Cardinal ANumeroResponsableGEP, const String& AAdresse1) override;
  void ModifierAdresse2(Cardinal ANumeroResponsableGEP, const String& AAdresse2) override;
  void ModifierAdresse3(Cardinal ANumeroResponsableGEP, const String& AAdresse3) override;
  void ModifierAdresse4(Cardinal ANumeroResponsableGEP, const String& AAdresse4) override;
  void ModifierCodePostal(Cardinal ANumeroResponsableGEP, const String& ACodePostal) override;
  void ModifierVille(Cardinal ANumeroResponsableGEP, const String& AVille) override;
  void ModifierDepartement(Cardinal ANumeroResponsableGEP, const String& ADepartement) override;
  void ModifierPays(Cardinal ANumeroResponsableGEP, Cardinal ANumeroPays) override;
  void ModifierProfession(Cardinal ANumeroResponsableGEP, Cardinal ANumeroProfession) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProfessionTableau(const TNumeros& ATableauResponsablesGEP, Cardinal ANumeroProfession,
                                                                TypeOptionOperationTableau AOption) override;
  void ModifierSituation(Cardinal ANumeroResponsableGEP, Cardinal ANumeroSituation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSituationTableau(const TNumeros& ATableauResponsablesGEP, Cardinal ANumeroSituation,
                                                               TypeOptionOperationTableau AOption) override;
  void ModifierEMail(Cardinal ANumeroResponsableGEP, const String& AEMail) override;
  void ModifierTelephone(Cardinal ANumeroResponsableGEP, const String& ATelephone) override;
  void ModifierTelephonePortable(Cardinal ANumeroResponsableGEP, const String& ATelephonePortable) override;
  void ModifierAutreTelephone(Cardinal ANumeroResponsableGEP, const String& AAutreTelephone) override;
  void ModifierCivilite(Cardinal ANumeroResponsableGEP, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCiviliteTableau(const TNumeros& ATableauResponsablesGEP, Cardinal ANumeroCivilite,
                                                              TypeOptionOperationTableau AOption) override;
  void ModifierAvecSMS(Cardinal ANumeroResponsableGEP, bool AAvecSMS) override;
  void ModifierAdressePrivee(Cardinal ANumeroResponsableGEP, bool AAdressePrivee) override;
  void ModifierIdPrv(Cardinal ANumeroResponsableGEP, Cardinal AIdPrv) override;
  void Supprimer(Cardinal ANumeroResponsableGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauResponsablesGEP,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTout(TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared
