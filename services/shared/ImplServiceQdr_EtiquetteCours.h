#pragma once
// The lesson labels. Deleting one first deletes the lessons' links to it
// (a product table) through their service, in the same transaction.
#include "services/shared/ServicesListesProfesseur.h"

namespace services::shared {

class TServiceEtiquetteCours : public TServiceMarvixDe<mc::IServiceEtiquetteCours> {
 public:
  using TServiceMarvixDe<mc::IServiceEtiquetteCours>::TServiceDe;
  ms::TXiEtiquetteCours& Table() const { return *BaseQdrDe(FBaseXiQDR).XiEtiquetteCours(); }

  void CreerSurModele(const mc::TypeEtiquetteCours& AEtiquetteCours, Cardinal& ANumeroCree) override;
  void Creer(const String& ARaison, Cardinal& ANumeroCree) override;
  // The row keeps its own ident; built-in labels too may be rewritten.
  void ModifierSurModele(Cardinal ANumeroEtiquetteCours, const mc::TypeEtiquetteCours& AEtiquetteCours) override;
  void ModifierRaison(Cardinal ANumeroEtiquetteCours, const String& ARaison) override;
  void ModifierLibelle(Cardinal ANumeroEtiquetteCours, mc::TypeGenreRessource AGenreRessource,
                       const String& ALibelle) override;
  void ModifierCode(Cardinal ANumeroEtiquetteCours, const String& ACode) override;
  void Supprimer(Cardinal ANumeroEtiquetteCours) override;
};

}  // namespace services::shared
