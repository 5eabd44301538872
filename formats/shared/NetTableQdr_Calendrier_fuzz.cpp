// Feeds arbitrary bytes to the readers of the week structure's five stored
// tables, in a current base and in the timetabling product's old ones (raw
// records, ANSI texts, derived origins, references to convert). A damaged
// input must end in an error or an exception, never in a crash.
#include <cstddef>
#include <cstdint>

#include "formats/shared/EssaiCalendriers_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  TBaseCalendriers Base;
  TNetBaseCalendriers Net{Base};
};
template <int N>
TEssai& Essai(P AProduit, const TypeVersion& AVersion) {
  return EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (TEssai* e : {&Essai<0>(P::Tzq_VELMARE, TypeVersion(12)), &Essai<1>(P::Tzq_ZKT, TypeVersion(13)),
                    &Essai<2>(P::Tzq_ZKT, TypeVersion(15)), &Essai<3>(P::Tzq_ZKT, TypeVersion(16))}) {
    static constexpr const char16_t* kNoms[] = {u"AHE", u"ALTERNANCE", u"CALENDRIER", u"PERIODECALENDRIER",
                                                u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"};
    LireSections(e->Net, octets, kNoms);
  }
  return 0;
}
