#include "business/people/ServiceVlq_AbsenceRepas.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceAbsenceRepas;

// The contracts carry the meal and its states without their layout: the
// same byte as the model's.
mc::TypeGenreRepasEleve Contrat(TypeGenreRepasEleve AGenre) { return static_cast<mc::TypeGenreRepasEleve>(AGenre); }
const mc::TypeSetEtatAbsenceRepas& Contrat(const TypeSetEtatAbsenceRepas& AEtats) {
  return reinterpret_cast<const mc::TypeSetEtatAbsenceRepas&>(AEtats);
}

}  // namespace

bool CreerAbsenceRepas(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                       const TypeSetEtatAbsenceRepas& AEtatRepas) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCreation<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(), [&](IServiceAbsenceRepas& s, Cardinal& ACree) {
               return s.Creer(ANumeroEleve, ADateRepas, Contrat(AGenreRepas), Contrat(AEtatRepas), ACree);
             });
}

bool ModifierGenresRepasAbsenceRepas(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas,
                                     const TypeSetEtatAbsenceRepas& ASetEtatRepas) {
  return mc::EnveloppeBooleenne<IServiceAbsenceRepas>(ProxiesBaseCourante(), [&](IServiceAbsenceRepas& s) {
    return s.ModifierGenresRepas(ANumero, Contrat(AGenreRepas), Contrat(ASetEtatRepas));
  });
}

bool ModifierGenresRepasAbsenceRepasCourante(TypeGenreRepasEleve AGenreRepas,
                                             const TypeSetEtatAbsenceRepas& ASetEtatRepas) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCourant<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(), [&](IServiceAbsenceRepas& s, Cardinal ANumero) {
               return s.ModifierGenresRepas(ANumero, Contrat(AGenreRepas), Contrat(ASetEtatRepas));
             });
}

bool SupprimerAbsenceRepas(Cardinal ANumero) {
  return mc::EnveloppeBooleenne<IServiceAbsenceRepas>(ProxiesBaseCourante(),
                                                      [&](IServiceAbsenceRepas& s) { return s.Supprimer(ANumero); });
}

bool SupprimerAbsenceRepasCourante() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCourant<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(),
             [](IServiceAbsenceRepas& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

}  // namespace business::people
