#pragma once
// The Boolean writes of the period settings of teaching services: each
// fetches IServiceRelationPeriodeNotationService from the current base's
// proxies and calls one operation; true when the call gave no result or a
// result that is no error, false on an error result, a missing service or
// any exception, and nothing gets out.
#include <memory>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/Type_ArrondiMoyenne.h"
#include "objectdb/InterfacesNetBase.h"

namespace business::assessment {

class TMemoireFilsDesServices;

// On success the period-service table is on the new row.
bool CreerRelationPeriodeNotationService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                         Cardinal& ANumeroCree);
bool ModifierPeriodeActiveRelationPeriodeNotationService(Cardinal ANumero, bool AActiverPeriode);
bool ModifierMoyenneParSousMatiereRelationPeriodeNotationService(Cardinal ANumero, bool AMoyenneParSousMatiere);
bool ModifierAvecBonusRelationPeriodeNotationService(Cardinal ANumero, bool AAvecBonus);
bool ModifierUniquementNotesSupA10RelationPeriodeNotationService(Cardinal ANumero, bool AUniquementNotesSupA10);
bool ModifierCoefficientServiceRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient);
bool ModifierArrondiRelationPeriodeNotationService(Cardinal ANumero, model::assessment::TypeArrondi AArrondi);
bool ModifierCoefficientNoteHauteRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient);
bool ModifierCoefficientNoteBasseRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient);
bool SupprimerRelationPeriodeNotationService(Cardinal ANumero);

// The parent service's row for the period: its activity (true without a
// row) and its above-the-middle rule (false without).
bool PeriodeActiveDuServicePere(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);
bool UniquementNotesSupA10DuServicePere(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);

// Gives a service its missing row for a period: a part service gets none
// (it reads its group service's); an existing row is left alone. A subject
// service's new row is active unless the period is already closed for it; a
// sub-subject service's is active only if its parent's is too, and takes
// its parent's above-the-middle setting. True when the row exists after
// the call.
bool CreerRelationManquantePeriodeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation);

// After the row of (service, period) became active or not (AActive), keeps
// the service's other periods consistent with the notation kind of its
// group, else of its class: the year follows the service's trimesters or
// semesters, and the periods of the other rhythm follow the change. Closed
// periods are never touched. True when every write succeeded.
bool AlignerActivitesPeriodesDuService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation, bool AActive);

// The rows of the current service by period, each current in turn with its
// period current in the period table; the cursors come back afterwards.
bool ParcourirRelationsDuServiceCourant(const TRappelParcours& ARappel);

// Upkeep: each write is one service call whose failure is ignored.
// A subject service that is no part gets its row of period 0.
void CreerRelationPeriodeZeroDuService(Cardinal ANumeroService);
// Period 0, then every period of the period table; true. A correction
// gives its memory of the services' sons (MemoiresCorrectionServices.h).
bool CreerRelationsManquantesDuService(Cardinal ANumeroService, TMemoireFilsDesServices* AFils = nullptr);
// The same; false when a missing row's creation was refused, so that only
// then does the service still lack one of them.
bool CompleterRelationsDuService(Cardinal ANumeroService, TMemoireFilsDesServices* AFils = nullptr);
// Every service of the service table; true.
bool CreerRelationsManquantesDeLaPeriode(Cardinal ANumeroPeriodeNotation);

// While one lives, the three routines above and CreerRelationManquante-
// PeriodeService tell whether a (period, service) pair has its row from a
// set of the current base's pairs instead of an index search each: a
// routine that asks thousands of pairs (the load-time correction) keeps
// one. A hook on the table follows every creation, modification and
// deletion; an emptying, a rollback or a change it cannot match makes the
// set read the table again at the next question. The closing of a class's
// period, which the same routines read for each row they make, is kept
// too, until any change of the class-period rows. One per thread at a time.
class TMemoireRelationsPeriodeService {
 public:
  TMemoireRelationsPeriodeService();
  ~TMemoireRelationsPeriodeService();
  TMemoireRelationsPeriodeService(const TMemoireRelationsPeriodeService&) = delete;
  TMemoireRelationsPeriodeService& operator=(const TMemoireRelationsPeriodeService&) = delete;

  class TPaires;
  class TClotures;

 private:
  std::unique_ptr<TPaires> FPaires;
  std::unique_ptr<TClotures> FClotures;
};
// On the service's row of period 0 (a part: its parent's), when there is one.
void ModifierArrondiDuService(Cardinal ANumeroService, model::assessment::TypeArrondi AArrondi);
// Every service of the current class, group services' parts included.
void SupprimerArrondisServicesDeLaClasseCourante();
// Row callback: the sub-subject averaging of the period-service table's current row.
void ModifierMoyenneParSousMatiereRelationCourante(bool AMoyenneParSousMatiere);

// Whether AService (a part: its parent) may stand beside AServiceCourant:
// over the periods of AServiceCourant's class kind and the user periods,
// never active where AServiceCourant is not, and active with it in at
// least one. A missing row reads as inactive.
bool ServiceCompatibleAuxPeriodes(Cardinal ANumeroServiceCourant, Cardinal ANumeroService);
// Detaches each part of the service (and each class share of its
// sub-services) that no longer has a period active both in the service it
// is attached to and in its parent.
void VerifierRattachementsDesServicesParties(Cardinal ANumeroService);
// After the activity of the row changed: the service's other periods
// follow its rhythm, its sub-subject services follow the change, and an
// inactive period may detach the services attached to it or its parts.
void PropagerActiviteRelationPeriodeService(Cardinal ANumeroRelation);

// The correction of the rows of a base loaded from a file or an older
// version, run by the load sequence only (never on the stream of a current
// base): when the load converts the base, an empty highest- or lowest-grade
// coefficient becomes 1.00.
void ConvertirRelationsPeriodeNotationService(const objectdb::TChargementBase& AChargement);

}  // namespace business::assessment
