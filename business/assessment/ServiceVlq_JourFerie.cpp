#include "business/assessment/ServiceVlq_JourFerie.h"

#include <cmath>

#include "model/assessment/TableVlq_JourFerie.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment {

bool EstUnJourFerie(TDateTime ADate) {
  auto* feries = BaseVlq().JoursFeries;
  if (!feries || feries->NombreArticles() == 0) return false;
  const TDateTime jour = std::trunc(ADate);
  // By end date, from the first holiday ending on or after the day: the
  // earlier ones are over by then.
  auto* index = feries->IndexParDateFin();
  model::assessment::TypeJourFerie cle{};
  cle.DateFin = jour;
  const Cardinal nombre = index->Count();
  for (Cardinal rang = index->RangArticle(&cle, 0, 1); rang <= nombre; ++rang) {
    if (std::trunc(feries->Lire(index->NumeroDuRang(rang))->DateDebut) <= jour) return true;
  }
  return false;
}

bool AccederAuJourFerieDIdent(Cardinal AIdent) {
  auto* feries = BaseVlq().JoursFeries;
  if (!feries) return false;
  const Cardinal n = feries->IdentEnNumero(AIdent);
  return feries->AccederParNumero(n) && n != 0;
}

Cardinal NumeroJourFerieDIdent(Cardinal AIdent) {
  auto* feries = BaseVlq().JoursFeries;
  return feries ? feries->IdentEnNumero(AIdent) : 0;
}

Cardinal IdentDuJourFerieNumero(Cardinal ANumero) {
  const auto* feries = BaseVlq().JoursFeries;
  return feries ? feries->NumeroEnIdent(ANumero) : 0;
}

bool SupprimerJourFerie(Cardinal ANumeroJourFerie) {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServiceJourFerie>(
      BaseVlq().Proxies,
      [&](model::contracts::IServiceJourFerie& s) { return s.Supprimer(ANumeroJourFerie); });
}

}  // namespace business::assessment
