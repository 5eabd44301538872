#pragma once
// Plain look-ups for the page producers over small shared tables without a
// business object of their own: medical information items and their links
// to medical files, foods and the order of dish kinds in a meal, subject
// groups and zones. Each restores the cursor it moves, except the zone
// search that positions the table.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_InternetAliment.h"

namespace business::people {

// Whether a link of exactly this medical file and item exists; false when
// either is 0, without looking.
bool ExisteRelationDossierInfoMedical(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale);
// The items of that kind with a label, by label (AListe emptied first).
void ListeInfosMedicalesDeType(model::shared::TypeGenreInfoMedicale ATypeInfo, TListeCardinal& AListe);
void ListeAllergies(TListeCardinal& AListe);
void ListeRestrictions(TListeCardinal& AListe);
// Empty for 0 or a missing row.
String StrInfoMedicaleNumero(Cardinal ANumero);
String StrAlimentNumero(Cardinal ANumero);

// The dish kind shown at position ARang (1 to 6) of a meal: cheese before
// dessert; any other position gives Entree.
model::shared::TypeGenrePlat GenrePlatDeRang(Cardinal ARang);

// 0 or empty for a missing row.
Cardinal IdentSurMatiere(Cardinal ANumero);
String StrSurMatiereNumero(Cardinal ANumero);

// Position the zone table on the row of that ident: whether found,
// respectively its number or 0.
bool ChercherZoneDIdent(Cardinal AIdent);
Cardinal NumeroZoneDIdent(Cardinal AIdent);
// 0 or empty for a missing zone.
Cardinal IdentZone(Cardinal ANumero);
String StrZoneNumero(Cardinal ANumero);

}  // namespace business::people
