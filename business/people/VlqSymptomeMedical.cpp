#include "business/people/VlqSymptomeMedical.h"

namespace business::people {

String TSymptomeMedical::StrLibelle(Cardinal ANumero) {
  const auto* t = BaseXiVlqCourante("TSymptomeMedical.StrLibelle").XiSymptomeMedical();
  const TypeSymptomeMedical* s = t && ANumero ? t->Lire(ANumero) : nullptr;
  return s ? s->Libelle.VersChaine() : String();
}

}  // namespace business::people
