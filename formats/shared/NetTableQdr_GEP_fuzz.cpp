// Feeds arbitrary bytes to the readers of the twelve national-import staging
// tables, in a current base and in the timetabling product's old ones (raw
// records, ANSI texts, codes looked up, old establishments translated). A
// damaged input must end in an error or an exception, never in a crash.
#include <cstddef>
#include <cstdint>

#include "formats/shared/EssaiGEP_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  TBaseGEP Base;
  TNetBaseGEP Net{Base};
};
template <int N>
TEssai& Essai(P AProduit, const TypeVersion& AVersion) {
  return EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (TEssai* e : {&Essai<0>(P::Tzq_VELMARE, TypeVersion(12)), &Essai<1>(P::Tzq_ZKT, TypeVersion(14)),
                    &Essai<2>(P::Tzq_ZKT, TypeVersion(15)), &Essai<3>(P::Tzq_ZKT, TypeVersion(15, 5))}) {
    LireSections(e->Net, octets, TNetBaseGEP::kNoms);
  }
  return 0;
}
