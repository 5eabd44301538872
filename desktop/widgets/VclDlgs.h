#pragma once
// The program's open, save and folder dialogs over Qt's own widget file
// dialog (never the desktop's native one, whose children cannot be
// reached). Each component keeps one QFileDialog for its whole life; its
// children are reached by their Qt object names ("listView", "buttonBox",
// "fileNameEdit", "fileTypeCombo", ...) where the original moved the
// Windows dialog's controls by identifier, and our containers go into its
// grid layout above and below the file list. The Windows child template,
// the control identifiers, the replaced window procedure and the module's
// atom have no counterpart and are not built: the show, close,
// folder-change and selection-change steps are virtual functions fed by
// the dialog's events and signals.
#include <QFileDialog>
#include <QGridLayout>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <memory>
#include <vector>

#include "core/DialoguesFichiers.h"
#include "core/Types.h"

namespace desktop::widgets {

// The platform's open dialog component (the save one with AEnregistrement).
class TKxOpenDialog : public QObject {
 public:
  explicit TKxOpenDialog(QObject* AOwner = nullptr, bool AEnregistrement = false);
  ~TKxOpenDialog() override;

  virtual core::String FileName() const { return FFileName; }
  virtual void SetFileName(const core::String& AValeur) { FFileName = AValeur; }
  virtual core::String Filter() const { return FFilter; }
  virtual void SetFilter(const core::String& AValeur) { FFilter = AValeur; }
  const std::vector<core::String>& Files() const { return FFiles; }
  core::String DefaultExt, InitialDir, Title;
  // core::ofOverwritePrompt and the other option bits.
  core::Cardinal Options = core::ofHideReadOnly | core::ofEnableSizing;
  std::function<void(TKxOpenDialog& ASender)> OnShow, OnClose;

  // Runs the dialog modally; true when a file was chosen.
  virtual bool Execute();
  // The dialog, alive as long as the component.
  QFileDialog* Dialogue() const { return FDialogue.get(); }
  // A child of the dialog by its object name.
  template <class T>
  T* Enfant(const char* ANom) const {
    return FDialogue->findChild<T*>(QString::fromLatin1(ANom));
  }
  QPushButton* BoutonAccepter() const;
  // The folder the dialog shows.
  core::String RepertoireCourant() const;

 protected:
  virtual void DoShow();
  virtual void DoClose();
  virtual void DoFolderChange() {}
  virtual void DoSelectionChange() {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  virtual void Redimensionne() {}

 private:
  void Configurer();
  std::unique_ptr<QFileDialog> FDialogue;
  bool FEnregistrement;
  core::String FFileName, FFilter;
  std::vector<core::String> FFiles;
};

// A folder chooser: the dialog lists folders only, and its action button
// returns the selected sub-folder, or the shown folder when none is
// selected, with a trailing delimiter; the button is enabled only while
// that folder exists. FileName and Filter always read "NE PAS TOUCHER".
class TChoixRepertoireDialog : public TKxOpenDialog {
 public:
  explicit TChoixRepertoireDialog(QObject* AOwner = nullptr);

  core::String FileName() const override { return u"NE PAS TOUCHER"; }
  void SetFileName(const core::String&) override {}
  core::String Filter() const override { return u"NE PAS TOUCHER"; }
  void SetFilter(const core::String&) override {}
  const core::String& FullPath() const { return FFullPath; }
  core::String LabelToButtonAction;
  bool ActualiseCurrentDir = true;
  QPushButton* ButtonAction() const { return FButtonAction; }
  QWidget* Panel() const { return FPanel; }
  const core::String& NameDirectorySelected() const { return FNameDirectorySelected; }

  bool Execute() override;
  virtual void ClicBoutonAction();
  // The steps, public for the dialog's signals and for tests.
  void DoFolderChange() override;
  void DoSelectionChange() override;

 protected:
  void DoShow() override;
  void DoClose() override;

 private:
  core::String FFullPath;
  core::String FNameDirectorySelected;
  QPointer<QPushButton> FButtonAction;
  QPointer<QWidget> FPanel;
  bool FChoisi = false;
};

// An open dialog with two containers of ours in the system dialog: one
// above everything, one under the file list.
class TCustomConteneursOpenDialog : public TKxOpenDialog {
 public:
  explicit TCustomConteneursOpenDialog(QObject* AOwner = nullptr, bool AEnregistrement = false);

  QWidget* ConteneurHaut() const { return FConteneurHaut; }
  QWidget* ConteneurMilieu() const { return FConteneurMilieu; }
  bool ConteneurHautVisible = true, ConteneurMilieuVisible = true;
  int HauteurConteneurHaut = 50, HauteurConteneurMilieu = 50;
  std::function<void(QObject*)> OnResize, OnAlign;

 protected:
  virtual void DeclencherAlign();
  virtual void DeclencherResize();
  virtual QWidget* CreerConteneurHaut();
  virtual QWidget* CreerConteneurMilieu();
  void DoShow() override;
  void DoClose() override;
  void Redimensionne() override;

 private:
  QWidget* FConteneurHaut;
  QWidget* FConteneurMilieu;
};

// Open and save dialogs carrying a caller's pointer (not owned) and a show
// callback.
class TCustomizeOpenDialog : public TKxOpenDialog {
 public:
  TCustomizeOpenDialog(QObject* AOwner, void* APtrObject, std::function<void(TKxOpenDialog&)> ACallBackOnShow,
                       bool AEnregistrement = false);
  void* PointeurObject() const { return FPtrObject; }

 private:
  void* FPtrObject;
};

class TCustomizeSaveDialog : public TCustomizeOpenDialog {
 public:
  TCustomizeSaveDialog(QObject* AOwner, void* APtrObject, std::function<void(TKxOpenDialog&)> ACallBackOnShow)
      : TCustomizeOpenDialog(AOwner, APtrObject, std::move(ACallBackOnShow), true) {}
};

// Inserts AWidget as a new row ARow of AGrid, spanning all its columns; the
// rows from ARow on move one down.
void InsererLigneGrille(QGridLayout* AGrid, int ARow, QWidget* AWidget);

}  // namespace desktop::widgets
