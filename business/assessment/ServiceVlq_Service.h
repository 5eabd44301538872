#pragma once
// The Boolean writes of the teaching services: each fetches IServiceService
// from the current base's proxies, calls one operation and answers true when
// the call gave no result or a result that is no error; an error result, a
// missing service or any exception gives false, and nothing gets out. The
// creating ones answer instead whether the service table could then be put
// on the row created.
#include "business/assessment/BaseVlqCourante.h"
#include "objectdb/CollectionsJournalisees.h"

namespace model::assessment {
struct TypeService;
}

namespace business::assessment {

bool CreerService(const model::assessment::TypeService& AService, const objectdb::TCardinalDynArray& ATabNoCoEnseignant,
                  Cardinal& ANumeroCree);
bool CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere, Cardinal ACoefficient, bool ADeplacerDevoirs,
                      bool ASurNouveauSousService, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree);
bool ModifierService(Cardinal ANumeroService, const model::assessment::TypeService& AService);
bool ModifierServiceCourant(const model::assessment::TypeService& AService);
bool AffecterRattachementService(Cardinal ANumeroService, Cardinal ANumeroServiceRattachement);
bool AffecterRattachementServiceCourant(Cardinal ANumeroServiceRattachement);
bool ModifierOrdreDansReleveService(Cardinal ANumeroService, Cardinal AOrdreDansReleve);
bool ModifierVisibiliteDansReleveService(Cardinal ANumeroService, bool AVisibiliteDansReleve);
bool ModifierVolumeHoraireService(Cardinal ANumeroService, Cardinal AVolumeHoraire);
bool ModifierVolumeHoraireServiceCourant(Cardinal AVolumeHoraire);
bool SupprimerService(Cardinal ANumeroService);
bool SupprimerServiceCourant();

}  // namespace business::assessment
