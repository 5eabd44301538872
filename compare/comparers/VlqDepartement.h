#pragma once
// Departments found by their code in any open base.
#include "core/Types.h"
#include "model/shared/TableQdr_Departement.h"

namespace compare {

using core::Cardinal;
using core::String;

class TDepartement {
 public:
  TDepartement() = delete;
  static bool Existe(const model::shared::TypeChaineCourte3& ANumeroDpt) { return GetArticleNumero(ANumeroDpt) != 0; }
  // In the current base.
  static Cardinal GetArticleNumero(const model::shared::TypeChaineCourte3& ANumeroDpt);
  // The first department at or after the code in the code index of the base
  // of rank A_IBase, when its code and the given one are equal trimmed,
  // ignoring case and accents; 0 otherwise, or when no base has that rank.
  static Cardinal GetArticleNumero(Cardinal A_IBase, const model::shared::TypeChaineCourte3& ANumeroDpt);
  // The same in a given table.
  static Cardinal GetArticleNumero(model::shared::TXiDepartement& ATable,
                                   const model::shared::TypeChaineCourte3& ANumeroDpt);
};

}  // namespace compare
