#pragma once
// The server choice screen of the interactive mode, over its controller
// (linkmanager/ControleurEcranClient.h): the servers that answered the
// discovery, the servers reached by address, the UDP port, the connection,
// the desktop shortcut and, on a network share, the choice of where the
// client parameters are read (TFicheParametreConnexionClient).
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/KxSkinnable.h"
#include "core/EvenementsMulticast.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/ControleurEcranClient.h"

namespace desktop::widgets {
class TKxPopupMenu;
}

namespace desktop::screens {

class TFicheParametreConnexionClient;

class TEcranClient : public QWidget,
                     public core::TObjetInterfacable,
                     public virtual linkmanager::IEcranClient,
                     public linkmanager::IAffichageEcranClient {
 public:
  // FormCreate runs here.
  explicit TEcranClient(linkmanager::TEnvironnementEcranClient AEnvironnement,
                        core::TMulticastEventsManager* AGestionnaireEvenements = nullptr, QWidget* AParent = nullptr);
  ~TEcranClient() override;

  // IEcranClient
  bool GetLectureCfgLocal() override { return FControleur.LectureCfgLocal(); }
  void SetLectureCfgLocal(bool A) override { FControleur.SetLectureCfgLocal(A); }
  bool GetParametresDuPoste() override { return FControleur.ParametresDuPoste(); }
  void SetParametresDuPoste(bool A) override { FControleur.SetParametresDuPoste(A); }
  // IAffichageEcranClient
  // Shown in front and activated, as a form shown by the program is.
  void Montrer() override {
    show();
    raise();
    activateWindow();
  }
  void Cacher() override { hide(); }
  linkmanager::IEcranClient* Ecran() override { return this; }

  linkmanager::TControleurEcranClient& Controleur() { return FControleur; }
  // What closing the window does (the application's end by default).
  static std::function<void()>& TerminerApplication();

  core::Integer NbServeursPresents() const { return FControleur.NbServeursPresents(); }
  void ActualiserListeConnections();
  void ActualiserSelonEtatDuClient();
  void ActualiserApresChangementParametres();
  void SeConnecterAuServeurSelectionne();
  void SetTextePort(const core::String& ATexte);
  // The port panel's click: the UDP port entry (replaceable by tests).
  void SaisirPortUdp();
  std::function<bool(core::String& ATexte)> SaisiePortUdp;
  // The selection rules, after a selection change of either list.
  void AppliquerSelection();
  void SupprimerSelection();
  // The direct list's context menu, rebuilt as before each opening.
  QMenu* MenuDirect() const;
  void PreparerMenuDirect();

  QMenuBar* MenuBarre = nullptr;
  QMenu* MenuClient = nullptr;
  QMenu* MenuAssistance = nullptr;
  QAction *CmdActiverClient = nullptr, *N1Debut = nullptr, *CmdConnexion = nullptr,
          *CmdModifierLesParametresDeConnexion = nullptr, *N2Debut = nullptr, *CmdQuitter = nullptr;
  desktop::widgets::TKxbsControleSkinnable* PanelClient = nullptr;
  QLabel* PanelTitre = nullptr;
  QLabel* LabelTitreVELMARE = nullptr;
  QWidget* ZkTPanelOmbre1 = nullptr;
  QLabel* PuceTitreConnections = nullptr;
  QLabel* PuceTitreConnexionsDirectes = nullptr;
  desktop::widgets::TKxSkinListe* ListeConnections = nullptr;
  desktop::widgets::TKxSkinListe* ListeConnexionsDirectes = nullptr;
  QPushButton* PanelSaisiePortDEnvoiUDP = nullptr;
  QPushButton* BtnDefaut = nullptr;
  QPushButton* BtnConnection = nullptr;
  QPushButton* BtnCreerRaccourci = nullptr;
  bool ConnectionOk = false;
  core::TMulticastEventsManager* FGestionnaireEvenements = nullptr;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void closeEvent(QCloseEvent* AEvenement) override;
  bool event(QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void DefinirColonnes();
  void DefinirColonnesDirectes();
  void AjusterColonnesDirectes();
  void DessinerPresent(core::Integer ACol, core::Integer ARow, platform::TRect& ARect);
  void DessinerDirect(core::Integer ACol, core::Integer ARow, platform::TRect& ARect);
  void EditerDirect(core::Integer ACol, core::Integer ARow, desktop::rules::TypeToucheDeValidation& ATouche, bool& AContinuer);
  void SurEvenementClient(linkmanager::IGestionClient* ASender, linkmanager::TypeEvenementGestionClient AEvt);
  void Disposer();
  std::vector<core::Integer> Selection(desktop::widgets::TKxSkinListe& AListe) const;

  linkmanager::TControleurEcranClient FControleur;
  desktop::widgets::TKxPopupMenu* FMenuDirect = nullptr;  // a child: freed with the window
  bool FAbonne = false;
  bool FSaisieQuitteeParSouris = false;
};

// Shows the parameters form for a screen that supports IEcranClient, then
// refreshes the screen; AAvantAffichage (tests) runs on the form before
// it is shown modally.
void AfficherParametresConnexionClient(TEcranClient& AEcran,
                                       const std::function<void(TFicheParametreConnexionClient&)>& AAvantAffichage = {});

}  // namespace desktop::screens

// Registers the desktop's server choice screen as the one
// linkmanager::FabriqueEcranClient() makes.
void InstallerEcranClient();
