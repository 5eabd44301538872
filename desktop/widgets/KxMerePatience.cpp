#include "desktop/widgets/KxMerePatience.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "desktop/widgets/KxGaugeInfinie.h"
#include "desktop/widgets/Patience.h"
#include "core/ChainesRessources.h"

namespace desktop::widgets {

namespace {

const core::TRessourceChaine& RS_TraitementEnCours = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 64587, u"KxMerePatience_RS_TraitementEnCours", u"Traitement en cours ..."});

constexpr int kLargeurTextes = 316;
constexpr int kEcart = 4;

QString VersQString(const core::String& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
core::String DepuisQString(const QString& s) { return core::String(reinterpret_cast<const char16_t*>(s.utf16()), s.size()); }

int HauteurTexte(const QLabel* ALabel) {
  return ALabel->wordWrap() ? ALabel->heightForWidth(ALabel->width()) : ALabel->sizeHint().height();
}

}  // namespace

QString CaptionPatienceParDefaut() { return VersQString(core::ChargerChaine(RS_TraitementEnCours)); }

TKxMerePatience::TKxMerePatience(QWidget* AOwner, const QString& ACaption, const core::TKxPatienceOptions& AOptions)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      core::TKxMerePatienceSansEcran(DepuisQString(ACaption), AOptions) {
  // Complete as a counted object from now on: the last release frees it.
  core::TObjetInterfacable::AfterConstruction();
  FZoneClient = new QWidget(this);
}

TKxMerePatience::TKxMerePatience(QWidget* AOwner)
    : TKxMerePatience(AOwner, CaptionPatienceParDefaut(), core::kOptionsPatienceParDefaut) {}

TKxMerePatience::TKxMerePatience(QWidget* AOwner, const core::TKxPatienceOptions& AOptions)
    : TKxMerePatience(AOwner, CaptionPatienceParDefaut(), AOptions) {}

TKxMerePatience::~TKxMerePatience() {
  // The logo and the glyph first, then the controls in the window's order.
  if (FImage) FImage->clear();
  if (FJaugeInfinie) FJaugeInfinie->SetGlyph({});
  delete FLabelTitre;
  delete FLabelTexteSecondaire;
  delete FLabelPatientez;
  delete FProgression;
  delete FImage;
  delete FBoutonInterrompre;
  delete FJaugeInfinie;
}

void TKxMerePatience::Initialiser(const QString& ACaption, const core::TKxPatienceOptions& AOptions) {
  PreparerFenetre();
  // Spelt as the other controls spell it: where the family is missing, Qt
  // asks fontconfig for its substitutes once per spelling.
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(9);
  setFont(police);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  SetClientSize(400, 80);
  setWindowModality(Qt::ApplicationModal);

  // A new window: bounds 0 and 100, value 0, no interruption.
  core::TKxMerePatienceSansEcran::SetOptions(AOptions);

  auto label = [this](bool ARetour) {
    auto* l = new QLabel(FZoneClient);
    l->setFont(font());
    if (ARetour) {
      l->setWordWrap(true);
      l->setFixedWidth(kLargeurTextes);
    }
    return l;
  };
  FLabelTitre = label(true);
  FLabelTitre->setText(ACaption);
  FLabelTexteSecondaire = label(true);
  FLabelPatientez = label(false);
  FLabelPatientez->setText(QStringLiteral("Veuillez patienter."));

  FProgression = CreerProgression();
  FJaugeInfinie = CreerJaugeInfinie();

  FImage = new QLabel(FZoneClient);
  FImage->setScaledContents(true);
  FImage->setPixmap(QPixmap::fromImage(LogoPatience()));

  FBoutonInterrompre = CreerBoutonInterrompre();
  if (FBoutonInterrompre) FBoutonInterrompre->installEventFilter(this);

  FInitialise = true;
  AppliquerOptions();
  ActualiserProgression();
  CalculerTaille();
}

void TKxMerePatience::AppliquerOptions() {
  using O = core::TKxPatienceOption;
  const core::TKxPatienceOptions o = GetOptions();
  const bool infinie = o.Contient(O::KxPOInfinie);
  FJaugeInfinie->setVisible(infinie);
  FJaugeInfinie->SetStartAuto(infinie);
  FProgression->setVisible(!infinie);
  FLabelTexteSecondaire->setVisible(o.Contient(O::KxPOInfoSecondaire));
  if (FBoutonInterrompre) FBoutonInterrompre->setVisible(o.Contient(O::KxPOAvecInterruption));
}

void TKxMerePatience::ActualiserProgression() { core::TKxMerePatienceSansEcran::ActualiserProgression(); }

int TKxMerePatience::ClientWidth() const { return width() - 2 * FLargeurBord; }
int TKxMerePatience::ClientHeight() const { return height() - 2 * FLargeurBord; }

void TKxMerePatience::SetClientSize(int ALargeur, int AHauteur) {
  resize(ALargeur + 2 * FLargeurBord, AHauteur + 2 * FLargeurBord);
  FZoneClient->setGeometry(FLargeurBord, FLargeurBord, ClientWidth(), ClientHeight());
}

