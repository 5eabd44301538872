#pragma once
// The infirmary's symptoms over the current base.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"

namespace business::people {

using model::schoollife::TypeSymptomeMedical;

class TSymptomeMedical {
 public:
  TSymptomeMedical() = delete;
  // Empty for 0 or a missing row.
  static String StrLibelle(Cardinal ANumero);
};

}  // namespace business::people
