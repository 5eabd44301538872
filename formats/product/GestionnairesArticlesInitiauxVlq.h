#pragma once
// The initial-article managers of the product tables: after a table's
// section is read, each finds its built-in rows by their translated labels,
// has the missing ones created through the table's data service (unless the
// load only searches: a base received as a stream, not in the file format)
// and registers them with the table as built in; the example managers fill
// an empty table with ordinary rows. A creation that fails, or whose service
// is not registered, leaves the number 0, which matches no row; nothing
// stops the load.
//
// A table whose own work is still provisional has no label to search and
// no built-in set: its manager then finds nothing (each file load asks the
// service, which refuses a label it already holds) and registers nowhere.
//
// Left out: the news categories, which are created from their full rows
// with pictures the program does not ship.
#include <functional>
#include <vector>

#include "core/Traduction.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_NatureSanction.h"

namespace formats::product {

class TNetBaseVlq;

using core::String;
using formats::shared::TGestionnaireArticlesInitiauxMarvix;
// The text of a key (the dictionary's by default).
using TTexteDeCle = std::function<String(const String&)>;

// A built-in kind of punishment or sanction: its label and genre.
struct TypeNatureInitiale {
  String Libelle;
  core::Byte Genre = 0;
};
// The four built-in punishment kinds (genres 0 to 3) and the six sanction
// kinds, in their order of registration, labels the texts ATexte gives for
// their keys (the dictionary's by default), the sanctions' last two the
// table's resource strings. Whoever writes the kinds without their service
// (the demo generator) makes these.
std::vector<TypeNatureInitiale> NaturesPunitionPreExistantes(const TTexteDeCle& ATexte = core::Traduire);
std::vector<TypeNatureInitiale> NaturesSanctionPreExistantes(const TTexteDeCle& ATexte = core::Traduire);

// The eighteen example absence reasons, whole rows in their order (the demo
// generator writes them too).
const std::vector<model::schoollife::TypeMotifAbsenceEleve>& MotifsAbsenceEleveExemples();

// The twelve built-in media in their order of registration, each medium for
// sending (Ordre 1 to 6) then for answers (7 to 12), labels and codes the
// texts ATexte gives for their keys (the dictionary's by default). Whoever
// writes the media without their service (the demo generator) makes these.
std::vector<model::schoollife::TypeMedia> MediasPreExistants(const TTexteDeCle& ATexte = core::Traduire);

// Attaches to each product table that has built-in rows or examples its
// manager (the .cpp lists them with what each does).
void AttacherGestionnairesArticlesInitiauxVlq(TNetBaseVlq& ABase);

}  // namespace formats::product
