#include "desktop/widgets/ZkTStringList.h"

#include <QPainter>

#include "desktop/widgets/CurseursNommes.h"

namespace desktop::widgets {

TColonnesZkTStringList::TColonnesZkTStringList(TZkTStringList& AListe)
    : desktop::rules::TColonnesListe(AListe), FZkTListe(AListe) {}

void TColonnesZkTStringList::DefinirMode(desktop::rules::TZkTOptions AMode) {
  desktop::rules::TColonnesListe::DefinirMode(AMode);
  FZkTListe.DefinirModeState(AMode);
}

void TColonnesZkTStringList::BasculerHint(bool AActif) { FZkTListe.BasculerHint(AActif); }

void TColonnesZkTStringList::SignalerEdition(bool AEnEdition, desktop::rules::TListCoord ACellule) {
  FZkTListe.DefinirEnEdition(AEnEdition, ACellule);
  if (!AEnEdition && FZkTListe.FCelluleBlanche != desktop::rules::kAucuneCellule) {
    const desktop::rules::TListCoord c = FZkTListe.FCelluleBlanche;
    FZkTListe.FCelluleBlanche = desktop::rules::kAucuneCellule;
    FZkTListe.InvaliderRect(FZkTListe.CellRect(c.X, c.Y));
  }
}

void TColonnesZkTStringList::EffacerCellule(desktop::rules::TListCoord ACellule) {
  // Painting happens in the paint event: the cell is repainted white now,
  // and stays white under the field while its edit runs.
  FZkTListe.FCelluleBlanche = ACellule;
  const platform::TRect r = FZkTListe.CellRect(ACellule.X, ACellule.Y);
  FZkTListe.viewport()->repaint(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

TZkTStringList::TZkTStringList(QWidget* AParent)
    : TZkTDrawAbstractList(AParent), HintCursor(CurseurProgramme(kCurseurClicDroit)), NormalCursor(viewport()->cursor()) {
  // The window's updates are held while the columns change, and given back
  // as they were; hiding it would take the focus from a running edit.
  FColonnes.Cacher = [this] {
    if (FSuspensions++ == 0) {
      FMisesAJourAvant = updatesEnabled();
      setUpdatesEnabled(false);
    }
  };
  FColonnes.Montrer = [this] {
    if (FSuspensions > 0 && --FSuspensions == 0) setUpdatesEnabled(FMisesAJourAvant);
  };
  FGlisser.RequeteSuppression = [this](desktop::rules::TListCoord c) { return RequeteSuppression(c); };
  FGlisser.RequeteDeplacement = [this](desktop::rules::TListCoord c) { return RequeteDeplacement(c); };
  FGlisser.Supprimer = [this] { Supprimer(); };
  FGlisser.CelluleSous = [this](QPoint p) { return CelluleSous(p); };
  FGlisser.BasculerHint = [this](bool AActif) { BasculerHint(AActif); };
  FGlisser.Deplacer = [this](QPoint p) {
    Deplacer(desktop::rules::TBoutonSouris::mbLeft, FModificateursRelache, p.x(), p.y());
  };
}

TZkTStringList::~TZkTStringList() {
  FGlisser.Abandonner();
  LibererBulle();
}

void TZkTStringList::ColumnMoved(core::Integer ADe, core::Integer AVers) {
  FColonnes.ColonneDeplacee(ADe, AVers);
  viewport()->update();
  TZkTDrawAbstractList::ColumnMoved(ADe, AVers);
}

void TZkTStringList::RowMoved(core::Integer ADe, core::Integer AVers) {
  viewport()->update();
  TZkTDrawAbstractList::RowMoved(ADe, AVers);
}

void TZkTStringList::DrawCell(core::Integer ACol, core::Integer ARow, platform::TRect& ARect,
                              desktop::rules::TListZkTDrawState AState) {
  const auto fond = [this](const platform::TRect& r) {
    if (QPainter* p = Canvas()) p->fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), p->brush());
  };
  const bool decrite = ACol >= 0 && ACol < FColonnes.TotalColCount();
  if (decrite && (ZkTOptions() & desktop::rules::AvecCreation) && ARow == FixedRows() - 1 &&
      CreateBitmap != desktop::rules::TCreateBitmap::cbNone) {
    // The column draws beside the pictures, which go over the full cell.
    ChargerBitmapsCreation();
    platform::TRect r = ARect;
    if (ACol == 0) {
      int l = 0;
      if (CreateBitmap == desktop::rules::TCreateBitmap::cbIndicators) l = ImageCreationGauche().width();
      else if (CreateBitmap == desktop::rules::TCreateBitmap::cbPlus) l = ImageCreationPlus().width();
      else if (CustomCreateBitmap) l = CustomCreateBitmap->width();
      r.Left += l + 2;
    }
    if (CreateBitmap == desktop::rules::TCreateBitmap::cbIndicators && ACol == ColCount() - 1)
      r.Right -= ImageCreationDroite().width() + 2;
    FColonnes.DessinerCellule(ACol, ARow, r, AState, fond);
    PeindreImagesCreation(ACol, ARect);
  } else if (decrite) {
    FColonnes.DessinerCellule(ACol, ARow, ARect, AState, fond);
  }
  if (FCelluleBlanche == desktop::rules::TListCoord{ACol, ARow})
    if (QPainter* p = Canvas()) p->fillRect(QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height()), Qt::white);
  TZkTDrawAbstractList::DrawCell(ACol, ARow, ARect, AState);
}

