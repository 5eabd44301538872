#pragma once
// The security settings screen: suspension of suspect addresses and its
// length, refusal of public proxies, the privileged addresses, emptying the
// black list, and the server's pages of connected users and addresses. The
// values belong to the publication manager; each change is stored at once.
#include <QLabel>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "desktop/widgets/KxSkinListe.h"
#include "core/ObjetInterfacable.h"
#include "desktop/screens/FicheActualisable.h"
#include "desktop/screens/ListeAdressesIP.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"

namespace desktop::widgets {
class TKxSkinPanelTitre;
}

namespace desktop::screens {

// "http://localhost", ":" and the port unless "80", "/" and the page.
QString UrlPageServeurLocal(const core::String& APort, const QString& APage);

class TFicheParametresSecurite : public desktop::widgets::TKxSkinFrame,
                                 public core::TObjetInterfacable,
                                 public virtual IFicheActualisable {
 public:
  explicit TFicheParametresSecurite(QWidget* AOwner = nullptr);
  ~TFicheParametresSecurite() override;

  void Actualiser() override;
  void ActualiserListeAdressesPrivilegiees();
  void GererBoutonPoubelle();

  // Where the page buttons open their address (the system's browser);
  // replaceable by tests.
  static std::function<void(const QString&)>& OuvrirUrl();

  // Empties the product's black list when the server made one.
  void KxbsSkinButtonViderListeIPSuspendues1Click();
  void ButtonIPClick();
  void ButtonProxyClick();
  // Adds (from the creation row) or replaces an address as a cell edit
  // would once accepted; false, with the message, when refused.
  bool ValiderAdresse(core::Integer ANumeroLigne, const core::String& ATexte);
  void ListeAdressesPrivilegieesSurSuppression();
  void ListeAdressePrivilegieesBoutonPoubelleClick() { ListeAdressesPrivilegieesSurSuppression(); }

  desktop::widgets::TKxSkinCheckBoxGroupBox* GroupBoxIP;
  QLabel* LabelTexteIP;
  desktop::widgets::TKxbsSkinComboBox* ComboBoxInterdireIP;
  desktop::widgets::TKxbsSkinButton* KxbsSkinButtonViderListeIPSuspendues1;
  desktop::widgets::TKxbsSkinButton* ButtonUtilisateur;
  desktop::widgets::TKxbsSkinButton* ButtonIP;
  desktop::widgets::TKxSkinPanelTitre* PanelTitre;
  QLabel* Label1;
  QWidget* PanelListeAdressesPrivilegiees;
  desktop::widgets::TKxSkinListe* ListeAdressesPrivilegiees;
  desktop::widgets::TKxSkinCheckBoxGroupBox* GroupBoxProxy;
  QLabel* LabelTexteProxy;
  desktop::widgets::TKxSkinCheckBox* CheckBoxLog;
  const std::vector<core::String>& Adresses() const { return FListeAdressesPrivilegiees->Adresses(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  bool Publie() const;

  core::TRef<linkmanager::IGestionPublicationServeurHttp> FGestionPublicationServeurHttp;
  std::unique_ptr<TListeAdressesIP> FListeAdressesPrivilegiees;
};

}  // namespace desktop::screens
