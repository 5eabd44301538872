#pragma once
// The ready-made appraisal phrases of the current base, grouped by family,
// each owned by a teacher or common to the school (teacher 0): lookups by
// wording, the lists a teacher picks from, and a phrase's text. Phrases
// have no built-in rows and nothing blocks their deletion.
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"

namespace business::people {

using model::assessment::TypeAppreciationGenerique;

class TAppreciationGenerique {
 public:
  TAppreciationGenerique() = delete;
  // The phrase of that family and teacher whose wording equals ALibelle
  // trimmed, ignoring case and accents (the search starts from the trimmed
  // text); 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroFamilleGenerique, Cardinal ANumeroProfesseur,
                                   const String& ALibelle);
  static bool Existe(Cardinal ANumeroFamilleGenerique, Cardinal ANumeroProfesseur, const String& ALibelle) {
    return GetArticleNumero(ANumeroFamilleGenerique, ANumeroProfesseur, ALibelle) != 0;
  }
  // The phrase with the same family, the same teacher and exactly the same
  // wording, case counting; 0 when none.
  static Cardinal GetArticleNumero(const TypeAppreciationGenerique& AAppreciationGenerique);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeAppreciationGenerique& AAppreciationGenerique);
  // The family's phrases of that teacher, with the common ones when
  // AAvecArticlesSPR, in the family index's order (owner, then wording).
  static TCardinalDynArray GetListeArticlesDeFamilleGeneriquePourProfesseur(Cardinal ANumeroFamilleGenerique,
                                                                             Cardinal ANumeroProfesseur,
                                                                             bool AAvecArticlesSPR);
  // Every phrase, in article order.
  static TCardinalDynArray GetListeArticles();
  // Raises EExceptionArticleInexistant for a number naming no phrase.
  static String StrLibelle(Cardinal ANumero);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
