// Feeds arbitrary bytes to the six readers of the letter templates: the
// first byte picks the layout (through the product and version of the
// base), the rest is the table's section. The old readers make external-file
// records through a fake service. A damaged input must end in an error or an
// exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/shared/EssaiLettres_test.h"
#include "formats/shared/EssaiPersonnes_test.h"

using namespace formats::shared;
using P = TypeProduitQuorvel;

namespace {

struct TLettresFuzz : essai::TEssaiQdr<essai::TBaseXiEssaiQdr> {
  TLettresFuzz(P AProduit, core::TypeVersion AVersion) : TEssaiQdr(AProduit, AVersion) {
    Base.Recenser<model::contracts::IServiceFichierExterne>(Fichiers);
  }
  TRef<essai::TServiceFichierExterneFaux> Fichiers =
      core::CreerRef<essai::TServiceFichierExterneFaux>(Base.XiFichierExterne());
};

TLettresFuzz& Essai(uint8_t AChoix) {
  static const std::pair<P, core::TypeVersion> kBases[] = {
      {P::Tzq_ZKT, core::TypeVersion(14, 0, 50, 0)},     {P::Tzq_ZKT, core::TypeVersion(15, 0, 50, 0)},
      {P::Tzq_ZKT, core::TypeVersion(16, 5, 0, 0)},      {P::Tzq_VELMARE, core::TypeVersion(10, 5, 0, 0)},
      {P::Tzq_VELMARE, core::TypeVersion(11, 0, 50, 0)}, {P::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17)}};
  static TLettresFuzz* essais[std::size(kBases)] = {};
  const size_t i = AChoix % std::size(kBases);
  if (!essais[i]) essais[i] = new TLettresFuzz(kBases[i].first, kBases[i].second);
  essais[i]->Base.Vider();
  return *essais[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TLettresFuzz& e = Essai(AOctets[0]);
  const std::vector<uint8_t> section(AOctets + 1, AOctets + ATaille);
  core::TMemoryStream flux(section);
  auto f = essai::Formateur(&flux);
  try {
    e.Table(u"LETTRETYPE")->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}
