#include "web/protocol/Objet_SessionErreur.h"

#include "platform/Texte.h"
#include "web/protocol/CaptureDebug.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

using webserver::TXmlDonnees;

core::String Objet_SessionErreur::DocumentErreur(TypeHttpErreurRequete AErreur) {
  auto document = TXmlDonnees::Creer();
  const auto racine = TXmlDonnees::CreerRacine(*document, u"ErreurReponse");
  const auto erreur = TXmlDonnees::CreerNoeud(racine, u"Erreur");
  TXmlDonnees::CreerAttribut(erreur, u"", platform::U16(std::to_string(static_cast<int>(AErreur))), u"G");
  return TXmlDonnees::Str(*document);
}

core::String Objet_SessionErreur::RenvoyerErreur(TypeHttpErreurRequete AErreur) const {
  const core::String xml = DocumentErreur(AErreur);
  CapturerXmlDebug(u"ErreurReponse", xml);
  return u"0##0&&" + CrypterParametre(xml, u"", false, kModeClientLeger);
}

}  // namespace web::protocol
