#include "services/product/ServicesServeurWeb.h"

#include "core/DictionnaireExtensions.h"
#include "serverlink/InvocationService.h"

namespace services::product {

namespace {

TRef<IMagasinMessagesALire> Magasin() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IMagasinMessagesALire>(kGuidMagasinMessagesALire);
}

}  // namespace

void TServiceMessagesALire::DefinirProxies() {
  TServiceDe::DefinirProxies();
  AutoriserOperations(*FListeProxies, model::contracts::IServiceMessagesALire::IID,
                      {u"GetMessages", u"AjouterMessageAuSPR"}, 12);
}

TRef<core::IResultat> TServiceMessagesALire::GetMessages(
    Cardinal AIdentClient, core::TPossede<model::contracts::TListeMessagesParDestinataire>& AListe) {
  AListe.reset();
  if (auto magasin = Magasin()) AListe = magasin->LireMessages(FNetBase->NomBase(), AIdentClient);
  return {};
}

void TServiceMessagesALire::AjouterMessageAuSPR(core::IResultat* AMessage) {
  try {
    if (auto magasin = Magasin()) magasin->AjouterMessage(FNetBase->NomBase(), AMessage);
  } catch (const std::exception&) {
    // A message that cannot be kept is lost; the caller's work is not.
  }
}

TRef<core::IResultat> TServiceRozozUva::TraiterSaisiesNet(const String&, model::contracts::TDictionnaireFlux*) {
  return {};
}

TRef<core::IResultat> TEnregistreurSaisiesNet::TraiterSaisiesNet(
    const String& AXMSaisies, model::contracts::TDictionnaireFlux* ADictionnaireFlux) {
  FSaisies.push_back({AXMSaisies, ADictionnaireFlux ? ADictionnaireFlux->Noms() : std::vector<String>()});
  return TServiceRozozUva::TraiterSaisiesNet(AXMSaisies, ADictionnaireFlux);
}

}  // namespace services::product
