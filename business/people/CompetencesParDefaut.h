#pragma once
// The default class-pillar relations of the competence framework, which an
// old base lacks: what a load of a base from before 10.0.0 creates.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The lower-secondary classes, then those of the second, first and final
// upper-secondary years: each gets, through the class-pillar service, the
// relation of each default level-pillar pair of its level that it lacks
// (same class, pillar and palier). A refused creation is passed over.
// Answers the number of creations asked. Works on the current base.
Cardinal CreerRelationsClassePilierDeCompetenceParDefaut();

}  // namespace business::people
