#pragma once
// The publication settings screen: the address the spaces are reached at,
// which spaces are published, the HTTP port and the HTTP options. It keeps
// no settings: each value is read from and written at once to the
// publication manager found in the extension registry.
#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "core/ObjetInterfacable.h"
#include "desktop/screens/FicheActualisable.h"
#include "desktop/screens/PanelTexte.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"

namespace desktop::widgets {
class TKxSkinPanelTitre;
}

namespace desktop::screens {

// The port's panel.
using TPanelPort = TPanelTexte;

class TFicheParametres : public desktop::widgets::TKxSkinFrame, public core::TObjetInterfacable, public virtual IFicheActualisable {
 public:
  explicit TFicheParametres(QWidget* AOwner = nullptr);
  ~TFicheParametres() override;

  void Actualiser() override;

  // The port's in-place edit (modal), then PortHttpChange when accepted.
  void PortHttpClick();
  // The port's text checked ("80" when not 1 to 65535), stored, and the
  // addresses rebuilt.
  void PortHttpChange();
  void CheckBoxPublierEspaceClick(desktop::widgets::TKxSkinCheckBox* ABox);
  void Button1Click();
  void KxSkinFrameShowingChanged();

  struct TLigneEspace {
    webserver::TypeGenreEspace Genre;
    desktop::widgets::TKxSkinCheckBox* Box;
    QLabel* Url;
    QWidget* Panel;  // the row; the mobile box shares its space's row
  };

  desktop::widgets::TKxSkinPanelTitre* PanelTitre;
  QLabel* LabelAdresseIP;
  QLabel* LabelValeurAdresseIP;
  QLabel* LabelPortHttp;
  TPanelPort* PortHttp;
  desktop::widgets::TKxFlatBoutonImage* Button1;
  QWidget* GroupBoxParametres;
  QWidget* GroupBoxOptions;
  desktop::widgets::TKxSkinCheckBox* CheckAutoActivation;
  desktop::widgets::TKxSkinCheckBox* CheckBoxActiverCompressionHttp;
  desktop::widgets::TKxSkinCheckBox* CheckAutoQuorvel;
  QLabel* LabelKeepAlive;
  desktop::widgets::TKxbsSkinComboBox* ComboBoxKeepAlive;
  desktop::widgets::TKxSkinCheckBox* CheckBoxControleNavigateur;
  QWidget* PanelUrlPageCommune;
  std::array<TLigneEspace, 10> Espaces;  // in the rows' order, the common page first
  std::array<QWidget*, 6> Separateurs;

  const TLigneEspace& Espace(webserver::TypeGenreEspace AGenre) const;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void CalculerAdresses();
  QString Adresse(webserver::TypeGenreEspace AGenre) const;

  core::TRef<linkmanager::IGestionPublicationServeurHttp> FGestionPublicationServeurHttp;
};

}  // namespace desktop::screens
