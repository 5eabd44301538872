#include "desktop/widgets/KxFormArrondie.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/MonsieurFiche.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {
using BT = TBoutonTitre;
// The band holds the title and 4 pixels; the title stands 4 pixels in.
constexpr int kEcart = 4;

Qt::Edges BordsDe(desktop::rules::TZoneForme z) {
  switch (z) {
    case desktop::rules::TZoneForme::Gauche: return Qt::LeftEdge;
    case desktop::rules::TZoneForme::Droite: return Qt::RightEdge;
    case desktop::rules::TZoneForme::Haut: return Qt::TopEdge;
    case desktop::rules::TZoneForme::Bas: return Qt::BottomEdge;
    case desktop::rules::TZoneForme::BasDroite: return Qt::BottomEdge | Qt::RightEdge;
    default: return {};
  }
}

Qt::CursorShape CurseurDe(desktop::rules::TZoneForme z) {
  switch (z) {
    case desktop::rules::TZoneForme::Gauche:
    case desktop::rules::TZoneForme::Droite: return Qt::SizeHorCursor;
    case desktop::rules::TZoneForme::Haut:
    case desktop::rules::TZoneForme::Bas: return Qt::SizeVerCursor;
    case desktop::rules::TZoneForme::BasDroite: return Qt::SizeFDiagCursor;
    default: return Qt::ArrowCursor;
  }
}

void ParametrerTitre(TKxCustomPanelTitre* t) {
  QFont f = t->font();
  f.setPointSize(9);
  f.setBold(true);
  t->setFont(f);
  t->LabelTitre()->setFont(f);
  t->setObjectName(QStringLiteral("_BarreDeTitre"));
  t->SetBouton(BT::Aide, false);
  t->SetBouton(BT::Fermer, true);
  t->SetBouton(BT::Maximiser, false);
  t->SetBouton(BT::Configuration, false);
  t->SetParentColor(false);
  t->SetImage({});
  t->SetVertAutoSize(true);
  t->SetVerticalAlignment(desktop::rules::TAlignementVertical::Centre);
  t->SetBasculeCours(false);
  t->Arrondi().SetParentRayonCourbure(false);
  t->Arrondi().SetParentCoinsArrondis(false);
}
}  // namespace

TKxCustomFormArrondie::TKxCustomFormArrondie(QWidget* AOwner, TConstructionDifferee)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint), FArrondi(this) {}

TKxCustomFormArrondie::TKxCustomFormArrondie(QWidget* AOwner) : TKxCustomFormArrondie(AOwner, TConstructionDifferee{}) {
  CreerForme(nullptr);
}

TKxCustomFormArrondie::~TKxCustomFormArrondie() {
  // The title goes before the outline.
  delete FTitre;
  FTitre = nullptr;
}

void TKxCustomFormArrondie::CreerForme(const char* AClasse) {
  InitialiserForme();
  if (AClasse && !ConstruireContenu())
    throw ERessourceNonTrouvee(QStringLiteral("Ressource %1 non trouvée").arg(QString::fromUtf8(AClasse)).toStdString());
  FConstruite = true;
  Disposer();
}

void TKxCustomFormArrondie::InitialiserForme() {
  const core::TJeuxCouleurs& souris = core::kJeuxCouleursSouris;
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.CouleurBordure().SetCouleurActive(souris.CouleurFoncee);
  resize(424, 211);
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
  setMouseTracking(true);
  FTitre = CreerTitre();
  if (FTitre) {
    FTitre->setParent(this);
    FTitre->installEventFilter(this);
    FTitre->OnAideClick = [this](QWidget*) {
      BoutonAideTitreClick();
      RafraichirTitre();
    };
    FTitre->OnFermerClick = [this](QWidget*) {
      const QPointer<TKxCustomFormArrondie> vivant(this);
      if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
      if (vivant) close();
    };
    FTitre->OnMaximiserClick = [this](QWidget*) { BoutonMaximiserTitreClick(); };
    FTitre->OnConfigurationClick = [this](QWidget*) {
      if (OnBoutonConfigurationTitreClick) OnBoutonConfigurationTitreClick(this);
      RafraichirTitre();
    };
    FTitre->SurHauteurChange = [this](QWidget*, int a, int n) { SurHauteurTitre(a, n); };
  }
  FIdentifiantAide.clear();
  FTitreVisible = true;
  FResizeable = false;
  FSizeGripWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  FSizeGripHeight = FSizeGripWidth;
  SetCouleurForme(souris.CouleurLight);
  SetBorderWidth(4);
  FHauteurDuTitreChange = false;
}

