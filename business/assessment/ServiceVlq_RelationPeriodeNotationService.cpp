#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"

#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment {

namespace {

using model::contracts::IServiceRelationPeriodeNotationService;

template <class F>
bool Appeler(F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceRelationPeriodeNotationService>(BaseVlq().Proxies,
                                                                                      std::forward<F>(AAppel));
}

}  // namespace

bool CreerRelationPeriodeNotationService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService,
                                         Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  auto* relations = BaseVlq().RelationsPeriodeNotationService;
  if (!relations) return false;
  return model::contracts::EnveloppeCreation<IServiceRelationPeriodeNotationService>(
      BaseVlq().Proxies, *relations, [&](IServiceRelationPeriodeNotationService& s, Cardinal& cree) {
        auto r = s.Creer(ANumeroPeriodeNotation, ANumeroService, cree);
        ANumeroCree = cree;
        return r;
      });
}

bool ModifierPeriodeActiveRelationPeriodeNotationService(Cardinal ANumero, bool AActiverPeriode) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.ModifierPeriodeActive(ANumero, AActiverPeriode); });
}
bool ModifierMoyenneParSousMatiereRelationPeriodeNotationService(Cardinal ANumero, bool AMoyenneParSousMatiere) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierMoyenneParSousMatiere(ANumero, AMoyenneParSousMatiere);
  });
}
bool ModifierAvecBonusRelationPeriodeNotationService(Cardinal ANumero, bool AAvecBonus) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.ModifierAvecBonus(ANumero, AAvecBonus); });
}
bool ModifierUniquementNotesSupA10RelationPeriodeNotationService(Cardinal ANumero, bool AUniquementNotesSupA10) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierUniquementNotesSupA10(ANumero, AUniquementNotesSupA10);
  });
}
bool ModifierCoefficientServiceRelationPeriodeNotationService(Cardinal ANumero, Cardinal ACoefficient) {
  return Appeler(
      [&](IServiceRelationPeriodeNotationService& s) { return s.ModifierCoefficientService(ANumero, ACoefficient); });
}
bool ModifierArrondiRelationPeriodeNotationService(Cardinal ANumero, model::assessment::TypeArrondi AArrondi) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) {
    return s.ModifierArrondi(ANumero, static_cast<model::contracts::TypeArrondi>(AArrondi));
  });
}
bool SupprimerRelationPeriodeNotationService(Cardinal ANumero) {
  return Appeler([&](IServiceRelationPeriodeNotationService& s) { return s.Supprimer(ANumero); });
}

bool CreerRelationManquantePeriodeService(Cardinal ANumeroService, Cardinal ANumeroPeriodeNotation) {
  const TBaseVlq& b = BaseVlq();
  auto* services = b.Services;
  auto* relations = b.RelationsPeriodeNotationService;
  const model::assessment::TypeService* s = services ? services->Lire(ANumeroService) : nullptr;
  if (!s || !relations || s->EstPartie()) return false;
  const bool cloturee = PeriodeClotureePourLeService(ANumeroPeriodeNotation, ANumeroService);
  if (relations->NumeroArticleDePeriodeNotationEtService(ANumeroPeriodeNotation, ANumeroService) != 0) return true;
  Cardinal cree = 0;
  if (!CreerRelationPeriodeNotationService(ANumeroPeriodeNotation, ANumeroService, cree)) return false;
  if (s->GetEstService()) return ModifierPeriodeActiveRelationPeriodeNotationService(cree, !cloturee);
  const Cardinal nPere =
      relations->NumeroRelationPourPeriodeNotationEtService(ANumeroPeriodeNotation, services->GetNumeroPere(*s));
  const model::assessment::TypeRelationPeriodeNotationService* pere = nPere ? relations->Lire(nPere) : nullptr;
  const bool active = ModifierPeriodeActiveRelationPeriodeNotationService(cree, !cloturee && pere && pere->PeriodeActive);
  return ModifierUniquementNotesSupA10RelationPeriodeNotationService(cree, pere && pere->UniquementNotesSupA10) &&
         active;
}

}  // namespace business::assessment
