#pragma once
// The marking settings' service. Showing or hiding the overall average also
// sets it on every report-card template, in one transaction with the
// setting: a failure on any template restores the setting and every
// template. An ordinal that names no value is refused (core::EResultat).
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresNotation : public TServiceVlqDe<mc::IServiceParametresNotation> {
 public:
  using TServiceVlqDe<mc::IServiceParametresNotation>::TServiceDe;
  void ModifierGenreHyperNoteParDefaut(mc::TypeGenreHyperNote AGenre) override;
  void ModifierEcartHyperNoteHaut(Cardinal AEcart) override;
  void ModifierEcartHyperNoteBas(Cardinal AEcart) override;
  void ModifierAfficherMoyenneGenerale(bool AAfficher) override;
  void ModifierResultatAfficherRegroupement(bool AAfficher) override;
  void ModifierNotationParDefaut(mc::TypeGenreNotation ANotationParDefaut) override;
  void ModifierBaremeServiceNotation(Cardinal ABaremeServiceNotation) override;
  void ModifierTailleMaxAppreciation(mc::TypeGenreAppreciation AGenreAppreciation, Cardinal ATailleMax) override;
};

}  // namespace services::product
