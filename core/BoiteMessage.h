#pragma once
// The replaceable message-box routine. There is no desktop here: the default
// writes the message to the error output; the application (or a test)
// installs its own routine.
#include <functional>

#include "core/Types.h"

namespace core {

enum class TBoutonsMessage { OK, OKAnnuler, OuiNon };
enum class TGenreMessage { Information, Avertissement, Erreur, Confirmation };
// The modal result the routine answers.
enum class TResultatModal { OK, Annuler, Oui, Non };

using TRoutineBoiteMessage =
    std::function<TResultatModal(const String& ATitre, const String& AMessage, TGenreMessage, TBoutonsMessage)>;

TResultatModal AfficherBoiteMessage(const String& ATitre, const String& AMessage,
                                    TGenreMessage AGenre = TGenreMessage::Erreur,
                                    TBoutonsMessage ABoutons = TBoutonsMessage::OK);
// nullptr restores the default routine.
void InstallerRoutineBoiteMessage(TRoutineBoiteMessage ARoutine);

}  // namespace core
