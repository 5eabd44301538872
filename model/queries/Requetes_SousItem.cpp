#include "model/queries/Requetes_SousItem.h"

#include <algorithm>
#include <string>

#include "platform/Texte.h"

namespace model::queries {

using core::Cardinal;
using objectdb::TCardinalDynArray;

core::String TRequetesSousItem::GetCodeUnique(Cardinal ANumeroPilier) const {
  return FTablePilierDeCompetence->Get(ANumeroPilier).Code + u"." +
         platform::U16(std::to_string(static_cast<uint64_t>(FTableSousItem->CompteurIdent()) + 1));
}

TCardinalDynArray TRequetesSousItem::NumerosArticlesDePilierEtPalierSelonOrdreB2I(Cardinal ANumeroPilier,
                                                                                 Cardinal ANumeroPalier) {
  return SelonOrdre(FTableSousItem->NumerosArticlesDePilierEtPalier(ANumeroPilier, ANumeroPalier));
}

TCardinalDynArray TRequetesSousItem::NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(Cardinal ANumeroElementPilier,
                                                                                        Cardinal ANumeroPalier) {
  const Cardinal pilier = FTableElementPilierDeCompetence->Get(ANumeroElementPilier).NumeroPilierDeCompetence;
  TCardinalDynArray r;
  for (Cardinal competence : FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(pilier, ANumeroPalier)) {
    if (FTableCompetence->Lire(competence)->NumeroElementPilierDeCompetence != ANumeroElementPilier) continue;
    const TCardinalDynArray sousItems = FTableSousItem->NumerosArticlesDeCompetenceNumero(competence);
    r.insert(r.end(), sousItems.begin(), sousItems.end());
  }
  return SelonOrdre(std::move(r));
}

TCardinalDynArray TRequetesSousItem::SelonOrdre(TCardinalDynArray ASousItems) const {
  std::stable_sort(ASousItems.begin(), ASousItems.end(), [this](Cardinal a, Cardinal b) {
    return FTableSousItem->GetOrdre(a) < FTableSousItem->GetOrdre(b);
  });
  return ASousItems;
}

}  // namespace model::queries
