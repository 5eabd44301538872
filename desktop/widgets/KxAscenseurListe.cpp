#include "desktop/widgets/KxAscenseurListe.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::widgets {

using core::Integer;

namespace {

constexpr char kProprieteRessource[] = "kxRessource";

// Widths (or heights) of the cells from ADebut to AFin - 1, each with the
// line after it; the defaults need no walk.
Integer Somme(const desktop::rules::TListeAbstraite& L, bool AColonnes, Integer ADebut, Integer AFin, Integer ALigne) {
  if (AFin <= ADebut) return 0;
  const bool defaut = AColonnes ? L.TableLargeurs().empty() : L.TableHauteurs().empty();
  if (defaut) return (AFin - ADebut) * ((AColonnes ? L.DefaultColWidth() : L.DefaultRowHeight()) + ALigne);
  Integer s = 0;
  for (Integer i = ADebut; i < AFin; ++i) s += (AColonnes ? L.LargeurColonne(i) : L.HauteurLigne(i)) + ALigne;
  return s;
}

// The first cell from ADebut whose span holds the position (counted from 1).
Integer CelluleALaPosition(const desktop::rules::TListeAbstraite& L, bool AColonnes, Integer ADebut, Integer AFin,
                           Integer ALigne, Integer APosition) {
  const bool defaut = AColonnes ? L.TableLargeurs().empty() : L.TableHauteurs().empty();
  if (defaut) {
    const Integer pas = (AColonnes ? L.DefaultColWidth() : L.DefaultRowHeight()) + ALigne;
    if (pas <= 0) return ADebut;
    return std::min(ADebut + (APosition - 1) / pas, std::max(ADebut, AFin - 1));
  }
  Integer total = 1;
  for (Integer i = ADebut; i < AFin; ++i) {
    total += (AColonnes ? L.LargeurColonne(i) : L.HauteurLigne(i)) + ALigne;
    if (total > APosition) return i;
  }
  return std::max(ADebut, AFin - 1);
}

desktop::rules::TListZkTDrawInfo Info(const TZkTStringList& L) {
  desktop::rules::TListZkTDrawInfo d;
  L.CalcFixedInfo(d);
  return d;
}

bool Montre(const QWidget* W) { return W && !W->isHidden(); }

struct TDescriptionOutil {
  const char* Ressource;
  int Groupe;
  bool AllowAllUp;
};
constexpr TDescriptionOutil kOutils[] = {
    {"ClefPourListe", 0, false},     {"CrayonPourListe", 1, false}, {"PoubellePourListe", 0, false},
    {"DeployerPourListe", 2, true}, {"BtnListeVide", 3, true},
};
constexpr const char* kNiveaux[] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre", "CumulSans"};

QFont PoliceGras(int ATaille) {
  QFont f(QStringLiteral("arial"));
  f.setPointSize(ATaille);
  f.setBold(true);
  return f;
}

}  // namespace

// ---- counter labels

void TInfosLibelle::Disposer() { FListeMere.PanelBas().Disposer(); }

void TInfosLibelle::SetCaption(const QString& ATexte) {
  FLabel->setText(ATexte);
  if (FAutosize) FLabel->resize(QFontMetrics(FLabel->font()).horizontalAdvance(ATexte) + 10, FLabel->height());
  Disposer();
}

void TInfosLibelle::SetWidth(int ALargeur) {
  if (FAutosize) return;
  FLabel->resize(ALargeur, FLabel->height());
  Disposer();
}

void TInfosLibelle::SetAutosize(bool AValeur) {
  FAutosize = AValeur;
  if (!AValeur) return;
  FLabel->resize(QFontMetrics(FLabel->font()).horizontalAdvance(FLabel->text()), FLabel->height());
  Disposer();
}

void TInfosLibelle::SetVisible(bool AValeur) {
  FLabel->setVisible(AValeur);
  FListeMere.PanelBas().ActualiserVisibilite();
}

