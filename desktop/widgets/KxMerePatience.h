#pragma once
// The progress window's base: a borderless window built in code with a
// logo, a title, an optional secondary text, a determinate or an endless
// gauge, "Veuillez patienter." and an optional interrupt button. It is the
// IProgression callers hold: the value logic is the headless one's, the
// window is counted with it and the release that brings the count to 0
// destroys it; a window never referenced is destroyed by its owner.
//
// Shown, it is application modal: Qt refuses input to the other windows,
// where the original disabled them one by one and kept their list. Each of
// its IProgression calls shows the frame the endless gauge's worker asked
// for, so that a busy caller still sees the gauge move.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/Progression.h"

namespace desktop::widgets {

class TKxGaugeInfinie;

// "Traitement en cours ...", the caption of a window created without one.
QString CaptionPatienceParDefaut();

class TKxMerePatience : public QWidget, public core::TKxMerePatienceSansEcran {
 public:
  ~TKxMerePatience() override;

  // IProgression.
  void SetChangeTitre(const core::String& ATitre) override;
  void SetTexteInfo(const core::String& ATexte) override;
  void SetValeur(core::Cardinal AValeur) override;
  void SetValeurMin(core::Cardinal AValeur) override;
  void SetValeurMax(core::Cardinal AValeur) override;
  void Progresser(core::Cardinal APas) override;
  void SetOptions(const core::TKxPatienceOptions& AOptions) override;
  void Afficher() override;
  void Masquer() override;
  bool Interruption() override;

  QString Caption() const;
  // Writing it recomputes the size.
  void SetCaption(const QString& ACaption);
  QString TexteInfoProgression() const;
  bool InterrompreDemandee() { return Interruption(); }
  core::Integer RefCount() const { return CompteurReferences(); }
  // Fixed by the window: they read "Inutilisé" and ignore writes.
  static QString Color() { return QStringLiteral("Inutilis\u00e9"); }
  static void SetColor(const QString&) {}
  static QString BorderWidth() { return Color(); }
  static void SetBorderWidth(const QString&) {}
  static QString BorderIcons() { return Color(); }
  static void SetBorderIcons(const QString&) {}
  static QString BorderStyle() { return Color(); }
  static void SetBorderStyle(const QString&) {}

  // The client area (the window less its 8-pixel border) and the controls.
  QWidget* ZoneClient() const { return FZoneClient; }
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int ALargeur, int AHauteur);
  QLabel* LabelTitre() const { return FLabelTitre; }
  QLabel* LabelTexteSecondaire() const { return FLabelTexteSecondaire; }
  QLabel* LabelPatientez() const { return FLabelPatientez; }
  QWidget* Progression() const { return FProgression; }
  TKxGaugeInfinie* JaugeInfinie() const { return FJaugeInfinie; }
  QLabel* Image() const { return FImage; }
  QWidget* BoutonInterrompre() const { return FBoutonInterrompre; }

  // The size from the visible parts, then the layout.
  void CalculerTaille();

 protected:
  // Creates the bare window; a derived class's constructor then runs
  // Initialiser (or its own initialisation), so that the controls it makes
  // are its own.
  TKxMerePatience(QWidget* AOwner, const QString& ACaption, const core::TKxPatienceOptions& AOptions);
  // The caption "Traitement en cours ...", the options the endless gauge alone.
  explicit TKxMerePatience(QWidget* AOwner);
  TKxMerePatience(QWidget* AOwner, const core::TKxPatienceOptions& AOptions);

  virtual QWidget* CreerProgression() = 0;
  virtual TKxGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual QWidget* CreerBoutonInterrompre() = 0;
  virtual void PreparerFenetre() = 0;
  virtual void Initialiser(const QString& ACaption, const core::TKxPatienceOptions& AOptions);
  virtual void AppliquerOptions();
  void ActualiserProgression() override;
  virtual void ResizeSpecial() = 0;
  // The button's click.
  void InterrompreClick() { DemanderInterruption(); }
  // The client area's border.
  int FLargeurBord = 0;

  void resizeEvent(QResizeEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  // The frame the endless gauge's worker asked for, shown now.
  void TraiterImagesEnAttente();
  void RepeindreMaintenant();

  QWidget* FZoneClient = nullptr;
  QLabel* FLabelTitre = nullptr;
  QLabel* FLabelTexteSecondaire = nullptr;
  QLabel* FLabelPatientez = nullptr;
  QWidget* FProgression = nullptr;
  TKxGaugeInfinie* FJaugeInfinie = nullptr;
  QLabel* FImage = nullptr;
  QWidget* FBoutonInterrompre = nullptr;
  bool FInitialise = false;
};

}  // namespace desktop::widgets
