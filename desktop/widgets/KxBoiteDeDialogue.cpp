#include "desktop/widgets/KxBoiteDeDialogue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/MonsieurFiche.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {

using B = TKxBDBouton;
using BT = TBoutonTitre;

// The room the band and the bar take beyond their own height.
constexpr int kEcart = 4;
constexpr int kHauteurBarre = 30;

}  // namespace

const core::TJeuxCouleurs& JeuxCouleursViolette() {
  for (const auto& j : core::kJeuxCouleurs)
    if (std::u16string_view(j.Nom) == u"Violette") return j;
  return core::kJeuxCouleursSouris;
}

TKxCustomBoiteDeDialogue::TKxCustomBoiteDeDialogue(QWidget* AOwner, TConstructionDifferee)
    : QDialog(AOwner, Qt::Dialog | Qt::FramelessWindowHint), FArrondi(this), FKxSkinnable(this) {}

TKxCustomBoiteDeDialogue::TKxCustomBoiteDeDialogue(QWidget* AOwner)
    : TKxCustomBoiteDeDialogue(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, {}, nullptr, {}, {}, {});
}

TKxCustomBoiteDeDialogue::~TKxCustomBoiteDeDialogue() {
  // The frame, the buttons and the band go before the skinnable and the outline.
  delete FCadre.data();
  LibererBoutons();
  delete FPanelBoutons;
  FPanelBoutons = nullptr;
  delete FTitre;
  FTitre = nullptr;
}

void TKxCustomBoiteDeDialogue::CreerBoite(QWidget*, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData,
                                          const QImage& AImage, const TClasseCadre& AClassOfFrame,
                                          const QString& ATitre) {
  InitialiserBoite(ASerieBoutons, ATitre, AKxbsSkinData, AImage, AClassOfFrame);
}

void TKxCustomBoiteDeDialogue::InitialiserBoite(const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                                TKxbsSkinData* AKxbsSkinData, const QImage& AImage,
                                                const TClasseCadre& AClassOfFrame) {
  FInClientHeight = FInClientWidth = false;
  const core::TJeuxCouleurs& violette = JeuxCouleursViolette();
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.CouleurBordure().SetCouleurActive(violette.CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(violette.CouleurFoncee);
  FArrondi.SetMAJRegion(true);
  FDiamArrondis = static_cast<uint32_t>(FArrondi.RayonCourbure());
  FKxSkinnable.SetOnInitialiseSkinData({});
  setContentsMargins(kBordBoite, kBordBoite, kBordBoite, kBordBoite);
  resize(424, 211);
  setModal(false);
  FTitreVisible = true;
  FIdentifiantAide.clear();
  FTitre = CreerPanelTitre();
  if (FTitre) FTitre->installEventFilter(this);
  FPanelAffichage = new TKxCustomPanelArrondi(this);
  FPanelAffichage->Arrondi().SetParentRayonCourbure(false);
  FPanelAffichage->Arrondi().SetParentCoinsArrondis(false);
  FPanelAffichage->Arrondi().SetCoinsArrondis(0);
  FPanelAffichage->Arrondi().SetBordure(false);
  FPanelAffichage->SetParentColor(true);
  FCadre = nullptr;
  SetCouleurFond(violette.CouleurClaire);
  SetCaption(ATitre);
  FBoutonsVisibles = {};
  FDernierBoutonClique = B::KxBAucun;
  FTailleBoutons.fill(0);
  FBoutons.fill(nullptr);
  for (int i = 0; i < kNombreBoutonsBoite; ++i)
    FTitresBoutons[static_cast<size_t>(i)] = QString::fromStdU16String(core::TitreBouton(static_cast<B>(i)));
  FPanelBoutons = new QWidget(this);
  FPanelBoutons->setAutoFillBackground(false);
  FConstruite = true;
  Disposer();
  if (AKxbsSkinData) {
    FKxSkinnable.SetKxSkinData(AKxbsSkinData);
    AjusterBarreBoutons();
  }
  FKxSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData*) { AjusterBarreBoutons(); });
  if (!ASerieBoutons.EstVide())
    SetBoutons(ASerieBoutons);
  else
    AjusterBarreBoutons();
  if (!AImage.isNull()) SetImage(AImage);
  if (AClassOfFrame)
    SetClassOfCadre(AClassOfFrame);
  else
    RetaillerBoite();
  Disposer();
  if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

