#include "desktop/widgets/KxbsCalendar.h"

#include <QFontMetrics>
#include <QSignalBlocker>
#include <vector>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/StyleSkin.h"
#include "desktop/widgets/TexteQt.h"
#include "platform/Canvas.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace desktop::widgets {

namespace {

using core::TDateTime;

int AnneeDe(TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return a;
}

int MoisDe(TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return m;
}

QFont AvecStyle(QFont AFont, core::Byte AStyle) {
  AFont.setBold(AStyle & platform::fsBold);
  AFont.setItalic(AStyle & platform::fsItalic);
  AFont.setUnderline(AStyle & platform::fsUnderline);
  AFont.setStrikeOut(AStyle & platform::fsStrikeOut);
  return AFont;
}

// A rectangle given by its edges, right and bottom exclusive.
QRect Bords(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

// The strokes of the ring, relative to (cx - 16, cy - 7).
struct TMorceau {
  int l, t, r, b;
};
constexpr TMorceau kMorceauxCommuns[] = {
    {18, 1, 24, 3},  {23, 2, 27, 4},   {27, 3, 29, 4},   {27, 4, 30, 5},  {28, 5, 30, 10},
    {26, 10, 29, 11}, {22, 11, 27, 13}, {6, 12, 23, 14},  {4, 11, 7, 13},  {2, 10, 4, 12},
    {1, 9, 3, 10},    {0, 8, 2, 9},     {1, 7, 3, 8},     {2, 5, 4, 7},    {4, 4, 6, 6}};
constexpr TMorceau kMorceauxSelection[] = {{6, 3, 9, 5}, {9, 2, 11, 3}, {11, 1, 18, 2}};
constexpr TMorceau kMorceauxAujourdhui[] = {{6, 3, 8, 5}, {0, 0, 19, 2}};

}  // namespace

TKxbsSkinMonthCalendar::TKxbsSkinMonthCalendar(QWidget* AParent)
    : TKxbsControleSkinnable(AParent),
      FPanel(new TKxPanelArrondi(this)),
      FComboMonth(new TKxbsSkinComboBox(FPanel)),
      FSpinYear(new TKxbsSkinSpinEdit(FPanel)),
      FJeuxCouleurs(core::kJeuxCouleursSouris),
      FCouleur(core::kJeuxCouleursSouris.CouleurLight) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  setFont(f);
  KxSkinInformations().SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });

  TKxCustomArrondi& a = FPanel->Arrondi();
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetRayonCourbure(8);
  a.SetCoinsArrondis(desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasGauche) | desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasDroit));
  FPanel->SetColor(FJeuxCouleurs.CouleurFoncee);

  FComboMonth->resize(100, 17);
  FComboMonth->setMaxVisibleItems(12);
  FComboMonth->SetOnChange([this](QObject*) { ChoixMoisModifie(); });
  FSpinYear->resize(60, 17);
  FSpinYear->setRange(desktop::rules::kAnneeMinCalendrier, desktop::rules::kAnneeMaxCalendrier);
  FSpinYear->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  QObject::connect(FSpinYear, &QSpinBox::valueChanged, this, [this](int v) { AnneeModifiee(v); });

  resize(200, 150);
  FDate = desktop::rules::Maintenant();
  ConstruireListeMois(FDate);
  MettreAJourCalendrier();
  DisposerEntete();
}

TKxbsSkinMonthCalendar::~TKxbsSkinMonthCalendar() = default;

core::Integer TKxbsSkinMonthCalendar::QueryInterface(const core::TGUID& AIID, void** AObjet) {
  if (AIID == ICalendrierInterdictions::IID || AIID == core::IInterface::IID) {
    *AObjet = static_cast<ICalendrierInterdictions*>(this);
    return 0;
  }
  *AObjet = nullptr;
  return core::E_NOINTERFACE;
}

void TKxbsSkinMonthCalendar::showEvent(QShowEvent* e) {
  TKxbsControleSkinnable::showEvent(e);
  if (FDateFixee) return;
  // Made long before it shows, it still opens on today.
  if (FTodayDefault) SetDate(desktop::rules::Maintenant());
  FDateFixee = true;
}

