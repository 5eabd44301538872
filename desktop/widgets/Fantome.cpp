#include "desktop/widgets/Fantome.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxHint.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/rules/OutilsDessin.h"

namespace desktop::widgets {

namespace {

std::unique_ptr<TFantome>& Instance() {
  static std::unique_ptr<TFantome> f;
  return f;
}

constexpr int kDrapeauxBulle = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

platform::TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

QRect MesureTexte(const QWidget& w, const QString& t) {
  return QFontMetrics(w.font()).boundingRect(QRect(0, 0, w.width(), 0), kDrapeauxBulle, t);
}

}  // namespace

TFantome::TFantome(bool ASkinne)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      FSurKxSkinListe(ASkinne),
      FCouleur(VersQColor(clBtnFace)) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(132, 23);
}

void TFantome::SetInverserBulle(bool v) {
  if (v == FInverserBulle) return;
  FInverserBulle = v;
  FNeedCalcRgn = true;
  update();
}

void TFantome::SetCaption(const QString& c) {
  FCaption = c;
  update();
}

void TFantome::SetCouleur(const QColor& c) {
  FCouleur = c;
  update();
}

void TFantome::SetCouleurTexte(const QColor& c) {
  FCouleurTexte = c;
  update();
}

void TFantome::resizeEvent(QResizeEvent* e) {
  if (FSurKxSkinListe) FNeedCalcRgn = true;
  QWidget::resizeEvent(e);
}

void TFantome::CalculerRegion() {
  const desktop::rules::TFormeBulle f = desktop::rules::CalculerRegionFantome(width(), height(), PourZkTHint, FInverserBulle);
  setMask(RegionParLignes(rect(), [&f](int32_t x, int32_t y) { return f.Contient(x, y); }));
  FNeedCalcRgn = false;
}

void TFantome::AjusterBulle(int ALargeurEnPlus, int AHauteurEnPlus) {
  const QRect t = MesureTexte(*this, FCaption);
  QRect g = geometry();
  const QRect avant = g;
  g.setSize(QSize(t.width() + ALargeurEnPlus, t.height() + AHauteurEnPlus));
  if (FSurKxSkinListe && FInverserBulle) g.moveRight(avant.right());
  if (FBottomFixe) g.moveBottom(avant.bottom());
  if (g != avant) setGeometry(g);
}

void TFantome::paintEvent(QPaintEvent*) {
  if (FSurKxSkinListe)
    PeindreSkin();
  else
    PeindreClassique();
}

void TFantome::PeindreSkin() {
  if (PourZkTHint) AjusterBulle(27, 9);
  if (FNeedCalcRgn) CalculerRegion();
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  p.setFont(font());
  p.setPen(FCouleurTexte);
  if (PourZkTHint) {
    p.drawText(rect().adjusted(FInverserBulle ? 11 : 16, 1, 0, 1), kDrapeauxBulle, FCaption);
  } else {
    const bool centre = width() >= p.fontMetrics().horizontalAdvance(FCaption) + 2;
    DessinerTexteDansRect(&p, rect(), FCaption, DT_VCENTER | DT_SINGLELINE | (centre ? DT_CENTER : DT_LEFT));
  }
  // The outline, one pixel of black along the shape.
  const QRegion region = mask();
  const QRegion interieur = region.intersected(region.translated(1, 0))
                                .intersected(region.translated(-1, 0))
                                .intersected(region.translated(0, 1))
                                .intersected(region.translated(0, -1));
  p.setClipRegion(region.subtracted(interieur));
  p.fillRect(rect(), Qt::black);
}

void TFantome::PeindreClassique() {
  if (PourZkTHint) AjusterBulle(6, 4);
  QPainter p(this);
  p.fillRect(rect(), FCouleur);
  p.setFont(font());
  p.setPen(FCouleurTexte);
  if (PourZkTHint) {
    p.drawText(rect().adjusted(3, 1, 0, 1), kDrapeauxBulle, FCaption);
    p.setPen(FCouleurTexte);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  } else {
    const bool centre = width() >= p.fontMetrics().horizontalAdvance(FCaption) + 2;
    DessinerTexteDansRect(&p, rect(), FCaption, DT_VCENTER | DT_SINGLELINE | (centre ? DT_CENTER : DT_LEFT));
  }
}

TFantome* Fantome() { return Instance().get(); }

TFantome* CreerFantomeListe(const TDescriptionListeFantome& AListe) {
  auto f = std::make_unique<TFantome>(AListe.Skinne);
  f->SetCaption(QStringLiteral("S\u00e9lection"));
  f->SetCouleur(AListe.Suppression ? QColor(255, 0, 0) : QColor(0, 128, 0));
  f->PourListe = true;
  f->resize(AListe.LargeurColonneDefaut + (AListe.Skinne ? 16 : 0), AListe.HauteurLigneDefaut);
  f->setFont(AListe.Police);
  f->SetCouleurTexte(Qt::white);
  Instance() = std::move(f);
  return Fantome();
}

TFantome* CreerFantomeBulle(const TDescriptionListeFantome& AListe, bool ABasFixe) {
  auto f = std::make_unique<TFantome>(AListe.Skinne);
  f->SetBottomFixe(ABasFixe);
  f->PourListe = true;
  f->PourZkTHint = true;
  if (AListe.Skinne)
    f->resize(AListe.LargeurColonneDefaut + 21, AListe.HauteurLigneDefaut + 5);
  else
    f->resize(AListe.LargeurColonneDefaut, AListe.HauteurLigneDefaut);
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(8);
  f->setFont(police);
  f->SetCouleurTexte(Qt::black);
  f->SetCouleur(AListe.Skinne ? QColor(Qt::white) : VersQColor(0xE1FFFF));
  Instance() = std::move(f);
  return Fantome();
}

void PositionnerFantome(QPoint APoint, bool AAvecBulle) {
  TFantome* f = Fantome();
  if (!f) return;
  const QFontMetrics m(f->font());
  const int texte = LargeurMaxLignes(&m, f->Caption());
  desktop::rules::TPlacementFantome p;
  if (f->SurKxSkinListe()) {
    p = desktop::rules::PositionnerFantome({APoint.x(), APoint.y()}, AAvecBulle, f->width(), f->height(), texte,
                               VersTRect(ZoneTravailMoniteur(APoint)));
    if (AAvecBulle) f->SetInverserBulle(p.InverserBulle);
  } else {
    QRect bureau;
    for (QScreen* s : QGuiApplication::screens()) bureau = bureau.united(s->geometry());
    p = desktop::rules::PositionnerFantomeClassique({APoint.x(), APoint.y()}, AAvecBulle, f->width(), f->height(), texte,
                                        VersTRect(bureau));
  }
  f->setGeometry(p.Left, p.Top, p.Width, f->height());
}

void ColorerFantomeSelonPosition(QPoint APointEcran, QPoint APointClient, int ALargeur, int AHauteur) {
  TFantome* f = Fantome();
  if (!f) return;
  PositionnerFantome(APointEcran, false);
  const bool dedans = QRect(0, 0, ALargeur, AHauteur).contains(APointClient);
  f->SetCouleur(dedans ? QColor(255, 255, 0) : QColor(255, 0, 0));
  f->SetCouleurTexte(dedans ? Qt::black : Qt::white);
}

void LibererFantome() {
  if (TFantome* f = Fantome()) f->hide();
  Instance().reset();
}

}  // namespace desktop::widgets
