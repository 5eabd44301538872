#pragma once
// What the interactive program's start-up stores before the first message:
// the dialogs behind the message routines (with the link's waiting-message
// hooks) and the waiting routine. The service and any run without a display
// never call it, and keep the headless answers.
namespace desktop::widgets {

void InstallerDialoguesBureau();
// The interactive program's file and folder dialogs in place of the
// headless "cancelled" answer.
void InstallerDialoguesFichiersBureau();

// The rest of the interactive start-up: the skinned progress window as what
// CreerProgression hands out (InstallerFenetresPatience) and the help
// service registered under IMonsieurFiche (InstallerMonsieurFiche), after
// the dialogs, and the file dialogs. Headless runs keep the traced progress,
// no help service and the cancelled file dialogs.
void InstallerBureau();

}  // namespace desktop::widgets
