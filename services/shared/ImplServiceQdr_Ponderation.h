#pragma once
// The weightings. Every operation but the array one reports failure only by
// raising. A modification never leaves a zero denominator: a row created
// with one ("Creer" does not check) refuses its numerator's change until
// the denominator is given another value. The neutral weighting is
// neither changed nor deleted, the other built-in ones only changed.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServicePonderation : public TServiceMarvixDe<mc::IServicePonderation> {
 public:
  using TServiceMarvixDe<mc::IServicePonderation>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypePonderation& APonderation, Cardinal& ANumeroCree) override;
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, Cardinal& ANumeroCree) override;
  void ModifierNumerateur(Cardinal ANumeroPonderation, double ANumerateur) override;
  void ModifierDenominateur(Cardinal ANumeroPonderation, double ADenominateur) override;
  // No modifiability check: the import marks built-in rows too.
  void ModifierDepuisSTSWEB(Cardinal ANumeroPonderation, bool ADepuisSTSWEB) override;
  [[nodiscard]] TRes ModifierDepuisSTSWEBTableau(const TNumeros& ATableauPonderations, bool ADepuisSTSWEB,
                                                 TOption AOption) override;
  void ModifierNumerateurDenominateur(Cardinal ANumeroPonderation, double ANumerateur, double ADenominateur) override;
  void Supprimer(Cardinal ANumeroPonderation) override;
};

}  // namespace services::shared
