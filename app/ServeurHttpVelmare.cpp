#include "app/ServeurHttpVelmare.h"

#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"

namespace app {

TServeurHttpVelmare::TServeurHttpVelmare(platform::BoucleEvenements& boucle, const std::filesystem::path& publies)
    : FServeur(std::make_unique<webserver::TKxServeurHttp>(&boucle)) {
  FServeur->ListeChemins.Add(publies);
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
  // No declared published files yet: files are served by path, inside the folder.
  FServeur->FDesactiverFiltreFichiers = true;
}

TServeurHttpVelmare::~TServeurHttpVelmare() = default;

bool TServeurHttpVelmare::Start(core::StringView a, core::Word p, core::String& e) { return FServeur->Demarrer(a, p, e); }
void TServeurHttpVelmare::Stop() { FServeur->Arreter(); }
bool TServeurHttpVelmare::Started() const { return FServeur->Actif(); }
core::Word TServeurHttpVelmare::Port() const { return FServeur->Port(); }

TypeFabriqueServeurHttp FabriqueServeurHttpVelmare() {
  return [](platform::BoucleEvenements& b, const std::filesystem::path& publies) -> std::unique_ptr<IServeurHttpApplication> {
    return std::make_unique<TServeurHttpVelmare>(b, publies);
  };
}

}  // namespace app