TKxCustomPanelTitre* TKxCustomFormArrondie::CreerTitre() {
  auto* t = new TKxPanelTitre(this);
  ParametrerTitre(t);
  QPalette p = t->palette();
  p.setColor(QPalette::WindowText, Qt::white);
  t->setPalette(p);
  t->LabelTitre()->setPalette(p);
  t->SetColor(core::kJeuxCouleursSouris.CouleurFoncee);
  return t;
}

void TKxCustomFormArrondie::SetCouleurForme(core::Integer c) {
  FCouleur = c;
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(c));
  setPalette(p);
  update();
}

int TKxCustomFormArrondie::HauteurBande() const { return FTitre && FTitreVisible ? FTitre->height() + kEcart : 0; }

void TKxCustomFormArrondie::SetBorderWidth(int AValeur) {
  FBorderWidth = desktop::rules::LargeurBordureForme(AValeur, true, static_cast<int32_t>(FArrondi.LargeurBordure()),
                                         FArrondi.RayonCourbure());
  Disposer();
}

void TKxCustomFormArrondie::Disposer() {
  if (FTitre) {
    FTitre->setVisible(FTitreVisible);
    if (FTitreVisible)
      FTitre->setGeometry(kEcart, kEcart, std::max(0, width() - 2 * kEcart), FTitre->height());
    else
      FTitre->setGeometry(0, 0, 0, FTitre->height());
  }
  // Children of a derived form stand inside the border, below the band.
  setContentsMargins(FBorderWidth, HauteurBande() + FBorderWidth, FBorderWidth, FBorderWidth);
  FArrondi.InvalidateNC();
  update();
}

void TKxCustomFormArrondie::SetAvecTitre(bool AValeur) {
  if (AValeur == FTitreVisible) return;
  const int contenu = ClientHeight();
  FTitreVisible = AValeur;
  Disposer();
  SetClientHeight(contenu);
  update();
}

void TKxCustomFormArrondie::SurHauteurTitre(int AAncienne, int ANouvelle) {
  FHauteurDuTitreChange = true;
  FArrondi.SetMAJRegion(true);
  resize(width(), height() + ANouvelle - AAncienne);
  if (FConstruite) Disposer();
}

desktop::rules::TGeometrieForme TKxCustomFormArrondie::Geometrie() const {
  desktop::rules::TGeometrieForme g;
  g.Largeur = width();
  g.Hauteur = height();
  g.TitreVisible = FTitre && FTitreVisible;
  g.HauteurTitre = FTitre ? FTitre->height() : 0;
  if (g.TitreVisible) g.RectTitre = {kEcart, -g.HauteurTitre, kEcart + FTitre->width(), 0};
  const int bas = ClientHeight();
  g.RectPoignee = {width() - FSizeGripWidth, bas - FSizeGripHeight, width(), bas};
  g.Redimensionnable = FResizeable;
  return g;
}

desktop::rules::TZoneForme TKxCustomFormArrondie::ZoneEn(const QPoint& p) const {
  const desktop::rules::TGeometrieForme g = Geometrie();
  bool bouton = false;
  if (g.TitreVisible) {
    QWidget* c = FTitre->ChercherControlALaPosition(p.x() - FTitre->x(), p.y() - FTitre->y());
    bouton = c && c->isVisibleTo(FTitre) && dynamic_cast<TKxFlatBoutonImage*>(c);
  }
  return desktop::rules::ZoneForme(g, p.x(), p.y() - HauteurBande(), bouton);
}

