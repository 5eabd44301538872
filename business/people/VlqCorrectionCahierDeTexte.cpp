#include "business/people/VlqCorrectionCahierDeTexte.h"

#include <string_view>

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

// Rows are read in place, in creation order (ascending number), without
// making each one current: the current row is a copy, content included,
// and the walks below only read two fields.
void SupprimerCahiersDeTexteSansCours() {
  auto* cahiers = BaseXiVlqCourante("SupprimerCahiersDeTexteSansCours").XiCahierDeTexte();
  if (!cahiers) return;
  TCardinalDynArray sansCours;
  for (Cardinal n : cahiers->NumerosArticles())
    if (const auto* c = cahiers->Lire(n); c && c->NumeroCours == 0) sansCours.push_back(n);
  SupprimerCahiersDeTexte(sansCours, true);
}

void CorrigerCahiersDeTexteApresChargement(const core::TypeVersion& AVersionLue) {
  if (BaseEnConversion()) SupprimerCahiersDeTexteSansCours();
  if (!AVersionLue.InferieurA(core::TypeVersion(11, 0, 0), 3)) return;
  auto* cahiers = BaseXiVlqCourante("CorrigerCahiersDeTexteApresChargement").XiCahierDeTexte();
  if (!cahiers) return;
  static constexpr std::u16string_view kDebut = u"<html>\r\n<head></head><body>\r\n<div>";
  static constexpr std::u16string_view kFin = u"</div>\r\n</body></html>";
  String page;
  // Numbers taken first: a content change neither adds nor removes an entry,
  // and each content is read when its turn comes.
  for (Cardinal n : cahiers->NumerosArticles()) {
    const auto* c = cahiers->Lire(n);
    if (!c || c->Contenu.empty()) continue;
    page.clear();
    page.reserve(kDebut.size() + c->Contenu.size() + kFin.size());
    page.append(kDebut).append(c->Contenu).append(kFin);
    ModifierContenuCahierDeTexte(n, page);
  }
}

}  // namespace business::people
