#include "web/protocol/Objet_SessionPageCommune.h"

#include "web/protocol/CaptureDebug.h"
#include "web/protocol/CryptageParametres.h"

namespace web::protocol {

using webserver::TXmlDonnees;

core::String Objet_SessionPageCommune::RenvoyerPageCommune(core::StringView AParametre) {
  const core::String requete = DecrypterParametre(AParametre, u"", false, kModeClientLeger);
  std::unique_ptr<webserver::TDocumentXml> documentRequete;
  try {
    documentRequete = TXmlDonnees::Creer(requete);
  } catch (const webserver::EXmlDonnees&) {
    documentRequete = TXmlDonnees::Creer();
  }
  CapturerXmlDebug(u"PageCommune", requete);
  auto reponse = TXmlDonnees::Creer();
  const auto racine = TXmlDonnees::CreerRacine(*reponse, u"PageCommuneReponse");
  if (FProducteur) FProducteur(racine, TXmlDonnees::GetRacine(*documentRequete));
  const core::String xml = TXmlDonnees::Str(*reponse);
  CapturerXmlDebug(u"PageCommuneReponse", xml);
  // Composed for every call: the page may change between two.
  FBuffer = u"1##" + CrypterParametre(u"0", u"", false, kModeRijndaelUtf8) + u"&&" +
            CrypterParametre(xml, u"", false, kModeClientLeger);
  RecalculerLeBuffer = false;
  return FBuffer;
}

}  // namespace web::protocol
