#pragma once
// The importers of the owner teacher's data.
#include <typeinfo>
#include <vector>

#include "compare/import/ImportBrisquetTable.h"

namespace compare::import {

TImportateurs CreerImportateursProprietaire(TComparateurBasesVLQ& AComparateurs);
const std::vector<const std::type_info*>& OrdreImportProprietaire();

}  // namespace compare::import
