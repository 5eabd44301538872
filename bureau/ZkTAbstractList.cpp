#include "bureau/ZkTAbstractList.h"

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

#include "bureau/CurseursNommes.h"
#include "bureau/KxDessin.h"
#include "bureau/KxFrame.h"
#include "bureau/Ressources.h"
#include "ui/EtatSaisie.h"

namespace bureau {

using core::Integer;
using platform::TRect;

namespace {

QRect VersQRect(const TRect& R) { return QRect(R.Left, R.Top, R.Right - R.Left, R.Bottom - R.Top); }

ui::TShiftState Modificateurs(Qt::KeyboardModifiers M) {
  ui::TShiftState s = 0;
  if (M & Qt::ShiftModifier) s |= ui::ssShift;
  if (M & Qt::ControlModifier) s |= ui::ssCtrl;
  if (M & Qt::AltModifier) s |= ui::ssAlt;
  return s;
}

ui::TBoutonSouris Bouton(Qt::MouseButton B) {
  return B == Qt::RightButton ? ui::TBoutonSouris::mbRight
                              : (B == Qt::MiddleButton ? ui::TBoutonSouris::mbMiddle : ui::TBoutonSouris::mbLeft);
}

// The painter the list's walk draws through.
class TPeintreQt : public ui::IPeintreListe {
 public:
  TPeintreQt(QPainter& P, const QRegion& AClip) : FP(P), FClip(AClip) {}
  void Ligne(Integer X1, Integer Y1, Integer X2, Integer Y2, ui::TCouleurListe C, Integer L) override {
    // A line of width L laid from its position rightward (downward).
    const QColor q = VersQColor(C);
    if (X1 == X2)
      FP.fillRect(X1 - L / 2, Y1, L, Y2 - Y1, q);
    else
      FP.fillRect(X1, Y1 - L / 2, X2 - X1, L, q);
  }
  bool RectVisible(const TRect& R) const override { return FClip.intersects(VersQRect(R)); }
  void RemplirRect(const TRect& R, ui::TCouleurListe C) override { FP.fillRect(VersQRect(R), VersQColor(C)); }
  void Pinceau(ui::TCouleurListe AFond, ui::TCouleurListe ATexte) override {
    FP.setBrush(VersQColor(AFond));
    FP.setPen(VersQColor(ATexte));
  }
  void BordClair(const std::vector<platform::TPoint>& APoints) override {
    const QPen ancien = FP.pen();
    FP.setPen(VersQColor(ui::kclBtnHighlight));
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

TZkTCustomAbstractList::TZkTCustomAbstractList(QWidget* AParent, ui::THorlogeMs AHorloge)
    : QAbstractScrollArea(AParent), ui::TListeAbstraite(std::move(AHorloge)) {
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
    b->setPageStep(ui::kMaxPouce / 10);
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
  setFrameStyle(BorderStyle == ui::TBorderStyle::bsSingle ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
  setLineWidth(BorderStyle == ui::TBorderStyle::bsSingle ? 2 : 0);
  const auto politique = [](bool montre) { return montre ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; };
  setHorizontalScrollBarPolicy(politique(ScrollBars == ui::TScrollStyle::ssHorizontal ||
                                         ScrollBars == ui::TScrollStyle::ssBoth));
  setVerticalScrollBarPolicy(politique(ScrollBars == ui::TScrollStyle::ssVertical ||
                                       ScrollBars == ui::TScrollStyle::ssBoth));
}

void TZkTCustomAbstractList::ChargerBitmapsCreation() {
  if (FBitmapsChargees) return;
  FBitmapsChargees = true;
  auto charger = [](const char* nom) {
    QImage image = ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, nom);
    return AvecCouleurTransparente(image, QColor(0xC0, 0xC0, 0xC0));
  };
  if (CreateBitmap == ui::TCreateBitmap::cbIndicators) {
    FGauche = charger("CREATIONGAUCHE");
    FDroite = charger("CREATIONDROITE");
  } else if (CreateBitmap == ui::TCreateBitmap::cbPlus) {
    FPlus = charger("CREATIONPLUS");
  }
}

// ---- the window ----

ui::TFenetreListe TZkTCustomAbstractList::Fenetre() const {
  ui::TFenetreListe f;
  f.Existe = true;
  f.LargeurClient = viewport()->width();
  f.HauteurClient = viewport()->height();
  f.BarreVerticaleVisible = verticalScrollBar()->isVisible();
  f.LargeurBarreVerticale = f.BarreVerticaleVisible ? verticalScrollBar()->width() : 0;
  // The outer width as the geometry counts it: the client plus the sunken
  // edge and the bar, so that the right fixed columns end at the client's edge.
  f.LargeurExterieure =
      f.LargeurClient + (BorderStyle == ui::TBorderStyle::bsSingle ? 4 : 0) + f.LargeurBarreVerticale;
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
  if (ui::UneSaisieEstEnCours()) return;
  QScrollBar* b = ABarre == 0 ? horizontalScrollBar() : verticalScrollBar();
  core::Word code = ui::SB_ENDSCROLL;
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd: code = ui::SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = ui::SB_LINEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = ui::SB_PAGEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = ui::SB_PAGEUP; break;
    case QAbstractSlider::SliderToMinimum: code = ui::SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = ui::SB_BOTTOM; break;
    case QAbstractSlider::SliderMove: code = ui::SB_THUMBTRACK; break;
    case -1: code = ui::SB_THUMBPOSITION; break;
    default: return;
  }
  const int position = b->sliderPosition();
  ModifyScrollBar(ABarre, code, static_cast<core::Word>(std::clamp(position, 0, static_cast<int>(ui::kMaxPouce))));
  // The bar shows the list's position, except while the thumb is dragged
  // without tracking.
  if (code != ui::SB_THUMBTRACK || (Options() & ui::goThumbTracking)) {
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
  if (EstKxSkinListe && (ZkTOptions() & ui::AvecCreation) && CreateBitmap != ui::TCreateBitmap::cbNone)
    ChargerBitmapsCreation();
  QFont gras = font();
  gras.setBold(true);
  const QFontMetrics m(gras);
  Integer gauche = 0, droite = 0;
  switch (CreateBitmap) {
    case ui::TCreateBitmap::cbIndicators: gauche = FGauche.width(), droite = FDroite.width(); break;
    case ui::TCreateBitmap::cbPlus: gauche = FPlus.width(); break;
    case ui::TCreateBitmap::cbCustom: gauche = CustomCreateBitmap ? CustomCreateBitmap->width() : 0; break;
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
  if (ListState() == ui::TListState::gsColSizing || ListState() == ui::TListState::gsColMoving ||
      ListState() == ui::TListState::gsRowMoving) {
    ui::TListZkTDrawInfo d;
    CalcDrawInfo(d);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen stylo(Qt::white);
    stylo.setStyle(Qt::DotLine);
    if (ListState() == ui::TListState::gsColSizing) {
      stylo.setWidth(1);
      p.setPen(stylo);
      p.drawLine(SizingPos(), 0, SizingPos(), d.ListBoundaryY);
    } else {
      stylo.setWidth(5);
      p.setPen(stylo);
      const platform::TRect c = ListState() == ui::TListState::gsColMoving ? CellRect(MovePos(), 0)
                                                                             : CellRect(0, MovePos());
      if (ListState() == ui::TListState::gsColMoving)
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
    case Qt::Key_PageUp: vk = ui::VK_PRIOR; break;
    case Qt::Key_PageDown: vk = ui::VK_NEXT; break;
    case Qt::Key_Home: vk = ui::VK_HOME; break;
    case Qt::Key_End: vk = ui::VK_END; break;
    case Qt::Key_Up: vk = ui::VK_UP; break;
    case Qt::Key_Down: vk = ui::VK_DOWN; break;
    case Qt::Key_Delete: vk = ui::VK_DELETE; break;
    case Qt::Key_Escape: vk = ui::VK_ESCAPE; break;
    default: break;
  }
  if (vk) {
    KeyDown(vk, Modificateurs(AEvent->modifiers()));
    AEvent->accept();
    return;
  }
  if (AEvent->key() == Qt::Key_Left || AEvent->key() == Qt::Key_Right) return AEvent->accept();
  if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) && !(Options() & ui::goEditing)) {
    if (AvecEdition()) return AEvent->accept();
    return AEvent->ignore();
  }
  if (AEvent->key() == Qt::Key_Backspace) {
    KeyPress(ui::VK_BACK);
    return AEvent->accept();
  }
  const QString texte = AEvent->text();
  if (texte.isEmpty() || (AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return QAbstractScrollArea::keyPressEvent(AEvent);
  for (QChar c : texte) KeyPress(c.unicode());
  AEvent->accept();
}

bool TZkTCustomAbstractList::focusNextPrevChild(bool ANext) {
  if (Options() & ui::goTabs) return false;
  return QAbstractScrollArea::focusNextPrevChild(ANext);
}

void TZkTCustomAbstractList::Presser(QMouseEvent* AEvent, bool ADouble) {
  ui::TShiftState s = Modificateurs(AEvent->modifiers());
  if (ADouble) s |= ui::ssDouble;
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
  ui::TListZkTDrawInfo d;
  CalcDrawInfo(d);
  Integer col = 0, pos = 0, ofs = 0;
  if (ListState() == ui::TListState::gsColSizing || CalcEtatRedimensionnement(p.x(), p.y(), d, col, pos, ofs))
    viewport()->setCursor(Qt::SplitHCursor);
  else
    viewport()->unsetCursor();
}

void TZkTCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent) {
  const QPoint p = AEvent->position().toPoint();
  MouseUp(Bouton(AEvent->button()), Modificateurs(AEvent->modifiers()), p.x(), p.y());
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
  const ui::TListCoord c = MouseCoord(X, Y);
  ACol = c.X;
  ARow = c.Y;
}

void TZkTDrawAbstractList::RowCountChanged() {
  if (OnRowCountChanged) OnRowCountChanged(*this);
}
void TZkTDrawAbstractList::PreTopLeftChanged(ui::TListCoord AAncien, ui::TListCoord ANouveau) {
  if (OnPreTopLeftChanged) OnPreTopLeftChanged(*this, AAncien, ANouveau);
}
void TZkTDrawAbstractList::ColumnMoved(Integer ADe, Integer AVers) {
  if (OnColumnMoved) OnColumnMoved(*this, ADe, AVers);
}
void TZkTDrawAbstractList::RowMoved(Integer ADe, Integer AVers) {
  if (OnRowMoved) OnRowMoved(*this, ADe, AVers);
}
void TZkTDrawAbstractList::DrawCell(Integer ACol, Integer ARow, TRect& ARect, ui::TListZkTDrawState AState) {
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

}  // namespace bureau
