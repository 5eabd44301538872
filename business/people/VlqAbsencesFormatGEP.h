#pragma once
// The absences left in the national import's format, where the absence
// sequences are needed: the grid adapted to the imported times and the
// whole conversion into the product's absences and latenesses (run once
// from the load-time corrections), the length of the sequences between two
// times, and the half-day counts of the result pages. The walks, the
// placing of a time and the conversion of one row are business/assessment's
// ServiceQdr_ParametresGrille. Every service call goes through the current
// base's proxies; a failed one is ignored and the next step runs. Times are
// fractions of a day. Main thread only.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"

namespace business::people {

using model::schoollife::TypeAbsenceFormatGEP;

// The grid made fit for the imported rows' times (places per sequence from
// their start minutes, sequences per day and half-board from the morning and
// afternoon sequences); a changed number of places per day deletes every
// course and frees the grid from the timetabling product; hour labels
// refilled from the morning's start unless that product imposes the grid.
void AdapterGrilleAuxAbsencesFormatGEP();
// The grid adapted, every imported row converted (kept when outside the
// year's 52 weeks), then the absences and latenesses recomputed over the
// working days and holidays.
void ConvertirAbsencesFormatGEP();
// The conversion, only when there are imported rows and no student absence.
void ConvertirAbsencesFormatGEPSiNecessaire();

// The time covered by the sequences from the one starting at ADebut's
// "hh:nn" up to the one ending at AFin's, each clipped to AFin's time,
// overlaps counted once; 0 when no sequence starts at ADebut.
TDateTime DureeSequencesEntreLesHeures(TDateTime AFin, TDateTime ADebut);
// The half-days of worked mornings and afternoons the absence covers, each
// as its covered fraction of the half-day's sequences; with ABrute every
// half-day touched counts whole.
double NombreDemiJourneesDeLAbsence(const TypeAbsenceFormatGEP& AAbsence, bool ABrute);
// The same on the imported table's current row; 0 without one.
double NombreDemiJourneesAbsenceFormatGEPCourante(bool ABrute);
// The next row after the current one, by (genre, student, start), is an
// absence of the same student starting on the day the current one ends, in
// a sequence of the kind of the one starting at the current row's end time.
bool AbsenceSuivanteDansLaMemeDemiJournee();
// The current student's half-days of absence over [ADateDebut, ADateFin]
// from the imported rows, rows reaching outside the calculation period in
// force counted by the share of their half-days inside it; with the
// absence option of whole half-days, absences sharing a half-day with the
// next one count it once.
double NombreDemiJourneesAbsenceFormatGEPDeLEleve(TDateTime ADateFin, TDateTime ADateDebut);

}  // namespace business::people