void TZkTStringList::PeindreImagesCreation(core::Integer ACol, const platform::TRect& ARect) {
  QPainter* p = Canvas();
  if (!p) return;
  const auto gauche = [&](const QImage& AImage) {
    if (!AImage.isNull()) p->drawImage(ARect.Left + 1, (ARect.Top + ARect.Bottom - AImage.height()) / 2, AImage);
  };
  if (ACol == 0) {
    switch (CreateBitmap) {
      case desktop::rules::TCreateBitmap::cbIndicators: gauche(ImageCreationGauche()); break;
      case desktop::rules::TCreateBitmap::cbPlus: gauche(ImageCreationPlus()); break;
      case desktop::rules::TCreateBitmap::cbCustom: if (CustomCreateBitmap) gauche(*CustomCreateBitmap); break;
      default: break;
    }
  }
  if (CreateBitmap == desktop::rules::TCreateBitmap::cbIndicators && ACol == ColCount() - RightFixedCols() - 1) {
    const QImage& d = ImageCreationDroite();
    if (!d.isNull()) p->drawImage(ARect.Right - d.width() - 1, (ARect.Top + ARect.Bottom - d.height()) / 2, d);
  }
}

// Without described columns the list behaves as the base one: the owner edits.
void TZkTStringList::EditerCreation(desktop::rules::TListCoord ACellule) {
  if (FColonnes.TotalColCount() == 0) return TZkTDrawAbstractList::EditerCreation(ACellule);
  FCycles.EditerCreation(ACellule);
  InvalidateRow(FixedRows() - 1);
}

void TZkTStringList::EditerModification(desktop::rules::TListCoord ACellule) {
  if (FColonnes.TotalColCount() == 0) return TZkTDrawAbstractList::EditerModification(ACellule);
  FCycles.EditerModification(ACellule);
  DblClick();
}

std::unique_ptr<desktop::rules::TInfoColonneCallbacks> TZkTStringList::CreerColonneMM(
    const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM, desktop::rules::TZkTDrawCellProcObj ATitreObj,
    desktop::rules::TZkTDrawCellProcObj ACreationObj, desktop::rules::TZkTDrawCellProcObj ACelluleObj, desktop::rules::TZkTEditCellProcObj AEditionObj,
    desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
    desktop::rules::TZkTEditCellProc AEdition, const core::String& ADefaultHintCelluleTitre) {
  auto c = FColonnes.CreerColonne(ANom, ALargeur, std::move(ATitreObj), std::move(ACreationObj),
                                  std::move(ACelluleObj), std::move(AEditionObj), ATitre, ACreation, ACellule,
                                  AEdition, ADefaultHintCelluleTitre);
  c->LargeurMM = ALargeurMM;
  return c;
}

