#include "business/people/ServiceVlq_AbsenceFormatGEP.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceAbsenceFormatGEP;

TBaseXiVlq* Courante() { return BaseXiVlqCouranteOuNul(); }

template <class F>
bool Creation(F&& AAppel) {
  const TBaseXiVlq* b = Courante();
  return b && b->XiAbsenceFormatGEP() &&
         mc::EnveloppeCreation<IServiceAbsenceFormatGEP>(b->ListeProxies(), *b->XiAbsenceFormatGEP(),
                                                         std::forward<F>(AAppel));
}

}  // namespace

bool CreerAbsenceFormatGEP(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                           TDateTime ADateHeureFin, double ADjAjustees) {
  return Creation([&](IServiceAbsenceFormatGEP& s, Cardinal& ACree) {
    return s.CreerAbsence(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ADjAjustees, ACree);
  });
}

bool CreerRetardFormatGEP(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                          TDateTime ADateHeureFin, Cardinal ANbRetards) {
  return Creation([&](IServiceAbsenceFormatGEP& s, Cardinal& ACree) {
    return s.CreerRetard(ANumeroEleve, ANumeroMotif, ADateHeureDebut, ADateHeureFin, ANbRetards, ACree);
  });
}

bool SupprimerAbsenceFormatGEP(Cardinal ANumero) {
  return mc::EnveloppeBooleenne<IServiceAbsenceFormatGEP>(
      ProxiesBaseCourante(), [&](IServiceAbsenceFormatGEP& s) { return s.Supprimer(ANumero); });
}

bool SupprimerAbsenceFormatGEPCourante() {
  const TBaseXiVlq* b = Courante();
  return b && b->XiAbsenceFormatGEP() &&
         mc::EnveloppeCourant<IServiceAbsenceFormatGEP>(
             b->ListeProxies(), *b->XiAbsenceFormatGEP(),
             [](IServiceAbsenceFormatGEP& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

}  // namespace business::people
