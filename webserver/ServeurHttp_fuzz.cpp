// Bytes through the whole road of a request without sockets: the transport's
// parser, then the server's decoding of target, query and forms, routing to
// file, published-file and echo handlers, and answer composition.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/BoucleEvenements.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/FichiersPublies.h"
#include "webserver/HttpFormulaire.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace {

class TEcho : public webserver::TTraitementRequeteHttp {
 public:
  void ComposerReponse(webserver::TKxConnexionHttp& c, bool, webserver::TReponseHttp& r) override {
    r.Corps = c.GetArgument(u"a") + c.GetArgument(u"f");
    r.Corps.resize(r.Corps.size() + static_cast<size_t>(c.GetArgumentFlux(u"f")->GetSize() % 7));
  }
};

webserver::TKxServeurHttp& Serveur() {
  static platform::BoucleEvenements boucle;
  static webserver::TKxServeurHttp serveur(&boucle);
  static bool pret = false;
  if (!pret) {
    pret = true;
    serveur.ListeChemins.Add("/nonexistent-quorvel-fuzz");
    serveur.FLimites.TailleCorps = 1 << 16;
    auto& a = serveur.Aiguilleur();
    a.Lier(webserver::TypeGenreRequeteHttp::GRH_Post, u"/echo", std::make_shared<TEcho>());
    a.Lier(webserver::TypeGenreRequeteHttp::GRH_Get, u"/echo", std::make_shared<TEcho>());
    a.Filtrer(std::make_unique<webserver::TFiltrePrefixe>(u"/pub"), std::make_shared<webserver::TTraitementRequeteFichierPublie>());
    a.SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
  }
  return serveur;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  // The multipart reader on its own, with the first line as boundary.
  const size_t nl = octets.find('\n');
  if (nl != std::string_view::npos && nl < 80) {
    std::vector<webserver::TPartieFormulaire> parties;
    std::string erreur;
    webserver::AnalyserMultipart(octets.substr(nl + 1), octets.substr(0, nl), parties, erreur);
  }
  platform::HttpRequete requete;
  size_t consomme = 0;
  const platform::HttpLimiteCorps limiteCorps = [](std::string_view m, std::string_view c, std::optional<uint64_t> l) {
    return Serveur().LimiteCorps(m, c, l);
  };
  if (platform::AnalyserRequeteHttp(octets, Serveur().FLimites, requete, consomme, limiteCorps) != 0) return 0;
  requete.AdressePair = "127.0.0.1";
  platform::HttpReponse reponse;
  Serveur().Traiter(requete, reponse);
  return 0;
}
