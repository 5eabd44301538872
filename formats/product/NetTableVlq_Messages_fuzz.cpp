// Feeds arbitrary bytes to the readers of the sent letters and sent text
// messages: the first byte picks the table and the layout (through the
// product and version of the base), the rest is the table's section, read
// into a base that holds one person of each kind. Old readers make
// external-file records through a fake service. A damaged input must end in
// an error or an exception, never in a read past its end or a crash.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "formats/product/EssaiBaseVlq_test.h"
#include "formats/shared/EssaiLettres_test.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_SMSEnvoye.h"

using namespace formats::product;
using P = objectdb::TypeProduitQuorvel;
namespace mc = model::contracts;

namespace {

struct TEnvoyesFuzz {
  TEnvoyesFuzz(P AProduit, core::TypeVersion AVersion) {
    e.Ouvrir(AProduit, AVersion);
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceFichierExterne::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<mc::IServiceFichierExterne>(Fichiers)));
    Proxies.SetProxy(mc::IServiceFichierExterne::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    objectdb::TBaseXi::SetListeProxies(*e.Xi, &Proxies);
  }
  essai::TBaseVlqEssai e;
  objectdb::TListeProxiesServicesInvocables Proxies;
  TRef<formats::shared::essai::TServiceFichierExterneFaux> Fichiers =
      core::CreerRef<formats::shared::essai::TServiceFichierExterneFaux>(e.Xi->XiFichierExterne());
};

TEnvoyesFuzz& Essai(uint8_t AChoix) {
  static const std::pair<P, core::TypeVersion> kBases[] = {
      {P::Tzq_ZKT, core::TypeVersion(14, 0, 1, 0)},      {P::Tzq_ZKT, core::TypeVersion(14, 0, 50, 0)},
      {P::Tzq_ZKT, core::TypeVersion(15, 0, 50, 0)},     {P::Tzq_VELMARE, core::TypeVersion(9, 5, 0, 0)},
      {P::Tzq_VELMARE, core::TypeVersion(10, 5, 0, 0)},  {P::Tzq_VELMARE, core::TypeVersion(11, 0, 50, 0)},
      {P::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17)}};
  static TEnvoyesFuzz* essais[std::size(kBases)] = {};
  const size_t i = AChoix % std::size(kBases);
  if (!essais[i]) essais[i] = new TEnvoyesFuzz(kBases[i].first, kBases[i].second);
  essais[i]->e.Xi->XiLettreEnvoyee()->Vider();
  essais[i]->e.Xi->XiSMSEnvoye()->Vider();
  return *essais[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  TEnvoyesFuzz& t = Essai(AOctets[0] >> 1);
  auto* net = dynamic_cast<formats::shared::TNetXiQdr*>(
      t.e.Net->GetNetDonneeDuNom(AOctets[0] & 1 ? u"SMSENVOYE" : u"LETTREENVOYEE"));
  if (!net) return 0;
  core::TMemoryStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto f = std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false));
  try {
    net->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (const std::exception&) {
  }
  if (flux.Position() > flux.GetSize()) __builtin_trap();
  return 0;
}
