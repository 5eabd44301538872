#pragma once
// The side panels of the skinned list: the right one carries the tool
// buttons (key, pencil, bin, unfold, percentage), the level buttons, extra
// buttons and the vertical scroll bar; the bottom one the two counter
// labels, extra buttons and the horizontal scroll bar. Both turn the inner
// list's cells into the bar's pixel positions and back.
//
// The bar keeps the Windows ranges: Min 1, Max the scrolling extent, Page
// the visible one; the QScrollBar's own range is 1..Max-Page+1 with Page as
// its page step, so that its value is the Windows position. A scroll
// "message" to the inner list is a direct call of its ModifyScrollBar.
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/KxbsSkinCtrls.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxSkinListe;
class TKxFlatBoutonImage;

// The published face of a counter label.
class TInfosLibelle {
 public:
  TInfosLibelle(TKxSkinListe& AListeMere, QLabel* ALabel) : FListeMere(AListeMere), FLabel(ALabel) {}

  Qt::Alignment Alignment() const { return FLabel->alignment(); }
  void SetAlignment(Qt::Alignment A) { FLabel->setAlignment(A); }
  QFont Font() const { return FLabel->font(); }
  void SetFont(const QFont& F) { FLabel->setFont(F); }
  QString Caption() const { return FLabel->text(); }
  // With Autosize the width becomes the text's plus 10; the panel is laid out.
  void SetCaption(const QString& ATexte);
  int Width() const { return FLabel->width(); }
  void SetWidth(int ALargeur);
  bool Visible() const { return FLabel->isVisibleTo(FLabel->parentWidget()); }
  void SetVisible(bool AValeur);
  // Counted by the list itself when it shows its information.
  bool Automatique() const { return FAutomatique; }
  void SetAutomatique(bool AValeur) { FAutomatique = AValeur; }
  bool Autosize() const { return FAutosize; }
  void SetAutosize(bool AValeur);
  QString Hint() const { return FLabel->toolTip(); }
  void SetHint(const QString& AHint) { FLabel->setToolTip(AHint); }
  QLabel* Label() const { return FLabel; }

 private:
  void Disposer();
  TKxSkinListe& FListeMere;
  QLabel* FLabel;
  bool FAutomatique = true;
  bool FAutosize = false;
};

class TKxAscenseurListe : public QWidget {
 public:
  TKxAscenseurListe(QWidget* AOwner, TKxSkinListe& AListe, Qt::Orientation AKind);
  ~TKxAscenseurListe() override;

  virtual void Disposer() = 0;
  // One scroll code (SB_LINEUP...) to the inner list.
  virtual void Defiler(core::Word ACode) { (void)ACode; }
  // The bar's range from the list's extents; first the view is clamped.
  virtual void ActualiserPlage();
  // The thumb where the list's first visible column or row is.
  virtual void ActualiserPosition() {}
  virtual void ActualiserVisibilite() = 0;

  // The bar's question whether its position may change: not during an edit.
  bool ChangementPositionAutorise() const;
  TKxbsSkinScrollBar* ScrollBar() const { return FScrollBar; }
  core::Integer Max() const { return FMax; }
  core::Integer Page() const { return FPage; }
  core::Integer Position() const { return FScrollBar->value(); }
  bool Dragging() const { return FDragging; }
  core::Integer Couleur() const { return FCouleur; }
  void SetCouleur(core::Integer ACouleur);

  // Extra buttons, owned by the list; inserted at APosition (appended when
  // negative or beyond), the panel laid out.
  TKxFlatBoutonImage* AjouterBouton(int APosition);
  void EnleverBouton(TKxFlatBoutonImage* ABouton);
  const std::vector<std::unique_ptr<TKxFlatBoutonImage>>& BoutonsSup() const { return FListeBoutonSup; }

 protected:
  // In pixels of the inner list: what scrolls, and what shows of it.
  virtual core::Integer EtendueDefilable() const = 0;
  virtual core::Integer EtendueVisible() const = 0;
  // The thumb dragged to the bar's position.
  virtual void SurChangementAscenseur() = 0;
  // ModifyScrollBar's thumb argument for the present position.
  core::Integer PositionPouce() const;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // Hidden parts in design mode go to left -1000: there is no design mode here.
  void Placer(QWidget* AControle, int X, int Y, int L, int H);

  TKxSkinListe& FListeMere;
  TKxbsSkinScrollBar* FScrollBar;
  std::vector<std::unique_ptr<TKxFlatBoutonImage>> FListeBoutonSup;
  bool FDragging = false;
  core::Integer FMax = 1, FPage = 1;
  core::Integer FCouleur = 0;

 private:
  void Action(int AAction);
};

class TKxAscenseurHListe : public TKxAscenseurListe {
 public:
  TKxAscenseurHListe(QWidget* AOwner, TKxSkinListe& AListe);
  ~TKxAscenseurHListe() override;
  void Disposer() override;
  void Defiler(core::Word ACode) override;
  void ActualiserPosition() override;
  void ActualiserVisibilite() override;
  QLabel* LabelExtraction() const { return FLabelExtraction; }
  QLabel* LabelSelection() const { return FLabelSelection; }
  // The single column's pixel offset, as the inner list reports it.
  void PositionnerDecalage(core::Integer ADecalage);

 protected:
  core::Integer EtendueDefilable() const override;
  core::Integer EtendueVisible() const override;
  void SurChangementAscenseur() override;

 private:
  QLabel* FLabelExtraction;
  QLabel* FLabelSelection;
};

enum class TBoutonOutil : uint8_t { Cle, Crayon, Poubelle, Deploiement, Stat };

class TKxAscenseurVListe : public TKxAscenseurListe {
 public:
  TKxAscenseurVListe(QWidget* AOwner, TKxSkinListe& AListe);
  ~TKxAscenseurVListe() override;
  void Disposer() override;
  void Defiler(core::Word ACode) override;
  void ActualiserPosition() override;
  void ActualiserVisibilite() override;

  // The tool button, null while absent.
  TKxFlatBoutonImage* Bouton(TBoutonOutil AOutil) const { return FBoutons[static_cast<size_t>(AOutil)].get(); }
  void CreerBouton(TBoutonOutil AOutil);
  void LibererBouton(TBoutonOutil AOutil);
  // Entries 0 to 4 the level buttons, 5 the no-accumulation button.
  TKxFlatBoutonImage* BoutonCumul(int AEntree) const { return FBoutonCumul[static_cast<size_t>(AEntree)].get(); }
  void LibererBoutonsNiveaux();
  void CreerBoutonsNiveaux(core::Integer ANombre);
  void LegenderBoutonsNiveaux(core::Integer ANombre);
  void AfficherBoutonSansCumul(bool AAfficher);
  void LibererBoutonSansCumul();
  // The pictures of the existing tool and level buttons as loaded (in
  // "Olive"), each with how its button takes it back once recoloured.
  void CollecterImages(std::vector<QImage>& AImages, std::vector<std::function<void(const QImage&)>>& AAppliquer);

 protected:
  core::Integer EtendueDefilable() const override;
  core::Integer EtendueVisible() const override;
  void SurChangementAscenseur() override;

 private:
  TKxFlatBoutonImage* CreerBoutonImage(const char* ARessource);
  void CliquerOutil(TBoutonOutil AOutil);
  void CliquerNiveau(int ATag);
  std::array<std::unique_ptr<TKxFlatBoutonImage>, 5> FBoutons;
  std::array<std::unique_ptr<TKxFlatBoutonImage>, 6> FBoutonCumul;
};

}  // namespace desktop::widgets
