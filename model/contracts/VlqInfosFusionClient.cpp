#include "model/contracts/VlqInfosFusionClient.h"

namespace model::contracts {

TVlqInfosFusionClient::TVlqInfosFusionClient(const TVlqInfosFusionClient& AInfosFusionClient)
    : core::TObjetSerialisable(false), FListeInfosFusion(AInfosFusionClient.FListeInfosFusion) {}

void TVlqInfosFusionClient::AjouterOuAssignerUneInfoFusionClient(const String& AClassNameXi,
                                                                 const TypeInfosFusionClient& AInfoFusionClient) {
  FListeInfosFusion[AClassNameXi] = AInfoFusionClient;
}

void TVlqInfosFusionClient::GetInfoFusionClient(const String& ANomDonnee,
                                                TypeInfosFusionClient& AInfoFusionClient) const {
  const auto it = FListeInfosFusion.find(ANomDonnee);
  AInfoFusionClient = it == FListeInfosFusion.end() ? TypeInfosFusionClient{} : it->second;
}

void TVlqInfosFusionClient::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(static_cast<core::Integer>(FListeInfosFusion.size()));
  for (const auto& [cle, infos] : FListeInfosFusion) {
    AFormatter->WriteString(cle);
    AFormatter->WriteInteger(infos.NombreDansBaseBrisquet);
    AFormatter->WriteInteger(infos.NombreArticlesCrees);
    AFormatter->WriteInteger(infos.NombreArticlesModifies);
    AFormatter->WriteInteger(infos.NombreArticlesSupprimes);
  }
}

void TVlqInfosFusionClient::DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  FListeInfosFusion.clear();
  core::TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  core::Integer n = 0;
  AFormatter->ReadInteger(n);
  for (core::Integer i = 0; i < n; ++i) {
    String cle;
    TypeInfosFusionClient infos;
    AFormatter->ReadString(cle);
    AFormatter->ReadInteger(infos.NombreDansBaseBrisquet);
    AFormatter->ReadInteger(infos.NombreArticlesCrees);
    AFormatter->ReadInteger(infos.NombreArticlesModifies);
    AFormatter->ReadInteger(infos.NombreArticlesSupprimes);
    FListeInfosFusion[cle] = infos;
  }
}

namespace {
const bool kDeclare = [] {
  core::TObjetSerialisable::Declarer<TVlqInfosFusionClient>();
  return true;
}();
}  // namespace

}  // namespace model::contracts
