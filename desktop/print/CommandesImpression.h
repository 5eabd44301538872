#pragma once
// The interactive program's print commands: the result graph of a class
// and the radar of a student, each previewed for the printer or for a PDF
// file, from a menu the main window shows. The class or student is chosen
// in a list of the base's; without a base loaded the user is told so.
#include <QMenuBar>
#include <functional>
#include <optional>
#include <vector>

#include "print/graphs/RapportsGraphes.h"

namespace desktop::print {

// The menu "Impression", each command run only when AAutoriser answers true.
void AjouterMenuImpression(QMenuBar& AMenu, const std::function<bool()>& AAutoriser);

// The commands: the modal result of the preview, mrCancel when nothing was
// chosen or nothing could be printed.
int ImprimerGrapheClasse(::print::TypeCibleRapport ACible);
int ImprimerRadarEleve(::print::TypeCibleRapport ACible);

// The choice in a list (by default a list dialog): the number chosen, none
// when cancelled; tests replace it.
using TChoisirGraphe = std::function<std::optional<core::Cardinal>(const QString& ATitre,
                                                                   const std::vector<::print::graphs::TChoixGraphe>&)>;
TChoisirGraphe& RoutineChoisirGraphe();

}  // namespace desktop::print
