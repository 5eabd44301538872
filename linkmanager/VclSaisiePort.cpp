#include "linkmanager/VclSaisiePort.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <string>

#include "core/BoiteMessage.h"
#include "core/Resultat.h"
#include "platform/Texte.h"

namespace linkmanager {

using core::Integer;
using core::String;

namespace {

// An optional sign then digits only; false for anything else, or for a
// value beyond 64 bits (it is then no number at all).
bool LireEntier(const String& t, int64_t& AValeur) {
  size_t i = 0;
  bool negatif = false;
  if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
  if (i == t.size()) return false;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return false;
    if (v > (INT64_MAX - 9) / 10) return false;
    v = v * 10 + (t[i] - u'0');
  }
  AValeur = negatif ? -v : v;
  return true;
}

bool ChercherService(const std::string& ANom, const char* AProtocole, Integer& APort) {
  // The services database is read once per call; getservbyname_r keeps it thread-safe.
  struct servent se {};
  struct servent* trouve = nullptr;
  char tampon[1024];
  if (::getservbyname_r(ANom.c_str(), AProtocole, &se, tampon, sizeof tampon, &trouve) != 0 || !trouve) return false;
  APort = ntohs(static_cast<uint16_t>(trouve->s_port));
  return true;
}

}  // namespace

TypeAnalysePort AnalyserPort(const String& ATexte, Integer AProtocole, Integer& APort) {
  int64_t v = 0;
  if (!LireEntier(ATexte, v)) {
    APort = 0;
    const std::string nom = platform::Utf16VersUtf8(ATexte);
    const char* protocole = AProtocole == 0 ? "udp" : AProtocole == 1 ? "tcp" : nullptr;
    const char* numero = AProtocole == 0 ? "17" : AProtocole == 1 ? "6" : nullptr;
    if (!ChercherService(nom, protocole, APort) && !(numero && ChercherService(nom, numero, APort)))
      return TypeAnalysePort::ServiceInconnu;
    v = APort;
  }
  APort = v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : static_cast<Integer>(v);
  if (v <= 0 || v > 65535) return TypeAnalysePort::Invalide;
  return v >= 49152 ? TypeAnalysePort::Valide : TypeAnalysePort::Reserve;
}

bool ValiderPort(const String& ATexte, Integer AProtocole) {
  Integer port = 0;
  const auto alerte = [](const String& m) {
    core::AfficherBoiteMessage(true, m, {}, core::TZkTMsgDlgType::MDTAlerte, 0);
  };
  switch (AnalyserPort(ATexte, AProtocole, port)) {
    case TypeAnalysePort::Valide:
      return true;
    case TypeAnalysePort::ServiceInconnu:
      alerte(core::FormaterMessage(
          u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.", {ATexte}));
      return true;
    case TypeAnalysePort::Invalide:
      alerte(core::FormaterMessage(u"%d n'est pas un numéro de port valide.", {core::Int64(port)}));
      return false;
    case TypeAnalysePort::Reserve:
      alerte(core::FormaterMessage(u"%d est un numéro de port TCP réservé. Il est possible que cela pose des "
                                   u"problèmes de compatibilité avec d'autres applications.",
                                   {core::Int64(port)}));
      return true;
  }
  return false;
}

String TexteSaisiPort(const String& ATexte) {
  String r;
  const String coupe = ATexte.substr(0, kLongueurMaxSaisiePort);
  for (char16_t c : coupe)
    if (c != u' ' && c != u'\t' && c != u'\u00A0') r += c;
  return r;
}

bool ConclureSaisiePort(bool ASaisi, String& AValeur, Integer AProtocole) {
  if (!ASaisi) return false;
  AValeur = TexteSaisiPort(AValeur);
  return ValiderPort(AValeur, AProtocole);
}

}  // namespace linkmanager
