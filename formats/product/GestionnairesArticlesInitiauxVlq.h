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

using core::Cardinal;
using core::Integer;
using core::String;
using formats::shared::TGestionnaireArticlesInitiauxMarvix;

// A manager of one table, with the steps it does.
#define QUORVEL_GESTIONNAIRE_VLQ(Nom, ...) \
  QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(Nom, TGestionnaireArticlesInitiauxMarvix, __VA_ARGS__)

// The six standard marking periods, then three examples in an empty table.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxPeriodeNotation, PreExistants, Exemples)

// The standard report-card model, built in and the table's standard.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxBulletin, PreExistants)

// The standard report template: the table's standard only.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxMaquetteReleve, PreExistants)

// Four example mentions in an empty table.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxMention, Exemples)

// The class and the group of empty name.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxClasse, Vide)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxGroupe, Vide)

// The national list of streams, by kind and short label.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxFiliere, PreExistants)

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
std::vector<TypeNatureInitiale> NaturesPunitionPreExistantes(
    const std::function<String(const String&)>& ATexte = [](const String& ACle) { return core::Traduire(ACle); });
std::vector<TypeNatureInitiale> NaturesSanctionPreExistantes(
    const std::function<String(const String&)>& ATexte = [](const String& ACle) { return core::Traduire(ACle); });

// Kinds found by label, created by label (and genre where the kind has one).
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxNaturePunition, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxNatureSanction, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxSymptomeMedical, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxTypeDeStage, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxCategorieCahierDeTexte, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxModeleTravailAFaire, PreExistants)
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxNature, PreExistants)

// The eighteen example absence reasons, whole rows in their order (the demo
// generator writes them too).
const std::vector<model::schoollife::TypeMotifAbsenceEleve>& MotifsAbsenceEleveExemples();
// They come into an empty table through the reasons' service, each unless a
// reason already has its label.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxMotifAbsenceEleve, Exemples)

// The thirteen example lateness reasons (code, label, colour), the same way.
const std::vector<model::schoollife::TypeMotifRetard>& MotifsRetardExemples();
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxMotifRetard, Exemples)

// Ten example sequences in an empty table.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxSequenceAbsence, Exemples)

// The twelve built-in media in their order of registration, each medium for
// sending (Ordre 1 to 6) then for answers (7 to 12), labels and codes the
// texts ATexte gives for their keys (the dictionary's by default). Whoever
// writes the media without their service (the demo generator) makes these.
std::vector<model::schoollife::TypeMedia> MediasPreExistants(
    const std::function<String(const String&)>& ATexte = [](const String& ACle) { return core::Traduire(ACle); });

// The twelve media, found by label and direction, created from their full
// rows through the media service.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxMedia, PreExistants)

// The three guidance statistics models, found by their names (cut to the
// row's ten characters): the standard one made by the service from its
// name, the two led by a column from their full rows.
QUORVEL_GESTIONNAIRE_VLQ(TGestionnaireArticlesInitiauxModeleOrientation, PreExistants)

// Attaches each manager above to its registered table.
void AttacherGestionnairesArticlesInitiauxVlq(TNetBaseVlq& ABase);

}  // namespace formats::product
