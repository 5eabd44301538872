#pragma once
// The row shape shared by the reasons for leaving, the provenances and the
// student statuses: a long and a short label and the national-register code
// (of CodeCapacite units).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

template <int CodeCapacite>
struct TypeListeSconet {
  Cardinal Ident = 0;
  TypeChaineCourte40 LibelleLong;
  TypeChaineCourte10 LibelleCourt;
  core::_TYPE_CHAINE_COURTE<CodeCapacite> CodeSconet;
};

}  // namespace model::shared
