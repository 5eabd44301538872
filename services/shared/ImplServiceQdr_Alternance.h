#pragma once
// The week alternations. Only ModifierCode and Supprimer refuse the built-in
// alternations; the numerator, the frequency choice and the weeks of any
// alternation may change (the calendars keep the built-in ones up to date).
// Week sets keep weeks 1 to 52; codes are cut to 3 characters. Deleting an
// alternation deletes its calendar links first, through their service.
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceAlternance : public TServiceMarvixDe<mc::IServiceAlternance> {
 public:
  using TServiceMarvixDe<mc::IServiceAlternance>::TServiceDe;
  model::shared::TXiAlternance& Table() const { return *BaseQdr(FBaseXiQDR).XiAlternance(); }

  void CreerSurModele(const model::shared::TypeAlternance& AAlternance, Cardinal& ANumeroCree) override;
  void Creer(mc::TypeOrigineCreationAlternance AOrigineCreation, const String& ACode, Cardinal ANumerateur,
             const model::shared::TypeChoixFrequencePlace& AChoixFrequence, const core::TypeDomaine& ADomaineAlternance,
             Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroAlternance, const String& ACode) override;
  void ModifierNumerateur(Cardinal ANumeroAlternance, Cardinal ANumerateur) override;
  void ModifierChoixFrequence(Cardinal ANumeroAlternance,
                              const model::shared::TypeChoixFrequencePlace& AChoixFrequence) override;
  void ModifierDomaineAlternance(Cardinal ANumeroAlternance, const core::TypeDomaine& ADomaineAlternance) override;
  // Kept in the contract; the weekly calendar's unused alternations stay.
  void SupprimerpourCalendrierhebdoInutilisees() override {}
  void Supprimer(Cardinal ANumeroAlternance) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauAlternances,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
