#include "desktop/widgets/KxGaugeInfinie.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>

#include "desktop/widgets/KxbsSkinButton.h"
#include "core/KxGraphicType.h"
#include "desktop/rules/BitmapChangeColor.h"

namespace desktop::widgets {

namespace {

constexpr int kPeriodeImage = 10;  // ms between two frames

// The steady clock's waits; a wake-up ends the waits in progress (every
// gauge shares this clock: another worker only shows its next frame early).
// A gauge's destruction waits for its worker, so a wait that could not be
// cut short would hold the closing thread for a whole frame.
class THorlogeSysteme : public THorlogeAnimation {
 public:
  void Dormir(int ms) override {
    std::unique_lock<std::mutex> l(FVerrou);
    const uint64_t generation = FGeneration;
    FReveil.wait_for(l, std::chrono::milliseconds(ms), [&] { return FGeneration != generation; });
  }
  void Reveiller() override {
    {
      std::lock_guard<std::mutex> l(FVerrou);
      ++FGeneration;
    }
    FReveil.notify_all();
  }

 private:
  std::mutex FVerrou;
  std::condition_variable FReveil;
  uint64_t FGeneration = 0;
};

uint32_t Pixel(core::Integer ACouleur) { return VersQColor(ACouleur).rgb() | 0xFF000000u; }

// The strip of ANombre copies of AImage, 2 pixels apart, the gaps in the
// transparent colour.
QImage Bande(const QImage& AImage, int ANombre, core::Integer ATransparente) {
  const int l = AImage.width();
  QImage bande(std::max(1, ANombre * (l + 2) - 2), AImage.height(), QImage::Format_RGB32);
  bande.fill(Pixel(ATransparente));
  QPainter p(&bande);
  for (int k = 0; k < ANombre; ++k) p.drawImage(k * (l + 2), 0, AImage);
  return bande;
}

}  // namespace

std::shared_ptr<THorlogeAnimation> HorlogeAnimationSysteme() {
  static const std::shared_ptr<THorlogeAnimation> h = std::make_shared<THorlogeSysteme>();
  return h;
}

// ---- worker

TAnimationThread::~TAnimationThread() { Terminer(); }

bool TAnimationThread::Start() {
  if (FThread.joinable()) return false;
  FPause = false;
  FThread = std::thread([this] { Execute(); });
  return true;
}

void TAnimationThread::Resume() {
  {
    std::lock_guard<std::mutex> l(FEtat);
    FPause = false;
  }
  FReveil.notify_all();
}

void TAnimationThread::Pause() {
  std::lock_guard<std::mutex> l(FEtat);
  FPause = true;
}

void TAnimationThread::Terminer() {
  if (!FThread.joinable()) return;
  {
    std::lock_guard<std::mutex> l(FEtat);
    FTerminer = true;
  }
  FReveil.notify_all();
  if (auto h = FGauge->Horloge()) h->Reveiller();
  FThread.join();
}

int TAnimationThread::PositionDeDepart() const { return 2 - FGauge->FNbImage * (FLargeurCarre + 2); }

void TAnimationThread::Execute() {
  {
    std::lock_guard<std::recursive_mutex> v(FGauge->Verrou());
    FPosition = PositionDeDepart();
  }
  while (!FTerminer) {
    {
      std::unique_lock<std::mutex> l(FEtat);
      FReveil.wait(l, [this] { return !FPause || FTerminer; });
    }
    if (FTerminer) break;
    FGauge->Horloge()->Dormir(kPeriodeImage);
    if (FTerminer) break;
    bool poster = false;
    {
      std::lock_guard<std::recursive_mutex> v(FGauge->Verrou());
      if (FPause) continue;
      UneImage();
      poster = FWnd && FGauge->FAffichee && !FGauge->FImageAttendue.exchange(true);
    }
    // Qt removes the pending requests of a widget it destroys, and the
    // gauge ends this thread before it goes.
    if (poster) QCoreApplication::postEvent(FWnd, new QEvent(kEvenementImageJauge));
  }
}

void TAnimationThread::UneImage() {
  FPosition = FPosition + 1;
  if (FPosition >= FGauge->FLargeur - 2) FPosition = PositionDeDepart();
}

// ---- gauge

TKxGaugeInfinie::TKxGaugeInfinie(QWidget* AParent)
    : QWidget(AParent), FThread(std::make_unique<TAnimationThread>(this)), FArrondi(this) {
  FHorloge = HorlogeAnimationSysteme();
  FArrondi.SetRayonCourbure(2);
  FArrondi.SetCoinsArrondis(desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akHautGauche) | desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasGauche) |
                            desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akHautDroit) | desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasDroit));
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(false);
  FArrondi.SetMAJRegion(true);
  resize(100, 17);
  // A missing picture leaves the glyph empty: the gauge draws its blocks.
  if (OctetsRessourceImage("ImageJaugeInfinie")) {
    TBitmap glyph;
    TKxPngImage(ChargerGraphiqueDepuisRessource(TClasseGraphique::Png, "ImageJaugeInfinie"))
        .InitTransparentBitmap(glyph, clFuchsia);
    SetGlyph(glyph);
  }
}

