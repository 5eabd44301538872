#pragma once
// The contact rows' service (addresses, phones, e-mail, consents). A row
// belongs to one person or establishment: switching to a row already used
// is refused. Deleting a row first detaches the establishment, the parent
// and the teacher that point to it (the last two through their services);
// an inspector or staff member still pointing to it makes the table refuse.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceCoordonnees : public TServiceMarvixDe<mc::IServiceCoordonnees> {
 public:
  using TServiceMarvixDe<mc::IServiceCoordonnees>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) override;
  // The stored Ident is kept.
  [[nodiscard]] TRef<core::IResultat> ModifierSurModele(Cardinal ANumeroCoordonnees, const mc::TypeCoordonnees& ACoordonnees) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse1(Cardinal ANumeroCoordonnees, const String& AAdresse1) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse2(Cardinal ANumeroCoordonnees, const String& AAdresse2) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse3(Cardinal ANumeroCoordonnees, const String& AAdresse3) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdresse4(Cardinal ANumeroCoordonnees, const String& AAdresse4) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCodePostal(Cardinal ANumeroCoordonnees, const String& ACodePostal) override;
  // The town, department and country numbers are stored as given.
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroVille(Cardinal ANumeroCoordonnees, Cardinal ANumeroVille) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroVilleTableau(const TNumeros& ATableauCoordonnees, Cardinal ANumeroVille,
                                                                 TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroDepartement(Cardinal ANumeroCoordonnees, Cardinal ANumeroDepartement) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroDepartementTableau(const TNumeros& ATableauCoordonnees,
                                                                       Cardinal ANumeroDepartement, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroPays(Cardinal ANumeroCoordonnees, Cardinal ANumeroPays) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroPaysTableau(const TNumeros& ATableauCoordonnees, Cardinal ANumeroPays,
                                                                TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAdressePrivee(Cardinal ANumeroCoordonnees, bool AAdressePrivee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTelephoneFixe(Cardinal ANumeroCoordonnees, const String& ATelephoneFixe) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTelephonePortable(Cardinal ANumeroCoordonnees,
                                                                const mc::TypeTelephonePortable& ATelephonePortable) override;
  // Every row whose mobile prefix is AAncienIndicatif, case ignored, takes
  // ANouvelIndicatif; the others count as successes.
  [[nodiscard]] TRef<core::IResultat> MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                                        const String& ANouvelIndicatif, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSMSAutorise(Cardinal ANumeroCoordonnees, bool ASMSAutorise) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutreTelephone(Cardinal ANumeroCoordonnees, const String& AAutreTelephone) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEMail(Cardinal ANumeroCoordonnees, const String& AEMail) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEMailAutorise(Cardinal ANumeroCoordonnees, bool AEMailAutorise) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCourrierPapierAutorise(Cardinal ANumeroCoordonnees,
                                                                     bool ACourrierPapierAutorise) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSiteInternet(Cardinal ANumeroCoordonnees, const String& ASiteInternet) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroCoordonnees) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauCoordonnees, TOption AOption) override;
  // Nothing when both are equal; refused when ANew is used by any row;
  // with AAvecSuppression, AOld, when it exists, is deleted through the service.
  [[nodiscard]] TRef<core::IResultat> FaireSurChangement(Cardinal AOldNumeroCoordonnees, Cardinal ANewNumeroCoordonnees,
                                                         bool AAvecSuppression) override;
};

}  // namespace services::shared
