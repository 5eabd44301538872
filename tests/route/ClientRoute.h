#pragma once
// A scripted browser for the end-to-end road, written from the protocol
// itself and not from the session code: it speaks HTTP/1.1 over loopback
// (one connection per request, reads bounded to 10 s), puts the secured
// block in the path, encodes order numbers in mode 1 and parameters in the
// thin-client mode with the core's cipher primitives, keeps its session,
// order number and key as the scripts do, and answers the login challenge.
//
// Mode 1 here: the text, "##", random letters up to a multiple of 16
// characters, enciphered by the core's UTF-8 stream cipher; decoding keeps
// what stands before the last "##". The random-text pair of the login: the
// server's text stands at the 1st, 3rd... characters; the browser's goes
// after one random character each.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

namespace tests::route {

using core::String;
using core::StringView;

struct TReponseBrute {
  int Statut = 0;  // 0: no answer
  std::string Entetes;
  std::string Corps;
};
// ASource: the loopback address the client connects from (127.0.0.2...), empty for the default.
TReponseBrute EnvoyerHttp(uint16_t APort, const std::string& ARequete, const std::string& ASource = "");
TReponseBrute Get(uint16_t APort, const std::string& AChemin, const std::string& ASource = "");
// An url-encoded form; AEntetes: more header lines, each ending in CRLF.
TReponseBrute Post(uint16_t APort, const std::string& AChemin,
                   const std::vector<std::pair<std::string, String>>& AChamps, const std::string& AEntetes = "",
                   const std::string& ASource = "");

String ChiffrerMode1(StringView ATexte, StringView ACle);
String DechiffrerMode1(StringView ATexte, StringView ACle);
String ChiffrerClientLeger(StringView ATexte, StringView ACle);
String DechiffrerClientLeger(StringView ATexte, StringView ACle);
String LireTexteAleatoire(StringView ATexte);
String EcrireTexteAleatoire(StringView ATexte);

// What a call may do differently from a well-behaved script.
struct TOptionsAppel {
  std::optional<String> OrdreChamp;   // the form's order text as it stands
  std::optional<uint64_t> OrdreBloc;  // the block's order number
  std::optional<uint64_t> SessionChamp;
  String Cryptage;
};

struct TAppel {
  int Statut = 0;
  String Brut;        // the answer's body
  String Session;     // before "##"
  uint64_t Ordre = 0;  // decoded
  String Xml;         // the payload decoded; empty for an error answer
  int Erreur = -1;    // the code of an error answer, -1 for none
};

class TNavigateur {
 public:
  TNavigateur(uint16_t APort, int AEspace) : FPort(APort), FEspace(AEspace) {}

  TAppel Appeler(StringView AFonction, StringView AXml, const TOptionsAppel& AOptions = {});
  // "Identification" with the login; the enciphered challenge it got.
  TAppel Identifier(StringView ALogin, String& AChallengeChiffre);
  // "Authentification" with the proof under the password (lower-cased, as
  // the scripts do); on success the session key is deciphered from "Cle".
  TAppel Authentifier(StringView AChallengeChiffre, StringView AMotDePasse);

  // An upload of the session as the scripts' form sends it (multipart, the
  // file name under the session key), read back like a call.
  TAppel Televerser(StringView ANomFichier, const std::string& AOctets, StringView AIdFichier, StringView AIdSaisie);
  // That upload's whole HTTP request, as Televerser sends it (for a client
  // that sends only part of it).
  std::string RequeteTeleversement(StringView ANomFichier, const std::string& AOctets, StringView AIdFichier,
                                   StringView AIdSaisie) const;

  // Header lines sent with every call (a proxy's X-Forwarded-For), each ending in CRLF.
  void SetEntetes(std::string AEntetes) { FEntetes = std::move(AEntetes); }
  // The loopback address every call comes from.
  void SetSource(std::string ASource) { FSource = std::move(ASource); }
  // Calls as a CAS relay forwards them: with its "parametresCAS", the
  // answers enciphered under its key (none: the cipher is off).
  void SetRelaisCAS(String AParametresCAS, String ACleCAS) {
    FParametresCAS = std::move(AParametresCAS);
    FCleCAS = std::move(ACleCAS);
  }
  uint64_t Session() const { return FSession; }
  uint64_t Ordre() const { return FOrdre; }
  const String& Cle() const { return FCle; }

 private:
  uint16_t FPort;
  int FEspace;
  uint64_t FSession = 0;
  uint64_t FOrdre = 0;
  String FCle;
  std::string FEntetes;
  std::string FSource;
  String FParametresCAS, FCleCAS;
};

// The text of an attribute of the first element of that name; "" for none.
String Attribut(StringView AXml, StringView AElement, StringView AAttribut);
// The text content of the first element of that name.
String Contenu(StringView AXml, StringView AElement);

}  // namespace tests::route