void TKxbsSkinMonthCalendar::SetDate(TDateTime ADate) {
  FDateFixee = true;
  FDate = desktop::rules::BornerDate(ADate, FInterdits.DateMin, FInterdits.DateMax);
  MettreAJourCalendrier();
  if (FPersonnalisationCalendrier) {
    RemplirDatesMarquees();
    update();
  }
}

void TKxbsSkinMonthCalendar::RemplirDatesMarquees() {
  const TDateTime premier = desktop::rules::DateDeCellule(FDate, desktop::rules::PremierJourGrille(FDate, FFirstDayOfWeek)).Date;
  FDateMarquees.clear();
  const TypeStyleDateMarquees defaut{0, FJeuxCouleurs.CouleurFoncee, FJeuxCouleurs.CouleurFoncee, 1};
  FPersonnalisationCalendrier->RemplirDatesMarquees(FDateMarquees, defaut, premier, premier + 41);
}

void TKxbsSkinMonthCalendar::SetFirstDayOfWeek(int AJour) {
  FFirstDayOfWeek = ((AJour % 7) + 7) % 7;
  MettreAJourCalendrier();
}

void TKxbsSkinMonthCalendar::SetBoldDays(bool v) {
  FBoldDays = v;
  update();
}

void TKxbsSkinMonthCalendar::SetDateMin(TDateTime ADate) {
  FInterdits.DateMin = ADate;
  if (ADate != 0 && ADate > FDate) SetDate(ADate);
  FSpinYear->setMinimum(ADate != 0 ? AnneeDe(ADate) : desktop::rules::kAnneeMinCalendrier);
  MettreAJourCalendrier();
}

void TKxbsSkinMonthCalendar::SetDateMax(TDateTime ADate) {
  FInterdits.DateMax = ADate;
  if (ADate != 0 && ADate < FDate) SetDate(ADate);
  FSpinYear->setMaximum(ADate != 0 ? AnneeDe(ADate) : desktop::rules::kAnneeMaxCalendrier);
  MettreAJourCalendrier();
}

void TKxbsSkinMonthCalendar::SetJoursInterdits(std::bitset<7> AJours) {
  FInterdits.JoursInterdits = AJours;
  update();
}

void TKxbsSkinMonthCalendar::SetDateInterdites(core::TArrayOfDateTime* AListe) {
  FInterdits.SetDateInterdites(AListe);
  update();
}

void TKxbsSkinMonthCalendar::AjouterJourInterdit(TDateTime ADate) {
  FInterdits.AjouterJourInterdit(ADate);
  update();
}

void TKxbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin) {
  FInterdits.AjouterPeriodeInterdite(ADateDebut, ADateFin);
  update();
}

void TKxbsSkinMonthCalendar::AjouterJoursInterdits(const core::TArrayOfDateTime& AArrayJours) {
  FInterdits.AjouterJoursInterdits(AArrayJours);
  update();
}

void TKxbsSkinMonthCalendar::AjouterJourSemaineInterdit(int AJourInterdit) {
  FInterdits.AjouterJourSemaineInterdit(AJourInterdit);
  update();
}

void TKxbsSkinMonthCalendar::SetPersonnalisationCalendrier(IPersonnalisationCalendrier* AValeur) {
  FPersonnalisationCalendrier = AValeur;
  if (!AValeur) return;
  AValeur->InitialiserInterdictions(this);
  core::Integer w = width(), h = height();
  AValeur->AjusterAffichage(w, h, FQuadrillage, FGriseJourPasse);
  resize(w, h);
  update();
}

// --- navigation ---

void TKxbsSkinMonthCalendar::MettreAJourCalendrier() {
  if (FMiseAJour) return;
  FMiseAJour = true;
  {
    const QSignalBlocker bloque(FSpinYear);
    FSpinYear->setValue(AnneeDe(FDate));
  }
  const bool change = ConstruireListeMois(FDate);
  FComboMonth->InitIndex(desktop::rules::PositionMois(FArrayMonth, MoisDe(FDate)));
  FMiseAJour = false;
  if (change) ChoixMoisModifie();
  update();
}

