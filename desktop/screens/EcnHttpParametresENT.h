#pragma once
// The single sign-on settings screen: connection through the CAS relay
// (its key, the relay addresses allowed, its journals) and through a
// regional workspace calling the server's web service (ports, public
// address, resources offered and their identifiers, the workspace's login,
// password and addresses). Every change goes at once to the settings found
// in the extension registry; while the site is published nothing changes.
// The stored secrets are never put in clear into an edit (TSaisieSecret).
#include <QLabel>
#include <array>
#include <memory>
#include <vector>

#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "desktop/widgets/KxSkinListe.h"
#include "core/ObjetInterfacable.h"
#include "desktop/screens/FicheActualisable.h"
#include "desktop/screens/ListeAdressesIP.h"
#include "desktop/screens/PanelTexte.h"
#include "desktop/screens/SaisieSecret.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "web/protocol/ParametresENT.h"

namespace desktop::widgets {
class TKxSkinPanelTitre;
class TKxbsSkinPageControl;
class TKxbsSkinTabSheet;
class TKxSkinGroupBox;
class TKxbsSkinComboBox;
class TKxbsSkinPasswordEdit;
class TKxbsSkinNumericEdit;
}  // namespace desktop::widgets

namespace desktop::screens {

class TFicheParametresENT : public desktop::widgets::TKxSkinFrame,
                            public core::TObjetInterfacable,
                            public virtual IFicheActualisable {
 public:
  explicit TFicheParametresENT(QWidget* AOwner = nullptr);
  ~TFicheParametresENT() override;

  void Actualiser() override;
  void ActualiserListeProxyCASAutorises();
  void MiseAJourUtilisateurENT();
  void MiseAJourUtilisateurCAS();
  void GererBoutonPoubelle();

  // The ports: a text that is not a number above 0 empties the edit; the
  // edit's text is stored.
  void PortHttpWSChange();
  void PortIPPubliqueChange();
  // The panel edits' in-place edits, then what an accepted text does.
  void ZkTPanelIpPubliqueClick();
  void ZkTPanelIdentifiantWSClick();
  void ZkTPanelAdresseIPENTWSClick();
  void ValiderIpPublique(const QString& ATexte);
  void ValiderIdentifiant(const QString& ATexte);
  // The pieces between ";" that are IPv4 addresses, normalised, in order.
  void ValiderAdressesIPENT(const QString& ATexte);
  // Adds or replaces a relay address as an accepted cell edit does.
  bool ValiderAdresseProxyCAS(core::Integer ANumeroLigne, const core::String& ATexte);
  void ListeProxyCASAutorisesSurSuppression();
  const std::vector<core::String>& AdressesProxyCAS() const { return FListeAdressesIPCAS->Adresses(); }

  desktop::widgets::TKxSkinPanelTitre* PanelTitre;
  desktop::widgets::TKxbsSkinPageControl* TabSheetENT;
  desktop::widgets::TKxbsSkinTabSheet* TabSheetConnexionCAS;
  desktop::widgets::TKxbsSkinTabSheet* TabSheetConnexionENT;

  desktop::widgets::TKxSkinCheckBox* CheckBoxActiverCAS;
  desktop::widgets::TKxSkinCheckBox* CheckBoxAutorisesAccesDirect;
  QLabel* LabelAvertissement;
  desktop::widgets::TKxSkinGroupBox* GroupBoxPasswordVelmareSSO;
  QLabel* Label_VizuzodOVU_MotDePasse;
  QLabel* Label_SaisieMotPasseVelmareSSO;
  desktop::widgets::TKxbsSkinPasswordEdit* ZkTPanel_PasswordVelmareSSO;
  desktop::widgets::TKxSkinCheckBox* CheckBoxDesactivationCryptageSSO;
  desktop::widgets::TKxSkinGroupBox* GroupBoxCAS;
  QLabel* Label_VizuzodOVU_Explication;
  QWidget* PanelAdressesProxyCAS;
  desktop::widgets::TKxSkinListe* ListeProxyCASAutorises;
  desktop::widgets::TKxSkinCheckBox* CheckBoxLogsCAS;
  desktop::widgets::TKxSkinCheckBox* CheckBoxLogsEchecsUniquement;

  desktop::widgets::TKxSkinCheckBox* CheckBoxActiverENT;
  QLabel* LabelAvertissement2;
  desktop::widgets::TKxSkinGroupBox* GroupBoxParametrePublication;
  QLabel* LabelAdresseIPWS;
  QLabel* LabelValeurAdresseIPWS;
  QLabel* LabelPortHttpWS;
  desktop::widgets::TKxbsSkinNumericEdit* PortHttpWS;
  QLabel* LabelIPPublique;
  TPanelTexte* ZkTPanelIpPublique;
  QLabel* LabelPortIPPublique;
  desktop::widgets::TKxbsSkinNumericEdit* PortIPPublique;
  // Teachers, parents, students: the resource's box, label and combo.
  std::array<desktop::widgets::TKxSkinCheckBox*, 3> CheckBoxPublierEspaceWS;
  std::array<QLabel*, 3> LabelIdentifiantRessource;
  std::array<desktop::widgets::TKxbsSkinComboBox*, 3> ComboBoxIdentifiantRessource;
  desktop::widgets::TKxSkinGroupBox* GroupBoxIdentifiantEnt;
  QLabel* LabelIdentifiant;
  TPanelTexte* ZkTPanelIdentifiantWS;
  QLabel* LabelMotDePasse;
  desktop::widgets::TKxbsSkinPasswordEdit* ZkTPanelMotDePasseWS;
  QLabel* TexteChangeIdMdPAdresseWS;
  QLabel* LabelIPautoriserENT;
  TPanelTexte* ZkTPanelAdresseIPENTWS;
  desktop::widgets::TKxSkinCheckBox* CheckBoxLogWebService;

  TSaisieSecret& SaisieMotDePasseCAS() const { return *FSaisieMotDePasseCAS; }
  TSaisieSecret& SaisieMotDePasseENT() const { return *FSaisieMotDePasseENT; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void ConstruirePageCAS();
  void ConstruirePageENT();
  void LireParametres();
  void RelierEvenements();
  void ChangerPort(desktop::widgets::TKxbsSkinNumericEdit& AEdit, void (web::protocol::IGestionParametresENT::*ASetter)(core::StringView));
  bool Publie() const;

  core::TRef<core::IInterface> FGestionServeurHttp;
  core::TRef<linkmanager::IGestionPublicationServeurHttp> FGestionPublicationServeurHttp;
  std::unique_ptr<TListeAdressesIP> FListeAdressesIPCAS;
  TSaisieSecret* FSaisieMotDePasseCAS = nullptr;
  TSaisieSecret* FSaisieMotDePasseENT = nullptr;
  bool FChangementPort = false;
};

}  // namespace desktop::screens
