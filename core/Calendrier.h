#pragma once
// The school calendar: week 1 is the seven days from the first date of the
// school year (a Monday, F below); month rank 1 is F's month and the year
// spans thirteen ranks, the first and the thirteenth partial. Calendar weeks
// are ISO 8601 weeks. Weekdays are 1 = Sunday ... 7 = Saturday; the day of a
// date is its integer part. Month names and date texts are French
// (dd/mm/yyyy), fixed rather than read from the machine.
#include "core/Types.h"

namespace core {

using TypeNombreMois = Byte;   // 1..13
using TypeNombreJours = Byte;  // 1..31

class TMethodesCalendrier {
 public:
  static Byte NombreJours(Word AAnnee, Byte AMois);
  static Integer NumeroSemaine(TDateTime ADate, TDateTime APremiereDate, bool ACalendaire);
  // AJour: 0..6, 0 being F's weekday.
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime APremiereDate, Integer& ASemaine, Integer& AJour);
  // -1 when the text is not a date.
  static TDateTime ChaineEnDate(StringView AChaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  static TDateTime PremierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  static TDateTime DernierJourSemaineLePlusProche(Integer APremierJourSemaine, TDateTime ADate);
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  static String StrAnneeScolaire(TDateTime ADate);
  static String NumeroSemaineEnChaine(Integer ANumeroSemaine, TDateTime APremiereDate, bool ACalendaire);
  static String PlusXSemainesEnChaine(TDateTime ADate, Integer ANombreSemaines);
  static Byte NumeroDuMoisDeRang(TDateTime APremiereDate, Integer ARangMois);
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, Integer ARangMois, bool AChercherLundi);
  // AJourSemaine: 1 = Sunday; F's time of day is kept.
  static TDateTime Date(Integer ANumeroSemaine, Integer AJourSemaine, TDateTime APremiereDate);
  // "12 03 2011" becomes "12 mars 2011". EConvertError when the two
  // characters are not a month number.
  static void ConvertirLeMoisEnFrancais(String& AChaineDate, bool AAvecMoisLong, bool APremiereLettreMajuscule);
  static String StrNumeroMoisEnFrancais(Integer ANumeroDuMois, bool AAvecMoisLong, bool APremiereLettreMajuscule);
  static void CalculerSemainesDuMoisNumero(Integer AMois, TDateTime APremiereDate, Integer& ADebut, Integer& AFin,
                                           bool ACorrigerHorsAnnee);
  // The month owning week ANumeroSemaine by the four-day rule, and its weeks.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(Integer ANumeroSemaine, TDateTime APremiereDate,
                                                        Integer& ADebut, Integer& AFin, Integer& AMois,
                                                        Integer& ANumeroMois);
  static void AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee, Integer& AMois,
                           Integer& APremierJour, Integer& ADernierJour);
  static void AnalyserMois(Integer AMoisRelatif, TDateTime APremiereDate, Integer& AAnnee, Integer& AMois);
  static Integer GetNumeroMoisAbsolu(Integer AMoisRelatif, TDateTime APremiereDate);

  // ISO weeks.
  static Integer SemaineIso(TDateTime ADate);
  static Integer NombreSemainesIso(Integer AAnnee);
  // Monday of ISO week ASemaine of AAnnee; -1 when the year has no such week.
  static TDateTime LundiSemaineIso(Integer AAnnee, Integer ASemaine);
  // dd/mm/yyyy.
  static String DateCourte(TDateTime ADate);
  // The date in a date pattern (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy,
  // yyyy, "/" and quoted literals; anything else is copied); "dd/mm/yy" for
  // an empty pattern.
  static String DateAuFormat(TDateTime ADate, StringView AFormatDate);
  // The French weekday of the date, "lundi" or "lun.".
  static String StrJourEnFrancais(TDateTime ADate, bool AAvecJourLong);
};

}  // namespace core
