#pragma once
// The interactive program's main window: the product and its version, the
// base served, whether it is published and the button that starts or stops
// the publication, four banner buttons that switch the body between the
// home picture and the three settings screens, and the menu that registers
// and removes the system service and quits. Every command asks the
// super-user's login first; the window holds no server logic (publication
// manager, authentication and service all come from outside).
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Type_MotDePasseCrypte.h"
#include "desktop/screens/FicheActualisable.h"

class QAction;
class QMenu;
class QMenuBar;

namespace app {
class TApplicationServeurHttp;
}
namespace desktop::widgets {
class TKxFlatBoutonImage;
class TKxbsSkinButton;
class TKxMainMenu;
class TKxSkinFrame;
}
namespace app::options {
class TOptionsWrapper;
}
namespace linkmanager {
struct IGestionPublicationServeurHttp;
}

namespace desktop::screens {

struct IAdministrationAuthentification;

// What the service's settings receive once it is registered: how the
// service reaches the database server, and the super-user's encoded password.
struct TypeConnexionService {
  core::String Adresse;
  core::String Port;
  core::TypeMotDePasseCrypte MotDePasse{};
};

// What the window reads of the program beyond the registry; the program
// fills it, tests give their own.
struct TypeContexteFicheServeurHttp {
  // Service, trace journal; null: the running application.
  app::TApplicationServeurHttp* Application = nullptr;
  // The client link to the database server is active (TCP or UDP).
  std::function<bool()> LienActif;
  // The current connection, when the link has one.
  std::function<std::optional<TypeConnexionService>()> ConnexionCourante;
  // The number asked by "Boucle infinie": the answer, or none when cancelled.
  std::function<std::optional<QString>(const QString& ATitre, const QString& AInvite, const QString& ADefaut)> Saisie;
  // Adds the program's print commands to the menu bar, each behind the
  // super-user's login as the window's other commands; none: no such menu.
  std::function<void(QMenuBar& AMenu, const std::function<bool()>& AAuthentifier)> AjouterMenuImpression;
};

// The ENT and CAS settings screen's maker, replaceable for tests (none: the
// body keeps the home picture).
using TFabriqueFicheSkinnee = std::function<desktop::widgets::TKxSkinFrame*(QWidget* AOwner)>;
TFabriqueFicheSkinnee& FabriqueFicheParametresENT();
TFabriqueFicheSkinnee FabriqueFicheParametresENTParDefaut();
// The option-setting form, modeless, owning the records it is given, with
// its caption and the "Exemple" button shown or not; replaceable for tests
// (none: nothing opens).
using TAfficherParametrageNonModal =
    std::function<void(std::vector<std::unique_ptr<app::options::TOptionsWrapper>> AOptions, const QString& ACaption, bool AExemple)>;
TAfficherParametrageNonModal& RoutineAfficherParametrageNonModal();
TAfficherParametrageNonModal RoutineAfficherParametrageNonModalParDefaut();

class TFicheServeurHttp : public QWidget, public core::TObjetInterfacable, public virtual IFicheActualisable {
 public:
  explicit TFicheServeurHttp(TypeContexteFicheServeurHttp AContexte = {}, QWidget* AParent = nullptr);
  ~TFicheServeurHttp() override;

  void SetNomBase(const QString& ANom);
  void Actualiser() override;
  // AFabrique none: the home picture. ABtn goes down and is highlighted.
  void ActiverAffichageSkinne(const TFabriqueFicheSkinnee& AFabrique, desktop::widgets::TKxFlatBoutonImage* ABtn);
  void DemarrerLaPublication();
  void ArreterLaPublication();

  // The handlers, as the controls call them.
  void Activerleserveur1Click();
  void BtnAccueilClick();
  void BtnParametresClick();
  void BtnParametresENTClick();
  void BtnParametresSecuriteClick();
  void CmdEnregistrerLeServiceClick();
  void CmdDesEnregistrerLeServiceClick();
  void CmdBoucleInfinieClick();
  void CmdOptionsDebugClick();
  void Quitter1Click() { close(); }
  // Applied at each activation: the outer size 800 x 585.
  void FormActivate();

  QWidget* PanelClient;
  QWidget* PanelFond;
  QWidget* PanelTitre;
  QLabel* LabelTitreVelmare;
  desktop::widgets::TKxFlatBoutonImage* BtnAccueil;
  desktop::widgets::TKxFlatBoutonImage* BtnParametres;
  desktop::widgets::TKxFlatBoutonImage* BtnParametresENT;
  desktop::widgets::TKxFlatBoutonImage* BtnParametresSecurite;
  QWidget* PanelInfoBase;
  QLabel* LabelTitreBase;
  QLabel* LabelNomBase;
  QWidget* PanelGeneral;
  QWidget* PanelPere;
  QLabel* Image1;
  QWidget* BordureInferieure;
  QWidget* PanelStatut;
  QLabel* LabelEtat1;
  desktop::widgets::TKxbsSkinButton* BtnActivation;
  desktop::widgets::TKxMainMenu* MainMenu1;
  QMenu* Fichier1;
  QAction* CmdEnregistrerLeService;
  QAction* CmdDesEnregistrerLeService;
  QAction* Quitter1;
  QMenu* CmdMenuQUORVEL;
  QMenu* CmdTestHebergements;
  QAction* CmdBoucleInfinie;
  QMenu* CmdDebug;
  QAction* CmdOptionsDebug;

  desktop::widgets::TKxSkinFrame* FrameSkinnee() const { return FFrameSkinnee; }
  const std::vector<desktop::widgets::TKxFlatBoutonImage*>& ListeSpeedBouton() const { return FListeSpeedBouton; }
  // The window's process-wide reference: set by the creation, cleared by the destruction.
  static TFicheServeurHttp* Instance();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  void closeEvent(QCloseEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void AfficherEtatPublication();
  bool Garde();  // true when the click only ends an in-cell edit
  bool Authentifier();
  void OuvrirEcran(const TFabriqueFicheSkinnee& AFabrique, desktop::widgets::TKxFlatBoutonImage* ABtn);
  void ActiverMenusService(bool AEnregistrer, bool ADesenregistrer);
  app::TApplicationServeurHttp* Application() const;
  void AlerteService(const core::String& AMessage, const core::String& ATitre);

  TypeContexteFicheServeurHttp FContexte;
  core::TRef<linkmanager::IGestionPublicationServeurHttp> FGestionPublicationServeurHttp;
  core::TRef<IAdministrationAuthentification> FAdminAuthentification;
  desktop::widgets::TKxSkinFrame* FFrameSkinnee = nullptr;
  std::vector<desktop::widgets::TKxFlatBoutonImage*> FListeSpeedBouton;
  size_t FAbonnement = 0;
  bool FAbonne = false;
};

}  // namespace desktop::screens
