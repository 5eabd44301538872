// The diary's categories are in their header; here only the texts of the
// built-in ones while the dictionary has none.
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"

#include <iterator>

#include "core/ChainesRessources.h"

namespace model::schoollife {

namespace {
// Unique, the same at every load: the built-in rows are found again by label.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const char16_t* const textes[] = {u"Cours", u"Correction", u"Devoir", u"Interrogation", u"TD", u"TP"};
  static_assert(std::size(textes) == std::size(kClesCategoriesCahierDeTexte));
  for (size_t i = 0; i < std::size(textes); ++i) core::DeclarerTexteParDefaut(kClesCategoriesCahierDeTexte[i], textes[i]);
  return true;
}();
}  // namespace

TXiCategorieCahierDeTexte::TXiCategorieCahierDeTexte() = default;

}  // namespace model::schoollife
