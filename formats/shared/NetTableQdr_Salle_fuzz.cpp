// Feeds arbitrary bytes to the readers of the sites, rooms, room groups and
// journeys, in a current base and in the timetabling product's old ones
// (raw records, ANSI texts, references converted). A damaged input must end
// in an error or an exception, never in a crash.
#include <cstddef>
#include <cstdint>

#include "formats/shared/EssaiLocaux_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  // A site and a room for the references, so that reads go past them.
  void Remplir() {
    model::shared::TypeSite s;
    s.Ident = 1;
    Base.Creer(Base.XiSite(), s);
    model::shared::TypeSalle r;
    r.Ident = 1;
    r.NumeroSite = 1;
    Base.Creer(Base.XiSalle(), r);
  }
  TBaseXiEssaiQdr Base;
  TNetBaseLocaux Net{Base};
};
template <int N>
TEssai& Essai(P AProduit, const TypeVersion& AVersion) {
  return EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (TEssai* e : {&Essai<0>(P::Tzq_VELMARE, TypeVersion(12)), &Essai<1>(P::Tzq_ZKT, TypeVersion(14)),
                    &Essai<2>(P::Tzq_ZKT, TypeVersion(15))}) {
    e->Remplir();
    LireSections(e->Net, octets, TNetBaseLocaux::kNoms);
  }
  return 0;
}
