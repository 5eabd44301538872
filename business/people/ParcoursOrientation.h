#pragma once
// Walks over the guidance reference frame of the current base: the schools
// offering the current specialty-option pair or the current specialty, and
// the specialties of the current guidance path by name. Each puts the
// cursor it moves (the schools' or the specialties') on the row before each
// call and back where it was at the end, an exception included; the first
// callback answering true stops the walk, which answers true. Without a
// current row, or a base without those tables, a walk visits nothing.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

bool ParcourirEtablissementsDeLaRelationSpecialiteOptionCourante(const TRappelParcours& ARappel);
bool ParcourirEtablissementsDeLaSpecialiteCourante(const TRappelParcours& ARappel);
bool ParcourirSpecialitesDeLOrientationCourante(const TRappelParcours& ARappel);
// The specialties of that path; 0 for a path without any or a free number.
Cardinal NombreSpecialitesDeLOrientation(Cardinal ANumeroOrientation);

}  // namespace business::people