void TKxCustomBoiteDeDialogue::ParametrerPanelTitre(TKxCustomPanelTitre* t, bool AAvecCouleurs) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  f.setBold(true);
  t->setFont(f);
  if (AAvecCouleurs) {
    QPalette p = t->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    t->setPalette(p);
    t->LabelTitre()->setPalette(p);
    t->SetColor(JeuxCouleursViolette().CouleurFoncee);
  }
  t->LabelTitre()->setFont(f);
  t->SetBouton(BT::Aide, false);
  t->SetBouton(BT::Fermer, true);
  t->SetBouton(BT::Configuration, false);
  t->OnAideClick = [this](QWidget*) { BoutonAideTitreClick(); };
  t->OnFermerClick = [this](QWidget*) { BoutonFermerTitreClick(); };
  t->OnConfigurationClick = [this](QWidget*) { BoutonConfigurationTitreClick(); };
  t->Arrondi().SetParentRayonCourbure(true);
  t->Arrondi().SetParentCoinsArrondis(true);
  t->SetVertAutoSize(true);
  t->SetVerticalAlignment(desktop::rules::TAlignementVertical::Centre);
  t->SetBasculeCours(false);
  t->SetDegrade(false);
}

TKxCustomPanelTitre* TKxCustomBoiteDeDialogue::CreerPanelTitre() {
  auto* t = new TKxPanelTitre(this);
  ParametrerPanelTitre(t, true);
  return t;
}

bool TKxCustomBoiteDeDialogue::BarreAvecBoutons() const { return FPanelBoutons && !FBoutonsVisibles.EstVide(); }

int TKxCustomBoiteDeDialogue::SurplusLargeur() const {
  return FPanelAffichage && FPanelAffichage->Arrondi().CoinsArrondis() != 0 ? 2 * FLargeurBordAffichage : 0;
}

int TKxCustomBoiteDeDialogue::SurplusHauteur() const {
  int s = SurplusLargeur();
  if (FTitre && FTitreVisible) s += FTitre->y() - kBordBoite + FTitre->height() + kEcart;
  if (BarreAvecBoutons()) s += FPanelBoutons->height() + kEcart;
  return s;
}

int TKxCustomBoiteDeDialogue::ClientHeight() const { return HauteurClientReelle() - SurplusHauteur(); }
int TKxCustomBoiteDeDialogue::ClientWidth() const { return LargeurClientReelle() - SurplusLargeur(); }

void TKxCustomBoiteDeDialogue::SetClientHeight(int h) {
  FInClientHeight = true;
  resize(width(), h + SurplusHauteur() + 2 * kBordBoite);
  FInClientHeight = false;
  Disposer();
}

void TKxCustomBoiteDeDialogue::SetClientWidth(int w) {
  FInClientWidth = true;
  resize(std::max(w + SurplusLargeur() + 2 * kBordBoite, minimumWidth()), height());
  FInClientWidth = false;
  Disposer();
}

void TKxCustomBoiteDeDialogue::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Disposer();
}