void TKxSkinListe::AfficherInfos() {
  if (FLibelleExtraction->Visible() && FLibelleExtraction->Automatique())
    FLibelleExtraction->Label()->setText(QString::number(RowCount() - FixedRows()));
  if (FLibelleSelection->Visible() && FLibelleSelection->Automatique())
    FLibelleSelection->Label()->setText(QString::number(NombreLignesSelectionnees()));
  if (SurAfficherInfos) SurAfficherInfos(*this);
}

// ---- the panel

TKxAscenseurListe::TKxAscenseurListe(QWidget* AOwner, TKxSkinListe& AListe, Qt::Orientation AKind)
    : QWidget(AOwner), FListeMere(AListe), FScrollBar(new TKxbsSkinScrollBar(AKind, this)) {
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->setRange(1, 1);
  FScrollBar->installEventFilter(this);
  connect(FScrollBar, &QAbstractSlider::actionTriggered, this, [this](int a) { Action(a); });
  connect(FScrollBar, &QAbstractSlider::valueChanged, this, [this] {
    if (FDragging) SurChangementAscenseur();
  });
  connect(FScrollBar, &QAbstractSlider::sliderReleased, this, [this] {
    FDragging = false;
    ActualiserPosition();
  });
}

TKxAscenseurListe::~TKxAscenseurListe() {
  FScrollBar->disconnect(this);
  FScrollBar->removeEventFilter(this);
  FListeBoutonSup.clear();
}

bool TKxAscenseurListe::ChangementPositionAutorise() const { return !FListeMere.Liste().EnEdition(); }

void TKxAscenseurListe::SetCouleur(Integer ACouleur) {
  FCouleur = ACouleur;
  update();
}

void TKxAscenseurListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FCouleur));
}

void TKxAscenseurListe::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  Disposer();
}

void TKxAscenseurListe::Placer(QWidget* AControle, int X, int Y, int L, int H) {
  AControle->setGeometry(X, Y, std::max(L, 0), std::max(H, 0));
}

bool TKxAscenseurListe::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FScrollBar) {
    if (AEvenement->type() == QEvent::MouseButtonPress) FDragging = true;
    if (AEvenement->type() == QEvent::MouseButtonRelease) {
      const bool r = static_cast<QObject*>(FScrollBar)->event(AEvenement);
      FDragging = false;
      ActualiserPosition();
      return r;
    }
  }
  return QWidget::eventFilter(AObjet, AEvenement);
}

void TKxAscenseurListe::Action(int AAction) {
  if (!ChangementPositionAutorise()) {
    FScrollBar->setSliderPosition(FScrollBar->value());
    return;
  }
  core::Word code;
  switch (AAction) {
    case QAbstractSlider::SliderPageStepSub: code = desktop::rules::SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = desktop::rules::SB_PAGEDOWN; break;
    case QAbstractSlider::SliderSingleStepAdd: code = desktop::rules::SB_LINEDOWN; break;
    case QAbstractSlider::SliderSingleStepSub: code = desktop::rules::SB_LINEUP; break;
    default: return;  // the thumb: followed through valueChanged while dragging
  }
  FDragging = false;
  Defiler(code);
  // The list's new position, which ActualiserPosition gave the bar, stays.
  FScrollBar->setSliderPosition(FScrollBar->value());
}

void TKxAscenseurListe::ActualiserPlage() {
  FListeMere.AjusterDebutAffichage();
  FMax = std::max<Integer>(EtendueDefilable(), 1);
  FPage = std::clamp<Integer>(EtendueVisible(), 1, FMax);
  const QSignalBlocker bloque(FScrollBar);
  FScrollBar->setRange(1, std::max<Integer>(1, FMax - FPage + 1));
  FScrollBar->setPageStep(FPage);
  FScrollBar->setEnabled(FMax - 1 >= FPage);
}

Integer TKxAscenseurListe::PositionPouce() const {
  const double v = std::nearbyint(static_cast<double>(Position()) * desktop::rules::kMaxPouce / (FMax - FPage));
  return static_cast<Integer>(std::min<double>(v, desktop::rules::kMaxPouce));
}

TKxFlatBoutonImage* TKxAscenseurListe::AjouterBouton(int APosition) {
  auto b = std::make_unique<TKxFlatBoutonImage>(this);
  TKxFlatBoutonImage* r = b.get();
  const int n = static_cast<int>(FListeBoutonSup.size());
  const int p = APosition < 0 || APosition > n ? n : APosition;
  FListeBoutonSup.insert(FListeBoutonSup.begin() + p, std::move(b));
  r->show();
  Disposer();
  return r;
}

