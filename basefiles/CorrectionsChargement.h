#pragma once
// The corrections by version that finish a load: those of a base being
// converted, run by every load (the product base's CorrigerBaseSelonVersion, from the stream
// too, though a current base's stream never converts), and the treatments
// that end a load from files (TraiterApresChargementSelonVersion). Each
// correction changes the base only through the data services of its proxy
// list; a refused or raising call is passed over and the walk goes on, and
// a correction that raises is journalled and the next one runs. Those that
// count what they fixed show the label and the count through the message
// routine when the application option debug is set and the count is not 0.
//
// All of them work on the current base (TBaseCouranteConversion): the
// callers make the loaded base current for the time of the call.
#include "core/TypeVersion.h"
#include "model/queries/BaseXiVlq.h"

namespace objectdb {
class TNetBase;
}

namespace basefiles {

using core::Cardinal;
using core::String;
using model::queries::TBaseXiVlq;

// The rows of the first table, in order, by the version the load set.
void AppliquerCorrectionsSelonVersion(const core::TypeVersion& AVersion, objectdb::TNetBase& ABase);
// The rows of the second table, in order, by the version read.
void TraiterApresChargementSelonVersion(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase);

// The corrections; those counted answer their count.
// The civility of empty name, and the level of empty label that older
// versions kept (NumeroAncienNiveauVide, 0 when none).
void SupprimerArticlesVidesAnciens(TBaseXiVlq& ABase);
Cardinal NumeroAncienNiveauVide(TBaseXiVlq& ABase);
// For each subject of a meta-subject, and each exam that has that
// meta-subject as a test, the exam's students get their link to the
// meta-subject and subject, in one call per exam.
void CreerRelationsMetaMatiereEleveDesExamens(TBaseXiVlq& ABase);
void SupprimerEtablissementsInutilises(TBaseXiVlq& ABase);
// Each pillar subject named (ignoring case) like a built-in exam subject gets
// that subject's pillar; the first match wins.
void AssocierMetaMatieresAuxPiliers(TBaseXiVlq& ABase);
void CreerLettresEnvoyeesDesSuivis(TBaseXiVlq& ABase);
Cardinal ForcerDroitsPublipostageMaitresDeStage(TBaseXiVlq& ABase);
void ForcerAutorisationsCourrierPersonnelsEtInspecteurs(TBaseXiVlq& ABase);
Cardinal CorrigerCoordonneesSMSAutorise(TBaseXiVlq& ABase);
Cardinal CorrigerEtablissementsVides(TBaseXiVlq& ABase);
Cardinal NettoyerRelationElevePilierObsoletes(TBaseXiVlq& ABase);
Cardinal CreerInfosBrevetManquantes(TBaseXiVlq& ABase);
void CorrigerCompetencesSousItems(TBaseXiVlq& ABase);
void AffecterAutorisationParDefautPersonnels(TBaseXiVlq& ABase);
void MettreAJourSerieSTA(TBaseXiVlq& ABase);
void AfficherMatiereHistoireDesArts(TBaseXiVlq& ABase);
void RenommerMatiereEconomieFamiliale(TBaseXiVlq& ABase);
// A sub-service active in a period makes its parent's row of that period
// active; a co-taught service active in a period makes its sub-services'
// rows of that period active. The rows activated are counted.
Cardinal ActiverPeriodesServices(TBaseXiVlq& ABase);
// The students of the two history-of-arts series moved to the matching
// series without option, every exam test deleted and the built-in tests
// of the defined series created again, the history-of-arts meta-subject
// given its built-in label back.
void MettreAJourBrevet2011(TBaseXiVlq& ABase);
// Every test of the national-exam definition, for each built-in series
// and built-in meta-subject the base holds, created or brought back to
// its built-in rank, code, coefficient and flags.
void CreerEpreuvesBrevetInitiales(TBaseXiVlq& ABase);
// The competence "2010AI1-3" under the element of order 1 of the autonomy
// pillar at the college palier, when it is missing and that element exists.
void CreerCompetenceAutoEvaluationManquante(TBaseXiVlq& ABase);

}  // namespace basefiles
