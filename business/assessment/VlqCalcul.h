#pragma once
// Grade arithmetic and the averages of grade series. Every routine is a pure
// function of its arguments and of the current base's scale E (read through
// TCalculMoyenne at each call), and none raises except ChaineEnNote: a
// division by zero, an empty series or a series of marks gives a mark.
//
// Two readings of the same 16 bits: additions, subtractions, comparisons and
// sums take the whole value as unsigned; the conversions to reals and to text
// and the bonus points read bit 15 as a minus sign over a 15-bit magnitude
// (so 128.00 and above read as negative there).
#include "business/assessment/Type_Note.h"
#include "business/assessment/TypeTableauDeNotes.h"
#include "core/Ensemble.h"
#include "model/assessment/Type_ArrondiMoyenne.h"

namespace business::assessment {

using model::assessment::TypeArrondi;

// The grading constants of the current base, read at each call.
class TCalculMoyenne {
 public:
  TCalculMoyenne() = delete;
  static TypeNote GetBaremeNotation();
  // Half the scale (10.00 for 20.00, 7.50 for 15.00).
  static TypeNote GetNoteMoyenne();
  // Two and three fifths of the scale (8.00 and 12.00 for 20.00).
  static TypeNote GetNoteDeuxCinquieme();
  static TypeNote GetNoteTroisCinquieme();
  // The integer part of the scale.
  static core::Word GetMaxValNote();
};

// --- Tests and parts

// False exactly for the marks -7 to -1.
bool EstUneNote(TypeNote ANote);
// False exactly for -1 and -2.
bool EstNoteRenseignee(TypeNote ANote);
// -1 for a grade with bit 15, 0 for a mark, +1 otherwise.
int SigneNote(TypeNote ANote);
core::Byte PartieEntiereNote(TypeNote ANote);
core::Byte CentiemesNote(TypeNote ANote);
core::Cardinal PartieEntiereNoteLongue(TypeNoteLongue ANote);
core::Cardinal CentiemesNoteLongue(TypeNoteLongue ANote);
TypeNote AjouterSigneMoins(TypeNote ANote);
TypeNote RetirerSigneMoins(TypeNote ANote);

// The short and long texts of the marks -3 to -7; empty for anything else.
core::StringView TexteMarque(TypeNote ANote, bool ACourt);

// --- Arithmetic (unsigned)

TypeNoteLongue AdditionnerNotes(TypeNote A, TypeNote B);
TypeNoteLongue AdditionnerNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
// The larger minus the smaller: never negative.
TypeNote SoustraireNotes(TypeNote A, TypeNote B);
TypeNoteLongue SoustraireNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
// Through reals, truncated to the hundredth.
TypeNoteLongue MultiplierNotes(TypeNote A, TypeNote B);
// Exactly in integers, truncated to the hundredth.
TypeNoteLongue MultiplierNoteLongueParCoefficient(TypeNoteLongue A, TypeNote C);
// Rounded to the hundredth, halves up; N = 0 gives -2 (65534).
TypeNoteLongue DiviserNoteLongueParEntier(TypeNoteLongue A, core::Word N);
// Rounded to the hundredth, halves up; B = 0 gives -2 (65534).
TypeNoteLongue DiviserNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
// The grade moved by signed bonus points, kept within 0 and the base's scale;
// a mark on either side leaves the grade as it is.
TypeNote AppliquerBonusMalus(TypeNote ANote, TypeNote ABonus);

// --- Conversions

// Signed; a mark gives 0.
double NoteEnReel(TypeNote ANote);
// Without sign or mark handling (coefficients, scales).
double NoteNonSigneeEnReel(TypeNote AValeur);
double NoteLongueEnReel(TypeNoteLongue AValeur);
// Truncated to the hundredth with a 0.01 tolerance; only the low 16 bits are
// kept (stored values rely on it); a negative value gets bit 15. A real that
// is not finite gives 0.
TypeNote ReelEnNote(double AX);
TypeNote ReelEnNoteNonSignee(double AX);
// A negative value comes in the 16-bit signed form (low 16 bits, bit 15 set).
TypeNoteLongue ReelEnNoteLongue(double AX);
TypeNoteLongue ReelEnNoteLongueNonSignee(double AX);

// A mark's text (short when ACourt), empty for -1 and -2, "000.0" from 100.00
// to 127.99, else "00.00" (ADeuxChiffres) or "0.00", with the current decimal
// separator.
core::String NoteEnChaine(TypeNote ANote, bool ADeuxChiffres, bool ACourt);
// Empty: -2; a first letter (and for -5 and -7 a last letter) of a mark's long
// text, compared ignoring case: that mark; otherwise a decimal number with the
// current separator through ReelEnNote. core::EConvertError for anything else.
TypeNote ChaineEnNote(core::StringView ATexte);
// Empty for -1 and -2, else "0.00" (AAvecDecimales) or "0".
core::String CoefficientEnChaine(TypeNote AValeur, bool AAvecDecimales);
// -2 for an empty or unreadable text.
TypeNote ChaineEnCoefficient(core::StringView ATexte);

// --- Series

void InitialiserTableauDeNotes(TypeTableauDeNotes& T);
void ViderTableauDeNotes(TypeTableauDeNotes& T);
void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest);
// Appends one entry; a mark is stored with coefficient 0 and counts only in
// NombreTotalNotes (and in NombreNotesSurBaremeAutreQue20 when its scale is
// not E). A series already holding 65535 entries takes no more.
void AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                 bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& T);