void TKxCustomFormArrondie::AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton) {
  if (FTitre) FTitre->AjouterUnBouton(APosition, ANomBouton);
  RafraichirTitre();
}

void TKxCustomFormArrondie::SupprimerUnBoutonDansTitre(const QString& ANomBouton) {
  if (FTitre) FTitre->SupprimerUnBouton(ANomBouton);
  RafraichirTitre();
}

void TKxCustomFormArrondie::RafraichirTitre() {
  QApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kEvenementRafraichirTitre)));
}

void TKxCustomFormArrondie::BoutonAideTitreClick() {
  const auto aide = ObtenirMonsieurFiche();
  if (FTitre && FTitre->Bouton(BT::Aide) && !FIdentifiantAide.isEmpty() && aide) {
    aide->AfficherAide(FIdentifiantAide.toStdU16String());
    return;
  }
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
}

void TKxCustomFormArrondie::BoutonMaximiserTitreClick() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  const Qt::WindowStates e = windowState();
  if (e & (Qt::WindowMaximized | Qt::WindowMinimized)) {
    setWindowState(e & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    // Back from maximised the button shows again; back from minimised it stays hidden.
    if (FTitre) FTitre->SetVisibiliteMaximiser((e & Qt::WindowMaximized) != 0);
  } else {
    setWindowState(e | Qt::WindowMaximized);
    if (FTitre) FTitre->SetVisibiliteMaximiser(false);
  }
}

TKxCustomFormArrondie* TKxCustomFormArrondie::GetFormParent(QObject* AObject) {
  auto* w = qobject_cast<QWidget*>(AObject);
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* f = dynamic_cast<TKxCustomFormArrondie*>(p)) return f;
  return nullptr;
}

QSize TKxCustomFormArrondie::ZoneDeTravail() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(width(), height());
}

bool TKxCustomFormArrondie::event(QEvent* e) {
  if (e->type() == static_cast<QEvent::Type>(kEvenementRafraichirTitre)) {
    ++FRafraichissements;
    if (FTitre) {
      FTitre->SetVisibiliteMaximiser(!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));
      FTitre->update();
    }
    return true;
  }
  return QDialog::event(e);
}

void TKxCustomFormArrondie::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  FArrondi.SetMAJRegion(true);
  if (FConstruite) {
    Disposer();
    RafraichirTitre();
  }
}

void TKxCustomFormArrondie::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FCouleur));
  FArrondi.AppliquerArrondis(true, &p, rect());
}

void TKxCustomFormArrondie::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    e->accept();
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TKxCustomFormArrondie::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && windowHandle()) {
    const desktop::rules::TZoneForme z = ZoneEn(e->position().toPoint());
    if (const Qt::Edges b = BordsDe(z)) {
      windowHandle()->startSystemResize(b);
      return;
    }
  }
  QDialog::mousePressEvent(e);
}

void TKxCustomFormArrondie::mouseMoveEvent(QMouseEvent* e) {
  setCursor(CurseurDe(ZoneEn(e->position().toPoint())));
  QDialog::mouseMoveEvent(e);
}

bool TKxCustomFormArrondie::eventFilter(QObject* AObjet, QEvent* e) {
  if (AObjet == FTitre && FTitreVisible) {
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      // The title's own children (its buttons) take their clicks first; a
      // press reaching the panel itself is on its text: it drags the form.
      if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
      if (QWindow* w = windowHandle()) w->startSystemMove();
    } else if (e->type() == QEvent::MouseButtonDblClick && DblClickTitreMaximiser) {
      BoutonMaximiserTitreClick();
    }
  }
  return QDialog::eventFilter(AObjet, e);
}

