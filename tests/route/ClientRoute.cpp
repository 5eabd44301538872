#include "tests/route/ClientRoute.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "core/CryptageInternet.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "webserver/HttpFormulaire.h"

namespace tests::route {

using core::TCryptageInternet;

namespace {

constexpr char16_t kSeparateur[] = u"##";
// A browser the space pages serve.
constexpr char kAgent[] = "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0";
constexpr char16_t kAlphabet[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

char16_t CaractereAleatoire() {
  static std::mt19937 alea(std::random_device{}());
  return kAlphabet[std::uniform_int_distribution<size_t>(0, 61)(alea)];
}

String Decimal(uint64_t AValeur) { return platform::U16(std::to_string(AValeur)); }

uint64_t LireDecimal(StringView ATexte) {
  if (ATexte.empty() || ATexte.size() > 18) return 0;
  uint64_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + (c - u'0');
  }
  return v;
}

std::string EncoderUrl(StringView ATexte) { return webserver::EncoderPourcent(platform::U8(ATexte)); }

// "z", the session on 5 digits, "n", the encoded order number, "y".
std::string Bloc(uint64_t ASession, StringView AOrdre) {
  std::string s = std::to_string(ASession);
  s.insert(0, s.size() < 5 ? 5 - s.size() : 0, '0');
  return "z" + s + "n" + platform::U8(AOrdre) + "y";
}

}  // namespace

TReponseBrute EnvoyerHttp(uint16_t APort, const std::string& ARequete, const std::string& ASource) {
  TReponseBrute r;
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return r;
  timeval delai{10, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
  ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(APort);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string brut;
  sockaddr_in source{};
  source.sin_family = AF_INET;
  const bool lie = ASource.empty() || (::inet_pton(AF_INET, ASource.c_str(), &source.sin_addr) == 1 &&
                                       ::bind(s, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0);
  if (lie && ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    size_t envoye = 0;
    while (envoye < ARequete.size()) {
      const ssize_t n = ::send(s, ARequete.data() + envoye, ARequete.size() - envoye, MSG_NOSIGNAL);
      if (n <= 0) break;
      envoye += static_cast<size_t>(n);
    }
    char b[65536];
    for (;;) {
      const ssize_t n = ::recv(s, b, sizeof b, 0);
      if (n <= 0) break;
      brut.append(b, static_cast<size_t>(n));
    }
  }
  ::close(s);
  const size_t fin = brut.find("\r\n\r\n");
  if (brut.rfind("HTTP/1.", 0) != 0 || brut.size() < 12 || fin == std::string::npos) return r;
  r.Statut = std::stoi(brut.substr(9, 3));
  r.Entetes = brut.substr(0, fin);
  r.Corps = brut.substr(fin + 4);
  return r;
}

TReponseBrute Get(uint16_t APort, const std::string& AChemin, const std::string& ASource) {
  return EnvoyerHttp(
      APort,
      "GET " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nUser-Agent: " + kAgent + "\r\n\r\n",
      ASource);
}

TReponseBrute Post(uint16_t APort, const std::string& AChemin,
                   const std::vector<std::pair<std::string, String>>& AChamps, const std::string& AEntetes,
                   const std::string& ASource) {
  std::string corps;
  for (const auto& [nom, valeur] : AChamps) corps += (corps.empty() ? "" : "&") + nom + "=" + EncoderUrl(valeur);
  return EnvoyerHttp(APort,
                     "POST " + AChemin + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + AEntetes +
                         "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                         std::to_string(corps.size()) + "\r\n\r\n" + corps,
                     ASource);
}

String ChiffrerMode1(StringView ATexte, StringView ACle) {
  String texte = String(ATexte) + kSeparateur;
  while (texte.size() % 16 != 0) texte += CaractereAleatoire();
  return TCryptageInternet::FluxCrypteStringUtf8(texte, ACle);
}

String DechiffrerMode1(StringView ATexte, StringView ACle) {
  String r = TCryptageInternet::FluxDecrypteStringUtf8(ATexte, ACle);
  if (const size_t p = r.rfind(kSeparateur); p != String::npos) r.resize(p);
  return r;
}

String ChiffrerClientLeger(StringView ATexte, StringView ACle) {
  return TCryptageInternet::FluxServeurVersClientLeger(ATexte, ACle) + kSeparateur;
}

String DechiffrerClientLeger(StringView ATexte, StringView ACle) {
  return TCryptageInternet::FluxClientLegerVersServeur(ATexte, ACle);
}

String LireTexteAleatoire(StringView ATexte) {
  String r;
  for (size_t i = 0; i < ATexte.size(); i += 2) r += ATexte[i];
  return r;
}

String EcrireTexteAleatoire(StringView ATexte) {
  String r;
  for (char16_t c : ATexte) {
    r += CaractereAleatoire();
    r += c;
  }
  return r;
}

TAppel TNavigateur::Appeler(StringView AFonction, StringView AXml, const TOptionsAppel& AOptions) {
  const uint64_t suivant = FOrdre + 1;
  const String ordre = ChiffrerMode1(Decimal(suivant), FCle);
  const String ordreBloc = AOptions.OrdreBloc ? ChiffrerMode1(Decimal(*AOptions.OrdreBloc), FCle) : ordre;
  const uint64_t session = AOptions.SessionChamp.value_or(FSession);
  std::vector<std::pair<std::string, String>> champs{{"espace", Decimal(static_cast<uint64_t>(FEspace))},
                                                     {"session", Decimal(session)},
                                                     {"cryptage", AOptions.Cryptage},
                                                     {"numeroordrecommunication", AOptions.OrdreChamp.value_or(ordre)},
                                                     {"nomdefonction", String(AFonction)},
                                                     {"parametre", ChiffrerClientLeger(AXml, FCle)}};
  if (!FParametresCAS.empty()) champs.emplace_back("parametresCAS", FParametresCAS);
  const TReponseBrute http = Post(FPort, "/appelfonction" + Bloc(FSession, ordreBloc), champs, FEntetes, FSource);
  TAppel r;
  r.Statut = http.Statut;
  r.Brut = platform::U16(http.Corps);
  if (!FParametresCAS.empty() && !FCleCAS.empty()) r.Brut = TCryptageInternet::FluxDecrypteStringUtf8(r.Brut, FCleCAS);
  const size_t a = r.Brut.find(u"##"), b = r.Brut.find(u"&&");
  if (a == String::npos || b == String::npos || b < a) return r;
  r.Session = r.Brut.substr(0, a);
  const String ordreRecu = r.Brut.substr(a + 2, b - a - 2);
  const String charge = r.Brut.substr(b + 2);
  if (r.Session == u"0" && ordreRecu == u"0") {
    const String xml = DechiffrerClientLeger(charge, u"");
    r.Erreur = static_cast<int>(LireDecimal(Attribut(xml, u"Erreur", u"G")));
    return r;
  }
  r.Ordre = LireDecimal(DechiffrerMode1(ordreRecu, FCle));
  r.Xml = DechiffrerClientLeger(charge, FCle);
  if (r.Session != u"1") {
    FSession = LireDecimal(r.Session);
    FOrdre = r.Ordre;
  }
  return r;
}

std::string TNavigateur::RequeteTeleversement(StringView ANomFichier, const std::string& AOctets, StringView AIdFichier,
                                              StringView AIdSaisie) const {
  const String ordre = ChiffrerMode1(Decimal(FOrdre + 1), FCle);
  const std::string frontiere = "frontiereRoute7d1";
  std::string corps;
  const auto partie = [&](const std::string& ANom, const std::string& AValeur, bool AFichier) {
    corps += "--" + frontiere + "\r\nContent-Disposition: form-data; name=\"" + ANom + "\"" +
             (AFichier ? "; filename=\"f.bin\"\r\nContent-Type: application/octet-stream" : "") + "\r\n\r\n";
    corps += AValeur;
    corps += "\r\n";
  };
  partie("NomFichier", platform::U8(ChiffrerClientLeger(ANomFichier, FCle)), false);
  partie("NumeroDeSession", std::to_string(FSession), false);
  partie("NumeroOrdreCommunication", platform::U8(ordre), false);
  partie("IDFichier", platform::U8(AIdFichier), false);
  partie("IDSaisie", platform::U8(AIdSaisie), false);
  partie("fichier", AOctets, true);
  corps += "--" + frontiere + "--\r\n";
  return "POST /uploadfichier" + Bloc(FSession, ordre) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
         FEntetes + "Content-Type: multipart/form-data; boundary=" + frontiere +
         "\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
}

TAppel TNavigateur::Televerser(StringView ANomFichier, const std::string& AOctets, StringView AIdFichier,
                               StringView AIdSaisie) {
  const TReponseBrute http = EnvoyerHttp(FPort, RequeteTeleversement(ANomFichier, AOctets, AIdFichier, AIdSaisie));
  TAppel r;
  r.Statut = http.Statut;
  r.Brut = platform::U16(http.Corps);
  const size_t a = r.Brut.find(u"##"), b = r.Brut.find(u"&&");
  if (a == String::npos || b == String::npos || b < a) return r;
  r.Session = r.Brut.substr(0, a);
  const String ordreRecu = r.Brut.substr(a + 2, b - a - 2);
  if (r.Session == u"0" && ordreRecu == u"0") {
    r.Erreur =
        static_cast<int>(LireDecimal(Attribut(DechiffrerClientLeger(r.Brut.substr(b + 2), u""), u"Erreur", u"G")));
    return r;
  }
  r.Ordre = LireDecimal(DechiffrerMode1(ordreRecu, FCle));
  r.Xml = DechiffrerClientLeger(r.Brut.substr(b + 2), FCle);
  FOrdre = r.Ordre;
  return r;
}

TAppel TNavigateur::Identifier(StringView ALogin, String& AChallengeChiffre) {
  TAppel r = Appeler(u"Identification", u"<Identification><Identifiant T=\"3\">" + String(ALogin) +
                                            u"</Identifiant></Identification>");
  AChallengeChiffre = Attribut(r.Xml, u"Challenge", u"L");
  return r;
}

TAppel TNavigateur::Authentifier(StringView AChallengeChiffre, StringView AMotDePasse) {
  const String secret = platform::EnMinuscules(AMotDePasse);
  const String challenge = LireTexteAleatoire(DechiffrerMode1(AChallengeChiffre, secret));
  const String preuve = ChiffrerMode1(EcrireTexteAleatoire(challenge), secret);
  TAppel r = Appeler(u"Authentification", u"<Authentification><Challenge T=\"3\">" + preuve +
                                              u"</Challenge></Authentification>");
  const String cle = Contenu(r.Xml, u"Cle");
  if (!cle.empty()) FCle = DechiffrerMode1(cle, secret);
  return r;
}

String Attribut(StringView AXml, StringView AElement, StringView AAttribut) {
  const String debut = u"<" + String(AElement) + u" ";
  size_t p = AXml.find(debut);
  if (p == StringView::npos) return {};
  const size_t fin = AXml.find(u'>', p);
  const String cle = u" " + String(AAttribut) + u"=\"";
  const size_t q = AXml.find(cle, p);
  if (q == StringView::npos || q > fin) return {};
  const size_t v = q + cle.size();
  return String(AXml.substr(v, AXml.find(u'"', v) - v));
}

String Contenu(StringView AXml, StringView AElement) {
  const String debut = u"<" + String(AElement);
  size_t p = AXml.find(debut);
  while (p != StringView::npos && AXml[p + debut.size()] != u' ' && AXml[p + debut.size()] != u'>')
    p = AXml.find(debut, p + 1);
  if (p == StringView::npos) return {};
  const size_t v = AXml.find(u'>', p) + 1;
  const size_t f = AXml.find(u"</" + String(AElement) + u">", v);
  return f == StringView::npos ? String() : String(AXml.substr(v, f - v));
}

}  // namespace tests::route
