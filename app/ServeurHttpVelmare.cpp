#include "app/ServeurHttpVelmare.h"

#include "webserver/AiguilleurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"

namespace app {

TServeurHttpVelmare::TServeurHttpVelmare(platform::BoucleEvenements& boucle, const std::filesystem::path& publies)
    : FJournal(std::make_unique<webserver::TJournalHttpHtml>(u"Http", u"Http.html", u"<H1>Requ\u00EAtes HTTP</H1>", u"", 10,
                                                             false, u"")),
      FServeur(std::make_unique<webserver::TKxServeurHttp>(&boucle)) {
  FServeur->FJournal = FJournal.get();
  FServeur->ListeChemins.Add(publies);
  FServeur->Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
  // No declared published files yet: files are served by path, inside the folder.
  FServeur->FDesactiverFiltreFichiers = true;
}

TServeurHttpVelmare::~TServeurHttpVelmare() = default;

void TServeurHttpVelmare::Start(core::StringView a, core::Word p) { FServeur->Demarrer(a, p); }
void TServeurHttpVelmare::Stop() { FServeur->Arreter(); }
bool TServeurHttpVelmare::Started() const { return FServeur->Actif(); }
core::Word TServeurHttpVelmare::Port() const { return FServeur->Port(); }
void TServeurHttpVelmare::SetNombreMaxConnexions(size_t n) { FServeur->FLimites.NombreMaxConnexions = n; }
void TServeurHttpVelmare::Drainer(uint32_t delai, std::function<void()> fin) { FServeur->Drainer(delai, std::move(fin)); }

TypeFabriqueServeurHttp FabriqueServeurHttpVelmare() {
  return [](platform::BoucleEvenements& b, const std::filesystem::path& publies) -> std::unique_ptr<IServeurHttpApplication> {
    return std::make_unique<TServeurHttpVelmare>(b, publies);
  };
}

}  // namespace app
