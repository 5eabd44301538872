#pragma once
// The internship tutors, and the links around internships: their tutors
// (with the tutor's appraisal), the teachers who follow them, and the
// classes of an internship session.
//
// A tutor's web login is unique among tutors; logins and passwords cross
// the contract as the hexadecimal text of their encoded form, read before
// anything is written, and are never put in a message. Only the tutor's
// deletion opens a transaction: its statistics, internship links, letters'
// and SMS' recipient and news audience go with it.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMaitreDeStage : public TServiceVlqDe<mc::IServiceMaitreDeStage> {
 public:
  using TServiceVlqDe<mc::IServiceMaitreDeStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using S = const core::String&;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeMaitreDeStage& AMaitreDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEntreprise, S ANom, S APrenoms, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroMaitreDeStage, const mc::TypeMaitreDeStage& AMaitreDeStage) override;
  [[nodiscard]] TResultat ModifierCivilite(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TResultat ModifierCiviliteTableau(const TNumeros& ATableauMaitresDeStage, Cardinal ANumeroCivilite,
                                                  TOption AOption) override;
  [[nodiscard]] TResultat ModifierNom(Cardinal ANumeroMaitreDeStage, S ANom) override;
  [[nodiscard]] TResultat ModifierPrenoms(Cardinal ANumeroMaitreDeStage, S APrenom) override;
  [[nodiscard]] TResultat ModifierEMail(Cardinal ANumeroMaitreDeStage, S AEmail) override;
  [[nodiscard]] TResultat ModifierTelFixe(Cardinal ANumeroMaitreDeStage, S ATelFixe) override;
  [[nodiscard]] TResultat ModifierTelPort(Cardinal ANumeroMaitreDeStage, S ATelPort) override;
  [[nodiscard]] TResultat ModifierIndicatif(Cardinal ANumeroMaitreDeStage, S AIndicatif) override;
  [[nodiscard]] TResultat MettreAJourIndicatifsTelephonique(S AAncienIndicatif, S ANouvelIndicatif,
                                                            TOption AOption) override;
  [[nodiscard]] TResultat ModifierNumeroFax(Cardinal ANumeroMaitreDeStage, S ANumeroFax) override;
  [[nodiscard]] TResultat ModifierSMSAutorise(Cardinal ANumeroMaitreDeStage, bool ASMSAutorise) override;
  [[nodiscard]] TResultat ModifierDestMail(Cardinal ANumeroMaitreDeStage, bool AEmailAutorise) override;
  [[nodiscard]] TResultat ModifierNumeroEntreprise(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroEntreprise) override;
  [[nodiscard]] TResultat ModifierDestinataireBulletin(Cardinal ANumeroMaitreDeStage, bool ADestinataireBulletin) override;
  [[nodiscard]] TResultat ModifierDestinataireCourrier(Cardinal ANumeroMaitreDeStage, bool ADestinataireCourrier) override;
  [[nodiscard]] TResultat ModifierLogin(Cardinal ANumeroMaitreDeStage, S ALogin) override;
  [[nodiscard]] TResultat ModifierLoginCAS(Cardinal ANumeroMaitreDeStage, S ALoginCAS) override;
  [[nodiscard]] TResultat ModifierLoginSelonModeTableau(const TNumeros& ATableauMaitresDeStage, Cardinal AMode,
                                                        TOption AOption) override;
  [[nodiscard]] TResultat ModifierMotDePasse(Cardinal ANumeroMaitreDeStage, S AMotDePasse, bool AMasquerMotDePasse) override;
  [[nodiscard]] TResultat ModifierMotDePasseAleatoireTableau(const TNumeros& ATableauMaitresDeStage, TOption AOption) override;
  [[nodiscard]] TResultat ModifierFonctionEntreprise(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroFonctionEntreprise) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMaitreDeStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauMaitresDeStage, TOption AOption) override;
};

class TServiceRelationStageMaitreDeStage : public TServiceVlqDe<mc::IServiceRelationStageMaitreDeStage> {
 public:
  using TServiceVlqDe<mc::IServiceRelationStageMaitreDeStage>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierAppreciation(Cardinal ANumeroRelationStageMaitreDeStage,
                                               const core::String& AAppreciation) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationStageMaitreDeStage) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsStageMaitreDeStage,
                                           TOption AOption) override;
};

class TServiceRelationStageProfesseur : public TServiceVlqDe<mc::IServiceRelationStageProfesseur> {
 public:
  using TServiceVlqDe<mc::IServiceRelationStageProfesseur>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationStageProfesseur& ARelationStageProfesseur,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroStage, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationStageProfesseur) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsStageProfesseur,
                                           TOption AOption) override;
};

class TServiceRelationSessionDeStageClasse : public TServiceVlqDe<mc::IServiceRelationSessionDeStageClasse> {
 public:
  using TServiceVlqDe<mc::IServiceRelationSessionDeStageClasse>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationSessionDeStageClasse& ARelationSessionDeStageClasse,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroSessionDeStage, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationSessionDeStageClasse) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsSessionDeStageClasse,
                                           TOption AOption) override;
};

}  // namespace services::product
