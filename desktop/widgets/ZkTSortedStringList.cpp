#include "desktop/widgets/ZkTSortedStringList.h"

#include <QDropEvent>
#include <algorithm>

#include "desktop/widgets/GlisserDeposer.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/ZkTPanel.h"

namespace desktop::widgets {

using core::Integer;

TZkTSortedStringList::TZkTSortedStringList(QWidget* AParent)
    : QWidget(AParent), FPanelTri(new TZkTPanel(this)), FZkTStringList(nullptr) {
  setAcceptDrops(true);
  FPanelTri->SetBevelOuter(TBevelCut::bvLowered);
  FPanelTri->OnPreResize = [this](QWidget*) {
    for (TCurseurTri* t : FTri)
      if (t) t->resize(t->width(), std::max(FPanelTri->height() - 2, 0));
  };
  const char* images[2] = {"CURSEURTRI1", "CURSEURTRI2"};
  for (TypeTris i = 1; i <= 2; ++i)
    FTri[i - 1] = new TCurseurTri(FPanelTri, *this, i, ChargerBitmapDepuisRessource(images[i - 1]).Image);
  FZkTStringList = new TZkTStringList(this);
  FNombreTris = 2;
  SetNombreTris(0);
  TZkTStringList& l = *FZkTStringList;
  resize(l.ColCount() * l.DefaultColWidth(), l.RowCount() * l.DefaultRowHeight());
  l.setFocusPolicy(Qt::ClickFocus);
  l.viewport()->installEventFilter(this);
  l.installEventFilter(this);
  RelierEvenementsCommuns();
  l.OnTopLeftChanged = [this](TZkTDrawAbstractList&) {
    DisposerPanneaux();
    if (OnTopLeftChanged) OnTopLeftChanged(*this);
  };
  l.OnColumnMoved = [this](TZkTDrawAbstractList&, Integer a, Integer b) {
    DisposerPanneaux();
    if (OnColumnMoved) OnColumnMoved(*this, a, b);
  };
  l.OnColWidthsChanged = [this](desktop::rules::TListeAbstraite&) {
    DisposerPanneaux();
    if (OnColWidthsChanged) OnColWidthsChanged(*this);
  };
  l.Colonnes().SurTailleColonneChangee = [this](Integer n) {
    DisposerPanneaux();
    if (SurTailleColonneChangee) SurTailleColonneChangee(*this, n);
  };
  DisposerPanneaux();
}

TZkTSortedStringList::~TZkTSortedStringList() {
  DetruireListeRelayee(FZkTStringList, FPanelTri, [this] { LibererCurseurs(); });
}

QWidget* TZkTSortedStringList::PanneauTri() const { return FPanelTri; }

bool TZkTSortedStringList::event(QEvent* AEvenement) {
  if (AEvenement->type() != TEvenementFinGlisser::Type()) return QWidget::event(AEvenement);
  const auto* fin = static_cast<TEvenementFinGlisser*>(AEvenement);
  if (OnEndDrag) OnEndDrag(*this, fin->Cible, fin->Point);
  return true;
}

void TZkTSortedStringList::dragEnterEvent(QDragEnterEvent* AEvenement) { dragMoveEvent(AEvenement); }

void TZkTSortedStringList::dragMoveEvent(QDragMoveEvent* AEvenement) {
  bool accepte = false;
  if (OnDragOver) OnDragOver(*this, AEvenement->source(), AEvenement->position().toPoint(), accepte);
  if (accepte)
    AEvenement->acceptProposedAction();
  else
    AEvenement->ignore();
}

void TZkTSortedStringList::dropEvent(QDropEvent* AEvenement) {
  if (!OnDragDrop) return AEvenement->ignore();
  OnDragDrop(*this, AEvenement->source(), AEvenement->position().toPoint());
  AEvenement->acceptProposedAction();
}

bool TZkTSortedStringList::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (!FZkTStringList) return false;
  RelayerEvenementFenetre(AObjet, AEvenement);
  return false;
}

void TZkTSortedStringList::SetSurAccederCouleursFantome(TSurAccederCouleursFantome AEvenement) {
  FSurAccederCouleursFantome = std::move(AEvenement);
  if (!FSurAccederCouleursFantome) {
    Liste().Glisser().SurAccederCouleursFantome = nullptr;
    return;
  }
  Liste().Glisser().SurAccederCouleursFantome = [this](QColor& fond, QColor& forme) {
    FSurAccederCouleursFantome(*this, fond, forme);
  };
}

void TZkTSortedStringList::SetNombreTris(Integer ANombre) {
  ANombre = std::clamp<Integer>(ANombre, 0, 2);
  if (ANombre == FNombreTris) return;
  FNombreTris = ANombre;
  for (TypeTris i = 1; i <= 2; ++i) FTri[i - 1]->setVisible(i <= ANombre);
  FPanelTri->setVisible(ANombre > 0);
  DisposerPanneaux();
}

void TZkTSortedStringList::DisposerPanneaux() {
  if (!FZkTStringList || !FPanelTri) return;
  const int p = FPanelTri->isHidden() ? 0 : 20;
  FPanelTri->setGeometry(0, 0, width(), p);
  FZkTStringList->setGeometry(0, p, width(), std::max(height() - p, 0));
  ActualiserCurseursTri();
}

void TZkTSortedStringList::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  DisposerPanneaux();
}

void TZkTSortedStringList::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange && FZkTStringList) FZkTStringList->viewport()->update();
}

void TZkTSortedStringList::Invalidate() {
  update();
  FPanelTri->update();
  for (TCurseurTri* t : FTri) t->update();
  FZkTStringList->viewport()->update();
}

void TZkTSortedStringList::ActualiserColonnes() {
  const bool visible = !isHidden();
  hide();
  Liste().Colonnes().ActualiserColonnes();
  setVisible(visible);
}

void TZkTSortedStringList::DefilerPendantGlisser(core::Word ACode) {
  TZkTStringList& l = Liste();
  if (l.ScrollBars == desktop::rules::TScrollStyle::ssHorizontal || l.ScrollBars == desktop::rules::TScrollStyle::ssBoth)
    l.ModifyScrollBar(0, ACode, 0);
}

void TZkTSortedStringList::ApresEvenementTri() {
  FPanelTri->InvalidateChilds();
  update();
}

}  // namespace desktop::widgets
