#pragma once
// The categories of the homework diary's entries (a lesson, a correction, a
// test...). The built-in ones are the rows whose labels are the translated
// texts of the keys below, registered after each load by the stored table's
// manager in that order; users add their own. Labels are unique, case
// ignored.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte150;

struct TypeCategorieCahierDeTexte {
  Cardinal Ident = 0;
  TypeChaineCourte150 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeCategorieCahierDeTexte, Ident, Libelle)

class TXiCategorieCahierDeTexte_Base : public objectdb::TXiConvention<TypeCategorieCahierDeTexte> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte150& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeCategorieCahierDeTexte::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// Built-in rows are neither modifiable nor deletable; Vider forgets them.
class TXiCategorieCahierDeTexte : public objectdb::TAvecArticlesPreExistants<TXiCategorieCahierDeTexte_Base> {};

// The translation keys of the built-in categories, in the manager's order.
inline constexpr const char16_t* kClesCategoriesCahierDeTexte[] = {
    u"VlqCategorieCahierDeTexteCours",  u"VlqCategorieCahierDeTexteCorrection",
    u"VlqCategorieCahierDeTexteDevoir", u"VlqCategorieCahierDeTexteInterro",
    u"VlqCategorieCahierDeTexteTD",     u"VlqCategorieCahierDeTexteTP"};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeCategorieCahierDeTexte);
