#include "desktop/widgets/CurseursTri.h"

#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/ZkTStringList.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::widgets {

using core::Integer;

namespace {

constexpr Integer kEcartSkinne = 3;

// Halves to even, as the layout rounds.
Integer Arrondi(double AValeur) { return static_cast<Integer>(std::nearbyint(AValeur)); }

}  // namespace

// ---- the cursor

TCurseurTri::TCurseurTri(QWidget* APanneau, TListeACurseursTri& AListe, TypeTris ANumeroTri, const QImage& AImage)
    : QWidget(APanneau), FListe(AListe), FImage(new QLabel(this)), FLabel(new QLabel(this)), FNumeroTri(ANumeroTri) {
  setAutoFillBackground(false);
  FImage->installEventFilter(this);
  FLabel->installEventFilter(this);
  FLabel->setVisible(!FListe.CurseursSkinnes());
  SetImageCurseur(AImage);
  move(x(), 1);
}

void TCurseurTri::SetImageCurseur(const QImage& AImage) {
  FImageSource = AImage;
  FLargeurImage = AImage.width();
  FHauteurImage = AImage.height();
  FImage->setPixmap(QPixmap::fromImage(AvecCouleurTransparente(AImage, VersQColor(clFuchsia))));
  FImage->resize(FLargeurImage, FHauteurImage);
  Disposer();
  Positionner();
}

Integer TCurseurTri::Ecart() const { return FListe.CurseursSkinnes() ? kEcartSkinne : 0; }

Integer TCurseurTri::LargeurLibelle() const { return FLabel->isVisibleTo(this) ? FLabel->width() : 0; }

void TCurseurTri::SetLibelle(const QString& ALibelle) {
  FLibelle = ALibelle;
  FLabel->setText(ALibelle);
  FLabel->adjustSize();
  if (ALibelle.isEmpty()) FLabel->resize(0, FLabel->height());
  if (FListe.CurseursSkinnes()) FLabel->setVisible(!ALibelle.isEmpty());
  Disposer();
  Positionner();
}

core::String TCurseurTri::NomColonne() const {
  return FListe.ListeDesTris().Colonnes().NomColonneNumero(FNumeroColonne);
}

void TCurseurTri::SetNomColonne(const core::String& ANom) {
  if (Place()) FListe.SetTrisChanges(0);
  SetNumeroColonne(FListe.ListeDesTris().Colonnes().NumeroColonneParNom(ANom));
}

void TCurseurTri::SetNumeroColonne(Integer ANumero) {
  const desktop::rules::TColonnesListe& c = FListe.ListeDesTris().Colonnes();
  if (ANumero <= 0 || ANumero > c.TotalColCount()) return;
  auto permise = [&](Integer n) { return n > 0 && n != FColonneInterdite && c.ColonneAfficheeNumero(n); };
  Integer trouvee = ANumero;
  if (!permise(ANumero)) {
    // The nearest allowed column before it in display order, else after it;
    // with none, the cursor keeps its column.
    trouvee = FNumeroColonne;
    const Integer p = c.PositionOrdreColonne(ANumero);
    bool ok = false;
    for (Integer q = p; q >= 1 && !ok; --q)
      if (permise(c.NumeroColonneOrdre(q))) trouvee = c.NumeroColonneOrdre(q), ok = true;
    for (Integer q = p; q <= c.TotalColCount() && !ok; ++q)
      if (permise(c.NumeroColonneOrdre(q))) trouvee = c.NumeroColonneOrdre(q), ok = true;
  }
  const Integer ancienne = FNumeroColonne;
  FNumeroColonne = trouvee;
  Positionner();
  if (!FListe.Inversion() && trouvee == ancienne) return;
  FListe.SetTrisChanges(FListe.TrisChanges() | Tris(FNumeroTri));
  FListe.SignalerChangementTri(*this, false, ancienne, trouvee);
}

void TCurseurTri::Positionner() {
  if (!Place()) return;
  const desktop::rules::TColonnesListe& c = FListe.ListeDesTris().Colonnes();
  const core::String nom = c.NomColonneNumero(FNumeroColonne);
  const Integer gauche = FListe.PositionVisible(c.PositionColParNom(nom)) +
                         Arrondi((c.LargeurColonneNumero(FNumeroColonne) - FLargeurImage) / 2.0);
  const Integer largeur = FLargeurImage + Ecart() + LargeurLibelle();
  if (gauche != x() || largeur != width()) setGeometry(gauche, y(), largeur, height());
}

void TCurseurTri::Disposer() {
  // Centring rounds toward zero.
  FImage->move(0, (height() - FHauteurImage) / 2);
  FLabel->move(FLargeurImage + Ecart(), (height() - FLabel->height()) / 2);
}

void TCurseurTri::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

bool TCurseurTri::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet != FImage && AObjet != FLabel) return QWidget::eventFilter(AObjet, AEvenement);
  const QEvent::Type t = AEvenement->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
      t != QEvent::MouseButtonDblClick)
    return QWidget::eventFilter(AObjet, AEvenement);
  // The plain cursor drags by its picture only.
  if (AObjet == FLabel && !FListe.CurseursSkinnes()) return false;
  auto* e = static_cast<QMouseEvent*>(AEvenement);
  // In the cursor's coordinates, so that a grab by the label does not jump.
  const Integer x = static_cast<QWidget*>(AObjet)->x() + e->position().toPoint().x();
  switch (t) {
    case QEvent::MouseButtonPress:
      if (e->button() == Qt::LeftButton) Presser(x);
      break;
    case QEvent::MouseMove:
      if (FDragging) Bouger(x);
      break;
    case QEvent::MouseButtonRelease:
      if (FDragging && e->button() == Qt::LeftButton) Relacher(x);
      break;
    default:
      if (AObjet == FImage && e->button() == Qt::LeftButton) DoubleCliquer();
      break;
  }
  return true;
}

