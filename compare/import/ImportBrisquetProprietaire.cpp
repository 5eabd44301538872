#include "compare/import/ImportBrisquetProprietaire.h"

namespace compare::import {

TImportateurs CreerImportateursProprietaire(TComparateurBasesVLQ&) { return {}; }

const std::vector<const std::type_info*>& OrdreImportProprietaire() {
  static const std::vector<const std::type_info*> ordre;
  return ordre;
}

}  // namespace compare::import
