#pragma once
// The file and folder dialogs of the interactive program behind the layers'
// replaceable routine (core/DialoguesFichiers.h): open, open several and
// save through the customised dialogs (the caller's button text written on
// their accept button at show), folders through the folder chooser, and the
// save with check boxes through the check-box save dialog.
#include "core/DialoguesFichiers.h"

namespace desktop::widgets {

class TDialoguesFichiersBureau : public core::IDialoguesFichiers {
 public:
  core::TReponseFichier Ouvrir(const core::TQuestionFichier& AQuestion) override;
  core::TReponseFichier OuvrirPlusieurs(const core::TQuestionFichier& AQuestion) override;
  core::TReponseFichier Enregistrer(const core::TQuestionFichier& AQuestion) override;
  core::TReponseFichier Repertoire(const core::TQuestionFichier& AQuestion) override;
  core::TReponseFichier EnregistrerAvecCases(const core::TQuestionFichier& AQuestion) override;
};

}  // namespace desktop::widgets
