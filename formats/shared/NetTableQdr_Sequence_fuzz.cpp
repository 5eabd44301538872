// Feeds arbitrary bytes to the readers of the grid's sequences and entries
// and of the weightings, in current bases and in old ones of both products
// (raw records, ANSI texts). A damaged input must end in an error or an
// exception, never in a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiLocaux_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  TBaseXiEssaiQdr Base;
  TNetBaseSequences Net{Base};
};
template <int N>
TEssai& Essai(P AProduit, const TypeVersion& AVersion) {
  return EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (TEssai* e : {&Essai<0>(P::Tzq_VELMARE, TypeVersion(12)), &Essai<1>(P::Tzq_VELMARE, TypeVersion(10)),
                    &Essai<2>(P::Tzq_ZKT, TypeVersion(14))}) {
    for (const char16_t* nom : TNetBaseSequences::kNoms) {
      core::TMemoryStream flux(octets);
      auto f = Formateur(&flux);
      try {
        e->Net.Table<TNetXiQdr>(nom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
      } catch (const std::exception&) {
      }
      if (flux.Position() > flux.GetSize()) __builtin_trap();
    }
  }
  return 0;
}
