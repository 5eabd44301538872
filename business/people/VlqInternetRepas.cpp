#include "business/people/VlqInternetRepas.h"

namespace business::people {

String StrNomInternetRepasNumero(Cardinal ANumero) {
  if (ANumero == 0) return String();
  const auto* r = BaseXiVlqCourante("StrNomInternetRepasNumero").XiInternetRepas()->Lire(ANumero);
  return r ? r->Nom.VersChaine() : String();
}

}  // namespace business::people
