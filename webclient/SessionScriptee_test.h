#pragma once
// Test helpers: a scripted user session and its factory, a connection made
// from a raw request, and the encodings the browser's scripts send.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webclient/CryptageParametres.h"
#include "webclient/InterfacesSession.h"
#include "webserver/ServeurHttp.h"

namespace webclient::test {

using core::String;
using core::StringView;

// What the scripted sessions saw and how they answer, shared by all of them.
struct TScript {
  struct Appel {
    core::Cardinal Session;
    String Fonction, Parametre, IdSaisie;
  };
  std::vector<Appel> Appels;
  core::Integer Creations = 0;
  String ReponseFixe;  // when set, every answer
  std::map<String, TypeHttpErreurRequete> Erreurs;  // by function
  std::map<core::Cardinal, class TSessionScriptee*> Sessions;  // the last one of each slot
};

class TSessionScriptee : public ISessionUtilisateurXML {
 public:
  TSessionScriptee(std::shared_ptr<TScript> AScript, core::Cardinal ANumero) : FScript(std::move(AScript)), FNumero(ANumero) {
    FScript->Sessions[ANumero] = this;
  }
  ~TSessionScriptee() override {
    if (auto it = FScript->Sessions.find(FNumero); it != FScript->Sessions.end() && it->second == this)
      FScript->Sessions.erase(it);
  }
  void Execute(webserver::typeEvenementAccesSurSite& AEvenement, StringView ANomFonction, String& AReponse,
               TypeHttpErreurRequete& AErreur, StringView, bool, StringView, StringView AIdSaisie,
               StringView AParametre) override {
    FScript->Appels.push_back({FNumero, String(ANomFonction), String(AParametre), String(AIdSaisie)});
    if (ANomFonction == u"Authentification") {
      Authentifie = true;
      NumeroUtilisateur = 20;
      Ident = 4321;
      AEvenement = webserver::typeEvenementAccesSurSite::E_A_AuthentificationAccepte;
    }
    if (ANomFonction == u"SaisieDeconnexion") Expire = true;
    if (ANomFonction == u"Navigation") ++Onglets;
    if (auto it = FScript->Erreurs.find(String(ANomFonction)); it != FScript->Erreurs.end()) AErreur = it->second;
    AReponse = !FScript->ReponseFixe.empty()                   ? FScript->ReponseFixe
               : ANomFonction == u"VerificationCoheranceFichiers" ? String(AParametre)
                                                                  : u"<" + String(ANomFonction) + u"Reponse/>";
  }
  bool EstAuthentifie() const override { return Authentifie; }
  bool AExpire() const override { return Expire; }
  void ProvoquerExpirationSessionUtilisateur() override { Expire = true; }
  webserver::TypeGenreEspace GenreEspace() const override { return Genre; }
  core::Cardinal NumeroAccesUtilisateur() const override { return NumeroUtilisateur; }
  core::Cardinal IdentAccesUtilisateur() const override { return Ident; }
  core::Integer NombreChangementOnglet() const override { return Onglets; }
  String RenvoyerNomEspace() const override { return u"Professeur"; }
  String RenvoyerNomUtilisateur() const override { return Nom; }

  bool Authentifie = false;
  bool Expire = false;
  webserver::TypeGenreEspace Genre = webserver::TypeGenreEspace::Espace_Professeur;
  core::Cardinal NumeroUtilisateur = 0;
  core::Cardinal Ident = 0;
  core::Integer Onglets = 1;
  String Nom = u"M. DUPONT";

 private:
  std::shared_ptr<TScript> FScript;
  core::Cardinal FNumero;
};

inline TypeFabriqueSessionUtilisateur FabriqueScriptee(std::shared_ptr<TScript> AScript) {
  return [AScript](core::Cardinal ANumero, StringView, StringView) -> std::unique_ptr<ISessionUtilisateurXML> {
    ++AScript->Creations;
    return std::make_unique<TSessionScriptee>(AScript, ANumero);
  };
}

// A connection as the server makes one, from a request it never sends.
class ConnexionFactice {
 public:
  explicit ConnexionFactice(webserver::TKxServeurHttp& AServeur, std::string APair = "127.0.0.1",
                            std::string AXForwardedFor = "", std::string AMethode = "POST") {
    FRequete.Methode = std::move(AMethode);
    FRequete.Cible = "/appelfonction";
    FRequete.AdressePair = std::move(APair);
    if (!AXForwardedFor.empty()) FRequete.Entetes.push_back({"X-Forwarded-For", std::move(AXForwardedFor)});
    FConnexion = std::make_unique<webserver::TKxConnexionHttp>(AServeur, FRequete);
    String erreur;
    EXPECT_TRUE(FConnexion->Analyser(erreur));
  }
  webserver::TKxConnexionHttp& operator*() { return *FConnexion; }

 private:
  platform::HttpRequete FRequete;
  std::unique_ptr<webserver::TKxConnexionHttp> FConnexion;
};

inline String Ordre(uint64_t n, StringView ACle = u"") {
  return CrypterParametre(platform::U16(std::to_string(n)), ACle, false, kModeRijndaelUtf8);
}
inline String Parametre(StringView AXml, StringView ACle = u"") { return CrypterParametre(AXml, ACle, false, kModeClientLeger); }

// An answer cut into its parts: session, order text, payload.
struct Reponse {
  String Session, Ordre, Payload;
  explicit Reponse(StringView ATexte) {
    const size_t a = ATexte.find(u"##"), b = ATexte.find(u"&&");
    if (a == StringView::npos || b == StringView::npos || b < a) return;
    Session = ATexte.substr(0, a);
    Ordre = ATexte.substr(a + 2, b - a - 2);
    Payload = ATexte.substr(b + 2);
  }
  // The code of an error answer, -1 when it is none.
  int CodeErreur() const {
    const String xml = DecrypterParametre(Payload, u"", false, kModeClientLeger);
    const size_t g = xml.find(u"<Erreur G=\"");
    if (Session != u"0" || Ordre != u"0" || g == String::npos || xml.find(u"<ErreurReponse") == String::npos) return -1;
    return std::stoi(platform::U8(xml.substr(g + 11)));
  }
};

// A fixed date for the tests that move the clock.
class AvecHorloge : public ::testing::Test {
 protected:
  void SetUp() override {
    auto h = std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2024, 9, 2) + platform::EncoderHeure(8, 0, 0));
    FHorloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  void AvancerSecondes(int64_t s) { FHorloge->Avancer(static_cast<uint64_t>(s) * 1000); }
  platform::HorlogeManuelle* FHorloge = nullptr;
};

}  // namespace webclient::test
