#pragma once
// The audiences of the web news items in the current base: the row of one
// item, member and kind, the items of a member, the members of an item and
// how many read it. Lists come in the order of the index walked; nothing
// raises for a free number but StrInfos by number.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"

namespace business::people {

using model::schoollife::TypeInternetRelationActualitePublic;
using model::shared::TypeGenreInternetPublic;

class TInternetRelationActualitePublic {
 public:
  TInternetRelationActualitePublic() = delete;
  // The row of exactly that item, member and kind; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroActualite, Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroActualite, Cardinal ANumeroPublic,
                                   TypeGenreInternetPublic AGenrePublic);
  static bool Existe(Cardinal ANumeroActualite, Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The row exists and says the member read the item.
  static bool ActualiteEstLu(Cardinal ANumeroActualite, Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The items addressed to that member, by item.
  static TCardinalDynArray GetTableauActualitesDePublic(Cardinal ANumeroPublic, TypeGenreInternetPublic AGenrePublic);
  // The members of that kind the item is addressed to, by member.
  static TCardinalDynArray GetTableauPublicsDActualite(Cardinal ANumeroActualite, TypeGenreInternetPublic AGenrePublic);
  static Cardinal GetNbrActualitesLusDePublic(Cardinal ANumeroActualite, TypeGenreInternetPublic AGenrePublic);
  static TCardinalDynArray GetTableauRelationsDeGenrePublic(TypeGenreInternetPublic AGenrePublic);
  static TCardinalDynArray GetTableauRelationsDActualiteNumero(Cardinal ANumero, TypeGenreInternetPublic AGenrePublic);
  static Cardinal GetNbrDActualites(Cardinal ANumeroActualite);
  static Cardinal GetNbrDActualites(Cardinal ANumeroActualite, TypeGenreInternetPublic AGenrePublic);
  // "Ident = %d;"; the number form raises the table's missing-row exception.
  static String StrInfos(const TypeInternetRelationActualitePublic& AArticle);
  static String StrInfos(Cardinal ANumero);
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