bool TKxbsSkinMonthCalendar::ConstruireListeMois(TDateTime ADate) {
  const desktop::rules::TListeMois l = desktop::rules::ListeMois(ADate, FInterdits.DateMin, FInterdits.DateMax);
  if (l == FArrayMonth) return false;
  FArrayMonth = l;
  FComboMonth->Clear();
  for (int m : FArrayMonth)
    if (m != 0) FComboMonth->InitAddStrComboBox(Q(desktop::rules::NomLongMois(m)));
  return true;
}

void TKxbsSkinMonthCalendar::ChoixMoisModifie() {
  const int i = FComboMonth->currentIndex();
  if (i < 0 || i >= 12) return;
  const int m = FArrayMonth[static_cast<size_t>(i)];
  if (m == 0 || m == MoisDe(FDate)) return;
  SetDate(desktop::rules::DecalerMois(FDate, m - MoisDe(FDate)));
  if (OnClick) OnClick(this);
}

void TKxbsSkinMonthCalendar::AnneeModifiee(int AValeur) {
  if (AValeur < desktop::rules::kAnneeMinCalendrier || AValeur > desktop::rules::kAnneeMaxCalendrier || AValeur == AnneeDe(FDate)) return;
  if (const auto d = desktop::rules::DecalerAnnee(FDate, AValeur - AnneeDe(FDate))) SetDate(*d);
  if (OnClick) OnClick(this);
}

void TKxbsSkinMonthCalendar::DisposerEntete() {
  FPanel->setGeometry(1, 1, width() - 1, 29);
  FComboMonth->move(8, FPanel->height() / 2 - FComboMonth->height() / 2);
  FSpinYear->move(FComboMonth->x() + FComboMonth->width() + 8, FPanel->height() / 2 - FSpinYear->height() / 2);
}

void TKxbsSkinMonthCalendar::InitialiserCouleursSkin(TKxbsSkinData* ASkinData) {
  FJeuxCouleurs = ASkinData->SkinJeuxCouleurs();
  FCouleur = FJeuxCouleurs.CouleurLight;
  FPanel->SetColor(FJeuxCouleurs.CouleurFoncee);
  FComboMonth->SetKxSkinData(ASkinData);
  FSpinYear->SetKxSkinData(ASkinData);
  DisposerEntete();
  update();
}

// --- geometry and drawing ---

QRect TKxbsSkinMonthCalendar::RectClient() const { return FBordure ? rect().adjusted(1, 1, -1, -1) : rect(); }

int TKxbsSkinMonthCalendar::HauteurTexte(const QFont& AFont) const {
  return QFontMetrics(AFont).boundingRect(QStringLiteral("Wq")).height();
}

desktop::rules::TGrilleCalendrier TKxbsSkinMonthCalendar::Grille() const {
  const QRect r = RectClient();
  desktop::rules::TGrilleCalendrier g;
  g.Gauche = r.left(), g.Haut = r.top(), g.Droite = r.left() + r.width(), g.Bas = r.top() + r.height();
  g.CellW = (r.width() - 4) / 7;
  g.BevelTop = FPanel->height() + r.top() + 8 + HauteurTexte(font()) + 1;
  g.CellH = (g.Bas - g.BevelTop - 4) / 6;
  g.Date = FDate;
  g.PremierJour = desktop::rules::PremierJourGrille(FDate, FFirstDayOfWeek);
  return g;
}

TApparenceJour TKxbsSkinMonthCalendar::ApparenceJour(TDateTime ADate, bool ADansMois) const {
  TApparenceJour a;
  a.Interdit = EstDateInterdite(ADate);
  if (const auto m = FDateMarquees.find(static_cast<long long>(desktop::rules::JourEntier(ADate))); m != FDateMarquees.end())
    a.Marque = &m->second;
  if (ADate != FDate || a.Interdit) {
    if (a.Interdit)
      a.Couleur = FJeuxCouleurs.CouleurClaire, a.Style = platform::fsItalic;
    else if (a.Marque)
      a.Couleur = a.Marque->FontCouleur, a.Style = a.Marque->FontStyles;
    else if (ADansMois)
      a.Couleur = FJeuxCouleurs.CouleurFoncee, a.Style = 0;
    else
      a.Couleur = FJeuxCouleurs.CouleurMoyen2, a.Style = platform::fsItalic;
    return a;
  }
  a.Selectionne = true;
  a.Couleur = 0xFFFFFF;
  return a;
}

