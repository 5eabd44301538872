#pragma once
// The waiting screen with trace: a rounded skinned stay-on-top window of
// four bands (a text, a trace memo, a percentage gauge, a button that
// interrupts the work and, once it is over, closes). It has no thread and
// no timer: the working code calls it on the main thread and the window
// processes the pending events whenever the percentage or the text changes.
// The final wait runs a local event loop until the user closes or confirms;
// it never spins.
#include <QLabel>
#include <QString>

#include <QPointer>

#include "desktop/widgets/KxFormArrondie.h"
#include "core/Progression.h"

class QEventLoop;

namespace desktop::widgets {

class TKxSkinMemo;
class TKxbsSkinButton;
class TKxbsSkinGauge;
class TKxbsSkinScrollBar;
class TKxbsSkinData;

// A new hidden waiting screen for one use.
class TFichePatience;
TFichePatience* CreerFichePatience(TKxbsSkinData* AKxbsSkinData, const QString& ATitre, const QString& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATracerALEnvers);

class TFichePatience : public TKxSkinFormArrondie {
 public:
  explicit TFichePatience(QWidget* AOwner = nullptr);
  ~TFichePatience() override;

  bool InterruptionDemandee() const { return FInterruptionDemandee; }
  bool FinDeTraitement() const { return FFinDeTraitement; }
  bool TracerALEnvers() const { return FTracerALEnvers; }
  void SetTracerALEnvers(bool v) { FTracerALEnvers = v; }
  int NombreOperations() const { return FNombreOperations; }
  void SetNombreOperations(int n) { FNombreOperations = n; }
  int NumeroOperation() const { return FNumeroOperation; }
  void SetNumeroOperation(int n);
  void SetPourcentageProgression(int p);
  void SetTexte(const QString& ATexte);
  void Tracer(const QString& ATexte);
  // Ends the work and waits for the user to close or confirm.
  void TerminerTraitement();
  // Recomputes the size from the bands shown and the text's width.
  void CalculerTaille();
  // How many times pending events were processed (a change that shows).
  int NombreTraitementsMessages() const { return FTraitementsMessages; }

  QWidget* PanelPere = nullptr;
  QLabel* PanelTexte = nullptr;
  QWidget* PanelTrace = nullptr;
  TKxSkinMemo* Memo1 = nullptr;
  TKxbsSkinScrollBar* KxbsSkinScrollBar1 = nullptr;
  QWidget* PanelGauge = nullptr;
  TKxbsSkinGauge* ProgressBar = nullptr;
  QLabel* PanelPourcent = nullptr;
  QWidget* PanelBouton = nullptr;
  TKxbsSkinButton* BtnInterrompre = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  friend TFichePatience* CreerFichePatience(TKxbsSkinData*, const QString&, const QString&, bool, bool, bool, bool);
  void TraiterMessages();
  void InterrompreClick();
  void Interrompre();

  bool FTracerALEnvers = false;
  bool FFinDeTraitement = false;
  bool FInterruptionDemandee = false;
  int FNumeroOperation = 0;
  int FNombreOperations = 100;
  int FTraitementsMessages = 0;
  QEventLoop* FAttente = nullptr;
};

// The waiting screen as the progress of a long operation: the window the
// interactive program's progress factory hands out. The title is the text
// band; with KxPOInfoSecondaire the information texts go to the trace; the
// gauge shows unless the progress is endless; the button interrupts with
// KxPOAvecInterruption.
class TProgressionPatience : public core::TKxMerePatienceSansEcran {
 public:
  TProgressionPatience(const core::String& ATitre, const core::TKxPatienceOptions& AOptions,
                       TKxbsSkinData* AKxbsSkinData);
  ~TProgressionPatience() override;

  bool Interruption() override;
  void SetChangeTitre(const core::String& ATitre) override;
  void SetTexteInfo(const core::String& ATexte) override;
  void Afficher() override;
  void Masquer() override;
  TFichePatience* Fiche() const { return FFiche; }

 protected:
  void ActualiserProgression() override;

 private:
  QPointer<TFichePatience> FFiche;
};

// CreerProgression hands out the waiting screen, on the messages' skin.
void InstallerProgressionBureau();

// A message of the application shown in a waiting screen of its own: titled
// with the application's name, the message's title as its text, the message
// in the trace, and the close button. Returns once the user has closed it.
void AfficherMessageApplication(const QString& ATitre, const QString& ATexte);

}  // namespace desktop::widgets
