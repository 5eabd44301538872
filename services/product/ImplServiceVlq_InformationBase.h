#pragma once
// Base information (where data of the base came from, under which import
// code, when) and the family memberships of elements. No operation opens a
// transaction. A membership's family is always the one of its sub-family;
// its element is checked in the table of its kind.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceInformationBase : public TServiceVlqDe<model::contracts::IServiceInformationBase> {
 public:
  using TServiceVlqDe<model::contracts::IServiceInformationBase>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeInformationBase& AInformationBase,
                                                     Cardinal& ANumeroCree) override;
  // The code keeps its first 12 characters.
  [[nodiscard]] TRef<core::IResultat> Creer(model::contracts::TypeGenreProvenance AProvenanceInfo, const String& ACode,
                                            core::TDateTime ADate, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroInformationBase) override;
};

class TServiceRelationFamille : public TServiceVlqDe<model::contracts::IServiceRelationFamille> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationFamille>::TServiceDe;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroSousFamille, model::contracts::TypeGenreFamille AGenreFamille,
                                            Cardinal ANumeroArticle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationFamille) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
