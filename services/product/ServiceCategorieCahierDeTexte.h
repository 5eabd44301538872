#pragma once
// The categories the homework diary's entries are filed under. Labels are
// cut to 150 characters. Deleting a category files its entries under no
// category (0) through the diary service first, in one transaction: without
// a diary service a category holding entries stays.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceCategorieCahierDeTexte : public TServiceVlqDe<model::contracts::IServiceCategorieCahierDeTexte> {
 public:
  using TServiceVlqDe<model::contracts::IServiceCategorieCahierDeTexte>::TServiceDe;
  model::schoollife::TXiCategorieCahierDeTexte& Table() const {
    return *BaseVlq(FBaseXiVlq).XiCategorieCahierDeTexte();
  }

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeCategorieCahierDeTexte& ACategorie,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumero, const model::contracts::TypeCategorieCahierDeTexte& ACategorie) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumero, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
