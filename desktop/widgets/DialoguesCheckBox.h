#pragma once
// Open and save dialogs with a group of up to ten check boxes in their
// middle container, and the compaction save dialog, whose top container
// shows the base to compact with a browse button and which proposes the
// archive's name from the chosen base.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "desktop/widgets/VclDlgs.h"
#include "desktop/widgets/ZkTPanel.h"
#include "core/ChainesRessources.h"

namespace desktop::widgets {

extern const core::TRessourceChaine& RS_Parametres;
extern const core::TRessourceChaine& RS_AvecLesPhotos;
extern const core::TRessourceChaine& RS_AvecLesLettresTypes;
extern const core::TRessourceChaine& RS_AvecLesArchives;
extern const core::TRessourceChaine& RS_AvecLesDocsJoints;
extern const core::TRessourceChaine& RS_BaseACompacter;
extern const core::TRessourceChaine& RS_Parcourir;
extern const core::TRessourceChaine& RS_OptionsDeCompactage;

inline constexpr int kNombreMaxCheckBox = 10;
using TypeTableauDeCheckBox = std::array<QCheckBox*, kNombreMaxCheckBox>;

class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
 public:
  explicit TCustomCheckBoxOpenDialog(QObject* AOwner = nullptr, bool AEnregistrement = false);

  // How many boxes show (at most ten).
  unsigned NombreParametre() const { return FNombreParametre; }
  void SetNombreParametre(unsigned ANombre) { FNombreParametre = std::min<unsigned>(ANombre, kNombreMaxCheckBox); }
  QGroupBox* GroupBox() const { return FGroupBox; }
  // Boxes 1 to 10.
  QCheckBox* CheckBox(int ANumero) const { return FCheckBox[static_cast<size_t>(ANumero - 1)]; }

 protected:
  virtual void CreerGroupBox();
  virtual void CreerCheckBoxes();
  void DoShow() override;

 private:
  unsigned FNombreParametre = 4;
  QGroupBox* FGroupBox = nullptr;
  TypeTableauDeCheckBox FCheckBox{};
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
 public:
  explicit TCustomCheckBoxSaveDialog(QObject* AOwner = nullptr) : TCustomCheckBoxOpenDialog(AOwner, true) {}
};

// The field of the base to compact: a plain panel that reports double clicks.
class TChampBaseACompacter : public TZkTPanel {
 public:
  using TZkTPanel::TZkTPanel;
  std::function<void()> OnDblClick;

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (OnDblClick) OnDblClick();
  }
};

class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QObject* AOwner = nullptr);

  unsigned NombreDeParametre() const { return NombreParametre(); }
  void SetNombreDeParametre(unsigned ANombre) { SetNombreParametre(ANombre); }
  bool PanelHautVisible() const { return ConteneurHautVisible; }
  void SetPanelHautVisible(bool v) { ConteneurHautVisible = v; }
  bool PanelMilieuVisible() const { return ConteneurMilieuVisible; }
  void SetPanelMilieuVisible(bool v) { ConteneurMilieuVisible = v; }
  QGroupBox* GroupBoxParametre() const { return GroupBox(); }
  QCheckBox* Parametre(int ANumero) const { return CheckBox(ANumero); }
  TKxOpenDialog& ParcourirOpenDialog() { return *FParcourirOpenDialog; }
  TChampBaseACompacter* EditBaseACompacter() const { return FEdit; }
  QLabel* Label() const { return FLabel; }
  QPushButton* Bouton() const { return FBouton; }

  // Runs the browse dialog; a base chosen there becomes the field's text
  // and proposes the archive's name.
  void Parcourir();
  void BaseChoisie(const core::String& AFichier);
  // The in-place entry over the field; an accepted text replaces its own.
  void EditerChamp();
  // Where the browse dialog goes on a screen of that size: half its width,
  // a quarter of its height, the screen's own position not added.
  static QPoint PlacementParcourir(const QSize& AEcran);

 protected:
  virtual void CreerPanelLabel();
  virtual void CreerLabel();
  virtual void CreerEdit();
  virtual void CreerPanelBouton();
  virtual void CreerBouton();
  void DoShow() override;

 private:
  QLabel* FLabel = nullptr;
  TChampBaseACompacter* FEdit = nullptr;
  QWidget* FPanelLabel = nullptr;
  QWidget* FPanelBtn = nullptr;
  QPushButton* FBouton = nullptr;
  std::unique_ptr<TKxOpenDialog> FParcourirOpenDialog;
};

}  // namespace desktop::widgets
