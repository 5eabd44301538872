#pragma once
// The marking periods, and the helpers that tie a period to the teaching
// services and the classes. Creating a period attaches it to every service
// and class that has no row for it yet (the helpers' outcomes are not
// looked at); deleting one removes, in one transaction and in a fixed
// order, everything in the base that refers to it. Of the setters only
// ModifierLibelle refuses a row that is not modifiable; labels are cut to
// 20 characters.
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServicePeriodeNotation : public TServiceVlqDe<model::contracts::IServicePeriodeNotation> {
 public:
  using TServiceVlqDe<model::contracts::IServicePeriodeNotation>::TServiceDe;
  model::assessment::TXiPeriodeNotation& Table() const { return *BaseVlq(FBaseXiVlq).XiPeriodeNotation(); }

  // The record as given: no helper runs.
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypePeriodeNotation& APeriodeNotation,
                                                     Cardinal& ANumeroCree) override;
  // The trimester is taken only for a trimester marking, the semester only
  // for a semester one; both keep the blank row's values otherwise.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, model::contracts::TypeGenreNotation AGenreNotation,
                                            model::contracts::TypeNotationTrimestrielle ANotationTrimestrielle,
                                            model::contracts::TypeNotationSemestrielle ANotationSemestrielle, bool AModifiable,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroPeriodeNotation,
                                               const model::contracts::TypePeriodeNotation& APeriodeNotation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroPeriodeNotation, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateDebut(Cardinal ANumeroPeriodeNotation, core::TDateTime ADate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateFin(Cardinal ANumeroPeriodeNotation, core::TDateTime ADate) override;
  // Appraisals, assignment links (those of its main period deleted, those of
  // its secondary period moved to none), service links, class links,
  // coefficient sets, level links, general coefficients, students' sets and
  // students' period rows, then the period. A service is fetched only when
  // rows of its table refer to the period; any failure rolls all back.
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroPeriodeNotation) override;
};

// The helpers take the product base and the list the calls go through. Each
// call is guarded: a failure, or a service missing from the list, makes the
// helper answer false and the walk goes on. A period that does not exist is
// false at once.
//
// A row of the period for every teaching service that is not a class's
// share of a group and has none yet, active when the period is of the
// marking kind of the service's group, or of its class when it has no group
// (a group of several kinds takes every period of a kind).
bool AttacherPeriodeNotationAuxServices(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe,
                                        Cardinal ANumeroPeriodeNotation);
// A row of the period for every class that has none yet.
bool AttacherPeriodeNotationAuxClasses(model::queries::TBaseXiVlq& ABase,
                                       const objectdb::TListeProxiesServicesInvocables& AListe,
                                       Cardinal ANumeroPeriodeNotation);
// After the activity of a service's row changed: the services under that
// service (its sub-subject services, in its group for a group's service, in
// its class otherwise) take the same activity in their row of the period.
// Nothing for a row that does not exist.
bool ActualiserActivitePeriodeDuService(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe,
                                        Cardinal ANumeroRelationPeriodeNotationService);

}  // namespace services::product
