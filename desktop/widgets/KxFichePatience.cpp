#include "desktop/widgets/KxFichePatience.h"

#include <QPainter>
#include <algorithm>
#include <climits>

#include "desktop/widgets/KxGaugeInfinie.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/WrapperKxMessages.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {

using O = core::TKxPatienceOption;

constexpr int kRayon = 8;
constexpr int kBord = 8;
constexpr int kEcart = 4;
constexpr core::Integer kVertJauge = 3407667;  // $33FF33

QFont PoliceControles() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  return f;
}

const core::TKxPatienceOptions& OptionsParDefaut() { return core::kOptionsPatienceParDefaut; }

}  // namespace

TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner)
    : TKxCustomPatienceSkinnable(AOwner, CaptionPatienceParDefaut(), OptionsParDefaut(), nullptr) {}
TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData)
    : TKxCustomPatienceSkinnable(AOwner, CaptionPatienceParDefaut(), OptionsParDefaut(), AKxbsSkinData) {}
TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption,
                                                       const core::TKxPatienceOptions& AOptions)
    : TKxCustomPatienceSkinnable(AOwner, ACaption, AOptions, nullptr) {}
TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption,
                                                       TKxbsSkinData* AKxbsSkinData)
    : TKxCustomPatienceSkinnable(AOwner, ACaption, OptionsParDefaut(), AKxbsSkinData) {}
TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner, const core::TKxPatienceOptions& AOptions,
                                                       TKxbsSkinData* AKxbsSkinData)
    : TKxCustomPatienceSkinnable(AOwner, CaptionPatienceParDefaut(), AOptions, AKxbsSkinData) {}

TKxCustomPatienceSkinnable::TKxCustomPatienceSkinnable(QWidget* AOwner, const QString& ACaption,
                                                       const core::TKxPatienceOptions& AOptions,
                                                       TKxbsSkinData* AKxbsSkinData)
    : TKxMerePatience(AOwner, ACaption, AOptions), FArrondi(this), FKxSkinnable(this) {
  InitialiserAvecSkin(ACaption, AOptions, AKxbsSkinData);
}

void TKxCustomPatienceSkinnable::InitialiserAvecSkin(const QString& ACaption, const core::TKxPatienceOptions& AOptions,
                                                     TKxbsSkinData* AKxbsSkinData) {
  Initialiser(ACaption, AOptions);
  if (AKxbsSkinData) FKxSkinnable.SetKxSkinData(AKxbsSkinData);
}

void TKxCustomPatienceSkinnable::PreparerFenetre() {
  FArrondi.SetRayonCourbure(kRayon);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetMAJRegion(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.CouleurBordure().SetCouleurActive(core::kJeuxCouleursSouris.CouleurFoncee);
  FDiamArrondis = static_cast<core::Cardinal>(FArrondi.RayonCourbure());
  FLargeurBord = kBord;
  setMinimumSize(416, 96);
  SetCouleurFenetre(core::kJeuxCouleursSouris.CouleurClaire);
}

void TKxCustomPatienceSkinnable::SetCouleurFenetre(core::Integer ACouleur) {
  FCouleur = ACouleur;
  AppliquerCouleurFenetre(*this, FArrondi, ACouleur);
}

QWidget* TKxCustomPatienceSkinnable::CreerProgression() {
  auto* g = new TKxbsSkinGauge(ZoneClient());
  g->resize(g->width(), 16);
  g->setFont(PoliceControles());
  g->setOrientation(Qt::Horizontal);
  g->setTextVisible(false);
  g->SetKxCouleur(kVertJauge);
  return g;
}

TKxGaugeInfinie* TKxCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* j = new TKxGaugeInfinie(ZoneClient());
  j->resize(j->width(), 16);
  j->SetStartAuto(false);
  j->SetCouleurFond(0xFFFFFF);
  j->SetNbImage(3);
  j->SetTransparentColor(clFuchsia);
  j->SetChangeCouleurPicture(true);
  j->SetCouleur(0x0000FF);
  return j;
}

QWidget* TKxCustomPatienceSkinnable::CreerBoutonInterrompre() {
  auto* b = new TKxbsSkinButton(ZoneClient());
  b->SetEnChargement(true);
  b->resize(b->width(), 25);
  b->setFont(PoliceControles());
  b->SetAllowAllUp(true);
  b->setFocusPolicy(Qt::StrongFocus);
  b->SetCanFocused(true);
  b->SetDown(false);
  b->SetGroupIndex(0);
  b->SetNumGlyphs(1);
  b->SetSpacing(0);
  b->SetGroupeAlignement(TGroupeAlignement::gaDroite);
  b->SetGroupeAlignementIndex(-1);
  // Its caption comes with the interruption (AppliquerOptions): hidden,
  // the button is not measured.
  b->SetCharteGraphique(true);
  b->OnClick = [this] { InterrompreClick(); };
  b->SetEnChargement(false);
  return b;
}

TKxbsSkinGauge* TKxCustomPatienceSkinnable::GaugeSkin() const { return static_cast<TKxbsSkinGauge*>(Progression()); }
TKxbsSkinButton* TKxCustomPatienceSkinnable::BoutonSkin() const {
  return static_cast<TKxbsSkinButton*>(BoutonInterrompre());
}

