#pragma once
// Class memberships: which student belongs to which class from which day to
// which day (both included). Placing a student in a class over a period is
// the membership business object's work, which writes through this
// service; AffecterEleveALaClasse hands it over and answers nil whatever the
// business object decided (a refused change looks like a done one).
// ModifierDateDebut and Supprimer carry the student's group memberships and
// the groups' teaching services with them, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationClasseEleve : public TServiceVlqDe<model::contracts::IServiceRelationClasseEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationClasseEleve>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;

  [[nodiscard]] TRef<core::IResultat> AffecterEleveALaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                             TDateTime ADateFin) override;
  // The numbers the partial result lists are student numbers.
  [[nodiscard]] TRef<core::IResultat> AffecterClasseTableauEleves(const TNumeros& ATableauEleves, Cardinal ANumeroClasse,
                                                                  TDateTime ADateDebut, TDateTime ADateFin,
                                                                  TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationClasseEleve& ARelationClasseEleve,
                                                     Cardinal& ANumeroCree) override;
  // Overlaps with the student's other memberships are not looked for.
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroClasse, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroRelationClasseEleve,
                                               const model::contracts::TypeRelationClasseEleve& ARelationClasseEleve) override;
  // The student's group memberships overlapping the membership that began
  // before the new start begin on it.
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebut(Cardinal ANumeroRelationClasseEleve, TDateTime ADateDebut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebutTableau(const TNumeros& ATableauRelationClasseEleve, TDateTime ADateDebut,
                                                               TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFin(Cardinal ANumeroRelationClasseEleve, TDateTime ADateFin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFinTableau(const TNumeros& ATableauRelationClasseEleve, TDateTime ADateFin,
                                                             TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationClasseEleve) override;
};

}  // namespace services::product