void TKxbsSkinMonthCalendar::DessinerRond(QPainter& APainter, QImage& AImage, int ACx, TGenreRond AGenre, int ACy) {
  const int x0 = ACx - 16, y0 = ACy - 7;
  const desktop::rules::TGrilleCalendrier g = Grille();
  const QRect bornes(x0, y0, g.CellW, g.CellH);
  const QColor couleur = AGenre == TGenreRond::Selection ? palette().color(QPalette::Highlight)
                                                         : VersQColor(FJeuxCouleurs.CouleurFoncee);
  QRegion region;
  const auto ajouter = [&](const TMorceau& p) { region += Bords(x0 + p.l, y0 + p.t, x0 + p.r, y0 + p.b); };
  for (const TMorceau& p : kMorceauxCommuns) ajouter(p);
  if (AGenre == TGenreRond::Selection)
    for (const TMorceau& p : kMorceauxSelection) ajouter(p);
  else
    for (const TMorceau& p : kMorceauxAujourdhui) ajouter(p);
  region &= bornes;
  for (const QRect& r : region) APainter.fillRect(r, couleur);
  if (AGenre != TGenreRond::Selection) return;
  // The inside, up to the ring's colour, as a border flood fill would; kept
  // within the ring's bounds.
  const QRect image = AImage.rect() & bornes;
  const QPoint depart(x0 + 5, y0 + 8), temoin(x0 + 18, y0 + 1);
  if (!image.contains(depart) || !image.contains(temoin)) return;
  const QRgb bord = AImage.pixel(temoin);
  std::vector<uint8_t> vu(static_cast<size_t>(image.width() * image.height()), 0);
  std::vector<QPoint> pile{depart};
  std::vector<QPoint> remplis;
  while (!pile.empty()) {
    const QPoint q = pile.back();
    pile.pop_back();
    if (!image.contains(q)) continue;
    uint8_t& v = vu[static_cast<size_t>((q.y() - image.top()) * image.width() + (q.x() - image.left()))];
    if (v || AImage.pixel(q) == bord) continue;
    v = 1;
    remplis.push_back(q);
    pile.insert(pile.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
  }
  APainter.setPen(couleur);
  APainter.drawPoints(remplis.data(), static_cast<int>(remplis.size()));
}

void TKxbsSkinMonthCalendar::DessinerCalendrier(QPainter& APainter, QImage& AImage) {
  const QRect r = RectClient();
  APainter.fillRect(r, VersQColor(FCouleur));
  const desktop::rules::TGrilleCalendrier g = Grille();
  const QFont base = font();
  APainter.setFont(base);
  APainter.setBrush(Qt::NoBrush);
  const int hNoms = HauteurTexte(base);
  const int yNoms = FPanel->height() + r.top() + 8;
  for (int i = 0; i < 7; ++i) {
    const int d = (FFirstDayOfWeek + i) % 7;
    APainter.setPen(FInterdits.JoursInterdits.test(static_cast<size_t>(d)) ? VersQColor(FJeuxCouleurs.CouleurLegere)
                                                                           : QColor(Qt::black));
    APainter.drawText(QRect(r.left() + 2 + i * g.CellW, yNoms, g.CellW, hNoms), Qt::AlignHCenter | Qt::AlignTop,
                      Q(desktop::rules::NomCourtJour(d)));
  }
  APainter.setPen(VersQColor(FJeuxCouleurs.CouleurFoncee));
  APainter.drawLine(r.left() + 1, g.BevelTop, r.left() + r.width() - 2, g.BevelTop);

  const core::Byte styleJours = FBoldDays ? platform::fsBold : 0;
  const TDateTime aujourdhui = desktop::rules::JourEntier(desktop::rules::Maintenant());
  for (int j = 1; j <= 6; ++j)
    for (int i = 0; i < 7; ++i) {
      const desktop::rules::TCelluleCalendrier c = desktop::rules::DateDeCellule(FDate, g.PremierJour + i + 7 * (j - 1));
      const int yb = g.BasCellule(j), x = g.GaucheCellule(i);
      const int cx = x + g.CellW / 2, cy = yb - g.CellH / 2;
      const QRect fond = Bords(x + 1, yb - g.CellH - 1, x + g.CellW + 2, yb);
      if (FGriseJourPasse && c.Date < aujourdhui) {
        APainter.fillRect(fond, VersQColor(FJeuxCouleurs.CouleurLegere));
      } else if (FQuadrillage) {
        APainter.setPen(VersQColor(core::kJeuxCouleursSouris.CouleurLight));
        APainter.setBrush(Qt::NoBrush);
        APainter.drawRect(fond.adjusted(0, 0, -1, -1));
      }
      const TApparenceJour a = ApparenceJour(c.Date, c.DansMois);
      if (a.Marque && !a.Interdit) {
        APainter.setPen(QPen(VersQColor(a.Marque->CouleurBordure), a.Marque->LargeurBordure));
        APainter.setBrush(Qt::NoBrush);
        APainter.drawRect(Bords(cx - 10, cy - 10, cx + 10, cy + 10).adjusted(0, 0, -1, -1));
      }
      const core::Byte style = a.Selectionne ? styleJours : a.Style;
      if (a.Selectionne) {
        if (!FDateMarquees.empty())
          APainter.fillRect(Bords(cx - 9, cy - 9, cx + 9, cy + 9), palette().color(QPalette::Highlight));
        else
          DessinerRond(APainter, AImage, cx, TGenreRond::Selection, cy);
      }
      APainter.setFont(AvecStyle(base, style));
      APainter.setPen(VersQColor(a.Couleur));
      int an, mois, jour;
      platform::DecoderDate(c.Date, an, mois, jour);
      APainter.drawText(QRect(cx - g.CellW, cy - g.CellH, 2 * g.CellW, 2 * g.CellH), Qt::AlignCenter,
                        QString::number(jour));
      if (!FGriseJourPasse && c.Date == aujourdhui) DessinerRond(APainter, AImage, cx, TGenreRond::Aujourdhui, cy);
    }
}

QImage TKxbsSkinMonthCalendar::Image() {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(VersQColor(FCouleur));
  {
    QPainter p(&image);
    if (TKxbsSkinData* s = SkinData(); s && !s->Vide())
      TStyleSkin::DessinerEntree(p, *s, FSkinDataName.toStdU16String(), TEtatSkin::Normal, rect());
    DessinerCalendrier(p, image);
  }
  return image;
}

void TKxbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  const QImage image = Image();
  QPainter p(this);
  p.drawImage(0, 0, image);
  FSpinYear->update();
  FComboMonth->update();
}