void TKxCustomFormArrondie::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  const QSize travail = ZoneDeTravail();
  const int s = desktop::rules::EchelleAjustement(travail.width(), travail.height(), width(), height());
  FEchelle = 100;
  if (s >= 100) return;
  FEchelle = s;
  // ScaleBy: the form, its children's geometry and the fonts.
  const auto echelle = [s](int v) { return v * s / 100; };
  for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c == FTitre || c->isWindow()) continue;
    const QRect g = c->geometry();
    c->setGeometry(echelle(g.x()), echelle(g.y()), echelle(g.width()), echelle(g.height()));
  }
  QFont f = font();
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * s / 100.0);
  setFont(f);
  resize(echelle(width()), echelle(height()));
}

// ---- skinned form

TKxSkinFormArrondie::TKxSkinFormArrondie(QWidget* AOwner, TConstructionDifferee)
    : TKxCustomFormArrondie(AOwner, TConstructionDifferee{}), FKxSkinnable(this) {}

TKxSkinFormArrondie::TKxSkinFormArrondie(QWidget* AOwner, const QString& ATitre, TKxbsSkinData* AKxbsSkinData,
                                         const QImage& AImage)
    : TKxSkinFormArrondie(AOwner, TConstructionDifferee{}) {
  CreerForme(nullptr);
  SetCaption(ATitre);
  if (!AImage.isNull()) SetImage(AImage);
  if (AKxbsSkinData) FKxSkinnable.SetKxSkinData(AKxbsSkinData);
}

void TKxSkinFormArrondie::InitialiserForme() {
  OnPostInitSkinData = {};
  TKxCustomFormArrondie::InitialiserForme();
  FKxSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) {
    if (!s) return;
    SetCouleurForme(s->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(s->SkinJeuxCouleurs().CouleurFoncee);
    if (OnPostInitSkinData) OnPostInitSkinData(s);
  });
}

TKxCustomPanelTitre* TKxSkinFormArrondie::CreerTitre() {
  auto* t = new TKxSkinPanelTitreDlg(this);
  ParametrerTitre(t);
  return t;
}

TKxSkinPanelTitreDlg* TKxSkinFormArrondie::TitreSkin() const { return dynamic_cast<TKxSkinPanelTitreDlg*>(Titre()); }

QString TKxSkinFormArrondie::Caption() const { return Titre() ? Titre()->Caption() : QString(); }

void TKxSkinFormArrondie::SetCaption(const QString& ACaption) {
  if (Titre()) Titre()->SetCaption(ACaption);
  setWindowTitle(ACaption);
  RafraichirTitre();
}

void TKxSkinFormArrondie::SetBouton(TBoutonTitre b, bool v) {
  if (Titre()) Titre()->SetBouton(b, v);
  RafraichirTitre();
}

void TKxSkinFormArrondie::SetImage(const QImage& AImage) {
  if (Titre()) Titre()->SetImage(AImage);
  RafraichirTitre();
}

void TKxSkinFormArrondie::SetIdentifiantAide(const QString& AIdentifiant) {
  TKxCustomFormArrondie::SetIdentifiantAide(AIdentifiant);
  if (!Titre()) return;
  const auto aide = AIdentifiant.isEmpty() ? core::TRef<IMonsieurFiche>() : ObtenirMonsieurFiche();
  Titre()->SetHintBouton(BT::Aide, aide ? QString::fromStdU16String(aide->TitreAide(AIdentifiant.toStdU16String()))
                                        : QString());
}

void TKxSkinFormArrondie::changeEvent(QEvent* e) {
  TKxCustomFormArrondie::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (TKxSkinPanelTitreDlg* t = TitreSkin()) {
    const bool actif = isActiveWindow();
    if (t->Active() != actif) {
      t->SetActive(actif);
      RafraichirTitre();
    }
  }
}

QWidget* ChercherFormeGlobale(const QString& ANom) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<TKxCustomFormArrondie*>(w) && w->objectName().compare(ANom, Qt::CaseInsensitive) == 0) return w;
  return nullptr;
}

}  // namespace desktop::widgets
