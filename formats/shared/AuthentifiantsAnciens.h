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

// The login the base's rules compute for a person, through ACalcul; the
// empty login when the base has no queries or they fail.
core::TypeLoginCrypte LoginInitialParRequetes(
    objectdb::TBaseXi* ABaseXi,
    const std::function<void(model::queries::TRequetesAuthentifiant&, core::TypeLoginCrypte&)>& ACalcul);
// The same over queries found beforehand (RequetesAuthentifiantDe), for a
// reader that makes logins for each row.
core::TypeLoginCrypte LoginInitialParRequetes(
    model::queries::TRequetesAuthentifiant* ARequetes,
    const std::function<void(model::queries::TRequetesAuthentifiant&, core::TypeLoginCrypte&)>& ACalcul);

// Creates a login row from AModele (an initialised row) through the base's
// login service; its number, or 0 when refused. A refusal is swallowed
// without its message, which might quote the login.
core::Cardinal CreerAuthentifiantParService(objectdb::TBaseXi* ABaseXi, model::shared::TypeAuthentifiant AModele,
                                            model::shared::TypeGenreAuthentifiant AGenre,
                                            model::shared::TypeGenreConnexion AConnexion,
                                            const core::TypeLoginCrypte& ALogin,
                                            const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);
// The same through the service found beforehand (ServiceRecense), for a
// reader that makes login rows for each row it reads.
core::Cardinal CreerAuthentifiantParService(const core::TRef<model::contracts::IServiceAuthentifiant>& AService,
                                            model::shared::TypeAuthentifiant AModele,
                                            model::shared::TypeGenreAuthentifiant AGenre,
                                            model::shared::TypeGenreConnexion AConnexion,
                                            const core::TypeLoginCrypte& ALogin,
                                            const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP);

}  // namespace formats::shared
