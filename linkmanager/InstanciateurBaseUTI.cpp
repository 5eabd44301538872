#include "linkmanager/InstanciateurBaseUTI.h"

#include "core/FormateurBinaire.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/Crypto.h"
#include "platform/Texte.h"
#include "serverlink/ProxiesBaseCliente.h"

namespace linkmanager {

namespace ms = model::shared;
using core::String;

core::TRef<objectdb::IListeNetFormatterClass> TInstanciateurBaseUTI::GetListeNetFormatterClass() {
  return core::TRef<objectdb::IListeNetFormatterClass>(
      core::CreerRef<formats::shared::TListeNetFormatterClassBaseUtilisateurs>().Get());
}

void TInstanciateurBaseUTIClient::ApresInstanciation(objectdb::TNetBase& ANetBase) {
  if (ANetBase.GetRangBase() != 0) return;
  ANetBase.SetProxiesServicesDistants(
      objectdb::PListeProxies(core::Creer<serverlink::TProxiesServicesDistantsClientUTI>(Interlocuteur()).release()));
}

objectdb::TInterlocuteur* TInstanciateurBaseUTIClient::Interlocuteur() {
  return FInterlocuteur ? FInterlocuteur : objectdb::InterlocuteurActif();
}

void TInstanciateurBaseUTIVLQClient::InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                                                    app::TNetBaseDetenue& ANetBase) {
  auto xi = ms::TBaseXiUtilisateurs::Creer(ARang, FMode);
  auto net = core::Creer<formats::shared::TNetBaseUtilisateurs>(
      ARang, xi.get(), &formats::shared::TNetControleBaseUtilisateurs::CreateControleBase, GetListeNetFormatterClass());
  xi->XiProfilServeur()->FEstMonoProfil = true;
  net->InitVersion(u"VELMARE");
  net->AttacherGestionnairesVLQ();
  ANetBase = app::TNetBaseDetenue(net.release());
  ABaseXi = std::move(xi);
}

TBaseUtilisateursRecue::~TBaseUtilisateursRecue() {
  NetBase.reset();
  Interlocuteur.reset();
}

ms::TBaseXiUtilisateurs* TBaseUtilisateursRecue::Xi() const {
  return static_cast<ms::TBaseXiUtilisateurs*>(BaseXi.get());
}

formats::shared::TNetBaseUtilisateurs* TBaseUtilisateursRecue::Net() const {
  return static_cast<formats::shared::TNetBaseUtilisateurs*>(NetBase.get());
}

std::unique_ptr<TBaseUtilisateursRecue> LireBaseUtilisateursRecue(TInstanciateurBaseUTI& AFabrique,
                                                                  core::TStream& AFlux, String& AErreur) {
  auto r = std::make_unique<TBaseUtilisateursRecue>();
  try {
    AFabrique.InstancierBase(0, r->BaseXi, r->NetBase);
    if (!dynamic_cast<ms::TBaseXiUtilisateurs*>(r->BaseXi.get()) ||
        !dynamic_cast<formats::shared::TNetBaseUtilisateurs*>(r->NetBase.get())) {
      AErreur = u"la fabrique ne donne pas une base des utilisateurs";
      return nullptr;
    }
    std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &AFlux, false));
    if (const auto e = r->NetBase->LireBaseDepuisStream(f.get()); e && e->GetEstUneErreur()) {
      AErreur = e->GetMessage();
      return nullptr;
    }
  } catch (const std::exception& e) {
    AErreur = platform::U16(e.what());
    return nullptr;
  }
  if (!r->NetBase->GetEstChargee()) {
    AErreur = u"base non chargée";
    return nullptr;
  }
  ms::TBaseXiUtilisateurs& b = *r->Xi();
  const std::pair<bool, const char16_t*> manques[] = {
      {b.XiProfilServeur()->GetNumeroMonoProfil() == 0, u"profil serveur unique"},
      {b.XiUtilisateur()->FNumeroSuperviseur == 0, u"superviseur"},
      {b.XiUtilisateur()->FNumeroInvite == 0, u"invité"},
      {b.XiGroupeUtilisateurs()->FNumeroGroupeAdministration == 0, u"groupe d'administration"},
  };
  for (const auto& [manque, quoi] : manques)
    if (manque) {
      AErreur = String(u"article initial absent : ") + quoi;
      return nullptr;
    }
  return r;
}

bool EcrireBaseUtilisateurs(objectdb::TNetBase& ABase, std::vector<uint8_t>& AOctets) {
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
  try {
    if (const auto e = ABase.EcrireBase(f.get()); e && e->GetEstUneErreur()) return false;
  } catch (const std::exception&) {
    return false;
  }
  auto& octets = static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
  AOctets.assign(octets.begin(), octets.end());
  if (!octets.empty()) platform::EffacerSecret(octets.data(), octets.size());
  return true;
}

}  // namespace linkmanager
