#pragma once
// The publication tree's initial-row manager: declares every node of the
// default tree through the publication service, keeping what an
// administrator edited; then, unless the load only searches, deletes every
// row it did not declare (children before their parents, as the table
// refuses a parent); then re-publishes the heading of a published tab whose
// heading is not published (the general options aside), so that no
// published tab is out of reach.
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/schoollife/DeclarationPublication.h"

namespace formats::product {

class TNetBaseVlq;

// The manager's step of built-in rows.
void DeclarerArbrePublication(const formats::shared::TGestionnaireArticlesInitiauxMarvix& AGestionnaire,
                              bool AChercherSeulement);

// Runs the publication tree's manager alone on a base whose services are
// now in place (a base read before its services were).
void GererArbrePublication(TNetBaseVlq& ABase);

}  // namespace formats::product
