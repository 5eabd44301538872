#pragma once
// One TCP connection of the link, as both ends see it: frames cut from the
// byte stream, deciphered with the key in force for each direction, the
// order header read, and each message handed to the owner. Sending builds
// enciphered frames (deflated above kSeuilCompression bytes).
//
// A refused frame closes the connection and is reported once through
// SurTrameRefusee (the journal names the reason, never data or keys). So
// does a frame begun and not whole within the frame deadline, when the owner
// set one (DelaiDepasse). The owner may destroy the channel from any of its
// callbacks.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/FormateurBinaire.h"
#include "platform/BoucleEvenements.h"
#include "objectdb/OrdresReseau.h"
#include "platform/SocketsIp.h"
#include "serverlink/ProtocoleLien.h"

namespace serverlink {

inline constexpr size_t kSeuilCompression = 512;

// The binary formatter of the link (UTF-8) over AFlux, with the
// serialization context of the peer.
std::unique_ptr<core::TBinaryFormatter, core::TLibereur> FormateurLien(core::TStream* AFlux,
                                                                      core::IInterface* AContexte);
// An order written with its class, in request or answer mode.
std::string SerialiserOrdre(objectdb::TOrdreReseau& AOrdre, bool ARequete);
// Reads an order sent by a peer, only of one of AAutorisees (raises otherwise).
std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> LireOrdre(std::string_view ACorps, bool ARequete,
                                                                  const std::vector<core::TClasse>& AAutorisees,
                                                                  core::IInterface* AContexte = nullptr);

class TCanalLien {
 public:
  struct Rappels {
    std::function<void(const TypeEnteteOrdre&, std::string_view ACorps)> SurMessage;
    std::function<void(TypeErreurTrame)> SurTrameRefusee;
    std::function<void(platform::EtapeErreurSocket, int)> SurErreur;
    std::function<void()> SurFerme;
    std::function<void()> SurConnecte;
  };

  TCanalLien(std::shared_ptr<platform::ConnexionTcp> AConnexion, TCleTrame ACle, Rappels ARappels);
  // Connects to a server; SurConnecte follows.
  static std::unique_ptr<TCanalLien> Connecter(boost::asio::io_context& AContexte, const std::string& AAdresse,
                                               uint16_t APort, TCleTrame ACleLien, Rappels ARappels);
  ~TCanalLien();
  TCanalLien(const TCanalLien&) = delete;
  TCanalLien& operator=(const TCanalLien&) = delete;

  // For an accepted connection: starts reading.
  void Demarrer();
  void Envoyer(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  // Already built frames (a broadcast built once for every connection).
  void EnvoyerTrame(std::string ATrame);
  // Builds the frame that Envoyer would send, under this channel's key.
  std::string Construire(const TypeEnteteOrdre& AEntete, std::string_view ACorps) const;
  void SetCleEnvoi(TCleTrame ACle) { FCleEnvoi = std::move(ACle); }
  void SetCleReception(TCleTrame ACle) { FCleReception = std::move(ACle); }
  // The longest frame accepted from now on (TLecteurTrames::SetChargeMax).
  // Lowered from a callback, a frame already in that it refuses closes the
  // channel when the callback returns.
  void SetChargeMax(Cardinal AChargeMax) { FLecteur.SetChargeMax(AChargeMax); }
  Cardinal ChargeMax() const { return FLecteur.ChargeMax(); }
  // A frame begun must be whole within ADelai, timed by ABoucle's timers;
  // zero: no deadline.
  void SetDelaiTrame(platform::BoucleEvenements& ABoucle, std::chrono::milliseconds ADelai);
  // Bytes of frames received and not yet handed over.
  size_t EnAttenteLecture() const { return FLecteur.TailleEnAttente(); }
  // Closes without calling back; a frame deadline running stops.
  void Fermer();
  bool Ouvert() const { return FConnexion && FConnexion->Ouverte(); }
  size_t EnAttenteEnvoi() const { return FConnexion ? FConnexion->EnAttente() : 0; }
  platform::ConnexionTcp& Connexion() { return *FConnexion; }
  // Frames received so far (the first one is deciphered with the link key).
  uint64_t TramesRecues() const { return FTramesRecues; }

 private:
  platform::ConnexionTcp::Rappels RappelsConnexion();
  void Recevoir(const uint8_t* AOctets, size_t ATaille);
  // Runs the deadline of the frame under way, restarts it for a new one, or
  // stops it when no frame is begun.
  void SuivreDelaiTrame();
  void ArreterDelaiTrame();

  std::shared_ptr<platform::ConnexionTcp> FConnexion;
  TCleTrame FCleEnvoi;
  TCleTrame FCleReception;
  Rappels FRappels;
  TLecteurTrames FLecteur{true};
  // Kept for the next frames up to this size; a rare bigger body is freed.
  static constexpr size_t kGardeCorps = 16u << 20;
  // Once no frame is arriving, kept only up to this size: an idle link does
  // not hold the room of the biggest frame it has read (a base's parts).
  static constexpr size_t kGardeCorpsAuRepos = 256u << 10;
  std::string FCorps;
  uint64_t FTramesRecues = 0;
  platform::BoucleEvenements* FBoucleDelai = nullptr;
  std::chrono::milliseconds FDelaiTrame{0};
  platform::BoucleEvenements::IdMinuteur FMinuteurTrame = 0;
  uint64_t FTrameMinutee = 0;  // FTramesRecues when the running deadline began
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace serverlink
