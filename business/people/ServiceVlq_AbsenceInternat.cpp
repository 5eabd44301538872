#include "business/people/ServiceVlq_AbsenceInternat.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool SupprimerTableauAbsenceInternat(const TCardinalDynArray& ATableauAbsenceInternat) {
  using model::contracts::IServiceAbsenceInternat;
  return model::contracts::EnveloppeTableau<IServiceAbsenceInternat>(
      ProxiesBaseCourante(), ATableauAbsenceInternat,
      [](IServiceAbsenceInternat& s, const auto& t, auto o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::people
