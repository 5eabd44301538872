#pragma once
// The families of ready-made appraisal phrases of the current base, each of
// one kind (behaviour, progress, advice...) and owned by a teacher or
// common to the school (teacher 0).
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"

namespace business::people {

using model::assessment::TypeFamilleGenerique;
using model::assessment::TypeGenreFamilleGenerique;

class TFamilleGenerique {
 public:
  TFamilleGenerique() = delete;
  // The family with AArticle's kind and teacher whose label equals its
  // label trimmed, ignoring case and accents; 0 when none.
  static Cardinal GetArticleNumero(const TypeFamilleGenerique& AArticle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeFamilleGenerique& AArticle);
  // The families of that kind owned by that teacher, with the common ones
  // when AAvecArticlesSPR, in label order.
  static TCardinalDynArray GetListeArticlesDeGenrePourProfesseur(TypeGenreFamilleGenerique AGenre,
                                                                 Cardinal ANumeroProfesseur, bool AAvecArticlesSPR);
};

}  // namespace business::people
