#pragma once
// The login screen's logic, without its form: the fields and their rules,
// the access modes, the validation that stores the credentials in the
// connection information and hands over to the link, and the cancel. The
// form itself belongs to the desktop toolkit; until one drives this
// controller, showing it answers as the cancel key would.
//
// The typed password is upper-cased, encoded into the connection
// information and wiped from the field at once; it is never journaled or
// traced.
#include <functional>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/PrincipalServeurHttp.h"

namespace linkmanager {

inline constexpr size_t kLongueurMaxIdentifiant = 32;

struct TEnvironnementEcranLicence {
  // Unset: the ones registered in the extension registry under their GUID.
  IGestionServeurHttp* GestionServeurHttp = nullptr;
  IInformationConnexion* InformationConnexion = nullptr;
  // The connected-user manager: given a login value (SetValeurLogin),
  // answers its encoded login (GetLogin). Empty: the value encoded as it is.
  std::function<core::TypeLoginCrypte(const core::String& AValeurLogin)> LoginUtilisateurConnecte;
  // The screen that lets the user type; empty (no desktop): none.
  std::function<void()> Presenter;
};

class TControleurEcranLicence {
 public:
  explicit TControleurEcranLicence(TEnvironnementEcranLicence AEnvironnement);
  ~TControleurEcranLicence();
  TControleurEcranLicence(const TControleurEcranLicence&) = delete;
  TControleurEcranLicence& operator=(const TControleurEcranLicence&) = delete;

  // Keeps the client connection and checks the access mode it stores.
  void SetGestionClient(IGestionClient* AGestionClient);
  IGestionClient* GetGestionClient() const { return FGestionClient; }

  // The form's steps.
  void Creer();
  void Afficher();
  // Shows the screen; without one, cancels.
  void Montrer();
  void QuitterLogin();
  void QuitterMotDePasse();
  // A click on an access-mode choice.
  void ChoisirMode(TypeModeDeLogin AMode);
  void MettreAJourPanelIdentificationSelonMode();
  // False when refused (empty password, or one longer than the stored
  // block holds): nothing stored, the screen enabled.
  bool Valider();
  void Annuler();
  void EnregistrerIdentifiantsConnexion(const core::String& ALogin, const core::String& AMotDePasse);

  // What the form shows.
  core::String Titre, LibelleLogin, LibelleMotDePasse, LibelleValider, LibelleAnnuler, LibelleModeEnseignant,
      LibelleAutreAcces;
  core::String Login;
  // Typed by the user; wiped once encoded.
  core::String MotDePasse;
  size_t LongueurMaxLogin = kLongueurMaxIdentifiant;
  bool LoginActif = true;
  bool PanneauModesVisible = false;
  bool EcranActif = true;
  bool ValiderActif = true;
  TypeModeDeLogin ModeCoche = TypeModeDeLogin::ModeAdministrateur;
  int LargeurClient = 0, HauteurClient = 0;

 private:
  IGestionServeurHttp* GestionServeurHttp() const;
  IInformationConnexion* InformationConnexion() const;

  TEnvironnementEcranLicence FEnvironnement;
  IGestionClient* FGestionClient = nullptr;
  bool FActualiser = false;
};

}  // namespace linkmanager