void TKxCustomBoiteDeDialogue::Disposer() {
  if (!FConstruite || FInClientHeight || FInClientWidth) return;
  FArrondi.SetMAJRegion(true);
  const int largeur = LargeurClientReelle();
  if (FTitre) {
    FTitre->setVisible(FTitreVisible);
    if (FTitreVisible) {
      // The band's height follows its text: the content height is kept.
      const int contenu = ClientHeight();
      FTitre->setGeometry(kBordBoite, kBordBoite, largeur, FTitre->height());
      FTitre->Disposer();
      if (ClientHeight() != contenu) {
        FInClientHeight = true;
        resize(width(), contenu + SurplusHauteur() + 2 * kBordBoite);
        FInClientHeight = false;
      }
    }
  }
  const int hBarre = BarreAvecBoutons() ? FPanelBoutons->height() : 0;
  if (FPanelBoutons) {
    FPanelBoutons->setVisible(BarreAvecBoutons());
    if (BarreAvecBoutons()) FPanelBoutons->setGeometry(kBordBoite, kBordBoite + height() - hBarre - 12, largeur, hBarre);
  }
  // The client rectangle the display panel fills: below the band, above the bar.
  int haut = 0;
  if (FTitre && FTitreVisible) haut = FTitre->y() - kBordBoite + FTitre->height() + kEcart;
  if (BarreAvecBoutons()) haut += kEcart;
  if (FPanelAffichage) {
    FPanelAffichage->setGeometry(kBordBoite, kBordBoite + haut, largeur,
                                 std::max(0, HauteurClientReelle() - haut - hBarre));
    if (FCadre) {
      const int b = FLargeurBordAffichage;
      FCadre->setGeometry(b, b, std::max(0, FPanelAffichage->width() - 2 * b),
                          std::max(0, FPanelAffichage->height() - 2 * b));
    }
  }
  if (BarreAvecBoutons()) PlacerBoutons();
  update();
}

void TKxCustomBoiteDeDialogue::SetLargeurBordAffichage(int ALargeur) {
  const int contenuH = ClientHeight(), contenuW = ClientWidth();
  FLargeurBordAffichage = std::max(0, ALargeur);
  SetClientWidth(contenuW);
  SetClientHeight(contenuH);
}

void TKxCustomBoiteDeDialogue::RetaillerBoite() {
  if (FCadre) {
    const QSize s = FCadre->size();
    SetClientWidth(s.width());
    SetClientHeight(s.height());
  } else {
    SetClientWidth(300);
    SetClientHeight(100);
  }
  Disposer();
}

void TKxCustomBoiteDeDialogue::SetClassOfCadre(const TClasseCadre& AClasse) {
  if (FCadre) {
    delete FCadre.data();
    FCadre = nullptr;
    Disposer();
  }
  FClasseCadre = AClasse;
  if (!AClasse) return;
  TKxFrame* c = AClasse(FPanelAffichage);
  FCadre = c;
  if (!c) return;
  c->setParent(FPanelAffichage);
  c->move(FLargeurBordAffichage, FLargeurBordAffichage);
  c->show();
  RetaillerBoite();
}

void TKxCustomBoiteDeDialogue::AjusterBarreBoutons() {
  if (!FPanelBoutons) {
    setMinimumWidth(0);
    RetaillerBoite();
    return;
  }
  int largeur = 0, hauteur = 0;
  if (!FBoutonsVisibles.EstVide()) {
    hauteur = kHauteurBarre;
    largeur = 1;
    const bool sansSkin = !FKxSkinnable.GetKxSkinData();
    for (int i = 1; i < kNombreBoutonsBoite; ++i)
      if (FBoutonsVisibles.Contient(static_cast<B>(i))) largeur += FTailleBoutons[static_cast<size_t>(i)] + (sansSkin ? 2 : 0);
  }
  FPanelBoutons->resize(largeur, hauteur);
  setMinimumWidth(largeur + 2 * kBordBoite);
  RetaillerBoite();
  PlacerBoutons();
}

void TKxCustomBoiteDeDialogue::PlacerBoutons() {
  const bool sansSkin = !FKxSkinnable.GetKxSkinData();
  int droite = FPanelBoutons ? FPanelBoutons->width() : LargeurClientReelle();
  for (int i = kNombreBoutonsBoite - 1; i >= 1; --i) {
    TKxbsSkinButton* b = FBoutons[static_cast<size_t>(i)];
    if (!b || !FBoutonsVisibles.Contient(static_cast<B>(i))) continue;
    const int gauche = droite - b->width();
    b->move(gauche, 0);
    droite = gauche - (sansSkin ? 2 : 0);
  }
}

void TKxCustomBoiteDeDialogue::LibererBoutons() {
  for (auto& b : FBoutons) {
    delete b;
    b = nullptr;
  }
}

