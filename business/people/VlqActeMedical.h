#pragma once
// The medical acts (a shared reference list) over the current base: the row
// of a label, its text, and a search cursor in label order. Acts have no
// built-in rows.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_ActeMedical.h"

namespace business::people {

using model::shared::TypeActeMedical;

class TActeMedical {
 public:
  TActeMedical() = delete;
  // The act found on the label index whose label equals AActeMedical's as
  // stored, case included; 0 when none.
  static Cardinal GetArticleNumero(const TypeActeMedical& AActeMedical);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeActeMedical& AActeMedical);
  static bool EstUnArticleParDefaut(const TypeActeMedical&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  // Empty for 0 or a missing row.
  static String StrLibelle(Cardinal ANumero);
};

// A search cursor over the acts in label order, from a label on, which never
// moves the table's cursor.
struct TypeIterActeMedical {
  objectdb::TypeXiSearch_ FSearch;

  // Before the first act whose label is not below ALibelle; false without a
  // base or an act table.
  bool Initialiser(const model::shared::TypeChaineCourte40& ALibelle = {});
  // The next act copied into AArticle with its number; false at the end.
  bool LireCourant(TypeActeMedical& AArticle, Cardinal& ANumero);
};

}  // namespace business::people
