#pragma once
// What the old readers of guardians and teachers share when they make a
// person's login rows as they read him.
#include <functional>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Authentifiant.h"

namespace objectdb {
class TBaseXi;
}
namespace model::queries {
class TRequetesAuthentifiant;
}

namespace formats::shared {

// The base's login queries; none for a base without them.
model::queries::TRequetesAuthentifiant* RequetesAuthentifiantDe(objectdb::TBaseXi* ABaseXi);

// The login the base's rules compute for a person, through ACalcul over the
// base's queries (RequetesAuthentifiantDe, found once by a reader that makes
// logins for each row); the empty login when there are none or they fail.
core::TypeLoginCrypte LoginInitialParRequetes(
    model::queries::TRequetesAuthentifiant* ARequetes,
    const std::function<void(model::queries::TRequetesAuthentifiant&, core::TypeLoginCrypte&)>& ACalcul);

// Creates a login row from AModele (an initialised row) through the base's
// login service (ServiceRecense, found once by a reader that makes login
// rows for each row it reads); its number, or 0 when refused. A refusal is
// swallowed without its message, which might quote the login.
core::Cardinal CreerAuthentifiantParService(const core::TRef<model::contracts::IServiceAuthentifiant>& AService,
                                            model::shared::TypeAuthentifiant AModele,
                                            model::shared::TypeGenreAuthentifiant AGenre,
                                            model::shared::TypeGenreConnexion AConnexion,
                                            const core::TypeLoginCrypte& ALogin,
                                            const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);

}  // namespace formats::shared