void TCurseurTri::Presser(Integer AX) {
  if (desktop::rules::TerminerSaisieEnCellule(false)) return;
  FX0 = FLargeurImage / 2 - AX;
  raise();
  setCursor(Qt::BlankCursor);
  FDragging = true;
}

void TCurseurTri::Bouger(Integer AX) {
  const Integer l = FLargeurImage / 2;
  const Integer pw = parentWidget()->width(), cw = width();
  Integer c = CentreDepuis(AX);
  if (c <= l) {
    c = l + 1;
    FListe.DefilerPendantGlisser(desktop::rules::SB_LINEUP);
  } else if (c - l > pw - cw) {
    c = pw - cw + l - 1;
    FListe.DefilerPendantGlisser(desktop::rules::SB_LINEDOWN);
  }
  if (c - l != x()) move(c - l, y());
}

void TCurseurTri::Relacher(Integer AX) {
  unsetCursor();
  FDragging = false;
  const Integer l = FLargeurImage / 2;
  const Integer pw = parentWidget()->width(), cw = width();
  // Skinned: the column under the cursor's centre; plain: under the pointer.
  const Integer c = FListe.CurseursSkinnes() ? std::clamp(CentreDepuis(AX), l + 1, std::max(l + 1, pw - cw + l))
                                             : std::clamp(AX + x(), l + 1, std::max(l + 1, pw - cw + l));
  FListe.SetInversion(true);
  SetNomColonne(FListe.ListeDesTris().Colonnes().NomColonneALaPosition(FListe.PositionVirtuelle(c)));
  FListe.SetInversion(false);
}

void TCurseurTri::DoubleCliquer() {
  FListe.SetTrisChanges(Tris(FNumeroTri));
  FListe.SignalerChangementTri(*this, true, FNumeroColonne, FNumeroColonne);
}

// ---- what both lists share

Integer TListeACurseursTri::FrontiereFixe() const {
  TZkTStringList& l = ListeDesTris();
  return l.Colonnes().PositionColParNom(l.Colonnes().NomColonneAffichee(l.FixedCols() + 1));
}

Integer TListeACurseursTri::DecalageDefilement() const {
  TZkTStringList& l = ListeDesTris();
  return l.Colonnes().PositionColParNom(l.Colonnes().NomColonneAffichee(l.LeftCol() + 1)) - FrontiereFixe();
}

Integer TListeACurseursTri::PositionVirtuelle(Integer AX) const {
  return AX < FrontiereFixe() ? AX : AX + DecalageDefilement();
}

Integer TListeACurseursTri::PositionVisible(Integer AX) const {
  return AX < FrontiereFixe() ? AX : AX - DecalageDefilement();
}

void TListeACurseursTri::SignalerChangementTri(TCurseurTri& ACurseur, bool ADoubleClic, Integer AAncienne,
                                               Integer ANouvelle) {
  if (FNombreTris == 0 || (ACurseur.NumeroTri() == 2 && FNombreTris == 1)) return;
  const bool memePlace = !ADoubleClic && ANouvelle == AAncienne;
  TCurseurTri* t1 = Curseur(1);
  TCurseurTri* t2 = Curseur(2);
  bool complet = t1 && t1->Place() && (FNombreTris < 2 || (t2 && t2->Place()));
  if (FNombreTris == 2) {
    TCurseurTri* autre = ACurseur.NumeroTri() == 1 ? t2 : t1;
    if (autre && autre != &ACurseur && autre->NumeroColonne() == ANouvelle && ANouvelle != AAncienne) {
      // The other cursor takes this one's former column; its own change
      // has raised the event.
      autre->SetColonneInterdite(ANouvelle);
      autre->SetNumeroColonne(AAncienne);
      autre->SetColonneInterdite(0);
      complet = false;
    }
  }
  if (!memePlace && !complet) return;
  QWidget* emetteur = EmetteurTri();
  if (memePlace && FInversion) {
    if (SurInverserTri) SurInverserTri(emetteur, FTrisChanges);
  } else if (SurTrierColonnes) {
    SurTrierColonnes(emetteur, FTrisChanges);
  }
  FInversion = false;
  ApresEvenementTri();
  ListeDesTris().AfficherLigneSelectionnee();
}

void TListeACurseursTri::LibererCurseurs() {
  for (TCurseurTri*& t : FTri) {
    delete t;
    t = nullptr;
  }
}

void TListeACurseursTri::ActualiserCurseursTri() {
  TCurseurTri* t1 = Curseur(1);
  TCurseurTri* t2 = Curseur(2);
  const bool deux = FNombreTris == 2 && t1 && t2;
  if (deux) {
    t1->SetColonneInterdite(t2->NumeroColonne());
    t2->SetColonneInterdite(t1->NumeroColonne());
  }
  for (TCurseurTri* t : {t1, t2})
    if (t) t->SetNumeroColonne(t->NumeroColonne());
  for (TCurseurTri* t : {t1, t2})
    if (t) t->SetColonneInterdite(0);
}

}  // namespace desktop::widgets
