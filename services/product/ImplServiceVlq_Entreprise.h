#pragma once
// The companies that take students on internships, and the internships
// they offer. Deleting a company deletes its offers, its internships and its
// tutors, and tells the sent letters and SMS that its contact is gone, all
// in one transaction; an offer's subject follows on the internships made
// from it, and a deleted offer leaves them without offer.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceEntreprise : public TServiceVlqDe<mc::IServiceEntreprise> {
 public:
  using TServiceVlqDe<mc::IServiceEntreprise>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using S = const core::String&;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeEntreprise& AEntreprise, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(S ARaisonSociale, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroEntreprise, const mc::TypeEntreprise& AEntreprise) override;
  [[nodiscard]] TResultat ModifierAdresse1(Cardinal ANumeroEntreprise, S AAdresse1) override;
  [[nodiscard]] TResultat ModifierAdresse2(Cardinal ANumeroEntreprise, S AAdresse2) override;
  [[nodiscard]] TResultat ModifierAdresse3(Cardinal ANumeroEntreprise, S AAdresse3) override;
  [[nodiscard]] TResultat ModifierAdresse4(Cardinal ANumeroEntreprise, S AAdresse4) override;
  [[nodiscard]] TResultat ModifierCodePostal(Cardinal ANumeroEntreprise, S ACodePostal) override;
  [[nodiscard]] TResultat ModifierVille(Cardinal ANumeroEntreprise, S AVille) override;
  [[nodiscard]] TResultat ModifierPays(Cardinal ANumeroEntreprise, Cardinal ANumeroPays) override;
  [[nodiscard]] TResultat ModifierTelFixe(Cardinal ANumeroEntreprise, S ATelFixe) override;
  [[nodiscard]] TResultat ModifierNumeroFax(Cardinal ANumeroEntreprise, S ANumeroFax) override;
  [[nodiscard]] TResultat ModifierDomaineProfessionnel(Cardinal ANumeroEntreprise,
                                                       Cardinal ANumeroDomaineProfessionnel) override;
  [[nodiscard]] TResultat ModifierCiviliteResponsable(Cardinal ANumeroEntreprise, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TResultat ModifierNomResponsable(Cardinal ANumeroEntreprise, S ANomResponsable) override;
  [[nodiscard]] TResultat ModifierPrenomResponsable(Cardinal ANumeroEntreprise, S APrenomResponsable) override;
  [[nodiscard]] TResultat ModifierFonctionResponsable(Cardinal ANumeroEntreprise, Cardinal ANumeroFonction) override;
  [[nodiscard]] TResultat ModifierTelFixeResponsable(Cardinal ANumeroEntreprise, S ATelFixeResp) override;
  [[nodiscard]] TResultat ModifierNumeroFaxResponsable(Cardinal ANumeroEntreprise, S ANumeroFaxResp) override;
  [[nodiscard]] TResultat ModifierEMailResponsable(Cardinal ANumeroEntreprise, S AEmailResponsable) override;
  [[nodiscard]] TResultat ModifierRaisonSociale(Cardinal ANumeroEntreprise, S ARaisonSociale) override;
  [[nodiscard]] TResultat ModifierNoSIRET(Cardinal ANumeroEntreprise, S ANoSIRET) override;
  [[nodiscard]] TResultat ModifierNoURSSAF(Cardinal ANumeroEntreprise, S ANoURSSAF) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroEntreprise, S ACommentaire) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroEntreprise) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauEntreprises, TOption AOption) override;
};

class TServiceOffreDeStage : public TServiceVlqDe<mc::IServiceOffreDeStage> {
 public:
  using TServiceVlqDe<mc::IServiceOffreDeStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeOffreDeStage& AOffreDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEntreprise, Cardinal ANumeroTypeDeStage, Cardinal ANumeroSujetDeStage,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierSujetDeStage(Cardinal ANumeroOffreDeStage, Cardinal ANumeroSujetDeStage) override;
  [[nodiscard]] TResultat ModifierSujetDetaille(Cardinal ANumeroOffreDeStage, const core::String& ASujetDetaille) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroOffreDeStage, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierTypeDeStage(Cardinal ANumeroOffreDeStage, Cardinal ANumeroTypeDeStage) override;
  [[nodiscard]] TResultat ModifierNombre(Cardinal ANumeroOffreDeStage, core::Integer ANombre) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroOffreDeStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauOffresDeStage, TOption AOption) override;
};

}  // namespace services::product
