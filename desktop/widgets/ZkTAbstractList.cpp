#include "desktop/widgets/ZkTAbstractList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "desktop/widgets/CurseursNommes.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::widgets {

using core::Integer;
using platform::TRect;

namespace {

QRect VersQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

desktop::rules::TShiftState Modificateurs(Qt::KeyboardModifiers M) {
  desktop::rules::TShiftState s = 0;
  if (M & Qt::ShiftModifier) s |= desktop::rules::ssShift;
  if (M & Qt::ControlModifier) s |= desktop::rules::ssCtrl;
  if (M & Qt::AltModifier) s |= desktop::rules::ssAlt;
  return s;
}

desktop::rules::TBoutonSouris Bouton(Qt::MouseButton B) {
  return B == Qt::RightButton ? desktop::rules::TBoutonSouris::mbRight
                              : (B == Qt::MiddleButton ? desktop::rules::TBoutonSouris::mbMiddle : desktop::rules::TBoutonSouris::mbLeft);
}

// The painter the list's walk draws through.
class TPeintreQt : public desktop::rules::IPeintreListe {
 public:
  TPeintreQt(QPainter& P, const QRegion& AClip) : FP(P), FClip(AClip) {}
  void Ligne(Integer X1, Integer Y1, Integer X2, Integer Y2, desktop::rules::TCouleurListe C, Integer L) override {
    // A line of width L laid from its position rightward (downward).
    const QColor q = VersQColor(C);
    if (X1 == X2)
      FP.fillRect(X1 - L / 2, Y1, L, Y2 - Y1, q);
    else
      FP.fillRect(X1, Y1 - L / 2, X2 - X1, L, q);
  }
  bool RectVisible(const TRect& R) const override { return FClip.intersects(VersQRect(R)); }
  void RemplirRect(const TRect& R, desktop::rules::TCouleurListe C) override { FP.fillRect(VersQRect(R), VersQColor(C)); }
  void Pinceau(desktop::rules::TCouleurListe AFond, desktop::rules::TCouleurListe ATexte) override {
    FP.setBrush(VersQColor(AFond));
    FP.setPen(VersQColor(ATexte));
  }
  void BordClair(const std::vector<platform::TPoint>& APoints) override {
    const QPen ancien = FP.pen();
    FP.setPen(VersQColor(desktop::rules::kclBtnHighlight));
    QPolygon poly;
    for (const auto& p : APoints) poly << QPoint(p.X, p.Y);
    FP.drawPolyline(poly);
    FP.setPen(ancien);
  }

 private:
  QPainter& FP;
  QRegion FClip;
};

}  // namespace

QWidget* ChercherFormeProprietaire(QWidget* AControle) {
  for (QWidget* w = AControle ? AControle->parentWidget() : nullptr; w; w = w->parentWidget())
    if (w->isWindow() || dynamic_cast<TKxCustomFrame*>(w)) return w;
  return nullptr;
}

TZkTCustomAbstractList::TZkTCustomAbstractList(QWidget* AParent, desktop::rules::THorlogeMs AHorloge)
    : QAbstractScrollArea(AParent), desktop::rules::TListeAbstraite(std::move(AHorloge)) {
  ChargerCurseurs();
  FOwnerForm = ChercherFormeProprietaire(this);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);
  MettreAJourBordure();
  for (int barre = 0; barre < 2; ++barre) {
    QScrollBar* b = barre == 0 ? horizontalScrollBar() : verticalScrollBar();
    b->setRange(0, 0);
    b->setPageStep(desktop::rules::kMaxPouce / 10);
    connect(b, &QAbstractSlider::actionTriggered, this, [this, barre](int a) { ActionBarre(barre, a); });
    connect(b, &QAbstractSlider::sliderReleased, this, [this, barre] {
      ActionBarre(barre, -1);
    });
  }
  resize(ColCount() * DefaultColWidth(), RowCount() * DefaultRowHeight());
}

TZkTCustomAbstractList::~TZkTCustomAbstractList() { LibererCurseurs(); }

QWidget* TZkTCustomAbstractList::GetOwnerForm(QObject* ASender) {
  auto* l = dynamic_cast<TZkTCustomAbstractList*>(ASender);
  return l ? l->OwnerForm() : nullptr;
}

QRect TZkTCustomAbstractList::CellScreenRect(core::Integer ACol, core::Integer ARow) const {
  const platform::TRect r = CellRect(ACol, ARow);
  return QRect(viewport()->mapToGlobal(QPoint(r.Left, r.Top)), QSize(r.Width(), r.Height()));
}