void TKxAscenseurListe::EnleverBouton(TKxFlatBoutonImage* ABouton) {
  auto it = std::find_if(FListeBoutonSup.begin(), FListeBoutonSup.end(),
                         [ABouton](const auto& b) { return b.get() == ABouton; });
  if (it != FListeBoutonSup.end()) FListeBoutonSup.erase(it);
  Disposer();
}

// ---- bottom panel

TKxAscenseurHListe::TKxAscenseurHListe(QWidget* AOwner, TKxSkinListe& AListe)
    : TKxAscenseurListe(AOwner, AListe, Qt::Horizontal),
      FLabelExtraction(new QLabel(this)),
      FLabelSelection(new QLabel(this)) {
  for (QLabel* l : {FLabelExtraction, FLabelSelection}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
  }
  FLabelExtraction->resize(50, FLabelExtraction->height());
  FLabelSelection->resize(20, FLabelSelection->height());
}

TKxAscenseurHListe::~TKxAscenseurHListe() = default;

Integer TKxAscenseurHListe::EtendueDefilable() const {
  const TZkTStringList& l = FListeMere.Liste();
  if (l.ColCount() <= l.FixedCols()) return 0;
  const Integer ligne = Info(l).EffectiveHorzLineWidth;
  return Somme(l, true, l.FixedCols(), l.ColCount(), ligne) - ligne;
}

Integer TKxAscenseurHListe::EtendueVisible() const {
  const TZkTStringList& l = FListeMere.Liste();
  return std::max<Integer>(0, l.viewport()->width() - Somme(l, true, 0, l.FixedCols(), Info(l).EffectiveHorzLineWidth));
}

void TKxAscenseurHListe::ActualiserPosition() {
  const TZkTStringList& l = FListeMere.Liste();
  if (FDragging || l.ColCount() == 1) return;
  const QSignalBlocker bloque(FScrollBar);
  FScrollBar->setValue(1 + Somme(l, true, l.FixedCols(), l.LeftCol(), Info(l).EffectiveHorzLineWidth));
}

void TKxAscenseurHListe::PositionnerDecalage(Integer ADecalage) {
  if (FDragging) return;
  const QSignalBlocker bloque(FScrollBar);
  FScrollBar->setValue(ADecalage);
}

void TKxAscenseurHListe::SurChangementAscenseur() {
  TZkTStringList& l = FListeMere.Liste();
  const Integer pos = Position();
  if (l.ColCount() == 1) {
    FDragging = false;
    l.ModifyScrollBar(0, desktop::rules::SB_THUMBTRACK, static_cast<core::Word>(std::clamp<Integer>(pos, 0, 0xFFFF)));
    FDragging = true;
    return;
  }
  Integer c = CelluleALaPosition(l, true, l.FixedCols(), l.ColCount(), Info(l).EffectiveHorzLineWidth, pos);
  if (pos == FMax - FPage + 1) c = std::min(c + 1, l.ColCount() - 1);
  l.SetLeftCol(c);
  FListeMere.AjusterDebutAffichage();
}

void TKxAscenseurHListe::Defiler(core::Word ACode) {
  if (FPage >= FMax) return;
  if (ACode != desktop::rules::SB_LINEUP && Position() + FPage - 1 >= FMax) return;
  TZkTStringList& l = FListeMere.Liste();
  const Integer pos = l.ColCount() == 1 ? Position() : PositionPouce();
  l.ModifyScrollBar(0, ACode, static_cast<core::Word>(std::clamp<Integer>(pos, 0, 0xFFFF)));
}

void TKxAscenseurHListe::Disposer() {
  const int h = height();
  int x = 1;
  if (Montre(FLabelSelection)) {
    Placer(FLabelSelection, 1, 1, FLabelSelection->width(), h - 2);
    x = FLabelSelection->width() + 2;
  }
  if (Montre(FLabelExtraction)) {
    Placer(FLabelExtraction, x, 1, FLabelExtraction->width(), h - 2);
    x += FLabelExtraction->width() + 1;
  }
  for (const auto& b : FListeBoutonSup) {
    Placer(b.get(), x, 1, h - 2, h - 2);
    x += b->width() + 1;
  }
  if (Montre(FScrollBar)) Placer(FScrollBar, x - 1, 0, width() - x, h - 1);
}

