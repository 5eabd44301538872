#include "model/schoollife/TableVlq_SymptomeMedical.h"

#include <iterator>

#include "core/ChainesRessources.h"

namespace model::schoollife {

const char16_t* const kClesSymptomesMedicauxPreExistants[7] = {
    u"VlqSymptomeMedicalBrulure",    u"VlqSymptomeMedicalCoupure",      u"VlqSymptomeMedicalFievre",
    u"VlqSymptomeMedicalFoulure",    u"VlqSymptomeMedicalMauxDeTete",   u"VlqSymptomeMedicalMauxDeVentre",
    u"VlqSymptomeMedicalMembreCasse"};

namespace {
// Distinct and the same at every load, since the rows are found again by label.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const char16_t* const textes[] = {u"Br\u00FBlure",     u"Coupure",        u"Fi\u00E8vre",      u"Foulure",
                                    u"Maux de t\u00EAte", u"Maux de ventre", u"Membre cass\u00E9"};
  static_assert(std::size(textes) == std::size(kClesSymptomesMedicauxPreExistants));
  for (size_t i = 0; i < std::size(textes); ++i)
    core::DeclarerTexteParDefaut(kClesSymptomesMedicauxPreExistants[i], textes[i]);
  return true;
}();
}  // namespace

}  // namespace model::schoollife

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeSymptomeMedical);
