#pragma once
// The absence sequences' service: its accessor and two Boolean wrappers
// (true on success, false on an error result, a missing base or service or
// anything raised), and the bounds of the morning and the afternoon read
// from the sequences of the current base. Times are fractions of a day; a
// bound of a kind no sequence has is 0.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/Type_GenreSequence.h"

namespace business::people {

using model::contracts::GetServiceSequenceAbsence;
using model::schoollife::TypeGenreSequence;

// Creates the sequence and leaves the sequence table on it.
bool CreerSequenceAbsenceEtAcceder(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                   TypeGenreSequence AGenre);
// Every sequence, going on past one that fails.
bool SupprimerToutesSequencesAbsence();

// The time the sequences of the kind cover, overlaps counted once.
TDateTime DureeSequencesMatin();
TDateTime DureeSequencesSoir();
// The start of the first sequence in (kind, start) order when it is a
// morning one; the end of the last morning one.
TDateTime HeureDebutMatin();
TDateTime HeureFinMatin();
TDateTime HeureDebutSoir();
TDateTime HeureFinSoir();

// The kind of the first sequence whose start (ADebut) or end label is not
// below AHeure written "hh:mm"; past every label, the kind of the label
// index's last row; SeqMatin without sequences.
TypeGenreSequence GenreSequenceDeLHeure(bool ADebut, TDateTime AHeure);
// The half-day of ADate is worked: ADate in the school year, no holiday, an
// open weekday, and that half-day of its timetable day not free.
bool DemiJourneeTravailleeALaDate(bool AApresMidi, TDateTime ADate);
// "8h30" gives "08:30:00": the label normalised as hour labels are, its
// third character made ":" and ":00" added. A label too short for a third
// character is left as it is before the ":00".
String HeureLibelleEnChaineHeure(const String& ALibelle);

}  // namespace business::people