void TKxAscenseurHListe::ActualiserVisibilite() {
  setVisible(Montre(FScrollBar) || Montre(FLabelExtraction) || Montre(FLabelSelection));
  Disposer();
  FListeMere.ActualiserCoinsArrondis();
  FListeMere.DisposerPanneaux();
}

// ---- right panel

TKxAscenseurVListe::TKxAscenseurVListe(QWidget* AOwner, TKxSkinListe& AListe)
    : TKxAscenseurListe(AOwner, AListe, Qt::Vertical) {}

TKxAscenseurVListe::~TKxAscenseurVListe() {
  for (auto& b : FBoutons) b.reset();
  for (auto& b : FBoutonCumul) b.reset();
}

Integer TKxAscenseurVListe::EtendueDefilable() const {
  const TZkTStringList& l = FListeMere.Liste();
  if (l.RowCount() <= l.FixedRows()) return 0;
  const Integer ligne = Info(l).EffectiveVertLineWidth;
  return Somme(l, false, l.FixedRows(), l.RowCount(), ligne) - ligne;
}

Integer TKxAscenseurVListe::EtendueVisible() const {
  const TZkTStringList& l = FListeMere.Liste();
  return std::max<Integer>(0,
                           l.viewport()->height() - Somme(l, false, 0, l.FixedRows(), Info(l).EffectiveVertLineWidth));
}

void TKxAscenseurVListe::ActualiserPosition() {
  if (FDragging) return;
  const TZkTStringList& l = FListeMere.Liste();
  const QSignalBlocker bloque(FScrollBar);
  FScrollBar->setValue(1 + Somme(l, false, l.FixedRows(), l.TopRow(), Info(l).EffectiveVertLineWidth));
}

void TKxAscenseurVListe::SurChangementAscenseur() {
  TZkTStringList& l = FListeMere.Liste();
  const Integer pos = Position();
  Integer r = CelluleALaPosition(l, false, l.FixedRows(), l.RowCount(), Info(l).EffectiveVertLineWidth, pos);
  if (pos == FMax - FPage + 1) r = std::min(r + 1, l.RowCount() - 1);
  l.SetTopRow(r);
  FListeMere.AjusterDebutAffichage();
}

void TKxAscenseurVListe::Defiler(core::Word ACode) {
  if (FPage >= FMax) return;
  if (ACode != desktop::rules::SB_LINEUP && Position() + FPage - 1 >= FMax) return;
  FListeMere.Liste().ModifyScrollBar(1, ACode, static_cast<core::Word>(PositionPouce()));
}

void TKxAscenseurVListe::Disposer() {
  const int s = width() - 2;
  int y = 1;
  for (const auto& b : FBoutons)
    if (Montre(b.get())) {
      Placer(b.get(), 1, y, s, s);
      y += b->height() + 4;
    }
  bool niveau = false;
  for (int e = 5; e >= 0; --e)
    if (Montre(FBoutonCumul[static_cast<size_t>(e)].get())) {
      TKxFlatBoutonImage* b = FBoutonCumul[static_cast<size_t>(e)].get();
      Placer(b, 1, y, s, s);
      y += b->height() + 1;
      niveau = true;
    }
  if (niveau) y += 3;
  for (const auto& b : FListeBoutonSup) {
    Placer(b.get(), 1, y, s, s);
    y += b->height() + 1;
  }
  if (Montre(FScrollBar)) Placer(FScrollBar, 0, y - 1, width() - 1, height() - y);
}

void TKxAscenseurVListe::ActualiserVisibilite() {
  bool outil = false;
  for (const auto& b : FBoutons) outil = outil || Montre(b.get());
  setVisible(Montre(FScrollBar) || outil || FListeMere.NombreNiveaux() >= 1);
  Disposer();
  FListeMere.ActualiserCoinsArrondis();
  FListeMere.DisposerPanneaux();
}

