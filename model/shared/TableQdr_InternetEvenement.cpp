// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_InternetEvenement.h"

#include "core/ChainesRessources.h"

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeInternetEvenement);

namespace model::shared {

namespace {
const core::TRessourceChaine RS_ConseilDeClasse = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 54871, u"TableQdr_InternetEvenement_RS_ConseilDeClasse", u"Conseil de classe"});
}  // namespace

void TXiInternetEvenement::InitialiserArticle(TypeInternetEvenement& AArticle) {
  TXiInternetEvenement_Base::InitialiserArticle(AArticle);
  AArticle.Genre = TypeGenreInternetEvenement::GIE_Autres;
  AArticle.IdentZktSession = 0;
}

String TXiInternetEvenement::GetTitreConseilDeClasseParDefaut() { return core::ChargerChaine(RS_ConseilDeClasse); }

}  // namespace model::shared
