#pragma once
// The writes of the teaching services: their report-card display settings,
// order, grouping, optional and co-teaching flags, hourly volume and
// general coefficient; the creation of sub-subject services; the attachment
// of a class's part of a group service to another service; and the deletion
// of a service with everything graded in it.
//
// The setters read the row, change their field(s) and write it back in one
// write, with no transaction of their own. CreerSousService, the attachment
// and the deletion run in one transaction, cascades included: any failure
// rolls all of it back. The deletion takes, in order: the sub-subject
// services (and, for a group service, its class parts) through this
// service's own SupprimerTableau, the detachment of the services attached
// to a whole-class subject service, the assignment links, period and annual
// comments, the assignments of a service that is no part, the period rows,
// the guarded clean-ups, the competence evaluations and validations, the
// row, then the re-examination of a sub-subject service's parent. A cascade
// over no rows calls no service.
#include <functional>

#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace model::assessment {
struct TypeService;
}

namespace services::product {

using core::TRef;

class TServiceService;

// What the teaching-service business object does with a service: each hook
// is empty until that work installs it, and an empty one does nothing (an
// empty lookup finds no rows). A hook that raises fails the operation that
// called it (rolled back with it when that one has a transaction).
struct TCrochetsService {
  using TNumeros = core::TCardinalDynArray;
  // Completes a new service: its father, class parts, co-teachers'
  // sub-subject services, teacher and level relations, period rows.
  std::function<void(TServiceService& AService, Cardinal ANumeroService, const TNumeros& ACoEnseignants)>
      TraiterServiceApresCreation;
  // Moves the source's own assignments to the target.
  std::function<void(TServiceService& AService, Cardinal ASource, Cardinal ACible, bool ASansDedoublonnage,
                     bool ASansPeriodeCloturee)>
      DeplacerDevoirsDuService;
  // The general coefficient of a subject service for a period, and of any
  // other service under a choice of notation.
  std::function<void(TServiceService& AService, Cardinal ANumeroService, core::Word ACoefficient, Cardinal APeriode)>
      AffecterCoefficientGeneralAuServiceNumero;
  std::function<void(TServiceService& AService, Cardinal ANumeroService, core::Word ACoefficient, Cardinal APeriode,
                     model::contracts::TypeChoixNotation AChoixNotation)>
      AffecterCoefficientGeneralSelonChoixNotation;
  // Copies the report-card order and visibility of a class's services.
  std::function<void(TServiceService& AService, Cardinal AClasse, const TNumeros& AClasses)>
      AppliquerOrdreReleveDeLaClasse;
  // The two clean-ups run before a row goes, each testing the row itself:
  // the teacher/meta-subject and the level/meta-subject relations the row
  // was the last to need.
  std::function<void(TServiceService& AService, const model::assessment::TypeService& ARow)>
      NettoyerRelationProfMetaMatiere;
  std::function<void(TServiceService& AService, const model::assessment::TypeService& ARow)>
      NettoyerRelationNiveauMetaMatiere;
  // After a sub-subject service goes: its parent's teachers are looked at
  // again (the parent may get another responsible teacher).
  std::function<void(TServiceService& AService, Cardinal ANumeroPere)> ReexaminerServicePere;
};
// Installed at start-up (or by tests).
TCrochetsService& CrochetsService();

class TServiceService : public TServiceVlqDe<model::contracts::IServiceService> {
 public:
  using TServiceVlqDe<model::contracts::IServiceService>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TContrat = model::contracts::TypeService;
  using TChoix = model::contracts::TypeChoixNotation;

