#pragma once
// The audiences of the agenda events in the current base: the row of one
// event, member and kind, the events of a member, a class's councils and
// an event's rows by kind. Lists come in the order of the index walked;
// nothing raises for a free number but StrInfos by number.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"

namespace business::people {

using model::schoollife::TypeInternetRelationEvenementPublic;
using model::shared::TypeGenreInternetPublic;
using model::shared::TypeListeInternetPublics;

class TInternetRelationEvenementPublic {
 public:
  TInternetRelationEvenementPublic() = delete;
  // The row of exactly that event, member and kind; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroEvenement, Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEvenement, Cardinal ANumeroPublic,
                                   TypeGenreInternetPublic AGenrePublic);
  // The events addressed to that member, by event.
  static TCardinalDynArray GetTableauEvenementsDePublic(Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The class councils addressed to the class as a class.
  static TCardinalDynArray GetTableauEvenementsConseilDeClasse(Cardinal ANumeroClasse);
  // The first of those standing for that timetable session; 0 when none.
  static Cardinal GetEvenementConseilDeClasseEtIdentSessionVad(Cardinal ANumeroClasse, Cardinal AIdentZktSession);
  static TCardinalDynArray GetTableauRelationsDEvenementNumero(Cardinal ANumero, TypeGenreInternetPublic AGenrePublic);
  // The rows of every kind of the set, kind by kind from the first.
  static TCardinalDynArray GetTableauRelationsDEvenementNumero(Cardinal ANumero, const TypeListeInternetPublics& AListePublics);
  static Cardinal GetNbrDEvenements(Cardinal ANumeroEvenement, TypeGenreInternetPublic AGenrePublic);
  // "Ident = %d;"; the number form raises the table's missing-row exception.
  static String StrInfos(const TypeInternetRelationEvenementPublic& AArticle);
  static String StrInfos(Cardinal ANumero);
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
