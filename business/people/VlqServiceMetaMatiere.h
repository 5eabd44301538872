#pragma once
// Walks over the teaching services of a level's or a teacher's meta-subject
// relation, for the meta-subject averages and appraisals. They live with
// the people objects because the subjects of a meta-subject are walked here.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// On the current level/meta-subject row: for each subject of its
// meta-subject, that subject's services (sub-services by their mother
// subject) whose level is the row's. The meta-subject, subject and service
// tables get their cursors back.
bool ParcourirServicesDeLaRelationNiveauMetaMatiereCourante(const TRappelParcours& ARappel);
// On the current teacher/meta-subject row: the services of its teacher
// whose level and meta-subject are the row's.
bool ParcourirServicesDeLaRelationProfMetaMatiereCourante(const TRappelParcours& ARappel);

}  // namespace business::people
