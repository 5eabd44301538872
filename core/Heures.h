#pragma once
// Times of day and hour texts: minutes, hundredths of an hour (centi-hours,
// the timetable grid's unit), seconds, timetable places and date-times, and
// their texts ("8h30", "8,50", "1 234h00").
//
// The hour letter is "h" and the decimal separator ",": the French settings
// the stored texts were written with, fixed so that no machine setting
// changes them. Texts that are not numbers raise EConvertError.
#include "core/Types.h"

namespace core {

class TCustomTime {
 public:
  enum class TypeFormatHeure { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

  static String LettreHeure() { return u"h"; }
  static String SeparateurDecimal() { return u","; }
  // "." when the hour letter is "h", else "h".
  static String SeparateurHeureEtranger();

  // Writes a non-negative integer against a number picture ("0", "00", "#",
  // "*", "[...]"), both read from the right.
  static String FormaterNombre(Int64 ANombre, StringView AImage);
  static String FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, StringView ASeparateur,
                              StringView AStrFormatH = {}, StringView AStrFormatM = {},
                              StringView AStrFormatS = {});
  // Seconds rounded to the minute (30 s exactly rounds down).
  static String TempsEnChaine(Int64 ASecondes, StringView ARemplissage, bool AEnCentiemes, bool AAvecMn,
                              String& AChaine, StringView ACaracHeure = {}, bool AAvecSepMilliers = false);
  static String HeureEnChaine(Integer AHeureCentieme, bool AEnCentiemes, bool AFormat, StringView ACarSepar);
  // ANbPlaces in thousandths of a place, APlacesHeure places per hour.
  static String DureePlaceEnChaine(bool AEnHeure, Integer APlacesHeure, Integer ANbPlaces);
  static String DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme, bool AFormatCentieme);

  static Integer StringToMinute(StringView AChaine);
  static String MinuteToString(Integer AMinutes);
  static Integer CentihourToMinute(Integer ACentihours);
  static Integer MinuteToCentihour(Integer AMinutes);
  static double MinuteToHour(Integer AMinutes);
  // "1,50" is 150 and "1,5" is 105: the digits after the separator are taken
  // as a number of hundredths, as the stored entries were read.
  static Integer StringToCentihour(StringView AChaine);
  static String CentihourToString(Integer ACentihours, bool AMinimiser);

  // Whole minutes of |D1 - D2| (the days counted on 16 bits).
  static Integer DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Milliseconds of |D1 - D2| (the days counted on 16 bits).
  static Int64 DifferenceDateTimeMS(TDateTime D1, TDateTime D2);

  // A five-character entry "HHhMM": checked and completed in place.
  static bool ValideTime(String& AChaine, StringView AAbreviationHeure);
  static bool ValideTime(String& AChaine);
  // Characters 1, 2, 4 and 5 all blank: empties the entry and answers true.
  static bool EmptyTime(String& AChaine);

  // An hour above 23 gives 1.0 (24h00); minutes above 59 raise EConvertError.
  static TDateTime EncoderHeures(Word AHeures, Word AMinutes);
  static Integer DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(Integer AMinutes);
};

// Decimal integer of a text (blanks around and a sign allowed); EConvertError otherwise.
Integer ChaineEnEntier(StringView AChaine);

}  // namespace core
