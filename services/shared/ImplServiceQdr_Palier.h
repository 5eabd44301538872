#pragma once
// The stages of the competence framework, ordered by a unique Ordre. An
// exchange of orders passes through -1, so that no write ever holds another
// stage's order; a whole-record change to an order another stage holds
// exchanges the two first. A deletion takes, in one transaction, the
// stage's pillar links, its items (each with its own cascade) and the
// product base's class and student pillar rows of the stage; the other
// stages keep their orders, with a gap.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServicePalier : public TServiceMarvixDe<mc::IServicePalier> {
 public:
  using TServiceMarvixDe<mc::IServicePalier>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypePalier& APalier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ALibelle, const core::String& ACode, core::Integer AOrdre,
                           const core::String& AEquivalenceCadreEuropeen, bool ADepuisXML,
                           Cardinal& ANumeroCree) override;
  // The stored Ident is kept; no check of its own (the exchange checks both stages).
  [[nodiscard]] TRes Modifier(Cardinal ANumeroPalier, const mc::TypePalier& APalier) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroPalier, const core::String& ALibelle) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroPalier, const core::String& ACode) override;
  [[nodiscard]] TRes ModifierEquivalenceCadreEuropeen(Cardinal ANumeroPalier,
                                                      const core::String& AEquivalenceCadreEuropeen) override;
  [[nodiscard]] TRes EchangerOrdre(Cardinal ANumeroPalierA, Cardinal ANumeroPalierB) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroPalier) override;
  // The numbers are stages, whatever the name says.
  [[nodiscard]] TRes SupprimerTableauPiliersDeCompetence(const TNumeros& ATableauPiliersDeCompetence,
                                                         TOption AOption) override;
};

}  // namespace services::shared
