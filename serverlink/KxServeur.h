#pragma once
// TKxServeur: the database server's end of the link, used by the simulated
// database server in tools/ and by the tests. It listens on TCP, gives each
// connection its key and identifier, answers discovery queries, carries the
// login exchange and streams, runs the orders it allows, and sends orders
// to connections chosen by TypeGenreEchange. Every decision (announcement,
// profiles, login, streams, exclusive mode, which orders run) is a callback
// that its owner fills.
//
// Before login a connection may only send the login exchange (profiles,
// identification, cancel) and keep-alives; anything else is refused and
// journaled (an order awaiting its answer gets the refusal as its
// exception), and the connection stays open. Until it is logged in its
// frames are held to ChargeMaxAvantLogin and it is closed DelaiLogin after
// it was accepted (or after it cancelled its login); while NonLogueesMax
// connections are not logged in, a new one is closed at once. Every
// connection's frames have the DelaiTrame deadline (TLimitesConnexions). A keep-alive is answered with
// one. A connection's base counts as loaded once the last part of its base
// stream is queued: from then on GE_TousLoguesAvecBaseChargee reaches it.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "objectdb/Interlocuteurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/SocketsIp.h"
#include "serverlink/CanalLien.h"
#include "serverlink/ProtocoleLien.h"

namespace serverlink {

struct TConnexionServeur {
  Integer Ident = 0;
  bool Logue = false;
  bool BaseChargee = false;
  std::string Adresse;
  std::unique_ptr<TCanalLien> Canal;
  platform::BoucleEvenements::IdMinuteur MinuteurLogin = 0;
};

// What connections not logged in may take, and the deadlines (zero: none).
struct TLimitesConnexions {
  Cardinal ChargeMaxAvantLogin = kTailleMaxChargeAvantLogin;
  std::chrono::milliseconds DelaiTrame{kDelaiTrameMs};
  std::chrono::milliseconds DelaiLogin{kDelaiLoginMs};
  size_t NonLogueesMax = kConnexionsNonLogueesMax;
};

class TKxServeur {
 public:
  struct Decisions {
    std::function<TypeEnvoiHostServeur()> AnnonceHost;
    std::function<std::string()> InfosProfils;
    std::function<TypeReponseLogin(const TypeDemandeIdentification&, const TConnexionServeur&)> Identifier;
    // The whole content of a stream; false when there is none.
    std::function<bool(TypeGenreStream, std::string&)> FournirStream;
    std::function<bool(TypeActionExclusive, Integer AIdent)> AccorderModeExclusif;
    // LibererModeExclusif received: save asked, action, flag.
    std::function<void(Integer AIdent, bool ASauver, TypeActionExclusive, bool ADrapeau)> LibererModeExclusif;
    std::function<void(Integer AIdent)> SurConnexion, SurDeconnexion;
    // The discovery answer (the port is filled in).
    std::function<TypeServeurIP()> DescriptionServeur;
    // Order classes a logged-in connection may send.
    std::vector<core::TClasse> OrdresAutorises;
    // Runs a received order through AExecuter (raising refuses it: the
    // caller gets the exception); without it the order runs as it is.
    std::function<void(const TConnexionServeur&, objectdb::TOrdreReseau&, const std::function<void()>& AExecuter)>
        AutourOrdre;
    std::function<void(const std::string&)> SurJournal;
    TLimitesConnexions Limites;
  };

  TKxServeur(platform::BoucleEvenements& ABoucle, TCleTrame ACleLien, Decisions ADecisions);
  ~TKxServeur();

  // Port 0 takes an ephemeral port (PortTcp, PortUdp); an empty UDP address
  // leaves discovery off.
  bool Demarrer(const std::string& AAdresseTcp, uint16_t APortTcp, const std::string& AAdresseUdp, uint16_t APortUdp,
                std::string& AErreur);
  void Arreter();
  uint16_t PortTcp() const { return FEcouteur.Port(); }
  uint16_t PortUdp() const { return FUdp.Port(); }
  size_t NombreConnexions() const { return FConnexions.size(); }
  size_t NombreNonLoguees() const;
  TConnexionServeur* Connexion(Integer AIdent);
  void SetBaseChargee(Integer AIdent, bool AValeur);

  // Sends an order (request mode) to the connections AGenre selects, AIdent
  // being the one (GE_Unique) or the one left out (..._Sauf).
  void EnvoyerOrdre(objectdb::TypeGenreEchange AGenre, Integer AIdent, objectdb::TOrdreReseau& AOrdre,
                    bool AReponseAttendue = false);
  void EnvoyerMessage(Integer AIdent, TypeGenreMessage AGenre, std::string_view ACorps = {});
  void EnvoyerMessageATous(TypeGenreMessage AGenre, std::string_view ACorps = {});
  // DeconnexionApplicatif, then the connection is closed.
  void Deconnecter(Integer AIdent, TypeModeDeconnexionApplicatif ACause, double AParam = 0);
  // Frames still queued on a connection (for flow control of big streams).
  size_t EnAttente(Integer AIdent);
  // The identifiers AGenre selects.
  std::vector<Integer> Destinataires(objectdb::TypeGenreEchange AGenre, Integer AIdent) const;

 private:
  void Accepter(std::shared_ptr<platform::ConnexionTcp> AConnexion);
  void SurMessage(Integer AIdent, const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  void RecevoirOrdre(TConnexionServeur& AConnexion, const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  void EnvoyerStream(Integer AIdent, TypeGenreStream AGenre, Cardinal ATaillePaquet);
  void Fermer(Integer AIdent);
  // Login gained or lost: the frame limit and the login deadline follow.
  void ChangerLogue(TConnexionServeur& AConnexion, bool ALogue);
  void ArmerDelaiLogin(TConnexionServeur& AConnexion);
  void ArreterDelaiLogin(TConnexionServeur& AConnexion);
  void Journaliser(const std::string& ALigne);
  void Envoyer(TConnexionServeur& AConnexion, TypeGenreMessage AGenre, std::string_view ACorps, Cardinal ASequence = 0);

  platform::BoucleEvenements& FBoucle;
  TCleTrame FCleLien;
  Decisions FDecisions;
  platform::EcouteurTcp FEcouteur;
  platform::SocketUdp FUdp;
  std::map<Integer, TConnexionServeur> FConnexions;
  Integer FProchainIdent = 1;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace serverlink
