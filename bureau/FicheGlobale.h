#pragma once
// The hidden global form: the one place the file dialogs of the base live
// (the open and save dialogs of the file manager and the base, and the save
// dialog with the archive's parameter boxes), with the client's update
// timer and the registry. One instance, made by the interactive start-up
// and reachable process-wide while it exists; it is never shown.
//
// Its menu, when it has one, reports the item under the cursor as Qt does,
// through status-tip events: the long part of the item's hint (its status
// tip) becomes the application's hint, an empty one clears it.
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTimer;

namespace app {
class TRegistre;
}

namespace bureau {

class TKxOpenDialog;
class TParametreZipSaveDialog;

// The application's hint: what the item under the cursor says at length.
const QString& HintApplication();
void SetHintApplication(const QString& AHint);
// A hint's long part: what follows its first "|", or the whole hint.
QString GetLongHint(const QString& AHint);

class TFicheGlobale : public QWidget {
 public:
  explicit TFicheGlobale(QWidget* AOwner = nullptr);
  ~TFicheGlobale() override;

  // The live instance, or null.
  static TFicheGlobale* FicheGlobale();

  TKxOpenDialog* OpenDialogVLQ = nullptr;
  TKxOpenDialog* SaveDialogVLQ = nullptr;
  QTimer* TimerMAJClient = nullptr;
  // The process's registry when it is open (not owned).
  app::TRegistre* BaseRegistres = nullptr;
  TParametreZipSaveDialog* ParametreZipSaveDialog1 = nullptr;

  // The form's menu (owned by the form), or null.
  QMenuBar* Menu() const { return FMenu; }
  void SetMenu(QMenuBar* AMenu);

  void setVisible(bool AVisible) override;

 protected:
  bool event(QEvent* AEvenement) override;

 private:
  QPointer<QMenuBar> FMenu;
};

}  // namespace bureau
