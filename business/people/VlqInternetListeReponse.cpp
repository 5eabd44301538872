#include "business/people/VlqInternetListeReponse.h"

namespace business::people {

String TInternetListeReponse::GetTexte(Cardinal ANumero) {
  return BaseXiVlqCourante("TInternetListeReponse.GetTexte").XiInternetListeReponse()->Get(ANumero).Texte.VersChaine();
}

}  // namespace business::people
