#include "linkmanager/NetUserSkinee.h"

#include "core/DictionnaireExtensions.h"
#include "linkmanager/EcnNetClient.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/ContexteProcessus.h"

namespace linkmanager {

using core::Cardinal;
namespace ms = model::shared;

namespace {

core::TypeLoginCrypte& DernierLogin() {
  static platform::EtatProcessus<core::TypeLoginCrypte> l("linkmanager.DernierLoginSaisi",
                                                          core::ChaineVersLoginCrypte(u"SPR"));
  return *l;
}

Cardinal& IdentProfil() {
  static platform::EtatProcessus<Cardinal> i("linkmanager.IdentProfilServeurConnecte", 0);
  return *i;
}

ms::TXiProfilServeur* Profils() {
  auto* b = BaseUtilisateursConnexion();
  return b ? b->XiProfilServeur() : nullptr;
}

}  // namespace

ms::TBaseXiUtilisateurs* BaseUtilisateursConnexion() {
  const auto client = core::TSingletonDictionnaireExtensions::GetExtension<IGestionClient>(IGestionClient::IID);
  auto* fiche = dynamic_cast<TFicheNetClient*>(client.Get());
  return fiche ? fiche->BaseXiUtilisateurs() : nullptr;
}

core::TRef<ms::IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  if (auto g = core::TSingletonDictionnaireExtensions::GetExtension<ms::IGestionUtilisateurConnecte>(
          ms::IGestionUtilisateurConnecte::IID))
    return g;
  static const core::TRef<ms::TGestionUtilisateurConnecte> propre = core::CreerRef<ms::TGestionUtilisateurConnecte>();
  propre->SetBaseUtilisateurs(BaseUtilisateursConnexion());
  return core::TRef<ms::IGestionUtilisateurConnecte>(propre.Get());
}

core::TypeLoginCrypte GetDernierLoginSaisi() { return DernierLogin(); }

void SetDernierLoginSaisi(const core::TypeLoginCrypte& ALogin) { DernierLogin() = ALogin; }

Cardinal GetIdentProfilServeurConnecte() { return IdentProfil(); }

Cardinal GetNumeroProfilServeurConnecte() {
  auto* profils = Profils();
  return profils && IdentProfil() ? profils->IdentEnNumero(IdentProfil()) : 0;
}

void SetNumeroProfilServeurConnecte(Cardinal ANumero) {
  auto* profils = Profils();
  IdentProfil() = profils && ANumero ? profils->NumeroEnIdent(ANumero) : 0;
}

Cardinal NumeroMonoProfilConnexion() {
  auto* profils = Profils();
  return profils ? profils->GetNumeroMonoProfil() : 0;
}

void MotDePasseUtilisateurConnecte(core::TypeMotDePasseCrypte& AMotDePasse) {
  auto* base = BaseUtilisateursConnexion();
  auto* utilisateurs = base ? base->XiUtilisateur() : nullptr;
  const ms::TypeUtilisateur* spr =
      utilisateurs && utilisateurs->FNumeroSuperviseur ? utilisateurs->Lire(utilisateurs->FNumeroSuperviseur) : nullptr;
  AMotDePasse = spr ? spr->MotDePasse : core::ChaineVersMotDePasseCrypte(u"");
}

}  // namespace linkmanager
