#pragma once
// Follow-ups of absences, latenesses, meal and boarding absences over the
// current base: lookups, the follow-ups of one element, the letters and SMS
// sent about it, and the copy of an absence's follow-ups onto another. Every
// lookup goes through the table's element index (genre, element, then the
// other key fields). No follow-up is built in.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"

namespace business::people {

using model::schoollife::TypeGenreSuivi;
using model::schoollife::TypeSuiviAbsenceRetard;

class TSuiviAbsenceRetard {
 public:
  TSuiviAbsenceRetard() = delete;
  // A follow-up of the element without a sending medium exists: the first
  // row at or after (genre, element, medium 0, the rest empty) has them.
  static bool Existe(TypeGenreSuivi AGenreSuivi, Cardinal ANumeroElement);
  // The row agreeing on the thirteen key fields; 0 when none.
  static Cardinal GetArticleNumero(const TypeSuiviAbsenceRetard& AArticle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeSuiviAbsenceRetard& AArticle);
  static bool EstUnArticleParDefaut(const TypeSuiviAbsenceRetard&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  // No row refers to a follow-up.
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal ANumero) {
    return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
  }
  // The element's follow-ups of the genre, index order.
  static TCardinalDynArray GetListeSuivisAbsenceRetard(Cardinal ANumeroAbsence);
  static TCardinalDynArray GetListeSuivisDAbsenceInternat(Cardinal ANumeroAbsence);
  static TCardinalDynArray GetListeSuivisDAbsenceRepas(Cardinal ANumeroAbsence);
};

// Every follow-up, creation order.
bool ParcourirSuivis(const TRappelParcours& ARappel);
// The follow-ups of the row under the cursor of the absence, lateness, meal
// or boarding absence table, index order.
bool ParcourirSuivisAbsenceCourante(const TRappelParcours& ARappel);
bool ParcourirSuivisRetardCourant(const TRappelParcours& ARappel);
bool ParcourirSuivisAbsenceRepasCourante(const TRappelParcours& ARappel);
bool ParcourirSuivisAbsenceInternatCourante(const TRappelParcours& ARappel);
TCardinalDynArray NumerosSuivisDuGenre(TypeGenreSuivi AGenre);

// The element's follow-ups carrying a letter template, each counted once:
// with AUniquementAuxResponsables, those whose template is missing or
// addressed to the establishment are left out. 0 for an administrative
// genre or any genre without an element table.
Cardinal NombreLettresEnvoyees(TypeGenreSuivi AGenre, Cardinal ANumeroElement, bool AUniquementAuxResponsables);
// The element's follow-ups with an SMS template sent by the SMS medium
// (NumeroMediaSMS); 0 when the base has none.
Cardinal NombreSMSEnvoyes(TypeGenreSuivi AGenre, Cardinal ANumeroElement);
// A follow-up of the current absence carries a template and an answer.
bool AbsenceCouranteASuiviAvecReponse();
// Creates on the target absence, through the service, a copy of each
// follow-up of the source absence that has a medium or a template.
// The absence and follow-up cursors come back.
void CopierSuivisAbsence(Cardinal ANumeroSource, Cardinal ANumeroCible);
// Only in a base being converted: deletes, through the service, every
// follow-up designating no element. The step form answers true.
void SupprimerSuivisSansElement();
bool EtapeConversionSuivis();

}  // namespace business::people
