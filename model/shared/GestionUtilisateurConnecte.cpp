#include "model/shared/GestionUtilisateurConnecte.h"

#include "core/ControleMotDePasse.h"

namespace model::shared {

void TGestionUtilisateurConnecte::SetBaseUtilisateurs(TBaseXiUtilisateurs* ABase) {
  FBase = ABase;
  SetLogin(FLogin);
}

void TGestionUtilisateurConnecte::SetValeurLogin(const String& ALogin) { SetLogin(core::ChaineVersLoginCrypte(ALogin)); }

void TGestionUtilisateurConnecte::SetLogin(const core::TypeLoginCrypte& ALogin) {
  FLogin = ALogin;
  FIdent = 0;
  TXiUtilisateur* table = Utilisateurs();
  if (!table || table->NombreArticles() == 0) return;
  if (const Cardinal n = table->NumeroDeLogin(ALogin)) FIdent = table->NumeroEnIdent(n);
}

Cardinal TGestionUtilisateurConnecte::GetNumero() {
  TXiUtilisateur* table = Utilisateurs();
  return table && FIdent ? table->IdentEnNumero(FIdent) : 0;
}

bool TGestionUtilisateurConnecte::VerifierUtilisateurPourConnexion(const core::TypeLoginCrypte& ALogin,
                                                                   const core::TypeMotDePasseCrypte& AMotDePasse,
                                                                   Integer& ACause, Cardinal& ANumeroArticle) {
  ANumeroArticle = 0;
  TXiUtilisateur* table = Utilisateurs();
  const Cardinal n = table ? table->NumeroDeLogin(ALogin) : 0;
  const TypeUtilisateur* u = n ? table->Lire(n) : nullptr;
  if (!u) {
    ACause = kCauseLoginInconnu;
    return false;
  }
  // Compared in fixed buffers wiped before the answer: no clear copy of
  // either password outlives the check.
  if (!core::MotsDePasseCryptesEgaux(u->MotDePasse, AMotDePasse)) {
    ACause = kCauseMotDePasseIncorrect;
    return false;
  }
  ACause = kCauseConnexionAcceptee;
  ANumeroArticle = n;
  return true;
}

bool TGestionUtilisateurConnecte::EstAdministrateurDuProfil(Cardinal ANumeroProfil) {
  const Cardinal n = GetNumero();
  return n && FBase &&
         FBase->XiAffectationUtilisateur()->AutorisationsDeLUtilisateurPourLeProfil(n, ANumeroProfil) ==
             TypeAutorisationGroupe::GA_Admin;
}

bool TGestionUtilisateurConnecte::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionUtilisateurConnecte>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace model::shared
