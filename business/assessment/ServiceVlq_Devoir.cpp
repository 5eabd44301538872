#include "business/assessment/ServiceVlq_Devoir.h"

#include "business/assessment/EnveloppesVlq.h"
#include "model/assessment/TableVlq_Devoir.h"

namespace business::assessment {

namespace {

namespace e = enveloppes;
using TOption = objectdb::TypeOptionOperationTableau;

// The contract takes the row by address in its table's layout; its record
// type stays opaque to the contracts.
const model::contracts::TypeDevoir& Ligne(const model::assessment::TypeDevoir& ADevoir) {
  return reinterpret_cast<const model::contracts::TypeDevoir&>(ADevoir);
}

template <class F>
bool SurCourant(F&& AOperation) {
  return e::SurCourant(BaseVlq().Devoirs, std::forward<F>(AOperation));
}

}  // namespace

bool ModifierDevoir(Cardinal ANumeroDevoir, const model::assessment::TypeDevoir& ADevoir) {
  return e::Appeler<IServiceDevoir>([&](IServiceDevoir& s) { return s.Modifier(ANumeroDevoir, Ligne(ADevoir)); });
}

bool ModifierNumeroServiceDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  return e::Appeler<IServiceDevoir>(
      [&](IServiceDevoir& s) { return s.ModifierNumeroService(ANumeroDevoir, ANumeroService); });
}
bool ModifierNumeroServiceDevoirCourant(Cardinal ANumeroService) {
  return SurCourant([&](Cardinal n) { return ModifierNumeroServiceDevoir(n, ANumeroService); });
}

bool ModifierModificationClientDevoir(Cardinal ANumeroDevoir, bool AModificationClient) {
  return e::Appeler<IServiceDevoir>(
      [&](IServiceDevoir& s) { return s.ModifierModificationClient(ANumeroDevoir, AModificationClient); });
}
bool ModifierModificationClientDevoirCourant(bool AModificationClient) {
  return SurCourant([&](Cardinal n) { return ModifierModificationClientDevoir(n, AModificationClient); });
}

bool SupprimerDevoir(Cardinal ANumeroDevoir) {
  return e::Appeler<IServiceDevoir>([&](IServiceDevoir& s) { return s.Supprimer(ANumeroDevoir); });
}
bool SupprimerDevoirCourant() { return SurCourant(&SupprimerDevoir); }

bool SupprimerTableauDevoir(const core::TCardinalDynArray& ATableauDevoirs) {
  return e::Tableau<IServiceDevoir>(ATableauDevoirs, [](IServiceDevoir& s, const core::TCardinalDynArray& t,
                                                        TOption o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::assessment