void TKxbsSkinMonthCalendar::resizeEvent(QResizeEvent* e) {
  TKxbsControleSkinnable::resizeEvent(e);
  DisposerEntete();
}

void TKxbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* e) {
  TKxbsControleSkinnable::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton) return;
  const QPoint p = e->position().toPoint();
  const auto d = Grille().DateSousPoint(p.x(), p.y());
  if (!d || EstDateInterdite(*d)) return;
  SetDate(*d);
  if (OnNumberClick) OnNumberClick(this);
}

// --- drop-down ---

TKxbsSkinPopupMonthCalendar::TKxbsSkinPopupMonthCalendar(QWidget* AParent)
    : TKxbsSkinMonthCalendar(AParent), FArrondi(this) {
  FSkinDataName = QStringLiteral("Calendar");
  FBordure = false;
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(desktop::rules::kCoinsArrondisDefaut);  // every corner but the top left
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_ShowWithoutActivating);
}

void TKxbsSkinPopupMonthCalendar::InitialiserCouleursSkin(TKxbsSkinData* ASkinData) {
  TKxbsSkinMonthCalendar::InitialiserCouleursSkin(ASkinData);
  FArrondi.CouleurBordure().SetCouleurActive(JeuxCouleurs().CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(JeuxCouleurs().CouleurFoncee);
}

void TKxbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* e) {
  TKxbsSkinMonthCalendar::paintEvent(e);
  QPainter p(this);
  FArrondi.AppliquerArrondis(true, &p, rect());
}

void TKxbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* e) {
  TKxbsSkinMonthCalendar::resizeEvent(e);
  FArrondi.SetMAJRegion(true);
}

}  // namespace desktop::widgets
