#pragma once
// The published menus of the canteen: the meals, the foods and the links
// between them. Deleting a meal, or a food, deletes its links first, in one
// transaction; the foods of a deleted meal stay, as do the meals of a
// deleted food.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceInternetRepas : public TServiceMarvixDe<mc::IServiceInternetRepas> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetRepas>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetRepas& AInternetRepas, Cardinal& ANumeroCree) override;
  // The name is cut to 150 characters.
  [[nodiscard]] TRes Creer(core::TDateTime ADate, const String& ANom, bool APublie, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierDate(Cardinal ANumeroInternetRepas, core::TDateTime ADate) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroInternetRepas, const String& ANom) override;
  [[nodiscard]] TRes ModifierPublie(Cardinal ANumeroInternetRepas, bool APublie) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetRepas) override;
};

class TServiceInternetAliment : public TServiceMarvixDe<mc::IServiceInternetAliment> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetAliment>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetAliment& AInternetAliment, Cardinal& ANumeroCree) override;
  // The name is cut to 100 characters.
  [[nodiscard]] TRes Creer(const String& ANom, mc::TypeGenrePlat APlat, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroInternetAliment, const String& ANom) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetAliment) override;
};

class TServiceInternetRelationRepasAliment : public TServiceMarvixDe<mc::IServiceInternetRelationRepasAliment> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetRelationRepasAliment>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetRelationRepasAliment& AInternetRelationRepasAliment,
                                    Cardinal& ANumeroCree) override;
  // The food and the meal must exist (0 refused for both).
  [[nodiscard]] TRes AjouterRelationAlimentAuRepas(Cardinal ANumeroInternetAliment, Cardinal ANumeroInternetRepas,
                                                   Cardinal& ANumeroCree) override;
  // A creation result over the foods, each linked to the same meal.
  [[nodiscard]] TRes AjouterTableauRelationAlimentAuRepas(const core::TCardinalDynArray& ATableauInternetAliments,
                                                          Cardinal ANumeroInternetRepas,
                                                          objectdb::TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetRelationRepasAliment) override;
  [[nodiscard]] TRes SupprimerTableauRelationAlimentDuRepas(const core::TCardinalDynArray& ATableauRelations,
                                                            objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
