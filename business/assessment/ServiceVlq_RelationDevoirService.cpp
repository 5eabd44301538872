#include "business/assessment/ServiceVlq_RelationDevoirService.h"

#include "business/assessment/EnveloppesVlq.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"

namespace business::assessment {

namespace {

namespace e = enveloppes;
using I = IServiceRelationDevoirService;

// The contract takes the row by address in its table's layout.
const model::contracts::TypeRelationDevoirService& Ligne(
    const model::assessment::TypeRelationDevoirService& ARelation) {
  return reinterpret_cast<const model::contracts::TypeRelationDevoirService&>(ARelation);
}

template <class F>
bool SurCourante(F&& AOperation) {
  return e::SurCourant(BaseVlq().RelationsDevoirService, std::forward<F>(AOperation));
}

}  // namespace

bool AffecterDevoirAuService(Cardinal ANumeroDevoir, Cardinal ANumeroService, Cardinal ANumeroPeriodePrincipale,
                             Cardinal ANumeroPeriodeSecondaire) {
  return e::Creer<I>(BaseVlq().RelationsDevoirService, [&](I& s, Cardinal& cree) {
    return s.AffecterDevoirAuService(ANumeroDevoir, ANumeroService, ANumeroPeriodePrincipale, ANumeroPeriodeSecondaire,
                                     cree);
  });
}

bool ModifierRelationDevoirService(Cardinal ANumero, const model::assessment::TypeRelationDevoirService& ARelation) {
  return e::Appeler<I>([&](I& s) { return s.Modifier(ANumero, Ligne(ARelation)); });
}
bool ModifierRelationDevoirServiceCourante(const model::assessment::TypeRelationDevoirService& ARelation) {
  return SurCourante([&](Cardinal n) { return ModifierRelationDevoirService(n, ARelation); });
}

bool ModifierPeriodePrincipaleRelationDevoirService(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) {
  return e::Appeler<I>([&](I& s) { return s.ModifierPeriodePrincipale(ANumero, ANumeroPeriodeNotation); });
}
bool ModifierPeriodePrincipaleRelationDevoirServiceCourante(Cardinal ANumeroPeriodeNotation) {
  return SurCourante(
      [&](Cardinal n) { return ModifierPeriodePrincipaleRelationDevoirService(n, ANumeroPeriodeNotation); });
}

bool ModifierPeriodeSecondaireRelationDevoirService(Cardinal ANumero, Cardinal ANumeroPeriodeNotation) {
  return e::Appeler<I>([&](I& s) { return s.ModifierPeriodeSecondaire(ANumero, ANumeroPeriodeNotation); });
}
bool ModifierPeriodeSecondaireRelationDevoirServiceCourante(Cardinal ANumeroPeriodeNotation) {
  return SurCourante(
      [&](Cardinal n) { return ModifierPeriodeSecondaireRelationDevoirService(n, ANumeroPeriodeNotation); });
}

bool ModifierNumeroServiceRelationDevoirService(Cardinal ANumero, Cardinal ANumeroService) {
  return e::Appeler<I>([&](I& s) { return s.ModifierNumeroService(ANumero, ANumeroService); });
}
bool ModifierNumeroServiceRelationDevoirServiceCourante(Cardinal ANumeroService) {
  return SurCourante([&](Cardinal n) { return ModifierNumeroServiceRelationDevoirService(n, ANumeroService); });
}

bool DetruireRelationDevoirService(Cardinal ANumero) {
  return e::Appeler<I>([&](I& s) { return s.Detruire(ANumero); });
}
bool DetruireRelationDevoirServiceCourante() { return SurCourante(&DetruireRelationDevoirService); }

}  // namespace business::assessment
