#pragma once
// A student's result for a grading period: a mention (required) and a
// comment of 255 characters at most (a longer one keeps its first 255).
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceRelationPeriodeNotationEleve
    : public TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationPeriodeNotationEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(
      const model::contracts::TypeRelationPeriodeNotationEleve& ARelationPeriodeNotationEleve,
      Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation, Cardinal ANumeroMention,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPeriode(Cardinal ANumeroRelationPeriodeNotationEleve,
                                                      Cardinal ANumeroPeriodeNotation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMention(Cardinal ANumeroRelationPeriodeNotationEleve, Cardinal ANumeroMention) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCommentaire(Cardinal ANumeroRelationPeriodeNotationEleve,
                                                          const String& ACommentaire) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationPeriodeNotationEleve) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsPeriodeEleves,
                                                       TOption AOption) override;
};

}  // namespace services::product