enum class OptionExtraction { Toutes, Normales, Facultatives, BonusAuDessusDuMilieu, AppliquerSiSuperieureA10 };
using OptionsExtraction = core::TEnsemble<OptionExtraction, 0, 4>;
// Appends to ADest the entries of ASource that pass the options.
void ExtraireNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest, OptionsExtraction AOptions);

TypeNoteLongue SommeDesNotes(const TypeTableauDeNotes& T, bool APonderee);
TypeNoteLongue SommeDesCoefficients(const TypeTableauDeNotes& T);
TypeNoteLongue SommeDesBaremes(const TypeTableauDeNotes& T, bool APonderee);

// The average on the base's scale, or a mark; T is left as it is.
TypeNote CalculerMoyenne(const TypeTableauDeNotes& T, bool ANette, TypeNote ACoefficientNoteHaute,
                         TypeNote ACoefficientNoteBasse, TypeArrondi AArrondi);
// Rounded by the mode, then bounded by E; marks (65505 and above) untouched.
void AppliquerArrondi(TypeNote& ANote, TypeArrondi AArrondi);
// Extra weight on the highest and the lowest grade.
void AppliquerCoefficientsNoteHauteEtBasse(TypeTableauDeNotes& T, TypeNote ACoefficientNoteHaute,
                                           TypeNote ACoefficientNoteBasse);
// Index from 1 of an entry, or -1.
core::Integer IndiceNoteLaPlusHaute(const TypeTableauDeNotes& T);
core::Integer IndiceNoteLaPlusBasse(const TypeTableauDeNotes& T);
TypeNote NoteMoyenneDuBareme(TypeNote ABareme);

// --- Statistics

TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& T);
TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& T);
core::Integer NombreDeNotesEntre(const TypeTableauDeNotes& T, TypeNote AMinimum, TypeNote AMaximum);
// Truncated to ANombreDecimales decimals; the divisor is the number of normal grades.
double PourcentageDeNotesEntre(const TypeTableauDeNotes& T, TypeNote AMinimum, TypeNote AMaximum,
                               core::Cardinal ANombreDecimales);
// 0 for a mark; equal grades share a rank.
core::Integer RangDeLaNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& T);
void CalculerEcartsMoyens(const TypeTableauDeNotes& T, TypeNote& AEcartSup, TypeNote& AEcartInf, TypeNote AMoyenne,
                          TypeArrondi AArrondi);

}  // namespace business::assessment
