#pragma once
// The follow-ups that the absence services make and delete with their
// absences, through the follow-up service of their list, inside the
// caller's transaction.
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "objectdb/NetBase.h"

namespace services::product {

// One follow-up of kind AGenre for absence ANumero (nothing for 0); the
// service's result is not examined.
void CreerSuiviAbsence(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                       model::schoollife::TypeGenreSuivi AGenre, core::Cardinal ANumero);
// Every follow-up of kind AGenre of absence ANumero, by one array deletion
// that stops at the first failure.
void SupprimerSuivisAbsence(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                            model::schoollife::TypeGenreSuivi AGenre, core::Cardinal ANumero);

}  // namespace services::product
