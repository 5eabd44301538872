// Feeds arbitrary bytes to the readers of the week structure's five stored
// tables, in a current base and in the timetabling product's old ones (raw
// records, ANSI texts, derived origins, references to convert). A damaged
// input must end in an error or an exception, never in a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiCalendriers_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (const auto& [produit, version] : {std::pair{P::Tzq_VELMARE, TypeVersion(12)}, std::pair{P::Tzq_ZKT, TypeVersion(13)},
                                         std::pair{P::Tzq_ZKT, TypeVersion(15)}, std::pair{P::Tzq_ZKT, TypeVersion(16)}}) {
    TBaseCalendriers base;
    TNetBaseCalendriers net(base);
    net.Ouvrir(produit, version);
    for (const char16_t* nom : {u"AHE", u"ALTERNANCE", u"CALENDRIER", u"PERIODECALENDRIER",
                                u"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"}) {
      core::TMemoryStream flux(octets);
      auto f = Formateur(&flux);
      try {
        net.Table<TNetXiQdr>(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
      } catch (const std::exception&) {
      }
      if (flux.Position() > flux.GetSize()) __builtin_trap();
    }
  }
  return 0;
}
