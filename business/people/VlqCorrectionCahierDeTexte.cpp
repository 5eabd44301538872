#include "business/people/VlqCorrectionCahierDeTexte.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/VlqCahierDeTexte.h"
#include "objectdb/NetBase.h"

namespace business::people {

namespace {

bool BaseEnConversion() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  return net && net->EnConversion();
}

}  // namespace

void SupprimerCahiersDeTexteSansCours() {
  auto* cahiers = BaseXiVlqCourante("SupprimerCahiersDeTexteSansCours").XiCahierDeTexte();
  TCardinalDynArray sansCours;
  ParcourirTable(cahiers, [&] {
    if (cahiers->ArticleCourant.NumeroCours == 0) sansCours.push_back(cahiers->NumArticleCourant);
    return false;
  });
  SupprimerCahiersDeTexte(sansCours, true);
}

void CorrigerCahiersDeTexteApresChargement(const core::TypeVersion& AVersionLue) {
  if (BaseEnConversion()) SupprimerCahiersDeTexteSansCours();
  if (!AVersionLue.InferieurA(core::TypeVersion(11, 0, 0), 3)) return;
  auto* cahiers = BaseXiVlqCourante("CorrigerCahiersDeTexteApresChargement").XiCahierDeTexte();
  ParcourirTable(cahiers, [&] {
    const String& contenu = cahiers->ArticleCourant.Contenu;
    if (!contenu.empty())
      ModifierContenuCahierDeTexte(cahiers->NumArticleCourant, u"<html>\r\n<head></head><body>\r\n<div>" + contenu +
                                                                   u"</div>\r\n</body></html>");
    return false;
  });
}

}  // namespace business::people
