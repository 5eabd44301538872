#pragma once
// The abstract list control over QAbstractScrollArea. The toolkit-free list
// (desktop/rules/ListeAbstraite) keeps the state and the algorithms; this side gives it
// the window, paints the six areas through a QPainter, turns Qt's events
// into the list's keys, presses and scroll-bar actions, and carries the
// list's own ranges (0..32767) on the bars.
//
// In place of the Windows messages: the dialog-code query is the focus
// policy plus focusNextPrevChild (Tab stays in the list with goTabs) and the
// key handler (arrows always, Enter with goEditing); the scroll messages are
// the bars' actionTriggered and sliderReleased; pixel scrolling is
// QWidget::scroll on the viewport; the split cursors are Qt::SplitHCursor
// and Qt::SplitVCursor; the hit-test point is the last mouse position. The
// exclusive-or sizing line and move mark are drawn over the cells at each
// paint (RasterOp_SourceXorDestination), so they go with the next repaint.
// There is no form streaming: "ColWidths" and "RowHeights" are set in code
// (DefinirLargeurColonne, DefinirHauteurLigne).
#include <QAbstractScrollArea>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <functional>
#include <optional>

#include "desktop/rules/ListeAbstraite.h"

namespace desktop::widgets {

// The first owner, walking up, that is a window or a frame; none past the top.
QWidget* ChercherFormeProprietaire(QWidget* AControle);

class TZkTCustomAbstractList : public QAbstractScrollArea, public desktop::rules::TListeAbstraite {
 public:
  explicit TZkTCustomAbstractList(QWidget* AParent = nullptr, desktop::rules::THorlogeMs AHorloge = nullptr);
  ~TZkTCustomAbstractList() override;

  QWidget* OwnerForm() const { return FOwnerForm; }
  static QWidget* GetOwnerForm(QObject* ASender);
  // The canvas while painting; null otherwise.
  QPainter* Canvas() const { return FCanvas; }
  QMenu* PopupMenu = nullptr;
  // The pointer over the list away from a column border; none: the
  // platform's. An owner may change it as the mouse moves.
  std::optional<QCursor> Curseur;
  std::function<void(TZkTCustomAbstractList&)> OnClick, OnDblClick;
  // The platform's release event, once the list has ended what the press
  // began (a drag deletes or moves first, its mode is emptied).
  std::function<void(TZkTCustomAbstractList&, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)> OnMouseUp;
  // Pictures of the creation row ("CREATIONGAUCHE", "CREATIONDROITE",
  // "CREATIONPLUS", silver transparent), loaded on first use.
  void ChargerBitmapsCreation();
  const QImage& ImageCreationGauche() const { return FGauche; }
  const QImage& ImageCreationDroite() const { return FDroite; }
  const QImage& ImageCreationPlus() const { return FPlus; }
  const QImage* CustomCreateBitmap = nullptr;
  void MettreAJourBordure();
  // CellRect in screen coordinates.
  QRect CellScreenRect(core::Integer ACol, core::Integer ARow) const;

  // The toolkit side of the list.
  desktop::rules::TFenetreListe Fenetre() const override;
  void InvaliderRect(const platform::TRect& R) override;
  void InvaliderTout() override;
  void DefilerPixels(const platform::TRect& R, core::Integer Dx, core::Integer Dy) override;
  void DefinirPlageBarre(int ABarre, core::Integer AMin, core::Integer AMax) override;
  void DefinirPositionBarre(int ABarre, core::Integer APos) override;
  void PrendreFocus() override;
  void Click() override;
  void DblClick() override;
  void EffacerHint() override;
  core::Integer LargeurCaractereZero() const override;

 protected:
  bool event(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void scrollContentsBy(int, int) override {}
  void resizeEvent(QResizeEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;
  void focusInEvent(QFocusEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  bool focusNextPrevChild(bool ANext) override;

 private:
  void ActionBarre(int ABarre, int AAction);
  void Presser(QMouseEvent* AEvent, bool ADouble);
  QWidget* FOwnerForm = nullptr;
  QPainter* FCanvas = nullptr;
  QImage FGauche, FDroite, FPlus;
  bool FBitmapsChargees = false;
  int FDblClicks = 0;
};

// Publishes the notifications as events.
class TZkTDrawAbstractList : public TZkTCustomAbstractList {
 public:
  using TZkTCustomAbstractList::TZkTCustomAbstractList;
  using TEvenement = std::function<void(TZkTDrawAbstractList&)>;
  std::function<void(TZkTDrawAbstractList&, core::Integer, core::Integer, platform::TRect&, desktop::rules::TListZkTDrawState)>
      OnDrawCell;
  std::function<void(TZkTDrawAbstractList&, core::Integer, core::Integer, bool&)> OnSelectCell;
  std::function<void(TZkTDrawAbstractList&, core::Integer, core::Integer)> OnColumnMoved, OnRowMoved;
  std::function<void(TZkTDrawAbstractList&, desktop::rules::TListCoord, desktop::rules::TListCoord)> OnPreTopLeftChanged;
  TEvenement OnTopLeftChanged, OnRowCountChanged;

  core::Integer Col() const { return Current().X; }
  core::Integer Row() const { return Current().Y; }
  core::Integer LeftCol() const { return TopLeft().X; }
  core::Integer TopRow() const { return TopLeft().Y; }
  void MouseToCell(core::Integer X, core::Integer Y, core::Integer& ACol, core::Integer& ARow) const;

  void RowCountChanged() override;
  void PreTopLeftChanged(desktop::rules::TListCoord AAncien, desktop::rules::TListCoord ANouveau) override;
  void ColumnMoved(core::Integer ADe, core::Integer AVers) override;
  void RowMoved(core::Integer ADe, core::Integer AVers) override;
  void DrawCell(core::Integer ACol, core::Integer ARow, platform::TRect& ARect, desktop::rules::TListZkTDrawState AState) override;
  bool SelectCell(core::Integer ACol, core::Integer ARow) override;
  void TopLeftChanged() override;
};

}  // namespace desktop::widgets
