#pragma once
// The file manager's desktop form: its waiting box is the skinned progress
// window on the skin manager's data, and the name of a new base is asked
// through the save dialog of the hidden global form. Its messages, the
// overwrite question and the save-as choices are the headless form's, which
// in the interactive program go through the skinned message boxes.
//
// The interactive start-up installs it as the form of every file manager
// given none, and the cleaning dialog behind the year-change cleaning's
// confirmation; the service never does and keeps the headless answers.
#include "basefiles/IHMGestionFichier.h"
#include "desktop/widgets/FicheNettoyage.h"

namespace desktop::screens {

class TIHMGestionFichierAppGraphique : public basefiles::TIHMGestionFichierSansEcran {
 public:
  core::TRef<core::IProgression> CreerPatience(const core::String& ATitre,
                                               const core::TKxPatienceOptions& AOptions) override;
  // "Sans_Nom" proposed in ARepertoire, filtered on ASuffixe; the chosen
  // name gets ASuffixe when it has no extension; false when cancelled.
  bool ChoisirFichierNouvelleBase(core::String& ANomFichier, const core::String& ARepertoire,
                                  const core::String& ASuffixe) override;
};

// What the cleaning dialog shows of the current base: its file name, its
// school year and the year's first date (all empty without a base).
desktop::widgets::TypeContexteFicheNettoyage ContexteNettoyageBaseCourante();

// The start-up's part: the global form made (once), the desktop form and
// the cleaning dialog installed.
void InstallerGestionFichierBureau();
// At shut-down, while the toolkit still runs: the headless answers back and
// the global form freed.
void DesinstallerGestionFichierBureau();

}  // namespace desktop::screens
