#pragma once
// Test helpers: a scripted user session and its factory, a connection made
// from a raw request, and the encodings the browser's scripts send.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/InterfacesSession.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol::test {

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
  bool RefuserAuthentification = false;  // a wrong proof: refused, error 9
  String Panne;                          // a function whose call throws what no handler catches
  std::map<core::Cardinal, class TSessionScriptee*> Sessions;  // the last one of each slot
};

class TSessionScriptee : public ISessionUtilisateurXML {
 public:
  TSessionScriptee(std::shared_ptr<TScript> AScript, core::Cardinal ANumero);
  ~TSessionScriptee() override;
  void Execute(webserver::typeEvenementAccesSurSite& AEvenement, StringView ANomFonction, String& AReponse,
               TypeHttpErreurRequete& AErreur, StringView, bool, StringView, StringView AIdSaisie,
               StringView AParametre, std::optional<webserver::TypeGenreEspace>) override;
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

TypeFabriqueSessionUtilisateur FabriqueScriptee(std::shared_ptr<TScript> AScript);

// A connection as the server makes one, from a request it never sends.
class ConnexionFactice {
 public:
  explicit ConnexionFactice(webserver::TKxServeurHttp& AServeur, std::string APair = "127.0.0.1",
                            std::string AXForwardedFor = "", std::string AMethode = "POST");
  webserver::TKxConnexionHttp& operator*() { return *FConnexion; }

 private:
  platform::HttpRequete FRequete;
  std::unique_ptr<webserver::TKxConnexionHttp> FConnexion;
};

String Ordre(uint64_t n, StringView ACle = u"");
String Parametre(StringView AXml, StringView ACle = u"");

// An answer cut into its parts: session, order text, payload.
struct Reponse {
  String Session, Ordre, Payload;
  explicit Reponse(StringView ATexte);
  // The code of an error answer, -1 when it is none.
  int CodeErreur() const;
};

// New sessions take the slots in order (2, 3, ...), as the tests name them:
// every draw gives the first candidate, and the walk then takes the next
// free slot. The process's random source is back at the end.
class SlotsEnOrdre {
 public:
  SlotsEnOrdre();
  ~SlotsEnOrdre();
  SlotsEnOrdre(const SlotsEnOrdre&) = delete;
  SlotsEnOrdre& operator=(const SlotsEnOrdre&) = delete;
};

// A fixed date for the tests that move the clock.
class AvecHorloge : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AvancerSecondes(int64_t s) { FHorloge->Avancer(static_cast<uint64_t>(s) * 1000); }
  platform::HorlogeManuelle* FHorloge = nullptr;
};

}  // namespace web::protocol::test