void TZkTCustomAbstractList::MettreAJourBordure() {
  setFrameStyle(BorderStyle == desktop::rules::TBorderStyle::bsSingle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(BorderStyle == desktop::rules::TBorderStyle::bsSingle ? 2 : 0);
  const auto politique = [](bool montre) { return montre ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
  setHorizontalScrollBarPolicy(politique(ScrollBars == desktop::rules::TScrollStyle::ssHorizontal ||
                                         ScrollBars == desktop::rules::TScrollStyle::ssBoth));
  setVerticalScrollBarPolicy(politique(ScrollBars == desktop::rules::TScrollStyle::ssVertical ||
                                       ScrollBars == desktop::rules::TScrollStyle::ssBoth));
}

void TZkTCustomAbstractList::ChargerBitmapsCreation() {
  if (FBitmapsChargees) return;
  FBitmapsChargees = true;
  auto charger = [](const char* nom) {
    QImage image = ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, nom);
    return AvecCouleurTransparente(image, QColor(0xC0, 0xC0, 0xC0));
  };
  if (CreateBitmap == desktop::rules::TCreateBitmap::cbIndicators) {
    FGauche = charger("CREATIONGAUCHE");
    FDroite = charger("CREATIONDROITE");
  } else if (CreateBitmap == desktop::rules::TCreateBitmap::cbPlus) {
    FPlus = charger("CREATIONPLUS");
  }
}

// ---- the window ----

desktop::rules::TFenetreListe TZkTCustomAbstractList::Fenetre() const {
  desktop::rules::TFenetreListe f;
  f.Existe = true;
  f.LargeurClient = viewport()->width();
  f.HauteurClient = viewport()->height();
  f.BarreVerticaleVisible = verticalScrollBar()->isVisible();
  f.LargeurBarreVerticale = f.BarreVerticaleVisible ? verticalScrollBar()->width() : 0;
  // The outer width as the geometry counts it: the client plus the sunken
  // edge and the bar, so that the right fixed columns end at the client's edge.
  f.LargeurExterieure =
      f.LargeurClient + (BorderStyle == desktop::rules::TBorderStyle::bsSingle ? 4 : 0) + f.LargeurBarreVerticale;
  return f;
}

void TZkTCustomAbstractList::InvaliderRect(const TRect& R) { viewport()->update(VersQRect(R)); }
void TZkTCustomAbstractList::InvaliderTout() { viewport()->update(); }
void TZkTCustomAbstractList::DefilerPixels(const TRect& R, Integer Dx, Integer Dy) {
  viewport()->scroll(Dx, Dy, VersQRect(R));
}

void TZkTCustomAbstractList::DefinirPlageBarre(int ABarre, Integer AMin, Integer AMax) {
  QScrollBar* b = ABarre == 0 ? horizontalScrollBar() : verticalScrollBar();
  const QSignalBlocker bloque(b);
  b->setRange(AMin, AMax);
}

void TZkTCustomAbstractList::DefinirPositionBarre(int ABarre, Integer APos) {
  QScrollBar* b = ABarre == 0 ? horizontalScrollBar() : verticalScrollBar();
  if (b->value() == APos && b->sliderPosition() == APos) return;
  const QSignalBlocker bloque(b);
  b->setSliderPosition(APos);
  b->setValue(APos);
}

void TZkTCustomAbstractList::PrendreFocus() {
  if (isVisible() && isEnabled() && focusPolicy() != Qt::NoFocus && !hasFocus()) setFocus(Qt::MouseFocusReason);
}

void TZkTCustomAbstractList::Click() {
  if (OnClick) OnClick(*this);
}

void TZkTCustomAbstractList::DblClick() {
  ++FDblClicks;
  if (OnDblClick) OnDblClick(*this);
}

void TZkTCustomAbstractList::EffacerHint() {
  setToolTip(QString());
  QToolTip::hideText();
}

bool TZkTCustomAbstractList::event(QEvent* AEvent) {
  // The viewport passes its unanswered tooltip request up to the list.
  if (AEvent->type() == QEvent::ToolTip && !ShowHint) {
    AEvent->ignore();
    return true;
  }
  return QAbstractScrollArea::event(AEvent);
}

Integer TZkTCustomAbstractList::LargeurCaractereZero() const {
  return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
}

void TZkTCustomAbstractList::ActionBarre(int ABarre, int AAction) {
  if (desktop::rules::UneSaisieEstEnCours()) return;
  QScrollBar* b = ABarre == 0 ? horizontalScrollBar() : verticalScrollBar();
  core::Word code = desktop::rules::SB_ENDSCROLL;
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd: code = desktop::rules::SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = desktop::rules::SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = desktop::rules::SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = desktop::rules::SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = desktop::rules::SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = desktop::rules::SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = desktop::rules::SB_THUMBTRACK; break;
    case -1: code = desktop::rules::SB_THUMBPOSITION; break;
    default: return;
  }
  const int position = b->sliderPosition();
  ModifyScrollBar(ABarre, code, static_cast<core::Word>(std::clamp(position, 0, static_cast<int>(desktop::rules::kMaxPouce))));
  // The bar shows the list's position, except while the thumb is dragged
  // without tracking.
  if (code != desktop::rules::SB_THUMBTRACK || (Options() & desktop::rules::goThumbTracking)) {
    const QSignalBlocker bloque(b);
    b->setSliderPosition(PositionPouce(ABarre));
  }
  viewport()->update();
}

