#pragma once
// The teachers' assignment modes.
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "services/shared/ServicesListesProfesseur.h"

namespace services::shared {

class TServiceModaliteAffectation : public TServiceListeProfesseur<mc::IServiceModaliteAffectation, ms::TXiModaliteAffectation> {
 public:
  using TServiceListeProfesseur::TServiceListeProfesseur;

  void CreerSurModele(const mc::TypeModaliteAffectation& AModaliteAffectation, Cardinal& ANumeroCree) override {
    ANumeroCree = CreerSurModeleListe(ArticleDe<ms::TypeModaliteAffectation>(AModaliteAffectation));
  }
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override { ANumeroCree = CreerListe(ALibelle); }
  void ModifierLibelle(Cardinal ANumeroModaliteAffectation, const String& ALibelle) override {
    ModifierLibelleListe(ANumeroModaliteAffectation, ALibelle);
  }
  void Supprimer(Cardinal ANumeroModaliteAffectation) override { SupprimerListe(ANumeroModaliteAffectation); }

 protected:
  ms::TXiModaliteAffectation& Table() const override;
  [[nodiscard]] TRef<core::IResultat> OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                         const core::TCardinalDynArray& AProfesseurs) const override;
  core::TCardinalDynArray ProfesseursDe(Cardinal ANumero) const override;
};

}  // namespace services::shared
