#include "formats/shared/AuthentifiantsAnciens.h"

#include "formats/shared/NetTableQdr_Commun.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_Authentifiant.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;

model::queries::TRequetesAuthentifiant* RequetesAuthentifiantDe(objectdb::TBaseXi* ABaseXi) {
  auto* qdr = dynamic_cast<model::queries::TBaseXiQdr*>(ABaseXi);
  return qdr ? qdr->RequetesAuthentifiant() : nullptr;
}

core::TypeLoginCrypte LoginInitialParRequetes(
    model::queries::TRequetesAuthentifiant* ARequetes,
    const std::function<void(model::queries::TRequetesAuthentifiant&, core::TypeLoginCrypte&)>& ACalcul) {
  core::TypeLoginCrypte login;
  if (ARequetes) {
    try {
      ACalcul(*ARequetes, login);
    } catch (...) {
      login = core::TypeLoginCrypte();  // the login service then decides; nothing of it is reported
    }
  }
  return login;
}

core::Cardinal CreerAuthentifiantParService(const core::TRef<mc::IServiceAuthentifiant>& AService,
                                            ms::TypeAuthentifiant AModele, ms::TypeGenreAuthentifiant AGenre,
                                            ms::TypeGenreConnexion AConnexion, const core::TypeLoginCrypte& ALogin,
                                            const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquerMDP) {
  AModele.GenreAuthentifiant = AGenre;
  AModele.GenreConnexion = AConnexion;
  AModele.Login = ALogin;
  AModele.MotDePasse = AMotDePasse;
  AModele.MasquerMDP = AMasquerMDP;
  return CreerParService(AService, [&](mc::IServiceAuthentifiant& s, core::Cardinal& n) {
    return s.Creer(CommeArticleContrat<mc::TypeAuthentifiant>(AModele), n);
  });
}

}  // namespace formats::shared
