// Feeds arbitrary bytes to the six readers of the text-message templates:
// the first byte picks the layout (through the product and version of the
// base), the rest is the table's section. A damaged input must end in an
// error or an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_SMSType.h"

using namespace formats::shared;
using P = TypeProduitQuorvel;

namespace {

using TSMSTypeFuzz = essai::TEssaiQdr<essai::TBaseXiEssaiQdr>;

TSMSTypeFuzz& Essai(uint8_t AChoix) {
  static const std::pair<P, core::TypeVersion> kBases[] = {
      {P::Tzq_ZKT, core::TypeVersion(14, 0, 50, 0)},     {P::Tzq_ZKT, core::TypeVersion(15, 0, 50, 0)},
      {P::Tzq_ZKT, core::TypeVersion(16, 5, 0, 0)},      {P::Tzq_VELMARE, core::TypeVersion(10, 5, 0, 0)},
      {P::Tzq_VELMARE, core::TypeVersion(11, 0, 50, 0)}, {P::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17)}};
  static TSMSTypeFuzz* essais[std::size(kBases)] = {};
  const size_t i = AChoix % std::size(kBases);
  if (!essais[i]) essais[i] = new TSMSTypeFuzz(kBases[i].first, kBases[i].second);
  essais[i]->Base.Vider();
  return *essais[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TSMSTypeFuzz& e = Essai(AOctets[0]);
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(u"SMSTYPE")->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}
