#pragma once
// The teachers' service modes.
#include "model/shared/TableQdr_ModaliteService.h"
#include "services/shared/ServicesListesProfesseur.h"

namespace services::shared {

class TServiceModaliteService : public TServiceListeProfesseur<mc::IServiceModaliteService, ms::TXiModaliteService> {
 public:
  using TServiceListeProfesseur::TServiceListeProfesseur;

  void CreerSurModele(const mc::TypeModaliteService& AModaliteService, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerSurModeleListe(ArticleDe<ms::TypeModaliteService>(AModaliteService));
  }
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override { ANumeroCree = CreerListe(ALibelle); }
  void ModifierLibelle(Cardinal ANumeroModaliteService, const String& ALibelle) override {
    ModifierLibelleListe(ANumeroModaliteService, ALibelle);
  }
  void Supprimer(Cardinal ANumeroModaliteService) override { SupprimerListe(ANumeroModaliteService); }

 protected:
  ms::TXiModaliteService& Table() const override;
  [[nodiscard]] TRef<core::IResultat> OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                         const core::TCardinalDynArray& AProfesseurs) const override;
  core::TCardinalDynArray ProfesseursDe(Cardinal ANumero) const override;
};

}  // namespace services::shared