TKxFlatBoutonImage* TKxAscenseurVListe::CreerBoutonImage(const char* ARessource) {
  auto* b = new TKxFlatBoutonImage(this);
  b->setProperty(kProprieteRessource, QString::fromLatin1(ARessource));
  QImage image = ChargerBitmapDepuisRessource(ARessource).Image;
  if (FListeMere.SkinInitialized()) FListeMere.ChangeCouleurBitmap(image);
  b->SetGraphic(&image);
  SetHintControle(b, QString(), true);
  b->show();
  return b;
}

void TKxAscenseurVListe::CreerBouton(TBoutonOutil AOutil) {
  auto& place = FBoutons[static_cast<size_t>(AOutil)];
  if (place) {
    place->show();
    return;
  }
  const TDescriptionOutil& d = kOutils[static_cast<size_t>(AOutil)];
  TKxFlatBoutonImage* b = CreerBoutonImage(d.Ressource);
  b->SetGroupIndex(d.Groupe);
  b->SetAllowAllUp(d.AllowAllUp);
  if (AOutil == TBoutonOutil::Stat) {
    b->SetCaption(QStringLiteral("%"));
    b->SetFont(PoliceGras(9));
  }
  b->OnClick = [this, AOutil](QWidget*) { CliquerOutil(AOutil); };
  place.reset(b);
}

void TKxAscenseurVListe::LibererBouton(TBoutonOutil AOutil) { FBoutons[static_cast<size_t>(AOutil)].reset(); }

void TKxAscenseurVListe::CliquerOutil(TBoutonOutil AOutil) {
  TKxSkinListe& l = FListeMere;
  switch (AOutil) {
    case TBoutonOutil::Cle:
      if (l.OnBoutonCleClick) l.OnBoutonCleClick(l);
      break;
    case TBoutonOutil::Poubelle:
      if (l.OnBoutonPoubelleClick) l.OnBoutonPoubelleClick(l);
      break;
    case TBoutonOutil::Stat:
      if (l.OnBoutonStatClick) l.OnBoutonStatClick(l);
      break;
    case TBoutonOutil::Crayon: {
      // A running in-cell edit is only ended by this click.
      if (desktop::rules::TerminerSaisieEnCellule(false)) return;
      if (l.OnBoutonCrayonClick) l.OnBoutonCrayonClick(l);
      if (TKxFlatBoutonImage* b = Bouton(TBoutonOutil::Crayon)) b->SetDown(false);
      break;
    }
    case TBoutonOutil::Deploiement:
      if (!l.OnBoutonDeploiementClick) return;
      (void)desktop::rules::TerminerSaisieEnCellule(false);
      l.OnBoutonDeploiementClick(l);
      break;
  }
}

void TKxAscenseurVListe::LibererBoutonsNiveaux() {
  for (int e = 0; e < 5; ++e) FBoutonCumul[static_cast<size_t>(e)].reset();
}

void TKxAscenseurVListe::CreerBoutonsNiveaux(Integer ANombre) {
  for (int e = 0; e < ANombre && e < 5; ++e) {
    TKxFlatBoutonImage* b = CreerBoutonImage(kNiveaux[e]);
    b->resize(15, 15);
    b->OnClick = [this, e](QWidget*) { CliquerNiveau(e); };
    FBoutonCumul[static_cast<size_t>(e)].reset(b);
  }
}

void TKxAscenseurVListe::LegenderBoutonsNiveaux(Integer ANombre) {
  for (int e = 0; e < 5; ++e) {
    TKxFlatBoutonImage* b = FBoutonCumul[static_cast<size_t>(e)].get();
    if (!Montre(b)) continue;
    b->SetFont(PoliceGras(8));
    b->SetCaption(QString::number(ANombre - e));
    b->update();
  }
  if (ANombre == 0) FListeMere.SetAvecBoutonSansCumul(false);
  ActualiserVisibilite();
}