void TKxCustomBoiteDeDialogue::SetBoutons(const TKxBDBoutons& ABoutons) {
  TKxBDBoutons s = ABoutons;
  s.Exclure(B::KxBAucun);
  FBoutonsVisibles = s;
  FTailleBoutons.fill(0);
  LibererBoutons();
  CreerBoutons();
}

void TKxCustomBoiteDeDialogue::CreerBoutons() {
  if (!FPanelBoutons) return;
  const bool visible = FPanelBoutons->isVisibleTo(this);
  FPanelBoutons->hide();
  for (int i = kNombreBoutonsBoite - 1; i >= 1; --i) {
    const B bouton = static_cast<B>(i);
    if (!FBoutonsVisibles.Contient(bouton)) continue;
    try {
      auto* b = new TKxbsSkinButton(FPanelBoutons);
      b->SetCaption(FTitresBoutons[static_cast<size_t>(i)]);
      b->setEnabled(true);
      b->OnClick = [this, bouton] { ClicBouton(bouton); };
      b->resize(b->LargeurDuBouton(), b->height());
      b->show();
      FBoutons[static_cast<size_t>(i)] = b;
      FTailleBoutons[static_cast<size_t>(i)] = b->width();
    } catch (...) {
      FBoutons[static_cast<size_t>(i)] = nullptr;
      FBoutonsVisibles.Exclure(bouton);
    }
  }
  // The tab order follows the enumeration.
  QWidget* precedent = nullptr;
  for (TKxbsSkinButton* b : FBoutons) {
    if (!b) continue;
    if (precedent) QWidget::setTabOrder(precedent, b);
    precedent = b;
  }
  AjusterBarreBoutons();
  FPanelBoutons->setVisible(visible || BarreAvecBoutons());
  Disposer();
}

TKxBDBouton TKxCustomBoiteDeDialogue::BoutonFocused() const {
  const QWidget* focus = focusWidget();
  for (int i = 0; i < kNombreBoutonsBoite; ++i)
    if (FBoutons[static_cast<size_t>(i)] && FBoutons[static_cast<size_t>(i)] == focus) return static_cast<B>(i);
  return B::KxBAucun;
}

void TKxCustomBoiteDeDialogue::SetBoutonFocused(TKxBDBouton ABouton) {
  if (TKxbsSkinButton* b = Bouton(ABouton))
    b->setFocus(Qt::OtherFocusReason);
  else if (FPanelBoutons)
    FPanelBoutons->setFocus(Qt::OtherFocusReason);
}

void TKxCustomBoiteDeDialogue::SetAvecTitre(bool AValeur) {
  if (AValeur == FTitreVisible) return;
  const int contenu = ClientHeight();
  FTitreVisible = AValeur;
  if (FTitre) FTitre->setVisible(AValeur);
  SetClientHeight(contenu);
  update();
}

void TKxCustomBoiteDeDialogue::SetIdentifiantAide(const QString& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  if (!FTitre) return;
  const auto aide = AIdentifiant.isEmpty() ? core::TRef<IMonsieurFiche>() : ObtenirMonsieurFiche();
  FTitre->SetHintBouton(BT::Aide,
                        aide ? QString::fromStdU16String(aide->TitreAide(AIdentifiant.toStdU16String())) : QString());
}

QString TKxCustomBoiteDeDialogue::Caption() const { return FTitre ? FTitre->Caption() : windowTitle(); }

void TKxCustomBoiteDeDialogue::SetCaption(const QString& ACaption) {
  setWindowTitle(ACaption);
  if (FTitre) FTitre->SetCaption(ACaption);
}

bool TKxCustomBoiteDeDialogue::Aide() const { return FTitre && FTitre->Bouton(BT::Aide); }
void TKxCustomBoiteDeDialogue::SetAide(bool v) {
  if (FTitre) FTitre->SetBouton(BT::Aide, v);
}
bool TKxCustomBoiteDeDialogue::Configuration() const { return FTitre && FTitre->Bouton(BT::Configuration); }
void TKxCustomBoiteDeDialogue::SetConfiguration(bool v) {
  if (FTitre) FTitre->SetBouton(BT::Configuration, v);
}
bool TKxCustomBoiteDeDialogue::BoutonFermerTitre() const { return FTitre && FTitre->Bouton(BT::Fermer); }
void TKxCustomBoiteDeDialogue::SetBoutonFermerTitre(bool v) {
  if (FTitre) FTitre->SetBouton(BT::Fermer, v);
}
QImage TKxCustomBoiteDeDialogue::Image() const { return FTitre ? FTitre->Image() : QImage(); }
void TKxCustomBoiteDeDialogue::SetImage(const QImage& AImage) {
  if (FTitre) FTitre->SetImage(AImage);
}

