// Feeds arbitrary paths, blocks, order numbers and parameters to the
// request analysis and the codecs: the secured POST block, the GET filter
// and secured paths, and every decoder. None may fail; a secured path
// decodes to the expired page or to a path without a parent segment; the
// block kept on the connection is always the 80 characters removed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/Objet_AnalyseRequeteXML.h"
#include "webserver/ServeurHttp.h"

namespace {

using core::String;

// Parts separated by a NUL byte: path, session text, order text, parameter, key.
std::vector<String> Parties(const uint8_t* data, size_t size) {
  std::vector<String> parties(1);
  std::string courant;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && parties.size() < 5) {
      parties.back() = platform::U16(courant);
      parties.emplace_back();
      courant.clear();
    } else {
      courant.push_back(static_cast<char>(data[i]));
    }
  }
  parties.back() = platform::U16(courant);
  parties.resize(5);
  return parties;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static webserver::TKxServeurHttp serveur;
  static web::protocol::Objet_AnalyseRequeteXML table(nullptr);
  const auto p = Parties(data, size);
  platform::HttpRequete requete;
  requete.Methode = "POST";
  requete.Cible = "/";
  webserver::TKxConnexionHttp connexion(serveur, requete);

  String chemin = p[0];
  table.SurEvenementPostSurCommunicationAvecServeur(connexion, chemin);
  if (!connexion.FBlocSecurise.empty()) {
    if (connexion.FBlocSecurise.size() != 80) std::abort();
    if (!chemin.starts_with(u"/appelfonction") && !chemin.starts_with(u"/uploadfichier")) std::abort();
    (void)web::protocol::LireBlocSecurise(connexion);
  }
  String get = p[0];
  table.SurEvenementSurCommunicationAvecServeurFiltreChemin(connexion, get);
  table.SurEvenementGetSurCommunicationAvecServeur(connexion, get, p[1]);
  for (core::Cardinal session : {0u, 1u}) {
    const String reel = web::protocol::DecoderCheminSecurise(p[0], session, p[4]);
    if (reel != web::protocol::kCheminExpire && webserver::AUnSegmentParent(reel)) std::abort();
  }
  (void)table.TesterLaValiditeDuNumeroOrdrePourLaSession(web::protocol::LireNumeroSession(p[1]), p[2]);
  (void)table.LireNumeroOrdrePourLaSession(web::protocol::LireNumeroSession(p[1]) % 10002, p[2]);
  for (core::Integer mode = 0; mode <= 3; ++mode) {
    (void)web::protocol::DecrypterParametre(p[3], p[4], mode == 1, mode);
  }
  (void)web::protocol::DecrypterParametreGadget(p[3], p[4]);
  String texte, cle;
  (void)web::protocol::DesentrelacerCaracteres(p[3], p[4].size(), texte, cle);
  int64_t numero;
  core::Integer genre;
  web::protocol::DecoderParametreCalendrier(p[3], p[4], numero, genre);
  return 0;
}
