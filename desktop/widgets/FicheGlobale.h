#pragma once
// The hidden global form: the one place the file dialogs of the base live
// (the open and save dialogs of the file manager and the base, and the save
// dialog with the archive's parameter boxes), with the client's update
// timer and the registry. One instance, made by the interactive start-up
// and reachable process-wide while it exists; it is never shown. Its file
// dialogs are made on first use: each costs its icons, its settings and a
// file model over the current folder, and the program's start shows none.
//
// Its menu, when it has one, reports the item under the cursor as Qt does,
// through status-tip events: the long part of the item's hint (its status
// tip) becomes the application's hint, an empty one clears it.
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QTimer;

namespace app {
class TRegistre;
}

namespace desktop::widgets {

class TKxOpenDialog;
class TParametreZipSaveDialog;

// The application's hint: what the item under the cursor says at length.
const QString& HintApplication();
void SetHintApplication(const QString& AHint);
// A hint's long part: what follows its first "|", or the whole hint.
QString GetLongHint(const QString& AHint);

// A component made on first use and then kept: reads as its pointer.
template <class T>
class TComposantALaDemande {
 public:
  explicit TComposantALaDemande(std::function<T*()> ACreer) : FCreer(std::move(ACreer)) {}
  TComposantALaDemande(const TComposantALaDemande&) = delete;
  TComposantALaDemande& operator=(const TComposantALaDemande&) = delete;

  T* get() const {
    if (!FComposant) FComposant = FCreer();
    return FComposant;
  }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Whether it was made, without making it.
  bool Cree() const { return FComposant != nullptr; }

 private:
  std::function<T*()> FCreer;
  mutable T* FComposant = nullptr;
};

class TFicheGlobale : public QWidget {
 public:
  explicit TFicheGlobale(QWidget* AOwner = nullptr);
  ~TFicheGlobale() override;

  // The live instance, or null.
  static TFicheGlobale* FicheGlobale();

  // Owned by the form once made.
  TComposantALaDemande<TKxOpenDialog> OpenDialogVLQ, SaveDialogVLQ;
  QTimer* TimerMAJClient = nullptr;
  // The process's registry when it is open (not owned).
  app::TRegistre* BaseRegistres = nullptr;
  TComposantALaDemande<TParametreZipSaveDialog> ParametreZipSaveDialog1;

  // The form's menu (owned by the form), or null.
  QMenuBar* Menu() const { return FMenu; }
  void SetMenu(QMenuBar* AMenu);

  void setVisible(bool AVisible) override;

 protected:
  bool event(QEvent* AEvenement) override;

 private:
  TKxOpenDialog* CreerDialogueVLQ(bool AEnregistrement);
  TParametreZipSaveDialog* CreerParametreZipSaveDialog();

  QPointer<QMenuBar> FMenu;
};

}  // namespace desktop::widgets
