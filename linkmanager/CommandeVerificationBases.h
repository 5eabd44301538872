#pragma once
// The processing of the base save orders (their wire parts are the link's):
// the request saves this program's copy of the base, and has the server
// save its own, under comparable names; with compaction, a second copy
// rebuilt through serialization in a temporary base rank. The command
// writes the whole base of a rank into "<base>_<station>_<suffix>.SAV".
//
// Each file holds the whole base with its enciphered passwords: written
// with mode 0600. The folder comes from a peer: it is kept under the save
// root (a folder that is absolute, has a drive or climbs with ".." counts as
// not writable, as does one that cannot be made or written), and the
// fallback is that root itself, never a shared temporary folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/ListeNetBases.h"
#include "core/Resultat.h"
#include "serverlink/OrdresVerificationBases.h"

namespace linkmanager {

struct TEnvironnementVerificationBases {
  // The root every save stays under; empty: saves are refused.
  std::filesystem::path RacineSauvegardes;
  // The local host name; empty: the system's.
  std::function<std::string()> NomHote;
  // The current database-server client's connection identifier, none
  // without a client; empty: the process's server interlocutor's.
  std::function<std::optional<core::Integer>()> IdentClient;
  // Makes the temporary base of a compaction; none: the web server's factory.
  core::TRef<app::TCustomInstanciateurBase> Instanciateur;
};

// Installs the processing of both orders; Desinstaller puts back none.
void InstallerVerificationBases(TEnvironnementVerificationBases AEnvironnement);
void DesinstallerVerificationBases();

// The host name, then "_" and the client's connection identifier when there
// is a current client.
core::String IdentitePoste();
// The server's copy of its base alone ("<base>_<station>_MEMOIRE.SAV" in
// ARepertoire under its save root): its answer, or the failure raised on the
// way as an error.
[[nodiscard]] core::TRef<core::IResultat> EnregistrerCopieServeur(const core::String& ARepertoire);
// What the request does, at once: the server's copy, this program's, then
// with compaction the rebuilt one; the local save's error, else the server's.
// A failed compaction raises, once its temporary rank is given back.
[[nodiscard]] core::TRef<core::IResultat> EnregistrerCopies(const core::String& ARepertoire, bool ACompactage);
// Posts EnregistrerCopies to the main loop: its sends wait for answers the
// link reads only after the order received.
[[nodiscard]] core::TRef<core::IResultat> TraiterDemandeEnregistrement(
    serverlink::TOrdreDemanderEnregistrementBaseClientEtServeur& ADemande);
[[nodiscard]] core::TRef<core::IResultat> TraiterCommandeEnregistrement(
    serverlink::TCommandeEnregistrerBaseClientEtServeur& ACommande);

}  // namespace linkmanager