void TKxCustomPatienceSkinnable::AppliquerOptions() {
  TKxMerePatience::AppliquerOptions();
  const core::TKxPatienceOptions o = GetOptions();
  if (o.Contient(O::KxPOAvecInterruption) && BoutonSkin()->Caption().isEmpty())
    BoutonSkin()->SetCaption(QStringLiteral("&Interrompre"));
  TKxbsSkinGauge* g = GaugeSkin();
  const bool chiffre = o.Contient(O::KxPOChiffreProgression), pourcentage = o.Contient(O::KxPOPourcentageProgression);
  g->setTextVisible(chiffre || pourcentage);
  if (!chiffre) g->setFormat(pourcentage ? QStringLiteral("%p%") : QString());
}

void TKxCustomPatienceSkinnable::ActualiserProgression() {
  TKxMerePatience::ActualiserProgression();
  TKxbsSkinGauge* g = GaugeSkin();
  if (!g) return;
  // Qt's gauge counts in int: large bounds are scaled down together.
  int decalage = 0;
  while ((ValeurMax() >> decalage) > static_cast<core::Cardinal>(INT_MAX)) ++decalage;
  const int mini = static_cast<int>(ValeurMin() >> decalage), maxi = static_cast<int>(ValeurMax() >> decalage),
            val = static_cast<int>(std::min(Valeur(), ValeurMax()) >> decalage);
  if (g->minimum() != mini) g->setMinimum(mini);
  if (g->maximum() != maxi) g->setMaximum(maxi);
  if (g->value() != val) g->setValue(val);
  const core::TKxPatienceOptions o = GetOptions();
  if (o.Contient(O::KxPOChiffreProgression)) {
    const bool restant = o.Contient(O::KxPOAfficherRestant) && !o.Contient(O::KxPODecroissant);
    const core::Cardinal chiffre = restant ? ValeurMax() - Valeur() : Valeur();
    g->setFormat(QString::number(chiffre) + (o.Contient(O::KxPOPourcentageProgression) ? QStringLiteral(" (%p%)") : QString()));
  }
}

void TKxCustomPatienceSkinnable::ResizeSpecial() {
  if (!Image()) return;
  FArrondi.SetMAJRegion(true);
  const int hauteur = ClientHeight(), largeur = ClientWidth();
  Image()->setGeometry(0, 0, hauteur, hauteur);
  const int x0 = Image()->width() + kEcart;
  LabelTitre()->move(x0, 0);
  int y = LabelTitre()->y() + LabelTitre()->height() + kEcart;
  if (!LabelTexteSecondaire()->isHidden()) {
    LabelTexteSecondaire()->move(x0, y);
    y += LabelTexteSecondaire()->height() + kEcart;
  }
  TKxGaugeInfinie* j = JaugeInfinie();
  if (!j->isHidden()) {
    // Hidden while it moves, so that its worker starts again on the new size.
    j->hide();
    j->setGeometry(x0, y, largeur - x0, j->height());
    j->show();
    y += j->height() + kEcart;
  } else {
    j->move(j->x(), -100);
  }
  QWidget* g = Progression();
  if (!g->isHidden()) {
    g->setGeometry(x0, y, largeur - x0, g->height());
    y += g->height() + kEcart;
  } else {
    g->move(g->x(), -100);
  }
  LabelPatientez()->move(x0, y);
  const int x = x0 + LabelPatientez()->width() + kEcart;
  if (QWidget* b = BoutonInterrompre(); b && !b->isHidden()) b->move(x, y);
  FArrondi.InvalidateNC();
}

bool TKxCustomPatienceSkinnable::event(QEvent* e) {
  FKxSkinnable.TraiterEvenement(e);
  return TKxMerePatience::event(e);
}

void TKxCustomPatienceSkinnable::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FCouleur));
  // The outline over the whole window: the client area and its border.
  FArrondi.AppliquerArrondis(true, &p, rect());
}

// ---- following the skin

void TKxSkinPatience::InitialiserAvecSkin(const QString& ACaption, const core::TKxPatienceOptions& AOptions,
                                          TKxbsSkinData* AKxbsSkinData) {
  TKxCustomPatienceSkinnable::InitialiserAvecSkin(ACaption, AOptions, AKxbsSkinData);
  SuivreSkin(AKxbsSkinData);
}

void TKxSkinPatience::SuivreSkin(TKxbsSkinData* AKxbsSkinData) {
  KxSkinInformations().SetOnInitialiseSkinData([this](TKxbsSkinData* s) { AppliquerSkin(s); });
  if (AKxbsSkinData) AppliquerSkin(AKxbsSkinData);
}

void TKxSkinPatience::AppliquerSkin(TKxbsSkinData* AKxbsSkinData) {
  if (!AKxbsSkinData) return;
  const core::TJeuxCouleurs& jeu = AKxbsSkinData->SkinJeuxCouleurs();
  SetCouleurFenetre(jeu.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
}

void InstallerFenetresPatience() {
  core::InstallerFabriqueProgression([](const core::String& ATitre, const core::TKxPatienceOptions& AOptions) {
    auto* fenetre = new TKxSkinPatience(nullptr, QString::fromUtf16(ATitre.data(), static_cast<qsizetype>(ATitre.size())),
                                        AOptions, SkinDataDesMessages());
    return core::TRef<core::IProgression>(fenetre);
  });
}

}  // namespace desktop::widgets
