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

#include "bureau/KxCheckBox.h"
#include "bureau/KxSkinFrame.h"
#include "bureau/KxSkinListe.h"
#include "core/ObjetInterfacable.h"
#include "ecrans/FicheActualisable.h"
#include "ecrans/ListeAdressesIP.h"
#include "ecrans/PanelTexte.h"
#include "ecrans/SaisieSecret.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "webclient/ParametresENT.h"

namespace bureau {
class TKxSkinPanelTitre;
class TKxbsSkinPageControl;
class TKxbsSkinTabSheet;
class TKxSkinGroupBox;
class TKxbsSkinComboBox;
class TKxbsSkinPasswordEdit;
class TKxbsSkinNumericEdit;
}  // namespace bureau

namespace ecrans {

class TFicheParametresENT : public bureau::TKxSkinFrame,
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

  bureau::TKxSkinPanelTitre* PanelTitre;
  bureau::TKxbsSkinPageControl* TabSheetENT;
  bureau::TKxbsSkinTabSheet* TabSheetConnexionCAS;
  bureau::TKxbsSkinTabSheet* TabSheetConnexionENT;

  bureau::TKxSkinCheckBox* CheckBoxActiverCAS;
  bureau::TKxSkinCheckBox* CheckBoxAutorisesAccesDirect;
  QLabel* LabelAvertissement;
  bureau::TKxSkinGroupBox* GroupBoxPasswordVelmareSSO;
  QLabel* Label_VizuzodOVU_MotDePasse;
  QLabel* Label_SaisieMotPasseVelmareSSO;
  bureau::TKxbsSkinPasswordEdit* ZkTPanel_PasswordVelmareSSO;
  bureau::TKxSkinCheckBox* CheckBoxDesactivationCryptageSSO;
  bureau::TKxSkinGroupBox* GroupBoxCAS;
  QLabel* Label_VizuzodOVU_Explication;
  QWidget* PanelAdressesProxyCAS;
  bureau::TKxSkinListe* ListeProxyCASAutorises;
  bureau::TKxSkinCheckBox* CheckBoxLogsCAS;
  bureau::TKxSkinCheckBox* CheckBoxLogsEchecsUniquement;

  bureau::TKxSkinCheckBox* CheckBoxActiverENT;
  QLabel* LabelAvertissement2;
  bureau::TKxSkinGroupBox* GroupBoxParametrePublication;
  QLabel* LabelAdresseIPWS;
  QLabel* LabelValeurAdresseIPWS;
  QLabel* LabelPortHttpWS;
  bureau::TKxbsSkinNumericEdit* PortHttpWS;
  QLabel* LabelIPPublique;
  TPanelTexte* ZkTPanelIpPublique;
  QLabel* LabelPortIPPublique;
  bureau::TKxbsSkinNumericEdit* PortIPPublique;
  // Teachers, parents, students: the resource's box, label and combo.
  std::array<bureau::TKxSkinCheckBox*, 3> CheckBoxPublierEspaceWS;
  std::array<QLabel*, 3> LabelIdentifiantRessource;
  std::array<bureau::TKxbsSkinComboBox*, 3> ComboBoxIdentifiantRessource;
  bureau::TKxSkinGroupBox* GroupBoxIdentifiantEnt;
  QLabel* LabelIdentifiant;
  TPanelTexte* ZkTPanelIdentifiantWS;
  QLabel* LabelMotDePasse;
  bureau::TKxbsSkinPasswordEdit* ZkTPanelMotDePasseWS;
  QLabel* TexteChangeIdMdPAdresseWS;
  QLabel* LabelIPautoriserENT;
  TPanelTexte* ZkTPanelAdresseIPENTWS;
  bureau::TKxSkinCheckBox* CheckBoxLogWebService;

  TSaisieSecret& SaisieMotDePasseCAS() const { return *FSaisieMotDePasseCAS; }
  TSaisieSecret& SaisieMotDePasseENT() const { return *FSaisieMotDePasseENT; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void ConstruirePageCAS();
  void ConstruirePageENT();
  void LireParametres();
  void RelierEvenements();
  void ChangerPort(bureau::TKxbsSkinNumericEdit& AEdit, void (webclient::IGestionParametresENT::*ASetter)(core::StringView));
  bool Publie() const;

  core::TRef<core::IInterface> FGestionServeurHttp;
  core::TRef<linkmanager::IGestionPublicationServeurHttp> FGestionPublicationServeurHttp;
  std::unique_ptr<TListeAdressesIP> FListeAdressesIPCAS;
  TSaisieSecret* FSaisieMotDePasseCAS = nullptr;
  TSaisieSecret* FSaisieMotDePasseENT = nullptr;
  bool FChangementPort = false;
};

}  // namespace ecrans
