#pragma once
// The two small waiting forms that show a text while the main thread works
// (they process no events themselves: the caller shows one, repaints it at
// once, works, then hides and frees it), and the interactive routine that
// runs a piece of work with one on screen. Shown, a form is application
// modal: Qt then refuses input to every other window, where the original
// disabled them one by one and kept their list.
#include <QLabel>
#include <QString>
#include <QWidget>

#include "desktop/widgets/ZkTPanel.h"
#include "core/Progression.h"

namespace desktop::widgets {

// A blue band with the shared logo and a white text.
class TPatience2 : public QWidget {
 public:
  TPatience2(QWidget* AOwner, const QString& AText);
  explicit TPatience2(const QString& AText) : TPatience2(nullptr, AText) {}
  QWidget* Panel1() const { return FPanel1; }
  QLabel* Texte() const { return FTexte; }
  QLabel* Image1() const { return FImage1; }

 private:
  QWidget* FPanel1;
  QLabel* FTexte;
  QLabel* FImage1;
};

// A white square picture over a navy caption strip.
class TPatienter : public QWidget {
 public:
  TPatienter(QWidget* AOwner, const QString& AText);
  QWidget* Panel1() const { return FPanel1; }
  QLabel* Image1() const { return FImage1; }
  TGraphicPanel* Texte() const { return FTexte; }
  const QString& Caption() const { return FCaption; }

 private:
  void Disposer();
  QWidget* FPanel1;
  QLabel* FImage1;
  TGraphicPanel* FTexte;
  QString FCaption;
};

// The shared logo "LogoQuorvelFairePatienter", loaded once.
const QImage& LogoPatience();

// A TPatienter shown and painted, the work run, the form hidden, its
// picture cleared and freed, also when the work fails (the failure goes on).
void ExecuterAvecPatienceParDefaut(const core::String& ATexte, const core::TTraitementPatience& ATraitement);
// Stores it in the slot (the interactive start-up).
void InstallerPatienceBureau();

}  // namespace desktop::widgets
