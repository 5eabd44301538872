#pragma once
// The kinds of move a path means for a student coming from a level
// (apprenticeship, moving up, repeating...): a name, unique case ignored,
// and a display order kept in memory only (the stored layer numbers the
// rows it reads and creates). Five kinds are built in, found after each
// load by the stored table's manager under the translated texts of their
// keys.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using model::shared::TypeChaineCourte20;
using objectdb::TCardinalDynArray;

struct TypeNature {
  Cardinal Ident = 0;
  TypeChaineCourte20 Libelle;
  Cardinal Ordre = 0;  // display order, memory only
};
QUORVEL_DECRIRE_RECORD(TypeNature, Ident, Libelle, Ordre)

class TXiNature_Base : public objectdb::TXiConvention<TypeNature> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte20& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeNature::Libelle, ALibelle);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  // The display order, ties by name.
  TIndex IndexParOrdreEtLibelle() const { return FIndexParOrdreEtLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                      // 2
  TIndex FIndexParOrdreEtLibelle = CreerIndexSuivant(NonUnique, {u"Ordre", u"Libelle"});  // 3
};

// Built-in kinds are neither modifiable nor deletable; Vider forgets them.
class TXiNature : public objectdb::TAvecArticlesPreExistants<TXiNature_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeNature);
