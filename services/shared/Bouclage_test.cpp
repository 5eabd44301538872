// The bodies of the loopback between a fixture's two sides, compiled once
// per test binary.
#include "services/shared/Bouclage_test.h"

namespace services::essai {

TBouclage::TBouclage() = default;
TBouclage::~TBouclage() = default;

core::TRef<objectdb::IInvocateurService> TBouclage::Invocateur(core::Cardinal ATypeDeClient) {
  return serverlink::CreerInvocateurService(Distant.get(), Serveur->GetIdentifiantReseau(), ATypeDeClient);
}

}  // namespace services::essai