// ---- painting ----

void TZkTCustomAbstractList::paintEvent(QPaintEvent* AEvent) {
  QPainter p(viewport());
  p.setFont(font());
  FCanvas = &p;
  struct Remise {
    QPainter*& c;
    ~Remise() { c = nullptr; }
  } remise{FCanvas};
  TPeintreQt peintre(p, AEvent->region());
  Peindre(peintre);
  // The creation caption, in bold on the creation colour.
  if (EstKxSkinListe && (ZkTOptions() & desktop::rules::AvecCreation) && CreateBitmap != desktop::rules::TCreateBitmap::cbNone)
    ChargerBitmapsCreation();
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics m(gras);
  Integer gauche = 0, droite = 0;
  switch (CreateBitmap) {
    case desktop::rules::TCreateBitmap::cbIndicators: gauche = FGauche.width(), droite = FDroite.width(); break;
    case desktop::rules::TCreateBitmap::cbPlus: gauche = FPlus.width(); break;
    case desktop::rules::TCreateBitmap::cbCustom: gauche = CustomCreateBitmap ? CustomCreateBitmap->width() : 0; break;
    default: break;
  }
  TRect r;
  core::String texte;
  if (LibelleCreation([&m](const core::String& s) { return m.horizontalAdvance(VersQString(s)); }, gauche, droite, r,
                      texte)) {
    p.setFont(gras);
    p.setBrush(VersQColor(CreateColor));
    p.setPen(VersQColor(CouleurFontCreation()));
    DessinerTexteDansCellule(&p, VersQRect(r), 3, 2, VersQString(texte), DT_LEFT | DT_SINGLELINE);
    p.setFont(font());
  }
  // The sizing line and the move mark, in exclusive-or over the cells.
  if (ListState() == desktop::rules::TListState::gsColSizing || ListState() == desktop::rules::TListState::gsColMoving ||
      ListState() == desktop::rules::TListState::gsRowMoving) {
    desktop::rules::TListZkTDrawInfo d;
    CalcDrawInfo(d);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen stylo(Qt::white);
    stylo.setStyle(Qt::DotLine);
    if (ListState() == desktop::rules::TListState::gsColSizing) {
      stylo.setWidth(1);
      p.setPen(stylo);
      p.drawLine(SizingPos(), 0, SizingPos(), d.ListBoundaryY);
    } else {
      stylo.setWidth(5);
      p.setPen(stylo);
      const platform::TRect c = ListState() == desktop::rules::TListState::gsColMoving ? CellRect(MovePos(), 0)
                                                                             : CellRect(0, MovePos());
      if (ListState() == desktop::rules::TListState::gsColMoving)
        p.drawLine(c.Left, 0, c.Left, d.ListHeight);
      else
        p.drawLine(0, c.Top, d.ListWidth, c.Top);
    }
  }
}

void TZkTCustomAbstractList::resizeEvent(QResizeEvent* AEvent) {
  QAbstractScrollArea::resizeEvent(AEvent);
  MettreAJourPlagesDefilement();
}

// ---- input ----

