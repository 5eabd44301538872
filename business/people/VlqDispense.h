#pragma once
// Students' exemptions from a subject between two days, both included, over
// the current base: lists and counts, whether a lesson is exempted on a day
// or in a week, the lesson places an exemption makes a student lose, the
// exempted places of a window, and the display texts. Missing rows give 0,
// false or empty texts.
#include "business/people/CadreObjetsVlq.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_Dispense.h"

namespace business::people {

using model::schoollife::TypeDispense;

class TDispense {
 public:
  TDispense() = delete;
  // The row of the same student, subject and days; 0 when none.
  static Cardinal GetArticleNumero(const TypeDispense& ADispense);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeDispense& ADispense);
  // By subject, then days.
  static TCardinalDynArray ListeDispensesDEleve(Cardinal ANumeroEleve);
  static Cardinal NombreDispensesDEleve(Cardinal ANumeroEleve);
  // Those overlapping [ADateDebut, ADateFin].
  static TCardinalDynArray ListeDispenseDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // Those of the places' days whose subject is taught to the student (a
  // lesson of his, cancelled or not, in the places), each once.
  static TCardinalDynArray ListeDispenseCoursDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin);
  static Cardinal NombreDispenseCoursDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                        TDateTime ADateFin);
  // An exemption of the student from the lesson's subject covers the date;
  // false for a missing lesson or a date outside the year's weeks.
  static bool IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Cardinal ANumeroEleve, Cardinal ANumeroCours,
                                                                         TDateTime ADate);
  // The same for the lesson's day in week ASemaine (from 1).
  static bool IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Cardinal ANumeroEleve,
                                                                            Cardinal ANumeroCours,
                                                                            core::Integer ASemaine);
  // The places of the student's lessons of the subject held during the
  // exemption (its days moved to worked days), each week counting its
  // lesson's duration.
  static Cardinal GetNbHeuresPerduesDeDispense(Cardinal ANumero);
  static String StrCommentaire(Cardinal ANumero);
};

// Display texts, from a number (empty for a missing row) or a row.
class TChaineDispense {
 public:
  TChaineDispense() = delete;
  static String StrEleve(Cardinal ANumero, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  static String StrEleve(const TypeDispense& ADispense, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  // The student's last class over the exemption's days.
  static String StrClasse(Cardinal ANumero);
  static String StrClasse(const TypeDispense& ADispense);
  // "Du <first day> au <last day>", dd/mm/yyyy.
  static String StrDates(Cardinal ANumero);
  static String StrDates(const TypeDispense& ADispense);
  static String StrMatiere(Cardinal ANumero);
  static String StrMatiere(const TypeDispense& ADispense);
  // The lost places as hours and minutes.
  static String StrHeuresPerdues(Cardinal ANumero);
  static String StrHeuresPerdues(const TypeDispense& ADispense);
  static String StrCommentaire(Cardinal ANumero);
  static String StrCommentaire(const TypeDispense& ADispense);
  // The first day in AFormat ("d"/"dd" day, "m"/"mm" month, "yy"/"yyyy"
  // year, any other character as it stands); empty without a first day.
  static String StrDateDebut(Cardinal ANumero, const String& AFormat);
  static String StrDateDebut(const TypeDispense& ADispense, const String& AFormat);
};

// The exemptions of the student table's current student, index order.
bool ParcourirDispensesEleveCourant(const TRappelParcours& ARappel);
// One of the current student's exemptions is from the subject of the lesson
// table's current lesson and covers its day in week ASemaine.
bool EleveCourantDispenseDuCoursCourantLaSemaine(core::Integer ASemaine);
// The exempted lesson places of the current exemption in the date-time
// window: its places AX, those in the morning AXMatin.
void PlacesExempteesDispenseCourante(TDateTime ADebut, TDateTime AFin, Cardinal& AX, Cardinal& AXMatin);
// Their sums over the student's exemptions.
void PlacesExempteesEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, Cardinal& AX, Cardinal& AXMatin);

// Makes the lessons' durations of a student (TCours) leave out the weeks an
// exemption frees him from; the program's start-up calls it.
void InstallerDispensesDesCours();

}  // namespace business::people
