#pragma once
// Shortcuts that start the program, for the server choice: on this system
// a desktop entry file (freedesktop format) in place of a shell link. Kind
// 0 is the user's desktop folder (XDG), kind 3 the user's applications
// folder; the other kinds have no counterpart here and find no folder.
#include <filesystem>
#include <optional>

#include "core/Types.h"

namespace linkmanager {

// 0 created, or no folder for the kind (nothing created); 1 an exception;
// 2 the file already exists (left unchanged); 3 the file was not produced.
enum class TypeResultatRaccourci : uint8_t { Cree = 0, Exception = 1, Existant = 2, NonProduit = 3 };

// ANom's file-name part followed by ".desktop", in the kind's folder (and
// ASousRepertoire under it when given). AArguments is a command line
// (blanks separate, double quotes group).
TypeResultatRaccourci CreerRaccourci(const core::String& ANom, const core::String& ACible, const core::String& AArguments,
                                     const core::String& AIcone, const core::String& ADescription,
                                     const core::String& ARepertoireTravail, core::Integer AGenreDossier,
                                     const core::String& ASousRepertoire = {});

// The folder of a kind, from the environment (HOME, XDG_CONFIG_HOME's
// user-dirs.dirs, XDG_DATA_HOME); none for kinds 1, 2 and any other.
std::optional<std::filesystem::path> DossierRaccourcis(core::Integer AGenreDossier);

// One argument as the Exec key takes it: quoted when it holds a reserved
// character, '"', '`', '$' and '\' escaped inside the quotes; '%' doubled.
std::string ArgumentExec(const std::string& AArgument);

}  // namespace linkmanager
