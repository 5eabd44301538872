#pragma once
// The print preview and its "Pages à imprimer" form, drawn over the models
// of print/engine/ApercuImpression.h: the windows only show what the models
// answer and hand them the user's commands. The preview shows the pages of
// a report already generated for it (TRapport::LancerApercu); its print
// button runs the report's target, its configure button the page-range
// form. Neither owns the report.
//
// The toolbar's buttons carry short texts in place of pictures, and the
// thumbnails are a plain list of page pictures, one row a page.
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <functional>

#include "desktop/widgets/KxFormArrondie.h"
#include "print/engine/ApercuImpression.h"

namespace desktop::widgets {
class TKxFlatBoutonImage;
class TKxSkinGroupBox;
class TKxSkinRadioButton;
class TKxbsSkinButton;
class TKxbsSkinEdit;
}  // namespace desktop::widgets

namespace desktop::print {

class TFicheApercuImpConfiguration : public desktop::widgets::TKxSkinFormArrondie {
 public:
  // Edits AModele, which outlives the form.
  TFicheApercuImpConfiguration(QWidget* AOwner, ::print::TFicheApercuImpConfiguration& AModele);

  ::print::TFicheApercuImpConfiguration& Modele() { return FModele; }

  desktop::widgets::TKxSkinGroupBox* GroupeSelection = nullptr;
  desktop::widgets::TKxSkinRadioButton* RadioBoutonToutesLesPages = nullptr;
  desktop::widgets::TKxSkinRadioButton* RadioBoutonPageEnCours = nullptr;
  desktop::widgets::TKxSkinRadioButton* RadioBoutonPagesChoisies = nullptr;
  desktop::widgets::TKxbsSkinEdit* EditPremierePageImp = nullptr;
  desktop::widgets::TKxbsSkinEdit* EditDernierePageImp = nullptr;
  QLabel* LabelA = nullptr;
  QLabel* LabelNombreCopies = nullptr;
  desktop::widgets::TKxbsSkinEdit* EditNombreCopies = nullptr;
  desktop::widgets::TKxbsSkinButton* BoutonFermer = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;

 private:
  // The model's state into the controls, their handlers kept quiet.
  void Appliquer();
  ::print::TFicheApercuImpConfiguration& FModele;
};

class TFicheApercuImp : public desktop::widgets::TKxSkinFormArrondie {
 public:
  TFicheApercuImp(QWidget* AOwner, ::print::TRapport& ARapport, ::print::TypeCibleRapport ACible);
  ~TFicheApercuImp() override;

  // Generates the report's pages for the preview, shows it modally and
  // frees the pages; the modal result (mrOk: printed or generated).
  static int Afficher(::print::TRapport& ARapport, ::print::TypeCibleRapport ACible);
  // How Afficher shows the window (exec by default); tests replace it to
  // act as the user.
  using TAfficherModal = std::function<int(TFicheApercuImp& AFiche)>;
  static TAfficherModal& AfficherModal();
  // How the configure button shows the page-range form (exec by default).
  using TAfficherConfiguration = std::function<void(TFicheApercuImpConfiguration& AForme)>;
  static TAfficherConfiguration& AfficherConfiguration();

  ::print::TFicheApercuImp& Modele() { return FModele; }
  // Draws the page at the zoom and refreshes the buttons and texts; with
  // AMiniatures the thumbnails are made again.
  void AfficherPage(bool AMiniatures);

  // The commands, as the controls call them.
  void ZoomAjusteClick();
  void ZoomLargeurClick();
  void Zoom100Click();
  void ZoomPlusClick();
  void ZoomMoinsClick();
  void PremierePageClick();
  void PagePrecedenteClick();
  void PageSuivanteClick();
  void DernierePageClick();
  void EditZoomValide();
  void EditPageValide();
  void MiniatureClick(int ALigne);
  void ConfigurerClick();
  void ImprimerClick();

  QScrollArea* ScrollBox1 = nullptr;
  QLabel* Image1 = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonZoomAjuste = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonZoom100 = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonZoomMoins = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonZoomPlus = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonPremierePage = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonPagePrec = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonPageSuiv = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonDernierePage = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonZoomLargeur = nullptr;
  desktop::widgets::TKxFlatBoutonImage* BoutonOutilImpression = nullptr;
  desktop::widgets::TKxbsSkinEdit* EditZoom = nullptr;
  desktop::widgets::TKxbsSkinEdit* EditPage = nullptr;
  QLabel* PanelZoom = nullptr;
  QLabel* PanelPage = nullptr;
  desktop::widgets::TKxbsSkinButton* BoutonImprimer = nullptr;
  desktop::widgets::TKxbsSkinButton* BoutonFermer = nullptr;
  QListWidget* ListeMiniatures = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;

 private:
  // Which of fit, 100% and width is down: the zoom follows the window's size.
  enum class TModeZoom : uint8_t { Libre, Ajuste, Cent, Largeur };
  void ChoisirModeZoom(TModeZoom AMode);
  ::print::TSize TailleScrollBox() const;
  void RemplirMiniatures();

  ::print::TFicheApercuImp FModele;
  TModeZoom FModeZoom = TModeZoom::Libre;
  bool FUpDateImagesMinitures = false;
  bool FModeMain = false;
  QPoint FLastMousePos;
};

}  // namespace desktop::print
