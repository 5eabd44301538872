// A plain HTTP server for load tests: static files from a folder and one
// small dynamic page "/dynamique", on 127.0.0.1. Prints the port once
// listening; stops on SIGTERM or SIGINT.
//   serveurhttp_banc [--port N] [--racine DOSSIER]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace {

class TPageDynamique : public webserver::TTraitementRequeteHttp {
 public:
  void ComposerReponse(webserver::TKxConnexionHttp& c, bool, webserver::TReponseHttp& r) override {
    r.TypeMime = webserver::TTypesMIME::C_TextPlain();
    r.Corps = u"bonjour " + c.GetArgument(u"nom") + u"\n";
  }
};

}  // namespace

int main(int argc, char** argv) {
  int port = 0;
  std::string racine = ".";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--port") == 0) port = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--racine") == 0) racine = argv[i + 1];
  }
  auto& boucle = platform::BouclePrincipale();
  webserver::TKxServeurHttp serveur(&boucle);
  serveur.ListeChemins.Add(racine);
  serveur.Aiguilleur().Lier(webserver::TypeGenreRequeteHttp::GRH_Get, u"/dynamique", std::make_shared<TPageDynamique>());
  serveur.Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
  try {
    serveur.Demarrer(u"127.0.0.1", static_cast<core::Word>(port));
  } catch (const webserver::EServeurHttp& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  std::printf("%u\n", serveur.Port());
  std::fflush(stdout);
  boucle.SetInactiviteActive(false);
  boucle.GererSignauxArret();
  boucle.Run();
  return 0;
}
