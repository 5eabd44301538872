#pragma once
// What the program keeps about the user it is connected as, beside the
// login dialog of the interactive program but with no toolkit, so that the
// server link reads and writes it too:
// - the last login accepted with memorisation (the encoded "SPR" at start);
// - the server profile the program is connected to, kept as the profile
//   row's Ident (0: none) so that it survives a new copy of the users base;
// - the encoded password of the super-user row, the account the program
//   logs in with.
//
// The users base these read is the registered connection's
// (IGestionClient): the web server's copy that the database server keeps
// up to date. Without a connection or a base every lookup finds nothing.
#include "core/ObjetInterfacable.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"

namespace model::shared {
class TBaseXiUtilisateurs;
struct IGestionUtilisateurConnecte;
}  // namespace model::shared

namespace linkmanager {

// The registered connection's users base, or null.
model::shared::TBaseXiUtilisateurs* BaseUtilisateursConnexion();

// The registered connected-user manager; without one, a manager of this
// module's own over the connection's users base (pointed at it anew at
// each call, the base being replaced when the connection goes).
core::TRef<model::shared::IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte();

core::TypeLoginCrypte GetDernierLoginSaisi();
void SetDernierLoginSaisi(const core::TypeLoginCrypte& ALogin);

// The stored profile Ident, 0 when none.
core::Cardinal GetIdentProfilServeurConnecte();
// Its article number in the server-profile table, 0 when none or gone.
core::Cardinal GetNumeroProfilServeurConnecte();
// Stores the Ident of that row of the server-profile table (0 for a number
// without a row, or without a users base).
void SetNumeroProfilServeurConnecte(core::Cardinal ANumero);
// The number of the single server profile of the connection's users base,
// 0 without one.
core::Cardinal NumeroMonoProfilConnexion();

// The encoded password of the super-user row (FNumeroSuperviseur of the
// users table); the encoded empty password when there is no such row.
void MotDePasseUtilisateurConnecte(core::TypeMotDePasseCrypte& AMotDePasse);

}  // namespace linkmanager
