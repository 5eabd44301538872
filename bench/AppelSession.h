#pragma once
// What the function-call benchmarks share: the small dynamic handler they are
// measured against, one keep-alive loopback connection, and a browser's
// authenticated session composing "/appelfonction" calls (mode 1 order
// numbers under the session key, mode 3 parameters) and reading the number
// each answer carries.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "core/Types.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/ReponseHttp.h"
#include "webserver/TestsHttpOutils_test.h"
#include "webserver/TraitementRequeteHttp.h"

namespace bench::appel {

using core::String;
using core::StringView;

// The small dynamic handler: "ok" for a GET.
class TPetitGestionnaire : public webserver::TTraitementRequeteHttp {
 public:
  void ComposerReponse(webserver::TKxConnexionHttp&, bool, webserver::TReponseHttp& r) override { r.Corps = u"ok"; }
};
inline constexpr char kCheminPetit[] = "/ok";

// One keep-alive connection; each exchange gives the answer's body, "" on failure.
class TConnexion {
 public:
  explicit TConnexion(uint16_t APort) : FConnexion(APort) {}
  std::string Echanger(const std::string& ARequete) {
    const std::string reponse = FConnexion.Echanger(ARequete);
    const size_t fin = reponse.find("\r\n\r\n");
    return fin == std::string::npos ? std::string{} : reponse.substr(fin + 4);
  }

 private:
  webserver::test::ConnexionGardee FConnexion;
};

inline std::string EncoderFormulaire(std::string_view s) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      r.push_back(static_cast<char>(c));
    } else {
      r += '%';
      r += k[c >> 4];
      r += k[c & 15];
    }
  }
  return r;
}

// A browser's session: its number, key, space and order.
struct TSessionNavigateur {
  uint64_t Numero = 0, Ordre = 0;
  String Cle;
  int Espace = 1;
  std::string Appel(StringView AFonction, StringView AParametre = u"<P/>") {
    const String ordre =
        web::protocol::CrypterParametre(platform::U16(std::to_string(Ordre + 1)), Cle, false, web::protocol::kModeRijndaelUtf8);
    std::string s = std::to_string(Numero);
    s.insert(0, 5 - s.size(), '0');
    // Mode 3 has no random part: a parameter under one key is encoded once,
    // so that the browser's share of a call stays small.
    if (AParametre != FParametre || Cle != FCleParametre) {
      FParametre = AParametre;
      FCleParametre = Cle;
      FParametreEncode =
          EncoderFormulaire(platform::U8(web::protocol::CrypterParametre(AParametre, Cle, false, web::protocol::kModeClientLeger)));
    }
    const std::string corps = "espace=" + std::to_string(Espace) + "&session=" + std::to_string(Numero) +
                              "&numeroordrecommunication=" + platform::U8(ordre) +
                              "&nomdefonction=" + platform::U8(AFonction) + "&parametre=" + FParametreEncode;
    return "POST /appelfonctionz" + s + "n" + platform::U8(ordre) +
           "y HTTP/1.1\r\nHost: b\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(corps.size()) + "\r\n\r\n" + corps;
  }
  // Takes the number and order of an answer; false for an error answer.
  bool Lire(const std::string& AReponse) {
    const size_t a = AReponse.find("##"), b = AReponse.find("&&");
    if (a == std::string::npos || b == std::string::npos || AReponse.starts_with("0##")) return false;
    Numero = std::stoull(AReponse.substr(0, a));
    const String ordre = web::protocol::DecrypterParametre(platform::U16(AReponse.substr(a + 2, b - a - 2)), Cle, false,
                                                       web::protocol::kModeRijndaelUtf8);
    if (ordre.empty()) return false;
    Ordre = std::stoull(platform::U8(ordre));
    return true;
  }

 private:
  String FParametre, FCleParametre;
  std::string FParametreEncode;
};

// Round trips to the small dynamic handler on APort.
inline void BouclePetitGestionnaire(benchmark::State& AEtat, uint16_t APort) {
  TConnexion c(APort);
  const std::string requete = std::string("GET ") + kCheminPetit + " HTTP/1.1\r\nHost: b\r\n\r\n";
  for (auto _ : AEtat)
    if (c.Echanger(requete) != "ok") {
      AEtat.SkipWithError("answer");
      break;
    }
  AEtat.SetItemsProcessed(AEtat.iterations());
}

}  // namespace bench::appel
