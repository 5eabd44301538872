#include "business/people/VlqCivilite.h"

#include "business/people/LibellesReferenceVlq.h"
#include "model/shared/TableQdr_Civilite.h"

namespace business::people {

String TCivilite::StrNom(Cardinal ANumero) {
  if (!ANumero) return {};
  return detail::ChampDe(BaseXiVlqCourante("TCivilite.StrNom").XiCivilite(), ANumero, &model::shared::TypeCivilite::Nom);
}

Cardinal TCivilite::NumeroDeNomSansAccents(model::shared::TXiCivilite& ATable, const String& ANom) {
  using model::shared::TypeCivilite;
  return model::shared::NumeroArticleDeNoms(*ATable.IndexParNom(), TypeCivilite{}, 1, true,
                                            {model::shared::NomCherche(&TypeCivilite::Nom, ANom)});
}

}  // namespace business::people