void TKxAscenseurVListe::AfficherBoutonSansCumul(bool AAfficher) {
  if (FListeMere.NombreNiveaux() == 0 && AAfficher) return;
  auto& place = FBoutonCumul[5];
  if (place) {
    place->setVisible(AAfficher);
  } else if (AAfficher) {
    TKxFlatBoutonImage* b = CreerBoutonImage(kNiveaux[5]);
    b->resize(15, 15);
    b->OnClick = [this](QWidget*) { CliquerNiveau(5); };
    place.reset(b);
  }
  Disposer();
}

void TKxAscenseurVListe::LibererBoutonSansCumul() { FBoutonCumul[5].reset(); }

void TKxAscenseurVListe::CliquerNiveau(int ATag) {
  FListeMere.SetNiveauCourant(ATag == 5 ? 0 : FListeMere.NombreNiveaux() - ATag);
  if (FListeMere.OnBoutonNiveauClick) FListeMere.OnBoutonNiveauClick(FListeMere);
}

void TKxAscenseurVListe::CollecterImages(std::vector<QImage>& AImages,
                                          std::vector<std::function<void(const QImage&)>>& AAppliquer) {
  auto collecter = [&](TKxFlatBoutonImage* b) {
    if (!b) return;
    const std::string nom = b->property(kProprieteRessource).toString().toStdString();
    AImages.push_back(ChargerBitmapDepuisRessource(nom).Image);
    AAppliquer.push_back([this, b, taille = b->size()](const QImage& i) {
      b->SetGraphic(&i);
      b->resize(taille);
      Disposer();
    });
  };
  for (const auto& b : FBoutons) collecter(b.get());
  for (const auto& b : FBoutonCumul) collecter(b.get());
}

// ---- the list's properties served by the panels

namespace {
TKxFlatBoutonImage* Outil(const TKxSkinListe& L, TBoutonOutil O) { return L.PanelDroite().Bouton(O); }
void AvecOutil(TKxSkinListe& L, TBoutonOutil O, bool A) {
  if (A)
    L.PanelDroite().CreerBouton(O);
  else
    L.PanelDroite().LibererBouton(O);
  L.PanelDroite().ActualiserVisibilite();
}
bool OutilMontre(const TKxSkinListe& L, TBoutonOutil O) { return Montre(Outil(L, O)); }
}  // namespace

bool TKxSkinListe::AvecBoutonCle() const { return OutilMontre(*this, TBoutonOutil::Cle); }
void TKxSkinListe::SetAvecBoutonCle(bool A) { AvecOutil(*this, TBoutonOutil::Cle, A); }
bool TKxSkinListe::AvecBoutonCrayon() const { return OutilMontre(*this, TBoutonOutil::Crayon); }
void TKxSkinListe::SetAvecBoutonCrayon(bool A) { AvecOutil(*this, TBoutonOutil::Crayon, A); }
bool TKxSkinListe::AvecBoutonPoubelle() const { return OutilMontre(*this, TBoutonOutil::Poubelle); }
void TKxSkinListe::SetAvecBoutonPoubelle(bool A) { AvecOutil(*this, TBoutonOutil::Poubelle, A); }
bool TKxSkinListe::AvecBoutonDeploiement() const { return OutilMontre(*this, TBoutonOutil::Deploiement); }
void TKxSkinListe::SetAvecBoutonDeploiement(bool A) { AvecOutil(*this, TBoutonOutil::Deploiement, A); }
bool TKxSkinListe::AvecBoutonStat() const { return OutilMontre(*this, TBoutonOutil::Stat); }
void TKxSkinListe::SetAvecBoutonStat(bool A) { AvecOutil(*this, TBoutonOutil::Stat, A); }

bool TKxSkinListe::BoutonPoubelleEnabled() const {
  const auto* b = Outil(*this, TBoutonOutil::Poubelle);
  return b && b->isEnabled();
}
void TKxSkinListe::SetBoutonPoubelleEnabled(bool A) {
  if (auto* b = Outil(*this, TBoutonOutil::Poubelle)) b->setEnabled(A);
  PanelDroite().ActualiserVisibilite();
}
bool TKxSkinListe::BoutonCrayonEnabled() const {
  const auto* b = Outil(*this, TBoutonOutil::Crayon);
  return b && b->isEnabled();
}
void TKxSkinListe::SetBoutonCrayonEnabled(bool A) {
  if (auto* b = Outil(*this, TBoutonOutil::Crayon)) b->setEnabled(A);
  PanelDroite().ActualiserVisibilite();
}

