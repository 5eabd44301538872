#pragma once
// The endless gauge: a framed strip in which a group of images (or, without
// a glyph, of rounded blocks) crosses from left to right, one pixel every
// 10 ms, and re-enters from the left. The motion belongs to a worker thread
// of its own, so that the gauge keeps moving while the main thread is busy.
//
// Qt paints on the main thread only, where the original drew from the
// worker straight onto the control's window. Here the worker advances the
// position under the gauge's lock and posts a repaint request; the main
// thread composes the frame at the current position when it handles it, in
// its event loop or when a busy operation calls TraiterImagesEnAttente (the
// progress windows do on each of their calls). The motion itself does not
// depend on the main thread.
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/Ressources.h"
#include "core/Types.h"

namespace desktop::widgets {

// How the animation waits between two frames. The worker calls Dormir;
// Reveiller, from another thread, cuts a wait short because the worker is
// ending. Tests inject a clock they advance by hand.
class THorlogeAnimation {
 public:
  virtual ~THorlogeAnimation() = default;
  virtual void Dormir(int AMillisecondes) = 0;
  virtual void Reveiller() {}
};
// The steady clock's sleeps.
std::shared_ptr<THorlogeAnimation> HorlogeAnimationSysteme();

// The posted request by which the worker asks the gauge to show a frame.
inline const QEvent::Type kEvenementImageJauge = static_cast<QEvent::Type>(QEvent::User + 158);

class TKxGaugeInfinie;

// Created paused; Start runs it once, later starts resume it. Destroying it
// ends the worker and waits for it.
class TAnimationThread {
 public:
  explicit TAnimationThread(TKxGaugeInfinie* AGauge) : FGauge(AGauge) {}
  ~TAnimationThread();
  TAnimationThread(const TAnimationThread&) = delete;
  TAnimationThread& operator=(const TAnimationThread&) = delete;

  // False when it was started before (a second start is refused).
  bool Start();
  void Resume();
  // Under the gauge's lock: no frame falls after it.
  void Pause();
  bool Demarre() const { return FThread.joinable(); }
  bool Suspended() const { return FPause; }
  // Running: started and not paused.
  bool EnMarche() const { return Demarre() && !FPause; }

  QWidget* Wnd() const { return FWnd; }
  void SetWnd(QWidget* AWnd) { FWnd = AWnd; }
  // The x of the first image in the drawing area.
  int Position() const { return FPosition; }
  void SetPosition(int APosition) { FPosition = APosition; }
  int HauteurCarre() const { return FHauteurCarre; }
  void SetHauteurCarre(int v) { FHauteurCarre = v; }
  int LargeurCarre() const { return FLargeurCarre; }
  void SetLargeurCarre(int v) { FLargeurCarre = v; }

 private:
  void Execute();
  void Terminer();
  // One step under the gauge's lock: one pixel further, wrapping.
  void UneImage();
  int PositionDeDepart() const;

  TKxGaugeInfinie* FGauge;
  QWidget* FWnd = nullptr;
  std::atomic<int> FPosition{2};
  int FHauteurCarre = 0, FLargeurCarre = 0;
  std::atomic<bool> FPause{true}, FTerminer{false};
  std::mutex FEtat;
  std::condition_variable FReveil;
  std::thread FThread;
};

class TKxGaugeInfinie : public QWidget, public IKxArrondi {
 public:
  explicit TKxGaugeInfinie(QWidget* AParent = nullptr);
  ~TKxGaugeInfinie() override;

  TKxCustomArrondi& Arrondi() override { return FArrondi; }

  bool StartAuto() const { return FStartAuto; }
  // A new value starts (true) or stops (false) the animation.
  void SetStartAuto(bool AValeur);
  core::Integer CouleurFond() const { return FCouleurBk; }
  void SetCouleurFond(core::Integer ACouleur);
  int NbImage() const { return FNbImage; }
  void SetNbImage(int ANombre);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  core::Integer Couleur() const { return FCouleur; }
  void SetCouleur(core::Integer ACouleur);
  core::Integer TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(core::Integer ACouleur);
  const TBitmap& Glyph() const { return FGlyph; }
  // Copies the picture into the gauge's glyph (an empty one: the blocks).
  void SetGlyph(const TBitmap& AGlyph);
  // The glyph copies side by side, null without a glyph.
  const QImage* Cursor() const { return FCursor ? &*FCursor : nullptr; }

  // Nothing without a window handle (here: while the gauge is not
  // shown); else the blocks take the height less 4 and the worker starts,
  // or resumes when it was started before.
  void Start();
  // Pauses the worker, puts it back at position 2 and repaints.
  void Stop();
  TAnimationThread& Thread() { return *FThread; }
  // Waits of the worker from now on; the system's sleeps by default.
  void SetHorloge(std::shared_ptr<THorlogeAnimation> AHorloge);
  std::shared_ptr<THorlogeAnimation> Horloge();

  // Handles the frame the worker asked for, if any: the busy main thread's
  // way to show the motion.
  void TraiterImagesEnAttente();
  // How many frames were shown (repaints asked by the worker).
  int ImagesAffichees() const { return FImagesAffichees; }

  // The drawing area at position APosition: the background colour, then
  // the blocks or the strip. AImage is resized to it when needed.
  void ComposerImage(QImage& AImage, int APosition);

  // Serialises the gauge's messages, its property changes and the frames.
  std::recursive_mutex& Verrou() { return FCriticalSection; }

 protected:
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  friend class TAnimationThread;
  void GlyphChange();
  void ConstruireCurseur();
  void RecolorerGlyph();
  void BlocsParDefaut();
  // The blocks' side: the worker's, or before any start the height less 4.
  int HauteurBlocs() const;

  std::unique_ptr<TAnimationThread> FThread;
  std::recursive_mutex FCriticalSection;
  std::shared_ptr<THorlogeAnimation> FHorloge;
  bool FStartAuto = true;
  bool FFromWMPaint = false;
  core::Integer FCouleur = 0x0000FF;
  core::Integer FCouleurBk = 0xFFFFFF;
  TKxCustomArrondi FArrondi;
  TBitmap FGlyph;
  int FNbImage = 3;
  std::optional<QImage> FCursor;
  // Without a glyph: NbImage rounded blocks, laid out as the strip.
  std::optional<QImage> FBlocs;
  // The strip shown, its transparent pixels in the background colour.
  struct TBandeSurFond {
    QImage Image;
    qint64 Cle = 0;
    uint32_t Fond = 0, Transparent = 0;
  } FBandeSurFond;
  const QImage& BandeSurFond(const QImage& ABande, uint32_t AFond);
  core::Integer FTransparentColor = clFuchsia;
  bool FChangeCouleurPicture = false;
  // What the worker reads of the widget, kept under the lock.
  int FLargeur = 100;
  std::atomic<bool> FAffichee{false};
  std::atomic<bool> FImageAttendue{false};
  int FImagesAffichees = 0;
  QImage FImage;
};

}  // namespace desktop::widgets
