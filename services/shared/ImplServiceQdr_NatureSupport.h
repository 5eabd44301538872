#pragma once
// The teachers' natures of post.
#include "model/shared/TableQdr_NatureSupport.h"
#include "services/shared/ServicesListesProfesseur.h"

namespace services::shared {

class TServiceNatureSupport : public TServiceListeProfesseur<mc::IServiceNatureSupport, ms::TXiNatureSupport> {
 public:
  using TServiceListeProfesseur::TServiceListeProfesseur;

  void CreerSurModele(const mc::TypeNatureSupport& ANatureSupport, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerSurModeleListe(ArticleDe<ms::TypeNatureSupport>(ANatureSupport));
  }
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override { ANumeroCree = CreerListe(ALibelle); }
  void ModifierLibelle(Cardinal ANumeroNatureSupport, const String& ALibelle) override {
    ModifierLibelleListe(ANumeroNatureSupport, ALibelle);
  }
  void Supprimer(Cardinal ANumeroNatureSupport) override { SupprimerListe(ANumeroNatureSupport); }

 protected:
  ms::TXiNatureSupport& Table() const override;
  [[nodiscard]] TRef<core::IResultat> OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                         const core::TCardinalDynArray& AProfesseurs) const override;
  core::TCardinalDynArray ProfesseursDe(Cardinal ANumero) const override;
};

}  // namespace services::shared
