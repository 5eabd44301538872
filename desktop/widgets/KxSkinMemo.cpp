#include "desktop/widgets/KxSkinMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "core/KxGraphicType.h"
#include "core/ChainesRessources.h"

namespace desktop::widgets {

TKxSkinMemo::TKxSkinMemo(QWidget* AOwner) : TSkinnableSur<QPlainTextEdit>(AOwner), FArrondi(this) {
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis(desktop::rules::TCoinsArrondis{0x0F});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.CouleurBordure().SetCouleurActive(core::kJeuxCouleursSouris.CouleurMoyen1);
  FArrondi.CouleurBordure().SetCouleurInactive(core::kJeuxCouleursSouris.CouleurMoyen1);
  FArrondi.SetMAJRegion(true);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    viewport()->update();
    MettreAJourBarre();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MettreAJourBarre(); });
}

TKxSkinMemo::~TKxSkinMemo() { delete FSysPopupMenu.data(); }

TKxSkinPopupMenu* TKxSkinMemo::MenuSysteme() const { return FSysPopupMenu; }

TKxbsSkinScrollBar* TKxSkinMemo::VScrollBar() const { return FVScrollBar; }

void TKxSkinMemo::SetVScrollBar(TKxbsSkinScrollBar* ABarre) {
  if (FVScrollBar) disconnect(FVScrollBar, nullptr, this, nullptr);
  FVScrollBar = ABarre;
  if (ABarre) {
    ABarre->setRange(0, 0);
    ABarre->setValue(0);
    // The bar's position is the first visible line.
    connect(ABarre, &QScrollBar::valueChanged, this, [this](int v) {
      verticalScrollBar()->setValue(v);
      viewport()->update();
    });
  }
  MettreAJourBarre();
}

void TKxSkinMemo::MettreAJourBarre() {
  TKxbsSkinScrollBar* b = FVScrollBar;
  if (!b) return;
  if (!isVisible()) {
    b->hide();
    return;
  }
  const int hauteurLigne = QFontMetrics(font()).height();
  const int n = hauteurLigne > 0 ? viewport()->height() / hauteurLigne : 1;
  const int c = document()->isEmpty() ? 0 : document()->blockCount();
  const int f = verticalScrollBar()->value();
  const QSignalBlocker silence(b);
  if (n < c) {
    b->setRange(0, c);
    b->setPageStep(n + 1);
    b->setValue(f);
    b->show();
  } else {
    b->setRange(0, 0);
    b->setPageStep(0);
    b->setValue(0);
    b->hide();
  }
}

void TKxSkinMemo::DefilerDe(int ALignes) {
  verticalScrollBar()->setValue(verticalScrollBar()->value() + ALignes);
  MettreAJourBarre();
}

void TKxSkinMemo::wheelEvent(QWheelEvent* e) {
  DefilerDe(e->angleDelta().y() <= 0 ? 1 : -1);
  e->accept();
}

void TKxSkinMemo::resizeEvent(QResizeEvent* e) {
  FArrondi.SetMAJRegion(true);
  TSkinnableSur<QPlainTextEdit>::resizeEvent(e);
  MettreAJourBarre();
  if (parentWidget()) FArrondi.InvalidateNC();
}

void TKxSkinMemo::showEvent(QShowEvent* e) {
  TSkinnableSur<QPlainTextEdit>::showEvent(e);
  MettreAJourBarre();
}

void TKxSkinMemo::hideEvent(QHideEvent* e) {
  TSkinnableSur<QPlainTextEdit>::hideEvent(e);
  if (FVScrollBar) FVScrollBar->hide();
}

void TKxSkinMemo::paintEvent(QPaintEvent* e) {
  TSkinnableSur<QPlainTextEdit>::paintEvent(e);
  QPainter p(viewport());
  FArrondi.AppliquerArrondis(true, &p, viewport()->rect());
}

TKxSkinPopupMenu* TKxSkinMemo::CreerMenuSysteme() {
  delete FSysPopupMenu.data();
  FSysPopupMenu = new TKxSkinPopupMenu(this);
  TKxSkinPopupMenu* m = FSysPopupMenu;
  const bool lecture = isReadOnly();
  const QTextCursor curseur = textCursor();
  const bool selection = curseur.hasSelection();
  const bool presseTexte = !QApplication::clipboard()->text().isEmpty();
  const bool toutSelectionne = curseur.selectionStart() == 0 && curseur.selectionEnd() == document()->characterCount() - 1;
  auto ajouter = [this, m](const core::TRessourceChaine& ATexte, bool AActif, std::function<void()> AAction) {
    auto* i = new TKxMenuItem(m, QString::fromStdU16String(core::ChargerChaine(ATexte)));
    i->setEnabled(AActif);
    i->SetOnClick([AAction](TKxMenuItem*) { AAction(); });
    m->addAction(i);
  };
  ajouter(RS_Annuler, document()->isUndoAvailable(), [this] { undo(); });
  m->addAction(new TKxMenuItem(m, QStringLiteral("-")));
  ajouter(RS_Couper, selection && !lecture, [this] { cut(); });
  ajouter(RS_Copier, selection, [this] { copy(); });
  ajouter(RS_Coller, presseTexte && !lecture, [this] { paste(); });
  ajouter(RS_Supprimer, selection && !lecture, [this] { textCursor().removeSelectedText(); });
  m->addAction(new TKxMenuItem(m, QStringLiteral("-")));
  ajouter(RS_SelectionnerTout, !toutSelectionne, [this] { selectAll(); });
  return m;
}

void TKxSkinMemo::contextMenuEvent(QContextMenuEvent* e) {
  TKxSkinPopupMenu* m = CreerMenuSysteme();
  m->SetPopupComponent(this);
  if (OnPopup) OnPopup(m);
  QPoint p = e->globalPos();
  if (e->reason() == QContextMenuEvent::Keyboard) p = mapToGlobal(QPoint(width() / 2, height() / 2));
  e->accept();
  m->Popup(p.x(), p.y());
}

}  // namespace desktop::widgets