TKxGaugeInfinie::~TKxGaugeInfinie() {
  // The worker goes first: it reads the gauge and posts to it.
  FThread.reset();
}

void TKxGaugeInfinie::SetHorloge(std::shared_ptr<THorlogeAnimation> AHorloge) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  FHorloge = AHorloge ? std::move(AHorloge) : HorlogeAnimationSysteme();
}

std::shared_ptr<THorlogeAnimation> TKxGaugeInfinie::Horloge() {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  return FHorloge;
}

void TKxGaugeInfinie::SetStartAuto(bool AValeur) {
  if (AValeur == FStartAuto) return;
  FStartAuto = AValeur;
  if (AValeur)
    Start();
  else
    Stop();
}

void TKxGaugeInfinie::Start() {
  if (!isVisible()) return;
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  FLargeur = width();
  FThread->SetWnd(this);
  FThread->SetHauteurCarre(height() - 4);
  FThread->SetLargeurCarre(height() - 4);
  if (!FThread->Start()) FThread->Resume();
}

void TKxGaugeInfinie::Stop() {
  {
    std::lock_guard<std::recursive_mutex> v(FCriticalSection);
    FThread->Pause();
  }
  FThread->SetPosition(2);
  update();
}

void TKxGaugeInfinie::SetCouleurFond(core::Integer ACouleur) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  FCouleurBk = ACouleur;
  update();
}

void TKxGaugeInfinie::SetNbImage(int ANombre) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  if (ANombre == FNbImage) return;
  FNbImage = ANombre;
  FBlocs.reset();
  if (FCursor) ConstruireCurseur();
}

void TKxGaugeInfinie::SetCouleur(core::Integer ACouleur) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  if (ACouleur == FCouleur) return;
  FCouleur = ACouleur;
  FBlocs.reset();
  RecolorerGlyph();
}

void TKxGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  if (AValeur == FChangeCouleurPicture) return;
  FChangeCouleurPicture = AValeur;
  RecolorerGlyph();
}

void TKxGaugeInfinie::SetTransparentColor(core::Integer ACouleur) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  FTransparentColor = ACouleur;
}

void TKxGaugeInfinie::SetGlyph(const TBitmap& AGlyph) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  FGlyph = AGlyph;
  if (!FGlyph.Vide()) FGlyph.Image = EnRGB32(FGlyph.Image, FTransparentColor);
  GlyphChange();
}

void TKxGaugeInfinie::GlyphChange() {
  if (FGlyph.Vide()) {
    FCursor.reset();
    return;
  }
  resize(width(), FGlyph.Image.height() + 4);
  ConstruireCurseur();
}

void TKxGaugeInfinie::ConstruireCurseur() { FCursor = Bande(FGlyph.Image, FNbImage, FTransparentColor); }

void TKxGaugeInfinie::RecolorerGlyph() {
  if (!FChangeCouleurPicture || FGlyph.Vide()) return;
  const core::Integer dominante = desktop::rules::CouleurDominante(EnvelopperImage(FGlyph.Image));
  if (dominante == FCouleur) return;
  desktop::rules::TBitmapChangeColor moteur;
  moteur.SetTransparentColor(FTransparentColor);
  moteur.SetOctetReserve(0xFF);
  moteur.AjouterCouleursEnCorrespondance(dominante, FCouleur);
  desktop::rules::TBitmap32 pixels = EnvelopperImage(FGlyph.Image);
  moteur.ChangeImage(pixels);
  ConstruireCurseur();
  update();
}

int TKxGaugeInfinie::HauteurBlocs() const {
  return FThread->Demarre() ? FThread->HauteurCarre() : height() - 4;
}

void TKxGaugeInfinie::BlocsParDefaut() {
  const int l = HauteurBlocs(), h = HauteurBlocs();
  if (FBlocs && FBlocs->height() == std::max(1, h) && FBlocs->width() == std::max(1, FNbImage * (l + 2) - 2)) return;
  QImage bloc(std::max(1, l), std::max(1, h), QImage::Format_RGB32);
  bloc.fill(Pixel(FTransparentColor));
  if (l > 0 && h > 0) {
    QPainter p(&bloc);
    p.setClipRegion(CreerRegionControle(l, h, 0));
    p.fillRect(bloc.rect(), VersQColor(FCouleur));
  }
  FBlocs = Bande(bloc, FNbImage, FTransparentColor);
}

