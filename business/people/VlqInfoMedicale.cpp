#include "business/people/VlqInfoMedicale.h"

#include "business/people/VlqEleve.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"

namespace business::people {

namespace {

using model::shared::TypeGenreInfoMedicale;
using model::shared::TypeInfoMedicale;

TCardinalDynArray InfosDeGenre(TypeGenreInfoMedicale AGenre, const char* AOperation) {
  auto* t = BaseXiVlqCourante(AOperation).XiInfoMedicale();
  if (!t) return {};
  TypeInfoMedicale cle{};
  cle.TypeInfo = AGenre;
  return t->IndexParTypeEtLibelle()->TrouverNumeros(cle, 1);
}

}  // namespace

TCardinalDynArray InfosMedicalesAllergies() {
  return InfosDeGenre(TypeGenreInfoMedicale::IFM_Allergie, "InfosMedicalesAllergies");
}

TCardinalDynArray InfosMedicalesRestrictions() {
  return InfosDeGenre(TypeGenreInfoMedicale::IFM_Restriction, "InfosMedicalesRestrictions");
}

bool DossierMedicalAInfo(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale) {
  auto* liens = BaseXiVlqCourante("DossierMedicalAInfo").XiRelationDossierInfoMedical();
  return liens && ANumeroDossierMedical != 0 && ANumeroInfoMedicale != 0 &&
         liens->NumeroArticleDeDossierEtInfo(ANumeroDossierMedical, ANumeroInfoMedicale) != 0;
}

bool RegimeAvecCantine(Cardinal ANumeroRegime) {
  using model::params::TypeGenreRepasEleve;
  return RegimeComprendRepas(ANumeroRegime, TypeGenreRepasEleve::RepasMidi) ||
         RegimeComprendRepas(ANumeroRegime, TypeGenreRepasEleve::RepasSoir);
}

}  // namespace business::people
