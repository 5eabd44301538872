#include "model/assessment/TableVlq_Mention.h"

#include <iterator>

#include "core/ChainesRessources.h"

namespace model::assessment {
namespace {

// Texts for the example keys when no language module gives one.
constexpr const char16_t* kTextes[] = {u"F\u00E9licitations", u"Encouragements", u"Avertissement de travail",
                                       u"Avertissement de conduite"};
static_assert(std::size(kTextes) == std::size(kClesMentionsExemples));

[[maybe_unused]] const bool kTextesDeclares = [] {
  for (size_t i = 0; i < std::size(kTextes); ++i) core::DeclarerTexteParDefaut(kClesMentionsExemples[i], kTextes[i]);
  return true;
}();

}  // namespace
}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeMention);
