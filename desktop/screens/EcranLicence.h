#pragma once
// The login screen of the interactive mode: the administrator types the
// super-user password, the screen stores it in the connection information
// and hands over to the link. The rules live in the toolkit-free controller;
// this form shows its fields, forwards its keys and clicks, and keeps no
// copy of what was typed once the controller has it. The login always
// reads "SPR" and cannot be edited; the typed password is never traced.
//
// One instance lives for the whole process: made at start-up through the
// skin manager's factory (CreerEcranLicence), bound to the client
// connection, shown by the link once the connection is ready.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "desktop/widgets/KxFormArrondie.h"
#include "linkmanager/ControleurEcranLicence.h"

namespace desktop::widgets {
class TKxbsSkinButton;
}

namespace desktop::screens {

inline constexpr int kLargeurClientEcranLicence = 233;
inline constexpr int kHauteurClientEcranLicence = 139;

class TEcranLicence : public desktop::widgets::TKxSkinFormArrondie {
 public:
  explicit TEcranLicence(QWidget* AOwner = nullptr, linkmanager::TEnvironnementEcranLicence AEnvironnement = {});
  ~TEcranLicence() override;

  // Keeps the client connection (none unbinds) and checks the access mode it stores.
  void SetGestionClient(linkmanager::IGestionClient* AGestionClient);
  linkmanager::IGestionClient* GestionClient() const { return FControleur.GetGestionClient(); }

  // What the link asks once the connection is ready: the screen and its
  // button enabled, then shown.
  void Montrer();
  void BtnValiderClick();
  void BtnAnnulerClick();

  linkmanager::TControleurEcranLicence& Controleur() { return FControleur; }

  QLabel* LabelLogin = nullptr;
  QLineEdit* EditLogin = nullptr;
  QLabel* LabelMotDePasse = nullptr;
  QLineEdit* EditMotDePasse = nullptr;
  QWidget* PanelModes = nullptr;
  QRadioButton* RBModeAdministrateur = nullptr;
  QRadioButton* RBModeEnseignant = nullptr;
  QRadioButton* RBAutreAcces = nullptr;
  QWidget* PanelBas = nullptr;
  desktop::widgets::TKxbsSkinButton* BtnValider = nullptr;
  desktop::widgets::TKxbsSkinButton* BtnAnnuler = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;

 private:
  // The controller's state put on the controls.
  void Reporter();
  void CocherMode();
  void ChoixDuMode(linkmanager::TypeModeDeLogin AMode);
  // Focus as a click at the field's centre, posted.
  void CliquerAuCentre(QWidget* AChamp);

  linkmanager::TControleurEcranLicence FControleur;
};

// The form made through the skin manager's factory (skin 1), or directly
// when there is none; the caller owns it.
TEcranLicence* CreerEcranLicence(linkmanager::TEnvironnementEcranLicence AEnvironnement = {});

// Closes the program's other windows: AReference (the application's main
// window, desktop::widgets::FenetrePrincipale, when null) is never touched, nor a form named "FicheProfile", nor an
// invisible one unless named "AttenteReponseServeur". Every other form gets
// the Cancel result, which ends a modal loop; one that is not modal is also
// hidden. Every visible window left then gets Escape and a close request,
// posted. True when anything was closed.
bool FermerFenetresOuvertes(QWidget* AReference = nullptr);

}  // namespace desktop::screens
