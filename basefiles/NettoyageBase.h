#pragma once
// The construction of next year's base from the current one: the year's
// results optionally archived into the multi-year history, then, table by
// table, the old year's data deleted or reset, and the base moved to its new
// first day. Every deletion and change goes through the table's data service
// of the current base's proxy list, so it is recorded and sent like any
// user's change; each call is wrapped so that an error result or an
// exception only makes it answer false, and a failing call never stops the
// cleaning. The options are those of app::TOptionsNettoyage.
#include "core/Types.h"

namespace basefiles {

// The 36 steps in order, inside an endless waiting window (the headless
// progress without a screen), each with text showing its text first. False
// only when there is no current base to clean.
bool NettoyerBase();

// One student kept for next year: his current-year information becomes the
// previous year's (MEF none, not repeating, no schooling dates for the new
// one), his subjects move or are copied to the previous year, his group,
// class and coefficient-set memberships go.
void NettoyerRelationsEleve(core::Cardinal ANumeroEleve);

// The number of steps and the text each shows (empty for none) under the
// current options; for the tests and the waiting window.
int NombreEtapesNettoyage();
core::String TexteEtapeNettoyage(int AEtape);

}  // namespace basefiles