void TZkTCustomAbstractList::keyPressEvent(QKeyEvent* AEvent) {
  core::Word vk = 0;
  switch (AEvent->key()) {
    case Qt::Key_PageUp: vk = desktop::rules::VK_PRIOR; break;
    case Qt::Key_PageDown: vk = desktop::rules::VK_NEXT; break;
    case Qt::Key_Home: vk = desktop::rules::VK_HOME; break;
    case Qt::Key_End: vk = desktop::rules::VK_END; break;
    case Qt::Key_Up: vk = desktop::rules::VK_UP; break;
    case Qt::Key_Down: vk = desktop::rules::VK_DOWN; break;
    case Qt::Key_Delete: vk = desktop::rules::VK_DELETE; break;
    case Qt::Key_Escape: vk = desktop::rules::VK_ESCAPE; break;
    default: break;
  }
  if (vk) {
    KeyDown(vk, Modificateurs(AEvent->modifiers()));
    AEvent->accept();
    return;
  }
  if (AEvent->key() == Qt::Key_Left || AEvent->key() == Qt::Key_Right) return AEvent->accept();
  if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && !(Options() & desktop::rules::goEditing)) {
    if (AvecEdition()) return AEvent->accept();
    return AEvent->ignore();
  }
  if (AEvent->key() == Qt::Key_Backspace) {
    KeyPress(desktop::rules::VK_BACK);
    return AEvent->accept();
  }
  const QString texte = AEvent->text();
  if (texte.isEmpty() || (AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return QAbstractScrollArea::keyPressEvent(AEvent);
  for (QChar c : texte) KeyPress(c.unicode());
  AEvent->accept();
}

bool TZkTCustomAbstractList::focusNextPrevChild(bool ANext) {
  if (Options() & desktop::rules::goTabs) return false;
  return QAbstractScrollArea::focusNextPrevChild(ANext);
}

void TZkTCustomAbstractList::Presser(QMouseEvent* AEvent, bool ADouble) {
  desktop::rules::TShiftState s = Modificateurs(AEvent->modifiers());
  if (ADouble) s |= desktop::rules::ssDouble;
  const QPoint p = AEvent->position().toPoint();
  FDblClicks = 0;
  MouseDown(Bouton(AEvent->button()), s, p.x(), p.y());
  // A left double click the cycles did not answer raises the event itself.
  if (ADouble && AEvent->button() == Qt::LeftButton && FDblClicks == 0) DblClick();
}

void TZkTCustomAbstractList::mousePressEvent(QMouseEvent* AEvent) { Presser(AEvent, false); }
void TZkTCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvent) { Presser(AEvent, true); }

void TZkTCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvent) {
  const QPoint p = AEvent->position().toPoint();
  MouseMove(Modificateurs(AEvent->modifiers()), p.x(), p.y());
  desktop::rules::TListZkTDrawInfo d;
  CalcDrawInfo(d);
  Integer col = 0, pos = 0, ofs = 0;
  if (ListState() == desktop::rules::TListState::gsColSizing || CalcEtatRedimensionnement(p.x(), p.y(), d, col, pos, ofs))
    viewport()->setCursor(Qt::SplitHCursor);
  else if (Curseur)
    viewport()->setCursor(*Curseur);
  else
    viewport()->unsetCursor();
}

void TZkTCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint p = AEvent->position().toPoint();
  MouseUp(Bouton(AEvent->button()), Modificateurs(AEvent->modifiers()), p.x(), p.y());
  if (OnMouseUp) OnMouseUp(*this, AEvent->button(), AEvent->modifiers(), p.x(), p.y());
}

void TZkTCustomAbstractList::wheelEvent(QWheelEvent* AEvent) {
  const int delta = AEvent->angleDelta().y();
  if (delta == 0) return AEvent->ignore();
  if (MouseWheel(delta < 0)) AEvent->accept();
}

void TZkTCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvent) {
  const QPoint p = AEvent->pos();
  if (!viewport()->rect().contains(p)) return AEvent->ignore();
  AEvent->accept();
  if (!MenuContextuelPermis(p.x(), p.y()) || !PopupMenu) return;
  const QPoint ecran =
      AEvent->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, 0)) : viewport()->mapToGlobal(p);
  PopupMenu->popup(ecran);
}

void TZkTCustomAbstractList::focusInEvent(QFocusEvent* AEvent) {
  QAbstractScrollArea::focusInEvent(AEvent);
  viewport()->update();
}

void TZkTCustomAbstractList::focusOutEvent(QFocusEvent* AEvent) {
  QAbstractScrollArea::focusOutEvent(AEvent);
  viewport()->update();
}

// ---- the draw list ----

void TZkTDrawAbstractList::MouseToCell(Integer X, Integer Y, Integer& ACol, Integer& ARow) const {
  const desktop::rules::TListCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

void TZkTDrawAbstractList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(*this);
}
void TZkTDrawAbstractList::PreTopLeftChanged(desktop::rules::TListCoord AAncien, desktop::rules::TListCoord ANouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(*this, AAncien, ANouveau);
}
void TZkTDrawAbstractList::ColumnMoved(Integer ADe, Integer AVers) {
  if (OnColumnMoved) OnColumnMoved(*this, ADe, AVers);
}
void TZkTDrawAbstractList::RowMoved(Integer ADe, Integer AVers) {
  if (OnRowMoved) OnRowMoved(*this, ADe, AVers);
}
void TZkTDrawAbstractList::DrawCell(Integer ACol, Integer ARow, TRect& ARect, desktop::rules::TListZkTDrawState AState) {
  if (OnDrawCell) OnDrawCell(*this, ACol, ARow, ARect, AState);
}
bool TZkTDrawAbstractList::SelectCell(Integer ACol, Integer ARow) {
  bool ok = true;
  if (OnSelectCell) OnSelectCell(*this, ACol, ARow, ok);
  return ok;
}
void TZkTDrawAbstractList::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(*this);
}

}  // namespace desktop::widgets
