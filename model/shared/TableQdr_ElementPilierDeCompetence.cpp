// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"

#include <string>

#include "platform/Texte.h"

namespace model::shared {

TCardinalDynArray TXiElementPilierDeCompetence::NumeroArticlesDePilierPalierTriesParOrdre(Cardinal ANumeroPilier,
                                                                                          Cardinal ANumeroPalier) {
  TypeElement cle{};
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  cle.NumeroPalier = ANumeroPalier;
  TCardinalDynArray r;
  for (Cardinal n : FIndexParPilierPalierEtOrdre->TrouverNumeros(cle, 2))
    if (Lire(n)->Ordre >= 0) r.push_back(n);
  return r;
}

Integer TXiElementPilierDeCompetence::MaxOrdre(Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  TypeElement cle{};
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  cle.NumeroPalier = ANumeroPalier;
  const TCardinalDynArray pair = FIndexParPilierPalierEtOrdre->TrouverNumeros(cle, 2);
  return pair.empty() ? 0 : Lire(pair.back())->Ordre;
}

String TXiElementPilierDeCompetence::GetCodeUnique(Cardinal ANumeroPilier) const {
  return FTablePilierDeCompetence->Get(ANumeroPilier).Code + u"." +
         platform::U16(std::to_string(static_cast<uint64_t>(CompteurIdent()) + 1));
}

bool TXiElementPilierDeCompetence::EstModifiable(Cardinal ANumero) {
  const TypeElement* e = Lire(ANumero);
  return e && FTablePilierDeCompetence->EstModifiable(e->NumeroPilierDeCompetence);
}

bool TXiElementPilierDeCompetence::EstSupprimable(Cardinal ANumero) {
  const TypeElement* e = Lire(ANumero);
  return e && FTablePilierDeCompetence->EstSupprimable(e->NumeroPilierDeCompetence);
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeElementPilierDeCompetence);
