#pragma once
// The sub-subjects of the current base (BaseVlq): labelled parts of a
// subject, found by parent and label, by number or by identifier, and the
// find-or-create by label used when services and imported data name one.
// Creation goes through the sub-subject service's Boolean wrapper. Reads
// of a missing row answer 0, false or an empty text, but StrLibelle.
#include "business/assessment/BaseVlqCourante.h"
#include "core/Types.h"
#include "model/assessment/TableVlq_SousMatiere.h"

namespace business::assessment {

using model::assessment::TypeChaineCourte20;
using model::assessment::TypeSousMatiere;

class TSousMatiere {
 public:
  TSousMatiere() = delete;
  // By parent and label, the labels compared without case or accents, a
  // label cut to its 20 characters first; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ARangBase, Cardinal ANumeroMatiereMere, const core::String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal ANumeroMatiereMere, const core::String& ALibelle);
  static bool Existe(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle);
  static bool EstUnArticleParDefaut(const TypeSousMatiere&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  // A teaching service is of that sub-subject.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero) {
    return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
  }
  // Raises the table's missing-row exception for a missing number.
  static core::String StrLibelle(Cardinal ANumero);
};

// Exactly that parent and label; leaves the table on the row found.
bool ChercherSousMatiere(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle);
Cardinal NumeroSousMatiereDeMatiereEtLibelle(Cardinal ANumeroMatiereMere, const TypeChaineCourte20& ALibelle);
// Leaves the table on the row found.
bool ChercherSousMatiereParIdent(Cardinal AIdent);
Cardinal NumeroSousMatiereDeIdent(Cardinal AIdent);
Cardinal IdentDeSousMatiere(Cardinal ANumero);
Cardinal NumeroMatiereMereDeSousMatiere(Cardinal ANumero);
core::String StrLibelleSousMatiere(Cardinal ANumero);
// The sub-subject of that label (cut to 20 characters) of the subject
// table's current row, created when missing (the table then on it); 0 for
// an empty label, no current subject or a refused creation.
Cardinal TrouverOuCreerSousMatiereDeLaMatiereCourante(const core::String& ALibelle);

}  // namespace business::assessment