core::Cardinal TZkTStringList::DefinirColonneMM(const core::String& ANom, core::Integer ALargeur,
                                                core::Integer ALargeurMM, desktop::rules::TZkTDrawCellProc ATitre,
                                                desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
                                                desktop::rules::TZkTEditCellProc AEdition, const core::String& AHint) {
  return FColonnes.AjouterColonne(CreerColonneMM(ANom, ALargeur, ALargeurMM, nullptr, nullptr, nullptr, nullptr,
                                                 ATitre, ACreation, ACellule, AEdition, AHint));
}

core::Cardinal TZkTStringList::DefinirColonneMM(const core::String& ANom, core::Integer ALargeur,
                                                core::Integer ALargeurMM, desktop::rules::TZkTDrawCellProcObj ATitre,
                                                desktop::rules::TZkTDrawCellProcObj ACreation, desktop::rules::TZkTDrawCellProcObj ACellule,
                                                desktop::rules::TZkTEditCellProcObj AEdition, const core::String& AHint) {
  return FColonnes.AjouterColonne(CreerColonneMM(ANom, ALargeur, ALargeurMM, std::move(ATitre),
                                                 std::move(ACreation), std::move(ACellule), std::move(AEdition),
                                                 nullptr, nullptr, nullptr, nullptr, AHint));
}

void TZkTStringList::ColWidthsChanged() {
  FColonnes.LargeursGrilleChangees();
  TZkTDrawAbstractList::ColWidthsChanged();
}

bool TZkTStringList::EstLigneTitre(core::Integer ARow) const {
  const bool creation = (ZkTOptions() & desktop::rules::AvecCreation) && ARow == FixedRows() - 1;
  return ARow == 0 || (ARow >= 0 && ARow < FixedRows() && !creation);
}

QString TZkTStringList::TexteHint(core::Integer ACol, core::Integer ARow) const {
  if (OnZkTHint) {
    const QString t = OnZkTHint(const_cast<TZkTStringList&>(*this), ACol, ARow);
    if (!t.isEmpty()) return t;
  }
  const desktop::rules::TInfoColonne* c = FColonnes.Colonne(FColonnes.NumeroColonneAffichee(ACol + 1));
  return c ? QString::fromStdU16String(c->HintCelluleTitre()).trimmed() : QString();
}

QPoint TZkTStringList::AncreBulle(desktop::rules::TListCoord ACellule) const {
  const platform::TRect r = CellRect(ACellule.X, ACellule.Y);
  if (EstKxSkinListe) {
    const int h = Fantome() ? Fantome()->height() : 0;
    return viewport()->mapToGlobal(QPoint((r.Left + r.Right) / 2, r.Top - h));
  }
  const bool court = height() < (FixedRows() + 1) * DefaultRowHeight();
  const platform::TRect dessous = court ? r : CellRect(ACellule.X, ACellule.Y + 1);
  return viewport()->mapToGlobal(QPoint(dessous.Left, dessous.Top));
}

void TZkTStringList::MontrerBulle(desktop::rules::TListCoord ACellule, const QString& ATexte) {
  TFantome* f = Fantome();
  if (!f) return;
  f->SetCaption(ATexte);
  f->raise();
  PositionnerFantome(AncreBulle(ACellule), true);
  f->show();
}

void TZkTStringList::LibererBulle() {
  if (!FDraggingPourZkTHint) return;
  FDraggingPourZkTHint = false;
  viewport()->releaseMouse();
  LibererFantome();
  BasculerHint(true);
  RetablirCurseurNormal();
}

