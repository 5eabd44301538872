#pragma once
// The infirmary's symptoms, offered when a visit is recorded: a label each,
// unique in the table (case ignored). Seven are built in, found again after
// each load by the stored table's manager under the translated texts of
// their keys; a built-in symptom is neither relabelled nor deleted through
// the service.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TypeChaineCourte40;

struct TypeSymptomeMedical {
  Cardinal Ident = 0;
  TypeChaineCourte40 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSymptomeMedical, Ident, Libelle)

class TXiSymptomeMedical_Base : public objectdb::TXiConvention<TypeSymptomeMedical> {
 public:
  // The label is cut to 40 units, as stored.
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte40& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeSymptomeMedical::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// Built-in symptoms are neither modifiable nor deletable; Vider forgets them.
class TXiSymptomeMedical : public objectdb::TAvecArticlesPreExistants<TXiSymptomeMedical_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
};

// The translation keys of the seven built-in symptoms, in registration
// order; each has a compiled-in text for when no language module gives one.
extern const char16_t* const kClesSymptomesMedicauxPreExistants[7];

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSymptomeMedical);
