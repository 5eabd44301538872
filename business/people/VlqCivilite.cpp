#include "business/people/VlqCivilite.h"

#include "business/people/LibellesReferenceVlq.h"
#include "model/shared/TableQdr_Civilite.h"

namespace business::people {

String TCivilite::StrNom(Cardinal ANumero) {
  if (!ANumero) return {};
  return detail::ChampDe(BaseXiVlqCourante("TCivilite.StrNom").XiCivilite(), ANumero, &model::shared::TypeCivilite::Nom);
}

}  // namespace business::people