QString TKxSkinListe::HintBoutonCle() const { return HintControle(Outil(*this, TBoutonOutil::Cle)); }
void TKxSkinListe::SetHintBoutonCle(const QString& A) {
  if (auto* b = Outil(*this, TBoutonOutil::Cle)) SetHintControle(b, A, true);
}
QString TKxSkinListe::HintBoutonDeploiement() const { return HintControle(Outil(*this, TBoutonOutil::Deploiement)); }
void TKxSkinListe::SetHintBoutonDeploiement(const QString& A) {
  if (auto* b = Outil(*this, TBoutonOutil::Deploiement)) SetHintControle(b, A, true);
}
QString TKxSkinListe::HintBoutonStat() const { return HintControle(Outil(*this, TBoutonOutil::Stat)); }
void TKxSkinListe::SetHintBoutonStat(const QString& A) {
  if (auto* b = Outil(*this, TBoutonOutil::Stat)) SetHintControle(b, A, true);
}
QString TKxSkinListe::HintPourBoutonPoubelle() const { return HintControle(Outil(*this, TBoutonOutil::Poubelle)); }
void TKxSkinListe::SetHintPourBoutonPoubelle(const QString& A) {
  if (auto* b = Outil(*this, TBoutonOutil::Poubelle)) SetHintControle(b, A, !A.isEmpty());
}

bool TKxSkinListe::EstDeployee() const {
  const auto* b = Outil(*this, TBoutonOutil::Deploiement);
  return b && b->Down();
}
void TKxSkinListe::SetEstDeployee(bool A) {
  if (auto* b = Outil(*this, TBoutonOutil::Deploiement)) b->SetDown(A);
}
bool TKxSkinListe::EstStatistique() const {
  const auto* b = Outil(*this, TBoutonOutil::Stat);
  return b && b->Down();
}
void TKxSkinListe::SetEstStatistique(bool A) {
  if (auto* b = Outil(*this, TBoutonOutil::Stat)) b->SetDown(A);
}

void TKxSkinListe::SetNombreNiveaux(Integer ANombre) {
  if (ANombre < 0 || ANombre > 5 || ANombre == FNombreNiveaux) return;
  PanelDroite().LibererBoutonsNiveaux();
  FNombreNiveaux = ANombre;
  if (ANombre == 0) {
    PanelDroite().LibererBoutonSansCumul();
    PanelDroite().ActualiserVisibilite();
  } else {
    PanelDroite().CreerBoutonsNiveaux(ANombre);
    PanelDroite().LegenderBoutonsNiveaux(ANombre);
  }
  SetNiveauCourant(ANombre < 2 ? ANombre : 1);
}

void TKxSkinListe::SetNiveauCourant(Integer ANiveau) {
  if (ANiveau < 0 || ANiveau > FNombreNiveaux || ANiveau == FNiveauCourant) return;
  if (ANiveau == 0 && !AvecBoutonSansCumul()) return;
  FNiveauCourant = ANiveau;
}

bool TKxSkinListe::AvecBoutonSansCumul() const { return Montre(PanelDroite().BoutonCumul(5)); }
void TKxSkinListe::SetAvecBoutonSansCumul(bool A) { PanelDroite().AfficherBoutonSansCumul(A); }

TKxFlatBoutonImage* TKxSkinListe::AjouterUnBouton(Qt::Orientation AKind, int APosition) {
  TKxAscenseurListe& p = AKind == Qt::Vertical ? static_cast<TKxAscenseurListe&>(PanelDroite()) : PanelBas();
  return p.AjouterBouton(APosition);
}

void TKxSkinListe::EnleverUnBouton(Qt::Orientation AKind, TKxFlatBoutonImage* ABouton) {
  TKxAscenseurListe& p = AKind == Qt::Vertical ? static_cast<TKxAscenseurListe&>(PanelDroite()) : PanelBas();
  p.EnleverBouton(ABouton);
}

}  // namespace desktop::widgets
