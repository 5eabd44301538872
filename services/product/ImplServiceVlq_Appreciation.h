#pragma once
// The period appraisals: one row per class, period, service (0 for the
// overall one), student (0 for the class's own) and rank. The rank-8 row
// holds the trend of the average rather than a text: creating it reads the
// text given as that trend. The class must exist; the student, the service
// and the period may be 0.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

// The rank whose text is a trend mark ("+", "=", "-").
inline constexpr core::Cardinal kRangAppreciationEvolution = 8;

class TServiceAppreciation : public TServiceVlqDe<mc::IServiceAppreciation> {
 public:
  using TServiceVlqDe<mc::IServiceAppreciation>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeAppreciation& AAppreciation, Cardinal& ANumeroCree) override;
  // At rank 8, "+", "=" and "-" give Hausse, sTable and Baisse, any other
  // text Vide, and the text itself is not stored.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroClasse, Cardinal ANumeroService,
                                Cardinal ARangAppreciation, Cardinal ANumeroPeriodeNotation,
                                const core::String& AIntitule, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAppreciation, const mc::TypeAppreciation& AAppreciation) override;
  [[nodiscard]] TResultat ModifierIntitule(Cardinal ANumeroAppreciation, const core::String& AIntitule) override;
  [[nodiscard]] TResultat ModifierEvolution(Cardinal ANumeroAppreciation, mc::TypeEvolution AEvolution) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAppreciation) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauAppreciations, TOption AOption) override;
};

}  // namespace services::product
