#pragma once
// What the audiences of the news items and of the agenda events share: the
// lookups over the two indexes of their family of relation tables
// (TableVlq_InternetRelations.h), in the order of the index walked.
#include <string>

#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetRelations.h"
#include "platform/Texte.h"

namespace business::people::relationpublic {

using model::shared::TypeGenreInternetPublic;

// The rows of one item (and one kind), by member: index 2 on its first two fields.
template <class D>
TCardinalDynArray RelationsDeCibleEtGenre(model::schoollife::TXiInternetRelationPublic_Base<D>& ATable, Cardinal ACible,
                                          TypeGenreInternetPublic AGenre) {
  typename D::T cle{};
  cle.*D::Cible = ACible;
  cle.GenrePublic = AGenre;
  return ATable.IndexParCibleEtPublic()->TrouverNumeros(cle, 2);
}

// The items of one member of one kind, by item.
template <class D>
TCardinalDynArray CiblesDePublic(model::schoollife::TXiInternetRelationPublic_Base<D>& ATable, Cardinal APublic,
                                 TypeGenreInternetPublic AGenre) {
  TCardinalDynArray r;
  for (const Cardinal n : ATable.NumerosArticlesDePublicNumeroEtGenre(APublic, AGenre))
    r.push_back(ATable.Lire(n)->*D::Cible);
  return r;
}

// The members of one kind an item is addressed to.
template <class D>
TCardinalDynArray PublicsDeCible(model::schoollife::TXiInternetRelationPublic_Base<D>& ATable, Cardinal ACible,
                                 TypeGenreInternetPublic AGenre) {
  TCardinalDynArray r;
  for (const Cardinal n : RelationsDeCibleEtGenre(ATable, ACible, AGenre)) r.push_back(ATable.Lire(n)->NumeroPublic);
  return r;
}

inline String StrInfos(Cardinal AIdent) { return platform::U16("Ident = " + std::to_string(AIdent) + ";"); }

}  // namespace business::people::relationpublic