void TKxCustomBoiteDeDialogue::AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton) {
  if (FTitre) FTitre->AjouterUnBouton(APosition, ANomBouton);
}

void TKxCustomBoiteDeDialogue::SupprimerUnBoutonDansTitre(const QString& ANomBouton) {
  if (FTitre) FTitre->SupprimerUnBouton(ANomBouton);
}

bool TKxCustomBoiteDeDialogue::Afficher(bool) {
  ShowModal();
  return true;
}

int TKxCustomBoiteDeDialogue::ShowModal() {
  FDernierBoutonClique = B::KxBAucun;
  FEnModal = true;
  exec();
  FEnModal = false;
  return FModalResult != 0 ? FModalResult : core::BoutonEnModalResult(FDernierBoutonClique);
}

void TKxCustomBoiteDeDialogue::ClicBouton(TKxBDBouton ABouton) {
  FDernierBoutonClique = ABouton;
  // A deferred deletion (messages) waits for the event loop: the caller of
  // the button's click never sees this dialog go.
  close();
}

void TKxCustomBoiteDeDialogue::BoutonFermerTitreClick() {
  FDernierBoutonClique = BoutonEchap();
  const QPointer<TKxCustomBoiteDeDialogue> vivant(this);
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  if (vivant) close();
}

void TKxCustomBoiteDeDialogue::BoutonConfigurationTitreClick() {
  if (OnBoutonConfigurationTitreClick) OnBoutonConfigurationTitreClick(this);
}

void TKxCustomBoiteDeDialogue::BoutonAideTitreClick() {
  const auto aide = ObtenirMonsieurFiche();
  if (Aide() && !FIdentifiantAide.isEmpty() && aide) {
    aide->AfficherAide(FIdentifiantAide.toStdU16String());
    return;
  }
  if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
}

void TKxCustomBoiteDeDialogue::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    FDernierBoutonClique = BoutonEchap();
    e->accept();
    close();
    return;
  }
  // Enter and the rest: the base's handling, but never its default reject.
  QWidget::keyPressEvent(e);
}

void TKxCustomBoiteDeDialogue::DeplacerFenetre() {
  if (QWidget* g = QWidget::mouseGrabber()) g->releaseMouse();
  if (QWindow* w = windowHandle()) w->startSystemMove();
}

void TKxCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) DeplacerFenetre();
  QDialog::mousePressEvent(e);
}

bool TKxCustomBoiteDeDialogue::eventFilter(QObject* AObjet, QEvent* e) {
  if (AObjet == FTitre && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
    DeplacerFenetre();
  return QDialog::eventFilter(AObjet, e);
}

void TKxCustomBoiteDeDialogue::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (FSurAffichage) FSurAffichage();
}

void TKxCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FCouleurFond));
  FArrondi.AppliquerArrondis(true, &p, rect());
}

void TKxCustomBoiteDeDialogue::SetCouleurFond(core::Integer ACouleur) {
  FCouleurFond = ACouleur;
  AppliquerCouleurFenetre(*this, FArrondi, ACouleur);
}

void TKxCustomBoiteDeDialogue::SetCouleurTitre(core::Integer ACouleur) {
  if (FTitre) FTitre->SetColor(ACouleur);
}

TKxCustomBoiteDeDialogue* TKxCustomBoiteDeDialogue::GetBoiteDeDialogueParent(QObject* AObject) {
  auto* w = qobject_cast<QWidget*>(AObject);
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* d = dynamic_cast<TKxCustomBoiteDeDialogue*>(p)) return d;
  return nullptr;
}

}  // namespace desktop::widgets
