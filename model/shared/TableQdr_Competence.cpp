// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_Competence.h"

#include <string>

#include "platform/Texte.h"

namespace model::shared {

namespace {
String IdentSuivant(Cardinal ACompteur) {
  return platform::U16(std::to_string(static_cast<uint64_t>(ACompteur) + 1));
}
}  // namespace

TCardinalDynArray TXiCompetence::NumeroArticlesSelonOrdreDePilierEtPalier(Cardinal ANumeroPilier,
                                                                         Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (Cardinal element :
       FTableElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(ANumeroPilier, ANumeroPalier)) {
    const TCardinalDynArray competences = NumeroArticlesSelonOrdreDElementPilier(element);
    r.insert(r.end(), competences.begin(), competences.end());
  }
  return r;
}

const TypeElementPilierDeCompetence* TXiCompetence::Element(Cardinal ANumero) const {
  const TypeCompetence* c = Lire(ANumero);
  return c ? FTableElementPilierDeCompetence->Lire(c->NumeroElementPilierDeCompetence) : nullptr;
}

Cardinal TXiCompetence::NumeroPilierDeCompetenceDeCompetence(Cardinal ANumero) const {
  const TypeElementPilierDeCompetence* e = Element(ANumero);
  return e ? e->NumeroPilierDeCompetence : 0;
}

Cardinal TXiCompetence::GetPalier(Cardinal ANumero) const {
  const TypeElementPilierDeCompetence* e = Element(ANumero);
  return e ? e->NumeroPalier : 0;
}

Integer TXiCompetence::MaxOrdre(Cardinal ANumeroElementPilier) {
  const TCardinalDynArray competences = NumeroArticlesSelonOrdreDElementPilier(ANumeroElementPilier);
  return competences.empty() ? 0 : Lire(competences.back())->Ordre;
}

String TXiCompetence::GetCodeUnique(Cardinal ANumeroPilier) const {
  return FTableElementPilierDeCompetence->Get(ANumeroPilier).CodeReference + u"." + IdentSuivant(CompteurIdent());
}

String TXiCompetence::GetIdUnique() const { return IdentSuivant(CompteurIdent()); }

bool TXiCompetence::EstModifiable(Cardinal ANumero) {
  const TypeCompetence* c = Lire(ANumero);
  return c && FTableElementPilierDeCompetence->EstModifiable(c->NumeroElementPilierDeCompetence);
}

bool TXiCompetence::EstSupprimable(Cardinal ANumero) {
  const TypeCompetence* c = Lire(ANumero);
  return c && FTableElementPilierDeCompetence->EstSupprimable(c->NumeroElementPilierDeCompetence);
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeCompetence);
