#pragma once
// The files beside a base: the other files named after it (saves, locks,
// archives...) and its folder of users' files, found, copied or moved with
// their names following the base's, zipped and deleted. Nothing here opens
// the base; names are full Windows-form names as the base stores them.
#include <vector>

#include "core/Resultat.h"
#include "core/Types.h"

namespace objectdb {

class TCompresseurZip;

// ASCII upper case: file names compare as on the system the bases come from.
core::String MajusculesAscii(core::String S);
// The folder beside the base, named after it (trailing spaces dropped).
core::String DossierFichiersBase(const core::String& ANomBase);
// Extensions of the files that are never part of a copy of a base.
const std::vector<core::String>& ExtensionsIgnoreesBase();
// Files named like the base with an extension in AExtensions (or not in
// it, with AExclure), less AFichiersBase; with AAvecUtilisateurs the users'
// folder too. Full names, sorted.
std::vector<core::String> ChercherFichiersBase(const core::String& ANomBase, const std::vector<core::String>& AExtensions,
                                               const std::vector<core::String>& AFichiersBase, bool AAvecUtilisateurs,
                                               bool AExclure);
// Copies (or moves) the files found for ANomBase beside ANomCopie: the
// base's own folder is replaced by the copy's; folders are made, targets
// overwritten. The errors name each file.
[[nodiscard]] core::TRef<core::IErreur> CopierFichiersBase(const core::String& ANomBase, const core::String& ANomCopie,
                                                           const std::vector<core::String>& AExtensions, bool AAvecUtilisateurs,
                                                           bool AExclure, bool ADeplacer);
// Copies (or moves) each of AFichiers, found beside ANomBase, to its place
// beside ANomCopie.
[[nodiscard]] core::TRef<core::IErreur> PorterFichiersBase(const core::String& ANomBase, const core::String& ANomCopie,
                                                           const std::vector<core::String>& AFichiers, bool ADeplacer);
// Zips the files found for ANomBase; true when every addition succeeded.
bool ZipperFichiersBase(const core::String& ANomBase, const std::vector<core::String>& AExtensions,
                        bool AAvecUtilisateurs, bool AExclure, TCompresseurZip& AZipper);
// Deletes the files found; true when every deletion succeeded.
bool SupprimerFichiersBase(const core::String& ANomBase, const std::vector<core::String>& AExtensions,
                           bool AAvecUtilisateurs, bool AExclure);

}  // namespace objectdb