void TZkTStringList::RetablirCurseurNormal() {
  if (!FCurseurHint) return;
  FCurseurHint = false;
  viewport()->setCursor(NormalCursor);
}

void TZkTStringList::mousePressEvent(QMouseEvent* AEvent) {
  if (FDraggingPourZkTHint && AEvent->button() == Qt::LeftButton) return;  // ignored while the bubble shows
  TZkTDrawAbstractList::mousePressEvent(AEvent);
  const QPoint p = AEvent->position().toPoint();
  const desktop::rules::TListCoord c = CelluleSous(p);
  if (AEvent->button() == Qt::RightButton && ShowZkTHint && c != desktop::rules::kAucuneCellule && EstLigneTitre(c.Y)) {
    const QString texte = TexteHint(c.X, c.Y);
    if (texte.isEmpty()) return;
    BasculerHint(false);
    TDescriptionListeFantome d;
    d.Skinne = EstKxSkinListe;
    CreerFantomeBulle(d, true);
    MontrerBulle(c, texte);
    viewport()->grabMouse();
    FDraggingPourZkTHint = true;
    return;
  }
  if (AEvent->button() != Qt::LeftButton) return;
  if (c == desktop::rules::kAucuneCellule || c.Y < FixedRows()) return;
  const desktop::rules::TZkTOptions mode = ModeState();
  if (mode == desktop::rules::AvecSuppression || mode == desktop::rules::AvecDeplacement)
    FGlisser.Armer(mode, viewport()->mapToGlobal(p), c);
}

void TZkTStringList::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  if (FDraggingPourZkTHint) return;
  TZkTDrawAbstractList::mouseDoubleClickEvent(AEvent);
}

void TZkTStringList::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FDraggingPourZkTHint) {
    const QPoint p = AEvent->position().toPoint();
    if (!viewport()->rect().contains(p)) return LibererBulle();
    const desktop::rules::TListCoord c = CelluleSous(p);
    const QString texte = c != desktop::rules::kAucuneCellule && EstLigneTitre(c.Y) ? TexteHint(c.X, c.Y) : QString();
    TFantome* f = Fantome();
    if (!f) return;
    if (texte.isEmpty()) {
      f->hide();
      f->SetCaption(QString());
      viewport()->releaseMouse();
      RetablirCurseurNormal();
    } else {
      if (!FCurseurHint) {
        NormalCursor = viewport()->cursor();
        viewport()->setCursor(HintCursor);
        FCurseurHint = true;
      }
      if (texte != f->Caption()) MontrerBulle(c, texte);
    }
    return;
  }
  TZkTDrawAbstractList::mouseMoveEvent(AEvent);
  FGlisser.Bouger(viewport()->mapToGlobal(AEvent->position().toPoint()));
}

void TZkTStringList::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::RightButton && FDraggingPourZkTHint) return LibererBulle();
  FModificateursRelache = 0;
  if (AEvent->modifiers() & Qt::ShiftModifier) FModificateursRelache |= desktop::rules::ssShift;
  if (AEvent->modifiers() & Qt::ControlModifier) FModificateursRelache |= desktop::rules::ssCtrl;
  if (AEvent->modifiers() & Qt::AltModifier) FModificateursRelache |= desktop::rules::ssAlt;
  FGlisser.Relacher(viewport()->mapToGlobal(AEvent->position().toPoint()));
  TZkTDrawAbstractList::mouseReleaseEvent(AEvent);
}

void TZkTStringList::focusOutEvent(QFocusEvent* AEvent) {
  // The ghost goes with the focus; an edit's field taking it is no drag.
  if (FGlisser.Dragging()) FGlisser.Abandonner();
  LibererBulle();
  TZkTDrawAbstractList::focusOutEvent(AEvent);
}

void TZkTStringList::leaveEvent(QEvent* AEvent) {
  if (FGlisser.Dragging()) FGlisser.Abandonner();
  LibererBulle();
  TZkTDrawAbstractList::leaveEvent(AEvent);
}

}  // namespace desktop::widgets
