#pragma once
// The choice of where the client parameters are read when the program runs
// from a network share: the installation folder's or this workstation's.
#include <QLabel>
#include <QPushButton>

#include "desktop/widgets/KxFormArrondie.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/ControleurEcranClient.h"

class QRadioButton;

namespace desktop::screens {

// The parameters' origin, for a network share.
class TFicheParametreConnexionClient : public desktop::widgets::TKxSkinFormArrondie {
 public:
  explicit TFicheParametreConnexionClient(QWidget* AOwner, const core::String& ADossierProgramme);
  ~TFicheParametreConnexionClient() override;

  bool FEtatRadioBtnCible = true;
  core::TRef<linkmanager::IEcranClient> FEcranClient;
  // The form's validation reaches the screen's controller through this.
  linkmanager::TControleurEcranClient* FControleur = nullptr;

  QLabel* LabelCheminInstallation = nullptr;
  QRadioButton* RBtnParametresClientCible = nullptr;
  QRadioButton* RBtnParametresPoste = nullptr;
  QPushButton* BtnValider = nullptr;
  QPushButton* BtnAnnuler = nullptr;

  void FormShow();
  void BtnValiderClick();
};

}  // namespace desktop::screens
