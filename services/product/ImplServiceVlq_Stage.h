#pragma once
// The internship tables: kinds, sessions, students' internships and their
// follow-up entries, and the business sectors and vocational specialities.
// Deletions cascade down kind, session, internship, follow-up in one
// transaction; a deleted sector leaves its specialities without sector, a
// deleted speciality leaves the guidance rows without speciality.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceTypeDeStage : public TServiceVlqDe<mc::IServiceTypeDeStage> {
 public:
  using TServiceVlqDe<mc::IServiceTypeDeStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeTypeDeStage& ATypeDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroTypeDeStage, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroTypeDeStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauTypesDeStage, TOption AOption) override;
};

class TServiceSessionDeStage : public TServiceVlqDe<mc::IServiceSessionDeStage> {
 public:
  using TServiceVlqDe<mc::IServiceSessionDeStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSessionDeStage& ASessionDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroSessionDeStage, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierDateDebut(Cardinal ANumeroSessionDeStage, core::TDateTime ADateDebut) override;
  [[nodiscard]] TResultat ModifierDateFin(Cardinal ANumeroSessionDeStage, core::TDateTime ADateFin) override;
  [[nodiscard]] TResultat ModifierTypeDeStage(Cardinal ANumeroSessionDeStage, Cardinal ANumeroTypeDeStage) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSessionDeStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSessionsDeStage, TOption AOption) override;
};

class TServiceStage : public TServiceVlqDe<mc::IServiceStage> {
 public:
  using TServiceVlqDe<mc::IServiceStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeStage& AStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroSessionDeStage, Cardinal ANumeroEleve, Cardinal ANumeroEntreprise,
                                Cardinal ANumeroSujetDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDateDebut(Cardinal ANumeroStage, core::TDateTime ADateDebut) override;
  [[nodiscard]] TResultat ModifierDateFin(Cardinal ANumeroStage, core::TDateTime ADateFin) override;
  [[nodiscard]] TResultat ModifierSujetDetaille(Cardinal ANumeroStage, const core::String& ASujetDetaille) override;
  [[nodiscard]] TResultat ModifierEtat(Cardinal ANumeroStage, mc::TypeEtatStage AEtat) override;
  [[nodiscard]] TResultat ModifierSignatureConvention(Cardinal ANumeroStage, bool ASignatureConvention) override;
  [[nodiscard]] TResultat ModifierOffreDeStage(Cardinal ANumeroStage, Cardinal ANumeroOffreDeStage) override;
  [[nodiscard]] TResultat ModifierEntreprise(Cardinal ANumeroStage, Cardinal ANumeroEntreprise) override;
  [[nodiscard]] TResultat ModifierSujetDeStage(Cardinal ANumeroStage, Cardinal ANumeroSujetDeStage) override;
  [[nodiscard]] TResultat ModifierSujetDeStageTableau(const core::TCardinalDynArray& ATableauStages,
                                                      Cardinal ANumeroSujetDeStage, TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateInterruption(Cardinal ANumeroStage, core::TDateTime ADateInterruption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauStages, TOption AOption) override;
};

class TServiceSuiviStage : public TServiceVlqDe<mc::IServiceSuiviStage> {
 public:
  using TServiceVlqDe<mc::IServiceSuiviStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSuiviStage& ASuiviStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroStage, Cardinal ANumeroObjetDossier, core::TDateTime ADate,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumeroSuiviStage, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierObjetDossier(Cardinal ANumeroSuiviStage, Cardinal ANumeroObjetDossier) override;
  [[nodiscard]] TResultat ModifierLieuDossier(Cardinal ANumeroSuiviStage, Cardinal ANumeroLieuDossier) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroSuiviStage, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroSuiviStage, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroSuiviStage, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierMaitreDeStage(Cardinal ANumeroSuiviStage, Cardinal ANumeroMaitreDeStage) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSuiviStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSuiviStage, TOption AOption) override;
};

class TServiceSecteurDActivite : public TServiceVlqDe<mc::IServiceSecteurDActivite> {
 public:
  using TServiceVlqDe<mc::IServiceSecteurDActivite>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSecteurDActivite& ASecteurDActivite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroSecteurDActivite, const mc::TypeSecteurDActivite& ASecteurDActivite) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSecteurDActivite) override;
};

class TServiceSpecialite : public TServiceVlqDe<mc::IServiceSpecialite> {
 public:
  using TServiceVlqDe<mc::IServiceSpecialite>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSpecialite& ASpecialite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal ANumeroOrientation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroSpecialite, const mc::TypeSpecialite& ASpecialite) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSpecialite) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSpecialite, TOption AOption) override;
};

}  // namespace services::product
