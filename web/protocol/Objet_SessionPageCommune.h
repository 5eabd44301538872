#pragma once
// The answer to the public common page ("PageCommune"): the parameter is
// decoded in the thin-client mode with an empty key and read as XML; the
// answer "PageCommuneReponse" is filled by the common-page producer and sent
// as "1##", the mode-1 encoding of "0" with an empty key, "&&" and the
// answer in the thin-client mode. It touches no session.
#include <functional>

#include "core/Types.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

class Objet_SessionPageCommune {
 public:
  // Fills the answer's root from the request's root (null when the
  // parameter is no XML). None installed: the answer stays empty.
  using TypeProducteur = std::function<void(webserver::TNoeudXml AReponse, webserver::TNoeudXml ARequete)>;

  core::String RenvoyerPageCommune(core::StringView AParametre);
  void ForcerCalculDuBuffer() { RecalculerLeBuffer = true; }
  const core::String& Buffer() const { return FBuffer; }

  TypeProducteur FProducteur;

 private:
  bool RecalculerLeBuffer = true;
  core::String FBuffer;
};

}  // namespace web::protocol
