#include "desktop/widgets/KxDessin.h"

#include <QComboBox>
#include <QLinearGradient>
#include <QPalette>
#include <QStringList>
#include <algorithm>

#include "desktop/widgets/Ressources.h"
#include "core/CouleursTSL.h"

namespace desktop::widgets {

namespace {

platform::TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QRect VersQRect(const platform::TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// The common text drawing: transparent background, single line unless word
// breaking, never a prefix; a centred text wider than its rectangle starts 3
// pixels in.
void DessinerTexte(QPainter* p, const QRect& ARect, const QString& ATexte, TFormatTexte AFormat,
                   bool AGarderCentrageSiCoupure) {
  if (!p) return;
  const bool coupure = AFormat & DT_WORDBREAK;
  const int largeur = p->fontMetrics().horizontalAdvance(ATexte);
  const desktop::rules::TPlacementTexte placement =
      desktop::rules::PlacerTexte(VersTRect(ARect), largeur, AFormat & DT_CENTER, coupure, AGarderCentrageSiCoupure);
  TFormatTexte format = AFormat;
  if (!placement.Centre) format &= static_cast<TFormatTexte>(~DT_CENTER);
  if (!coupure) format |= DT_SINGLELINE;
  const Qt::BGMode mode = p->backgroundMode();
  p->setBackgroundMode(Qt::TransparentMode);
  p->drawText(VersQRect(placement.Rect), DrapeauxQt(format), ATexte);
  p->setBackgroundMode(mode);
}

}  // namespace

int DrapeauxQt(TFormatTexte f) {
  int q = 0;
  q |= (f & DT_CENTER) ? Qt::AlignHCenter : (f & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  if (f & DT_SINGLELINE)
    q |= Qt::TextSingleLine | ((f & DT_VCENTER) ? Qt::AlignVCenter : (f & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop);
  else
    q |= Qt::AlignTop;
  if (f & DT_WORDBREAK) q |= Qt::TextWordWrap;
  if (f & DT_EXPANDTABS) q |= Qt::TextExpandTabs;
  return q;
}

desktop::rules::TLargeurTexte LargeurSelon(const QFontMetrics& m) {
  return [&m](core::StringView s) {
    return m.horizontalAdvance(
        QString::fromRawData(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size())));
  };
}

void TKxRetaillageObjet::RetaillerComboFonctionContenu(QComboBox* ACombo, bool ASelonCharte) {
  if (!ACombo) return;
  if (ASelonCharte) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(true);
    ACombo->setFont(f);
    ACombo->setFixedHeight(desktop::rules::kHauteurComboCharte);
  }
  const QFontMetrics m(ACombo->font());
  int largeur = 0;
  for (int i = 0; i < ACombo->count(); ++i) largeur = std::max(largeur, m.horizontalAdvance(ACombo->itemText(i)));
  if (ACombo->currentIndex() < 0) largeur = std::max(largeur, m.horizontalAdvance(ACombo->currentText()));
  ACombo->resize(desktop::rules::LargeurComboPourTextes(largeur), ACombo->height());
}

void TKxRetaillageObjet::RetaillerBoutonPourTexte(QWidget* ABouton, const QString& ATexte, bool ASelonCharte) {
  if (!ABouton) return;
  int hauteur = ABouton->height();
  if (ASelonCharte) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    ABouton->setFont(f);
    hauteur = desktop::rules::kHauteurBoutonCharte;
  }
  ABouton->resize(desktop::rules::LargeurBoutonPourTexte(LargeurTexteSelonPolice(ABouton->font(), ATexte), ASelonCharte),
                  hauteur);
}

int TKxRetaillageObjet::LargeurTexteSelonPolice(const QFont& APolice, const QString& ATexte) {
  return QFontMetrics(APolice).horizontalAdvance(ATexte);
}

int TKxRetaillageObjet::HauteurTexteSelonPolice(const QFont& APolice, const QString& ATexte) {
  return QFontMetrics(APolice).boundingRect(QRect(), Qt::TextSingleLine, ATexte).height();
}

void TKxDessinerObjet::DoTrans(QPainter* APainter, QWidget* AControl, bool APaint) {
  if (!APainter || !AControl || !AControl->parentWidget()) return;
  QWidget* parent = AControl->parentWidget();
  const QRect zone = AControl->geometry().intersected(parent->rect());
  APainter->save();
  APainter->translate(-AControl->x(), -AControl->y());
  APainter->setClipRect(parent->rect(), Qt::IntersectClip);
  if (APaint)
    parent->render(APainter, zone.topLeft(), QRegion(zone), QWidget::DrawWindowBackground);
  else
    APainter->fillRect(zone, parent->palette().brush(parent->backgroundRole()));
  APainter->restore();
}

void TKxDessinerObjet::DrawGradient(QPainter* APainter, const QRect& ARect, const std::vector<core::Integer>& c,
                                    bool AHorizontal) {
  if (!APainter || c.size() < 2) return;
  const auto v = desktop::rules::SommetsDegrade(ARect.width(), ARect.height(), static_cast<int32_t>(c.size()), AHorizontal);
  APainter->save();
  APainter->setPen(Qt::NoPen);
  for (size_t i = 0; i + 1 < v.size(); ++i) {
    const QRect bande = QRect(QPoint(v[i].X, v[i].Y), QPoint(v[i + 1].X, v[i + 1].Y)).normalized();
    const QRect zone(bande.left(), bande.top(), bande.width() - 1, bande.height() - 1);  // right and bottom out
    QLinearGradient g(AHorizontal ? QPointF(zone.left(), 0) : QPointF(0, zone.top()),
                      AHorizontal ? QPointF(zone.left() + zone.width(), 0) : QPointF(0, zone.top() + zone.height()));
    g.setColorAt(0, VersQColor(c[i]));
    g.setColorAt(1, VersQColor(c[i + 1]));
    APainter->fillRect(zone, g);
  }
  APainter->restore();
}

void TKxDessinerObjet::DessinerHachures(QImage& ABitmap, const QRect& ARect, int AEspacement, int AEpaisseur,
                                        core::Integer ACouleur) {
  if (ABitmap.isNull()) return;
  QPainter p(&ABitmap);
  const QColor c = VersQColor(ACouleur);
  for (int y = ARect.top(); y <= ARect.bottom(); ++y)
    for (const desktop::rules::TSegment& s : desktop::rules::SegmentsHachures(y - ARect.top(), ARect.width(), AEspacement, AEpaisseur))
      p.fillRect(ARect.left() + s.Debut, y, s.Longueur, 1, c);
}

void TKxEcrireTexte::AfficherChaineDansCanvas(QPainter* APainter, const QRect& ARect, const QString& AText,
                                              TFormatTexte AFormat) {
  DessinerTexte(APainter, ARect, AText, AFormat, false);
}

QString TKxEcrireTexte::DoublerEperluette(const QString& ACaption) {
  QString r = ACaption;
  return r.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void TKxEcrireTexte::Truncate(QString& AChaine, const QFontMetrics* AMetriques, int ATaille,
                              const QString& AStrAAjouterSiDepassement) {
  if (!AMetriques) return;
  core::String s = AChaine.toStdU16String();
  desktop::rules::Truncate(s, LargeurSelon(*AMetriques), ATaille, AStrAAjouterSiDepassement.toStdU16String());
  AChaine = VersQString(s);
}

QString TKxEcrireTexte::TruncatePath(const QString& APath, const QFontMetrics* AMetriques, int ATaille) {
  if (!AMetriques) return APath;
  const core::StringView chemin(reinterpret_cast<const char16_t*>(APath.utf16()), static_cast<size_t>(APath.size()));
  return VersQString(desktop::rules::TruncatePath(chemin, LargeurSelon(*AMetriques), ATaille));
}

core::Integer CouleurTexteContrastee(core::Integer AFond) {
  return static_cast<core::Integer>(core::CouleurTexteContrastee(static_cast<core::Cardinal>(DepuisQColor(VersQColor(AFond)))));
}

void DessinerTexteDansCellule(QPainter* APainter, const QRect& ARect, int AMargeHorizontale, int AMargeVerticale,
                              const QString& ATexte, TFormatTexte AFormat) {
  if (!APainter) return;
  APainter->fillRect(ARect, APainter->brush());
  DessinerTexteDansRect(APainter, ARect.adjusted(AMargeHorizontale, AMargeVerticale, -AMargeHorizontale, 0), ATexte,
                        AFormat);
}

void DessinerTexteDansRect(QPainter* APainter, const QRect& ARect, const QString& ATexte, TFormatTexte AFormat) {
  DessinerTexte(APainter, ARect, ATexte, AFormat, true);
}

void DessinerTexteEnRelief(QPainter* APainter, const QRect& ARect, const QString& ATexte, bool AActif) {
  if (!APainter) return;
  APainter->fillRect(ARect, APainter->brush());
  const int drapeaux = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  const QRect mesure = APainter->fontMetrics().boundingRect(QRect(0, 0, ARect.width(), 0), drapeaux, ATexte);
  const int actif = AActif ? 1 : 0;
  QRect r = ARect;
  const int libreL = ARect.width() - mesure.width() - 4;
  if (libreL > 0) r.adjust((libreL - actif) / 2, 0, -((libreL - actif) / 2), 0);
  const int libreH = ARect.height() - mesure.height();
  if (libreH > 0) r.adjust(0, (libreH - actif) / 2, 0, -((libreH - actif) / 2));
  const Qt::BGMode mode = APainter->backgroundMode();
  const QPen crayon = APainter->pen();
  APainter->setBackgroundMode(Qt::TransparentMode);
  if (!AActif) {
    APainter->setPen(VersQColor(clBtnHighlight));
    APainter->drawText(r.translated(1, 1), drapeaux, ATexte);
    APainter->setPen(VersQColor(clBtnShadow));
  }
  APainter->drawText(r, drapeaux, ATexte);
  APainter->setPen(crayon);
  APainter->setBackgroundMode(mode);
}

QImage AvecCouleurTransparente(const QImage& AImage, const QColor& AClef) {
  QImage r = AImage.convertToFormat(QImage::Format_ARGB32);
  const QRgb cle = AClef.rgb() | 0xFF000000u;
  for (int y = 0; y < r.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < r.width(); ++x)
      if ((ligne[x] | 0xFF000000u) == cle) ligne[x] = 0;
  }
  return r;
}

int LargeurMaxLignes(const QFontMetrics* AMetriques, const QString& ATexte) {
  if (!AMetriques) return 0;
  int largeur = 0;
  for (const QString& ligne : ATexte.split(QStringLiteral("\r\n")))
    largeur = std::max(largeur, AMetriques->horizontalAdvance(ligne));
  return largeur;
}

}  // namespace desktop::widgets
