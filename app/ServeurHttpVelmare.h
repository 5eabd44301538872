#pragma once
// The product's HTTP server: the server core of the webserver layer with the
// application's route table. For now the table holds the published files
// (every path not bound otherwise is a file of the published folder); the
// web client's handlers join it as they come. Every request is journalled,
// one line, in the dated HTTP journal "Http" of the data folder's journals.
#include <filesystem>
#include <memory>

#include "app/Application.h"

namespace webserver {
class TKxServeurHttp;
class TJournalHttpHtml;
}

namespace app {

class TServeurHttpVelmare : public IServeurHttpApplication {
 public:
  TServeurHttpVelmare(platform::BoucleEvenements& ABoucle, const std::filesystem::path& AFichiersPublies);
  ~TServeurHttpVelmare() override;

  void Start(core::StringView AAdresse, core::Word APort) override;
  void Stop() override;
  bool Started() const override;
  core::Word Port() const override;
  void SetNombreMaxConnexions(size_t ANombre) override;
  void Drainer(uint32_t ADelaiMs, std::function<void()> AFin) override;
  webserver::TKxServeurHttp* ServeurCore() override { return FServeur.get(); }
  webserver::TKxServeurHttp& Serveur() { return *FServeur; }
  webserver::TJournalHttpHtml& Journal() { return *FJournal; }

 private:
  std::unique_ptr<webserver::TJournalHttpHtml> FJournal;
  std::unique_ptr<webserver::TKxServeurHttp> FServeur;
};

TypeFabriqueServeurHttp FabriqueServeurHttpVelmare();

}  // namespace app
