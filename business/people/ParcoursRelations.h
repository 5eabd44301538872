#pragma once
// Walks over the relations of meals and foods, establishments and first
// languages, orientations and establishments, specialties and options, and
// the corrections of those relations at load. A walk makes each visited row
// current, calls back until the callback answers true (and then answers
// true), and gives back every cursor it moved on every exit, an exception
// from the callback included. Called without a loaded base they raise
// std::logic_error naming the walk; a table the base lacks is walked as
// empty.
#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"
#include "model/shared/TableQdr_InternetAliment.h"

namespace business::people {

// Every row of the relation table, in creation order.
bool ParcourirRelationsRepasAliment(const TRappelParcours& ARappel);
bool ParcourirRelationsOrientationEtablissement(const TRappelParcours& ARappel);
bool ParcourirRelationsSpecialiteOption(const TRappelParcours& ARappel);

// The relations of the current establishment, in the order of the
// relations' index (establishment, then language), with the language table
// on each relation's language.
bool ParcourirLV1DeLEtablissementCourant(const TRappelParcours& ARappel);
// The relations of the current orientation, by orientation then
// establishment, with the establishment table on each one's establishment.
bool ParcourirEtablissementsDeLOrientationCourante(const TRappelParcours& ARappel);
// The relations of the current specialty, by specialty then option, with
// the option table on each one's option.
bool ParcourirOptionsDeLaSpecialiteCourante(const TRappelParcours& ARappel);
Cardinal NombreOptionsDeLaSpecialiteCourante();

// The foods of kind APlat that meal ANumeroRepas holds, in creation order
// of the foods, with the food table on the food and the relation table on
// its relation with the meal. Every such food is visited whatever the
// callback answers, and the answer is always true (at once for meal 0).
bool ParcourirAlimentsDuRepasParPlat(Cardinal ANumeroRepas, model::shared::TypeGenrePlat APlat,
                                     const TRappelParcours& ARappel);

// While the base is being converted, delete through the current-row
// wrapper, going on past a refusal, the relations without a language,
// respectively without an establishment, without a specialty or an option;
// the numbers are taken before the first deletion.
void CorrigerRelationsEtablissementLV1AuChargement();
void CorrigerRelationsOrientationEtablissementAuChargement();
void CorrigerRelationsSpecialiteOptionAuChargement();
// A base read at a version before 10.0.0.8 loses its meal–food relations
// without a meal or without a food, the same way.
void CorrigerRelationsRepasAlimentAuChargement(const core::TypeVersion& AVersionLue);

}  // namespace business::people
