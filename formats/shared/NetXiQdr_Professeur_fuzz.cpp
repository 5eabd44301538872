// Feeds arbitrary bytes to the teachers' current reader, as a section of a
// base read field by field (this product's 12) and of one read raw (an old
// base of another product), and to an older layout's refusal. A damaged
// input must end in an error or an exception, never in a read past its end
// or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiProfesseurs_test.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
struct TEssai {
  TEssai(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  TBaseXiProfesseurs Base;
  TNetBaseProfesseurs Net{Base};
};
template <int N>
void LireSection(const std::vector<uint8_t>& AOctets, TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  TEssai& e = EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
  e.Base.Remplir();
  TNetBaseProfesseurs& net = e.Net;
  core::TMemoryStream flux(AOctets);
  auto f = Formateur(&flux);
  try {
    net.Professeurs()->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  using P = TypeProduitQuorvel;
  LireSection<0>(octets, P::Tzq_VELMARE, core::TypeVersion(12));
  LireSection<1>(octets, P::Tzq_Zq, core::TypeVersion(7, 9));
  LireSection<2>(octets, P::Tzq_ZKT, core::TypeVersion(13, 9));
  return 0;
}