void TKxGaugeInfinie::ComposerImage(QImage& AImage, int APosition) {
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  const int l = std::max(1, width() - 4), h = std::max(1, HauteurBlocs());
  if (AImage.width() != l || AImage.height() != h || AImage.format() != QImage::Format_RGB32)
    AImage = QImage(l, h, QImage::Format_RGB32);
  const uint32_t fond = Pixel(FCouleurBk);
  const QImage* bande = nullptr;
  if (FGlyph.Vide()) {
    BlocsParDefaut();
    bande = &*FBlocs;
  } else if (FCursor) {
    bande = &*FCursor;
  }
  AImage.fill(fond);
  if (!bande) return;
  // The background is one colour: the strip laid on it once, each frame
  // copies its rows.
  const QImage& pose = BandeSurFond(*bande, fond);
  auto* cible = reinterpret_cast<uint32_t*>(AImage.bits());
  const qsizetype pas = AImage.bytesPerLine() / 4;
  const auto* source = reinterpret_cast<const uint32_t*>(pose.constBits());
  const qsizetype pasSource = pose.bytesPerLine() / 4;
  const int debut = std::clamp(APosition, 0, l), fin = std::clamp(APosition + pose.width(), 0, l);
  if (debut >= fin) return;
  const int lignes = std::min(h, pose.height());
  for (int y = 0; y < lignes; ++y)
    std::memcpy(cible + y * pas + debut, source + y * pasSource + debut - APosition,
                static_cast<size_t>(fin - debut) * sizeof(uint32_t));
}

const QImage& TKxGaugeInfinie::BandeSurFond(const QImage& ABande, uint32_t AFond) {
  const uint32_t transparent = Pixel(FTransparentColor);
  if (FBandeSurFond.Cle == ABande.cacheKey() && FBandeSurFond.Fond == AFond &&
      FBandeSurFond.Transparent == transparent)
    return FBandeSurFond.Image;
  QImage pose = ABande.copy();
  for (int y = 0; y < pose.height(); ++y) {
    auto* ligne = reinterpret_cast<uint32_t*>(pose.scanLine(y));
    for (int x = 0; x < pose.width(); ++x)
      if ((ligne[x] | 0xFF000000u) == transparent) ligne[x] = AFond;
  }
  FBandeSurFond = {std::move(pose), ABande.cacheKey(), AFond, transparent};
  return FBandeSurFond.Image;
}

void TKxGaugeInfinie::TraiterImagesEnAttente() { QCoreApplication::sendPostedEvents(this, kEvenementImageJauge); }

bool TKxGaugeInfinie::event(QEvent* e) {
  // Destruction joins the worker, which may be waiting for the lock.
  if (e->type() == QEvent::DeferredDelete) return QWidget::event(e);
  std::lock_guard<std::recursive_mutex> v(FCriticalSection);
  if (e->type() == kEvenementImageJauge) {
    FImageAttendue = false;
    ++FImagesAffichees;
    repaint();
    return true;
  }
  switch (e->type()) {
    case QEvent::Show:
      FAffichee = true;
      if (FStartAuto && !FThread->EnMarche()) Start();
      break;
    case QEvent::Hide:
      FAffichee = false;
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

void TKxGaugeInfinie::resizeEvent(QResizeEvent* e) {
  FLargeur = width();
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(e);
}

void TKxGaugeInfinie::paintEvent(QPaintEvent*) {
  FFromWMPaint = true;
  QPainter p(this);
  FArrondi.AppliquerArrondis(true, &p, rect());
  const int w = width(), h = height();
  const QColor cadre = VersQColor(core::kJeuxCouleursSouris.CouleurMoyen2);
  p.setPen(cadre);
  p.setBrush(VersQColor(FCouleurBk));
  p.drawRect(0, 0, w - 1, h - 1);
  // The inner corners, so that the frame looks rounded.
  for (const QPoint& c : {QPoint(1, 1), QPoint(1, h - 2), QPoint(w - 2, 1), QPoint(w - 2, h - 2)})
    p.fillRect(c.x(), c.y(), 1, 1, cadre);
  if (FThread->EnMarche()) {
    ComposerImage(FImage, FThread->Position());
    p.drawImage(2, 2, FImage);
  }
  FFromWMPaint = false;
}

}  // namespace desktop::widgets
