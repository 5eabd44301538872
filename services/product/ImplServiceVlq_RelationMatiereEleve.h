#pragma once
// The ordered list of a student's subjects for a year (ranks 1 to 12).
// Every operation but AjouterMatiereALEleve is a single write with its
// reference checks; AjouterMatiereALEleve inserts at a rank, the subjects
// after it moving one row down (the rows keep their ranks, the subjects
// move), without a transaction of its own.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceRelationMatiereEleve : public TServiceVlqDe<model::contracts::IServiceRelationMatiereEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationMatiereEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TGenre = model::contracts::TypeGenreAnnee;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationMatiereEleve& ARelationMatiereEleve,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(TGenre AGenreAnnee, Cardinal ANumeroEleve, Cardinal AOrdre, Cardinal ANumeroMatiere,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> AjouterMatiereALEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                                            TGenre AGenreAnnee, bool AModifAffichage,
                                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroRelationMatiereEleve,
                                               const model::contracts::TypeRelationMatiereEleve& ARelationMatiereEleve) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroMatiere(Cardinal ANumeroRelationMatiereEleve, Cardinal ANumeroMatiere) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationMatiereEleve) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRelationMatiereEleve,
                                                       TOption AOption) override;

  // A student's list holds twelve subjects at most.
  static constexpr Cardinal kRangMaximal = 12;
};

}  // namespace services::product
