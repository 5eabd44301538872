#pragma once
// The connected-user manager: the login of the user this program acts for
// and that user's row in the users base. It is registered in the extension
// registry under IGestionUtilisateurConnecte::IID; the users base it reads
// is set (and replaced on each load) by its holder, and outlives it.
//
// Logins are kept encoded. VerifierUtilisateurPourConnexion decodes the
// stored and given passwords only to compare them; no clear password leaves
// it.
#include "core/ObjetInterfacable.h"
#include "model/shared/BaseXiUtilisateurs.h"

namespace model::shared {

// Why a login was refused (0: accepted).
inline constexpr Integer kCauseConnexionAcceptee = 0;
inline constexpr Integer kCauseMotDePasseIncorrect = 3;
inline constexpr Integer kCauseLoginInconnu = 4;

struct IGestionUtilisateurConnecte : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{6B0E3C51-27A4-4F0E-9C8D-3E1A5B7C9D20}");
  // Encodes the text (trimmed, upper case) as the login, then SetLogin.
  virtual void SetValeurLogin(const String& ALogin) = 0;
  virtual core::TypeLoginCrypte GetLogin() = 0;
  // The row's Ident is that of the users' row of this login when the table
  // has rows, else none.
  virtual void SetLogin(const core::TypeLoginCrypte& ALogin) = 0;
  // The article number of the connected user, 0 when none.
  virtual Cardinal GetNumero() = 0;
  // False with cause 4 for an unknown login, 3 for a password whose clear
  // text differs; else true, cause 0 and the user's article number.
  virtual bool VerifierUtilisateurPourConnexion(const core::TypeLoginCrypte& ALogin,
                                                const core::TypeMotDePasseCrypte& AMotDePasse, Integer& ACause,
                                                Cardinal& ANumeroArticle) = 0;
  // The connected user's group in that profile has GA_Admin.
  virtual bool EstAdministrateurDuProfil(Cardinal ANumeroProfil) = 0;
};

class TGestionUtilisateurConnecte : public core::TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TGestionUtilisateurConnecte() : core::TObjetInterfacable(true) {}
  // nullptr: no users base (every lookup finds nothing).
  void SetBaseUtilisateurs(TBaseXiUtilisateurs* ABase);

  void SetValeurLogin(const String& ALogin) override;
  core::TypeLoginCrypte GetLogin() override { return FLogin; }
  void SetLogin(const core::TypeLoginCrypte& ALogin) override;
  Cardinal GetNumero() override;
  bool VerifierUtilisateurPourConnexion(const core::TypeLoginCrypte& ALogin,
                                        const core::TypeMotDePasseCrypte& AMotDePasse, Integer& ACause,
                                        Cardinal& ANumeroArticle) override;
  bool EstAdministrateurDuProfil(Cardinal ANumeroProfil) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  TXiUtilisateur* Utilisateurs() const { return FBase ? FBase->XiUtilisateur() : nullptr; }

  TBaseXiUtilisateurs* FBase = nullptr;  // not owned
  core::TypeLoginCrypte FLogin = core::ChaineVersLoginCrypte(u"");
  Cardinal FIdent = 0;  // of the users' row, 0 none
};

}  // namespace model::shared