void TKxMerePatience::CalculerTaille() {
  if (!FInitialise) return;
  const bool secondaire = !FLabelTexteSecondaire->isHidden();
  const bool bouton = FBoutonInterrompre && !FBoutonInterrompre->isHidden();
  for (QLabel* l : {FLabelTitre, FLabelTexteSecondaire, FLabelPatientez})
    l->resize(l->wordWrap() ? kLargeurTextes : l->sizeHint().width(), HauteurTexte(l));
  int h = FLabelTitre->height();
  if (secondaire) h += FLabelTexteSecondaire->height() + kEcart;
  if (!FJaugeInfinie->isHidden()) h += FJaugeInfinie->height() + kEcart;
  if (!FProgression->isHidden()) h += FProgression->height() + kEcart;
  h += std::max(FLabelPatientez->height(), bouton ? FBoutonInterrompre->height() : 0) + kEcart;
  const int w = std::max({FLabelTitre->width(), FLabelTexteSecondaire->width(),
                          FLabelPatientez->width() + (bouton ? FBoutonInterrompre->width() + kEcart : 0)});
  const int hauteur = std::max(h, 80);
  SetClientSize(std::max(h + w + kEcart, 400), hauteur);
  ResizeSpecial();
}

QString TKxMerePatience::Caption() const { return FLabelTitre ? FLabelTitre->text() : QString(); }

void TKxMerePatience::SetCaption(const QString& ACaption) {
  core::TKxMerePatienceSansEcran::SetChangeTitre(DepuisQString(ACaption));
  if (FLabelTitre) FLabelTitre->setText(ACaption);
  CalculerTaille();
}

QString TKxMerePatience::TexteInfoProgression() const {
  return FLabelTexteSecondaire ? FLabelTexteSecondaire->text() : QString();
}

void TKxMerePatience::RepeindreMaintenant() {
  if (isVisible()) repaint();
}

void TKxMerePatience::TraiterImagesEnAttente() {
  if (FJaugeInfinie) FJaugeInfinie->TraiterImagesEnAttente();
}

void TKxMerePatience::SetChangeTitre(const core::String& ATitre) {
  SetCaption(VersQString(ATitre));
  RepeindreMaintenant();
  TraiterImagesEnAttente();
}

void TKxMerePatience::SetTexteInfo(const core::String& ATexte) {
  core::TKxMerePatienceSansEcran::SetTexteInfo(ATexte);
  FLabelTexteSecondaire->setText(VersQString(ATexte));
  CalculerTaille();
  RepeindreMaintenant();
  TraiterImagesEnAttente();
}

void TKxMerePatience::SetValeur(core::Cardinal AValeur) {
  core::TKxMerePatienceSansEcran::SetValeur(AValeur);
  TraiterImagesEnAttente();
}

void TKxMerePatience::SetValeurMin(core::Cardinal AValeur) {
  core::TKxMerePatienceSansEcran::SetValeurMin(AValeur);
  TraiterImagesEnAttente();
}

void TKxMerePatience::SetValeurMax(core::Cardinal AValeur) {
  core::TKxMerePatienceSansEcran::SetValeurMax(AValeur);
  TraiterImagesEnAttente();
}

void TKxMerePatience::Progresser(core::Cardinal APas) {
  core::TKxMerePatienceSansEcran::Progresser(APas);
  TraiterImagesEnAttente();
}

void TKxMerePatience::SetOptions(const core::TKxPatienceOptions& AOptions) {
  core::TKxMerePatienceSansEcran::SetOptions(AOptions);
  AppliquerOptions();
  ResizeSpecial();
  RepeindreMaintenant();
  TraiterImagesEnAttente();
}

void TKxMerePatience::Afficher() {
  core::TKxMerePatienceSansEcran::Afficher();
  if (!isVisible()) {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      move(ecran->availableGeometry().center() - rect().center());
    show();
  }
  repaint();
  TraiterImagesEnAttente();
}

void TKxMerePatience::Masquer() {
  core::TKxMerePatienceSansEcran::Masquer();
  hide();
}

bool TKxMerePatience::Interruption() {
  TraiterImagesEnAttente();
  return core::TKxMerePatienceSansEcran::Interruption();
}

void TKxMerePatience::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FZoneClient->setGeometry(FLargeurBord, FLargeurBord, ClientWidth(), ClientHeight());
  if (FInitialise) ResizeSpecial();
}

void TKxMerePatience::keyPressEvent(QKeyEvent* e) {
  // Escape closes the window, which only hides it: the work goes on and
  // the interruption is left alone.
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TKxMerePatience::mousePressEvent(QMouseEvent* e) {
  // The window follows the mouse.
  if (e->button() == Qt::LeftButton)
    if (QWindow* w = windowHandle()) w->startSystemMove();
  QWidget::mousePressEvent(e);
}

bool TKxMerePatience::eventFilter(QObject* AObjet, QEvent* e) {
  // The window sees the keys before its controls.
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    hide();
    return true;
  }
  return QWidget::eventFilter(AObjet, e);
}

}  // namespace desktop::widgets
