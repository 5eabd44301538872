#pragma once
// The error answer of the session protocol: "0##", "0&&", then, in the
// thin-client mode with an empty key, the document "ErreurReponse" holding
// the category "Erreur" with "G" the code. The browser's scripts read it
// before any session exists, so nothing in it is keyed.
#include "core/Types.h"
#include "web/protocol/TypeHttpErreurRequete.h"

namespace web::protocol {

class Objet_SessionErreur {
 public:
  core::String RenvoyerErreur(TypeHttpErreurRequete AErreur) const;
  // The XML before encoding.
  static core::String DocumentErreur(TypeHttpErreurRequete AErreur);
};

}  // namespace web::protocol
