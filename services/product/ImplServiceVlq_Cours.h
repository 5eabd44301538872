#pragma once
// The lessons of the timetable and what hangs on them: their cancellations,
// their labels of one week, their teachers and their substitutes. Only a
// lesson's deletion opens a transaction: it removes everything attached to
// the lesson through the services of those rows. No operation here checks
// modifiability.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCours : public TServiceVlqDe<mc::IServiceCours> {
 public:
  using TServiceVlqDe<mc::IServiceCours>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCours& ACours, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDomaine(Cardinal ANumeroCours, const mc::TypeDomaineHebdomadaire& ADomaineCours) override;
  [[nodiscard]] TResultat ModifierDomaineAppel(Cardinal ANumeroCours, const mc::TypeDomaineHebdomadaire& ADomaineAppel) override;
  [[nodiscard]] TResultat ModifierPlaceEtDuree(Cardinal ANumeroCours, Cardinal APlace, Cardinal ADuree) override;
  // Ticks the roll-call week, or unticks it (from both domains) when ticked.
  // A week outside 1 to 52 is refused before anything is read or written.
  [[nodiscard]] TResultat ModifierSemaineDansDomaineAppel(Cardinal ANumeroCours, Cardinal ASemaine,
                                                          bool ASaisieProfesseur) override;
  [[nodiscard]] TResultat ModifierMatiere(Cardinal ANumeroCours, Cardinal ANumeroMatiere) override;
  // Both domains in one write.
  [[nodiscard]] TResultat ModifierDomaineEtAppel(Cardinal ANumeroCours, const mc::TypeDomaineHebdomadaire& ADomaineCours,
                                                 const mc::TypeDomaineHebdomadaire& ADomaineAppel) override;
  // In one transaction: cancellations, diary entries (their stored files
  // too), teachers, substitutions either way, labels, then the lesson.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCours) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauCours, TOption AOption) override;
};

class TServiceAnnulationCours : public TServiceVlqDe<mc::IServiceAnnulationCours> {
 public:
  using TServiceVlqDe<mc::IServiceAnnulationCours>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  // The lesson is checked by the table's reference check only.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroCours, core::Integer ACauseAnnulation, const mc::TypeDomaineHebdomadaire& ADomaine,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDomaine(Cardinal ANumeroAnnulationCours, const mc::TypeDomaineHebdomadaire& ADomaine) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAnnulationCours) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauAnnulationsCours, TOption AOption) override;
};

class TServiceRelationCoursEtiquette : public TServiceVlqDe<mc::IServiceRelationCoursEtiquette> {
 public:
  using TServiceVlqDe<mc::IServiceRelationCoursEtiquette>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationCoursEtiquette& ARelationCoursEtiquette,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroCours, Cardinal ANumeroEtiquette, Cardinal ASemaine, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationCoursEtiquette) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsCoursEtiquette, TOption AOption) override;
};

class TServiceRelationCoursRessource : public TServiceVlqDe<mc::IServiceRelationCoursRessource> {
 public:
  using TServiceVlqDe<mc::IServiceRelationCoursRessource>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroCours, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  // A lesson that does not exist fails the whole call before any row; each
  // teacher's outcome is recorded under the teacher's number.
  [[nodiscard]] TResultat CreerTableauProfesseurs(Cardinal ANumeroCours, const core::TCardinalDynArray& ATableauProfesseurs,
                                                  TOption AOption) override;
  [[nodiscard]] TResultat ModifierProfesseur(Cardinal ANumeroRelationCoursRessource, Cardinal ANumeroProfesseur) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationCoursRessource) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelations, TOption AOption) override;
};

class TServiceRelationCoursSubstitut : public TServiceVlqDe<mc::IServiceRelationCoursSubstitut> {
 public:
  using TServiceVlqDe<mc::IServiceRelationCoursSubstitut>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut,
                                const mc::TypeDomaineHebdomadaire& ADomaine, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDomaine(Cardinal ANumeroRelationCoursSubstitut,
                                          const mc::TypeDomaineHebdomadaire& ADomaine) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationCoursSubstitut) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsCoursSubstitut, TOption AOption) override;
};

}  // namespace services::product
