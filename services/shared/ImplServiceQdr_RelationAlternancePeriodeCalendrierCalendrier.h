#pragma once
// The calendar rows: which alternation applies over which period in which
// calendar. Every change keeps the alternations' weeks in line with their
// rows. Deleting a row (A, P, C) of another alternation than the first
// standard one then destroys A's last remaining row in C when another
// alternation covers that row's period in C with no other row there.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRelationAlternancePeriodeCalendrierCalendrier
    : public TServiceMarvixDe<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation,
                      Cardinal& ANumeroCree) override;
  void Creer(mc::TypeOrigineCreationRAPCC AOrigineCreation, Cardinal ANumeroAlternance,
             Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier, Cardinal& ANumeroCree) override;
  void ModifierPeriodeCalendrier(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeCalendrier) override;
  [[nodiscard]] TRes ModifierPeriodeCalendrierTableau(const TNumeros& ATableauRelations, Cardinal ANumeroPeriodeCalendrier,
                                                      TOption AOption) override;
  // The whole-year rows of the standard annual alternations the calendar
  // lacks: the first always, the others when their weeks are none or all.
  void CreerAnnuellesCalendrier(Cardinal ANumeroCalendrier) override;
  // The period itself goes when only this calendar uses it; otherwise only
  // its rows in this calendar.
  void DetacherPeriodeCalendrierDuCalendrier(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier) override;
  void RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(Cardinal ANumeroPeriodeARemplacer,
                                                                  Cardinal ANumeroCalendrier,
                                                                  Cardinal ANumeroPeriodeRemplacante) override;
  void Supprimer(Cardinal ANumeroRelation) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) override;

 private:
  Cardinal AlternanceStdAnnuelle(int APosition) const;
  void CreerLien(model::shared::TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode,
                 Cardinal ACalendrier);
  void NettoyerRestes(Cardinal AAlternance, Cardinal ACalendrier);
};

}  // namespace services::shared