  // No transaction of its own: the row, then the business object's
  // completion, then the foreign-language rule.
  [[nodiscard]] TResultat Creer(const TContrat& AService, const TNumeros& ATabNoCoEnseignant, Cardinal& ANumeroCree) override;
  // On a part service, works on its group service. With assignments and
  // without ADeplacerDevoirs, creates nothing and gives 0.
  [[nodiscard]] TResultat CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere, Cardinal ACoefficient,
                                           bool ADeplacerDevoirs, bool ASurNouveauSousService, Cardinal ANumeroProfesseur,
                                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroService, const TContrat& AService) override;
  // Acts only on a part service; on any other, changes nothing.
  [[nodiscard]] TResultat AffecterRattachement(Cardinal ANumeroService, Cardinal ANumeroServiceRattachement) override;
  [[nodiscard]] TResultat Parametrer(Cardinal ANumeroService, Cardinal AOrdreRegroupement, Cardinal AOrdreDansRegroupement,
                                     Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere,
                                     bool AAfficherMoyenneSousMatiere, bool AServiceAvecMoyenneMatiere,
                                     bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService,
                                     bool AAfficherProfResponsable, bool AAfficherProfSousMatiere,
                                     bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne,
                                     bool AAfficherMatiereSousService, bool AEstPersonnalise) override;
  [[nodiscard]] TResultat ParametrerTableau(const TNumeros& ATableauServices, Cardinal AOrdreRegroupement,
                                            Cardinal AOrdreDansRegroupement, Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere,
                                            bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere,
                                            bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement,
                                            bool AAppreciationParSousService, bool AAfficherProfResponsable,
                                            bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable,
                                            bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService,
                                            bool AEstPersonnalise, TOption AOption) override;
  [[nodiscard]] TResultat ModifierSurMatiere(Cardinal ANumeroService, Cardinal ANumeroSurMatiere) override;
  [[nodiscard]] TResultat ModifierSurMatiereTableau(const TNumeros& ATableauServices, Cardinal ANumeroSurMatiere,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierStatutCoEnseignement(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierStatutCoEnseignementTableau(const TNumeros& ATableauServices, bool AValeur,
                                                              TOption AOption) override;
  [[nodiscard]] TResultat ModifierOrdreDansReleve(Cardinal ANumeroService, Cardinal AValeur) override;
  [[nodiscard]] TResultat ModifierOrdreDansReleveTableau(const TNumeros& ATableauServices, Cardinal AValeur, TOption AOption) override;
  [[nodiscard]] TResultat ModifierOrdreRegroupement(Cardinal ANumeroService, Cardinal AValeur) override;
  [[nodiscard]] TResultat ModifierOrdreRegroupementTableau(const TNumeros& ATableauServices, Cardinal AValeur,
                                                           TOption AOption) override;
  [[nodiscard]] TResultat ModifierOrdreDansRegroupement(Cardinal ANumeroService, Cardinal AValeur) override;
  [[nodiscard]] TResultat ModifierOrdreDansRegroupementTableau(const TNumeros& ATableauServices, Cardinal AValeur,
                                                               TOption AOption) override;
  [[nodiscard]] TResultat ModifierVisibiliteDansReleve(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierVisibiliteDansReleveTableau(const TNumeros& ATableauServices, bool AValeur,
                                                              TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherMoyenneRegroupement(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherMoyenneRegroupementTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                     TOption AOption) override;
  [[nodiscard]] TResultat ModifierAppreciationParSousService(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAppreciationParSousServiceTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierAttributFacultatif(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierFacultatifTableau(const TNumeros& ATableauServices, bool AValeur, TOption AOption) override;
  [[nodiscard]] TResultat ModifierVolumeHoraire(Cardinal ANumeroService, Cardinal AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherSurMatiere(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherSurMatiereTableau(const TNumeros& ATableauServices, bool AValeur, TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherSousMatiere(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherSousMatiereTableau(const TNumeros& ATableauServices, bool AValeur,
                                                             TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherMoyenneSousMatiere(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherMoyenneSousMatiereTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierAvecMoyenneMatiere(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAvecMoyenneMatiereTableau(const TNumeros& ATableauServices, bool AValeur, TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherProfResponsable(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherProfResponsableTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                 TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherProfSousMatiere(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherProfSousMatiereTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                 TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherToutProfSurLigneResponsable(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherToutProfSurLigneResponsableTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                             TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherMatiereProfSurMemeLigne(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherMatiereProfSurMemeLigneTableau(const TNumeros& ATableauServices, bool AValeur,
                                                                         TOption AOption) override;
  [[nodiscard]] TResultat ModifierAfficherMatiereSousService(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierAfficherMatiereSousTableau(const TNumeros& ATableauServices, bool AValeur,
                                                             TOption AOption) override;
  [[nodiscard]] TResultat ModifierEstPersonnalise(Cardinal ANumeroService, bool AValeur) override;
  [[nodiscard]] TResultat ModifierEstPersonnaliseTableau(const TNumeros& ATableauServices, bool AValeur, TOption AOption) override;
  // A missing or standard period counts as the first trimester; the period
  // must then exist.
  [[nodiscard]] TResultat ModifierCoefficientGeneral(Cardinal ANumeroService, core::Word ACoefficient,
                                                     Cardinal ANumeroPeriodeNotation, TChoix AChoixNotation) override;
  [[nodiscard]] TResultat ModifierCoefficientGeneralTableau(const TNumeros& ATableauServices, core::Word ACoefficient,
                                                            Cardinal ANumeroPeriodeNotation, TChoix AChoixNotation,
                                                            TOption AOption) override;
  // Every subject service not marked personalised takes the default settings.
  [[nodiscard]] TResultat ModifierParametrageParDefautDesNonPersonnalises() override;
  // The class must exist or be 0.
  [[nodiscard]] TResultat AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(Cardinal ANumeroClasse,
                                                                                        const TNumeros& ATableauClasses) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroService) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauServices, TOption AOption) override;

 private:
  model::assessment::TXiService& Table() const;
  // P's sub-subject service for the sub-subject: found, or made as a copy
  // of P, its coefficient set on its open period rows.
  Cardinal SousServicePour(const model::assessment::TypeService& APere, Cardinal ASousMatiere, Cardinal AProfesseur,
                           Cardinal ACoefficient);
  // A copy of P on the sub-subject, created as by Creer (no co-teachers).
  Cardinal CreerCopieSousMatiere(const model::assessment::TypeService& APere, Cardinal ASousMatiere);
  // The sub-subject of AMatiere labelled like it, created when missing.
  Cardinal SousMatiereHomonyme(Cardinal AMatiere, bool ARepliSurExistante);
  template <class F>
  [[nodiscard]] TResultat Setter(Cardinal ANumeroService, F&& AChanger);
  template <class F>
  [[nodiscard]] TResultat Tableau(const TNumeros& ANumeros, TOption AOption, F&& AUnitaire);
};

}  // namespace services::product
