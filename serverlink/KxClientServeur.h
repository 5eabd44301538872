#pragma once
// TKxClientServeur: this program's end of the database-server link. It finds
// servers by UDP broadcast (the servers table), connects over TCP, receives
// its connection key and identifier, checks the server's announcement, logs
// in, reads streams, and carries orders both ways (ICommuniquantReseau).
// TKxClientDonnees adds the settings kept as text.
//
// Everything runs on the given loop's thread. Time comes from the installed
// clock: Cadencer (called by a loop timer every kPasCadenceMs, and by tests
// after moving a manual clock) starts the discovery rounds every 5 s, drops
// servers silent for three rounds and sends the keep-alive every 60000 ms.
//
// The server's frames are read by the shared frame reader: held to
// kTailleMaxChargeAvantLogin until the connection key has come under the
// link key, with the frame deadline FDelaiTrameMs; the key itself must come
// within FDelaiCleMs of the connection's set-up (ProtocoleLien.h).
//
// Orders received from the server are allow-listed: the modification
// commands and notifications, and the classes added by AutoriserOrdre. A
// composed command is checked sub-command by sub-command by its own reader.
// Orders offering ICommandeModificationBase wait, in order, while updates
// are locked (VerrouillerMAJ) and run at DeverrouillerMAJ.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/LecteurOrdres.h"
#include "platform/BoucleEvenements.h"
#include "platform/SocketsIp.h"
#include "serverlink/CanalLien.h"
#include "serverlink/OrdresModificationBaseUtilisateurs.h"
#include "serverlink/ProtocoleLien.h"
#include "serverlink/TraceProtocole.h"

namespace objectdb {
class TNetBase;
}

namespace serverlink {

inline constexpr uint64_t kPasCadenceMs = 250;
// A synchronous send made while a received order runs: reading the link
// waits for that order's handler (the order's own frame is being handled),
// so its answer may never come; it gives up after this long.
inline constexpr uint64_t kDelaiEnvoiImbriqueMs = 30000;

enum class TypeModeDesactivation : Byte { MDA_Silencieux, MDA_Message };

class TKxClientServeur : public core::TObjetInterfacable, public virtual objectdb::ICommuniquantReseau {
 public:
  explicit TKxClientServeur(platform::BoucleEvenements& ABoucle = platform::BouclePrincipale());
  ~TKxClientServeur() override;

  // ---- settings
  String FAdresseServeur = kAdresseParDefaut;
  String FPortUdpServeur = kPortUdpParDefaut;
  String FPortTcpServeur = kPortTcpParDefaut;
  String FPortTcpLocal;
  TypeModeConnexion FModeConnexion = TypeModeConnexion::MC_ClientServeur;
  TypeGenreProcess FGenreApplication = TypeGenreProcess::Client;
  String FNomApplication = kNomApplicationParDefaut;
  bool FKeepSocketTcpAlive = true;
  bool FConnexionTcpAutomatique = false;
  TypeStatutConnection FStatutDemande = TypeStatutConnection::Aucun;
  TCleTrame FCleLien;
  Cardinal FTaillePaquetsFluxKo = kTaillePaquetsFluxParDefautKo;
  Int64 FTailleMaxFlux = kTailleMaxFluxParDefaut;
  String FInfoClient;
  // Discovery queries go to 255.255.255.255 as well as to FAdresseServeur.
  bool FDiffuser = true;
  // Deadlines of the connection (zero: none), taken at each connection.
  uint64_t FDelaiTrameMs = kDelaiTrameMs;
  uint64_t FDelaiCleMs = kDelaiLoginMs;
  uint64_t FDelaiEnvoiImbriqueMs = kDelaiEnvoiImbriqueMs;

  // ---- events
  std::function<void()> SurActivationUdp, SurDesactivationUdp, SurActivationTcp, SurDesactivationTcp;
  std::function<void()> SurConnexionServeur, SurDeconnexionServeur;
  std::function<void(Integer AIdentConnexion)> SurCommunicationPrete;
  std::function<bool(const TypeEnvoiHostServeur&)> SurReceptionHostServeur;
  std::function<bool(const core::TypeVersion&)> OnVerifierVersionServeur;
  std::function<void(const TypeReponseLogin&)> SurReponseLogin;
  std::function<bool(TypeGenreStream)> SurPreparerStream;
  std::function<void(TypeGenreStream, Int64 APosition, Int64 ATaille)> SurProgressionStream;
  // The whole stream, handed over: the handler may give its pages back as it
  // reads it, and the buffer is dropped after the call.
  std::function<bool(std::string& AFlux, TypeGenreStream)> SurLireStream;
  std::function<void()> SurChangementServeursPresents;
  std::function<void(TErrorEvent, Integer& ACodeErreur)> SurErreurSocketTcp;
  std::function<void(Integer AIdent, TypeModeDeconnexionApplicatif, double AParam)> DeconnexionApplicatif;
  std::function<void(bool AModeExclusif, TypeGenreProcess, Integer AIdent, bool AValider, TypeActionExclusive,
                     Integer AIdentDemandeur)>
      SurChangementModeExclusif;
  std::function<void(bool AVerrou, TypeGenreProcess, Integer AIdent)> SurChangementVerrouModeExclusif;
  std::function<void(bool AAccorde)> SurReponseDemandeModeExclusif;
  std::function<void()> TraiterDebutRequete, TraiterFinRequete;
  std::function<void()> OnRequeteProgressionAttenteReponse;
  // A change of the users base applied (SetBaseUtilisateurs), one event per table.
  std::function<void()> SurChangementUtilisateurs, SurChangementGroupesUtilisateurs, SurChangementProfilsServeurs,
      SurChangementAffectationsUtilisateurs;
  // The journal: order classes, sizes and causes; never a key, login or password.
  std::function<void(const std::string&)> SurJournal;

  // ---- discovery
  bool ActiverUdp();
  void DesactiverUdp();
  bool GetActifUdp() override { return FUdp && FUdp->Ouvert(); }
  // The servers that answered, Visible first, then by Fichier as text.
  const std::vector<TypeServeurIP>& ServeursPresents() const { return FServeurs; }
  uint16_t PortUdpLocal() const { return FUdp ? FUdp->Port() : 0; }

  // ---- connection
  // Connects to the server (MC_ClientServeur) or, under MC_ServeurClient,
  // listens on PortTcpLocal for the server to connect.
  bool DemarrerConnexionAuServeur(const String& AAdresse, const String& APort);
  void Desactiver(TypeModeDesactivation AMode = TypeModeDesactivation::MDA_Silencieux);
  bool GetActifTcp() override { return FCanal && FCanal->Ouvert() && FCleRecue; }
  bool Actif() { return GetActifTcp() || GetActifUdp(); }
  Integer IdentClient() const { return FIdentClient; }
  // This client's own interlocutor, with its connection's identifier, from
  // the channel's set-up to its end (null otherwise): the orders it receives
  // are read with it, and what sends through this link is given it. Another
  // client never replaces it.
  objectdb::TInterlocuteurServeur* InterlocuteurServeur() const { return FInterlocuteur.get(); }
  Integer CodeErreur() const { return FCodeErreur; }
  bool EstLogue() const { return FLogue; }
  uint16_t PortEcouteLocal() const { return FEcouteur ? FEcouteur->Port() : 0; }

  // ---- login and streams
  // The users base as the server gives it to a client not yet logged in
  // (without its user tables); synchronous, the loop runs meanwhile.
  [[nodiscard]] TRef<core::IResultat> DemanderInfosProfilsServeurs(std::string& AFlux);
  void DemanderIdentification(Integer AIdentConnexion, const TypeLoginCrypte& ALogin,
                              const TypeMotDePasseCrypte& AMotDePasse,
                              const TypeLoginCrypte& ALoginEtendu = {},
                              const TypeMotDePasseCrypte& AMotDePasseEtendu = {});
  void AnnulerLogin();
  void DemanderStream(TypeGenreStream AGenre);

  // ---- exclusive mode and updates
  void DemanderModeExclusif(TypeActionExclusive AAction);
  void LibererModeExclusif(bool ASauver, TypeActionExclusive AAction, bool ADrapeau);
  bool GetModeExclusif() override { return FModeExclusif; }
  bool GetModeExclusifVerrouille() const { return FVerrouExclusifServeur; }
  void VerrouillerMAJ() { FMAJVerrouillees = true; }
  // Runs the held-back modification orders in the order they came.
  void DeverrouillerMAJ();
  bool MAJVerrouillees() const { return FMAJVerrouillees; }
  size_t OrdresEnAttente() const { return FOrdresRetenus.size(); }

  // Allows a class of order that the server may send.
  void AutoriserOrdre(core::TClasse AClasse) { FLecteurOrdres.Autoriser(AClasse); }

  // ---- users base
  // The base the server's users-base orders change (the modification
  // commands naming its users, groups, profiles or assignments tables, which
  // the school base does not know): read in its own context and applied at
  // once, updates locked or not, each raising its table's event once
  // applied. An order whose record does not decode is refused with the
  // reading error, the base unchanged, and raises nothing. Null: such
  // orders are refused as before. Not owned; it outlives its setting.
  void SetBaseUtilisateurs(objectdb::TNetBase* ANetBase);
  objectdb::TNetBase* BaseUtilisateurs() const { return FNetUtilisateurs; }

  // ---- protocol trace
  // The table the link adds a row to for each order sent or received
  // (TraceProtocole.h); null, the default: none is kept. Not owned; it
  // outlives its setting.
  void SetTraceProtocole(TXiTraceProtocole* ATable) { FTraceProtocole = ATable; }
  TXiTraceProtocole* TraceProtocole() const { return FTraceProtocole; }

  // ---- orders (ICommuniquantReseau)
  [[nodiscard]] TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole AProtocole,
                                                                   const objectdb::TypeInfosEchange& AInfosEchange,
                                                                   Integer AAutorisations,
                                                                   objectdb::TOrdreReseau* AOrdreReseau) override;
  void EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole AProtocole,
                                    const objectdb::TypeInfosEchange& AInfosEchange, Integer AAutorisations,
                                    objectdb::TOrdreReseau* AOrdreReseau) override;

  // The periodic step (discovery rounds, expiry, keep-alive).
  void Cadencer();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  struct TServeurVu {
    TypeServeurIP Serveur;
    Integer DernierTour = 0;
  };
  void Journaliser(const std::string& ALigne);
  void TracerProtocole(TypeSensTraceProtocole ASens, const objectdb::TOrdreReseau* AOrdre, std::size_t ATaille);
  void EnvoyerRecherche();
  void SurDatagramme(std::string_view AOctets, const std::string& AAdresse);
  void TrierServeurs();
  void InstallerCanal(std::unique_ptr<TCanalLien> ACanal);
  TCanalLien::Rappels RappelsCanal();
  void SurMessage(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  bool TraiterMessage(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  void RefuserMessage(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  void RecevoirCleConnexion(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  // Each reads its message's body: false when it does not read.
  bool RecevoirIdentifiant(TLecteurOctets& ALecteur);
  bool RecevoirAnnonceHost(TLecteurOctets& ALecteur);
  bool RecevoirReponseLogin(TLecteurOctets& ALecteur);
  bool RecevoirReponseModeExclusif(TLecteurOctets& ALecteur);
  bool RecevoirChangementModeExclusif(TLecteurOctets& ALecteur);
  bool RecevoirChangementVerrouModeExclusif(TLecteurOctets& ALecteur);
  bool RecevoirDeconnexionApplicatif(TLecteurOctets& ALecteur);
  void RecevoirProfils(std::string_view ACorps);
  void RecevoirReponse(Cardinal ASequence, std::string_view ACorps);
  void SurErreurSocket(TErrorEvent AEvenement, Integer ACode);
  void FinConnexion();
  void OublierInterlocuteur();
  void Envoyer(TypeGenreMessage AGenre, std::string_view ACorps = {}, bool AReponseAttendue = false,
               Cardinal ASequence = 0);
  void RecevoirOrdre(const TypeEnteteOrdre& AEntete, std::string_view ACorps);
  // True when the order ran without raising.
  bool ExecuterOrdre(std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> AOrdre, const TypeEnteteOrdre& AEntete);
  // The event of the users-base table the command names; null for any other.
  const std::function<void()>* EvenementBaseUtilisateurs(const objectdb::TOrdreReseau& AOrdre) const;
  void RecevoirPartieStream(TLecteurOctets& ALecteur, bool ADebut);
  // Runs the loop until the answer of ASequence arrives or the link drops;
  // from within a received order, FDelaiEnvoiImbriqueMs at most (AExpiree).
  bool AttendreReponse(Cardinal ASequence, std::string& AReponse, bool& AExpiree);
  void ArreterDelaiCle();
  [[nodiscard]] TRef<core::IResultat> LireReponse(objectdb::TOrdreReseau& AOrdre, const std::string& AReponse);
  void RecevoirReponseAsynchrone(Cardinal ASequence, std::string_view ACorps);

  platform::BoucleEvenements& FBoucle;
  std::unique_ptr<platform::SocketUdp> FUdp;
  std::unique_ptr<platform::EcouteurTcp> FEcouteur;
  std::unique_ptr<TCanalLien> FCanal;
  std::unique_ptr<objectdb::TInterlocuteurServeur, core::TLibereur> FInterlocuteur;
  platform::BoucleEvenements::IdMinuteur FMinuteur = 0;
  platform::BoucleEvenements::IdMinuteur FMinuteurCle = 0;
  TXiTraceProtocole* FTraceProtocole = nullptr;
  // Received orders whose handler is running (a send from one may nest).
  int FOrdresEnCours = 0;
  std::vector<TypeServeurIP> FServeurs;
  std::vector<TServeurVu> FServeursVus;
  Integer FTour = 0;
  uint64_t FDerniereRecherche = 0;
  uint64_t FDernierEnvoi = 0;
  bool FCleRecue = false;
  bool FConnecteSignale = false;
  Integer FIdentClient = 0;
  Integer FCodeErreur = 0;
  bool FLogue = false;
  bool FModeExclusif = false;
  bool FVerrouExclusifServeur = false;
  bool FMAJVerrouillees = false;
  std::deque<std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur>> FOrdresRetenus;
  std::vector<TypeEnteteOrdre> FEntetesRetenues;
  // The server's orders are read through one reader, which keeps each
  // class's order between two received ones.
  objectdb::TLecteurOrdres FLecteurOrdres;
  objectdb::TNetBase* FNetUtilisateurs = nullptr;
  TRef<core::IInterface> FContexteUtilisateurs;
  Cardinal FSequence = 0;
  // The synchronous wait: one at a time.
  bool FAttenteSynchrone = false;
  Cardinal FSequenceAttendue = 0;
  bool FReponseArrivee = false;
  std::string FReponse;
  // Asynchronous orders awaiting their answer, by sequence.
  std::vector<Cardinal> FAsynchronesEnAttente;
  // Profiles request.
  bool FAttenteProfils = false;
  bool FProfilsArrives = false;
  std::string FProfils;
  // Stream being received.
  bool FStreamEnCours = false;
  TypeGenreStream FGenreStream = TypeGenreStream::StreamBase;
  Int64 FTailleStream = 0;
  std::string FStream;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

// TKxClientDonnees: the settings read and written as text.
class TKxClientDonnees : public TKxClientServeur {
 public:
  using TKxClientServeur::TKxClientServeur;
  String GetPortUdpServeur() const { return FPortUdpServeur; }
  void SetPortUdpServeur(const String& AValeur) { FPortUdpServeur = AValeur; }
  String GetPortTcpLocal() const { return FPortTcpLocal; }
  void SetPortTcpLocal(const String& AValeur) { FPortTcpLocal = AValeur; }
  TypeModeConnexion GetModeConnexion() const { return FModeConnexion; }
  void SetModeConnexion(TypeModeConnexion AValeur) { FModeConnexion = AValeur; }
  // Back to the default UDP and TCP ports and MC_ClientServeur.
  void InitialiserParametres();
};

// The allow-list every client starts with: the modification commands and
// notifications of the base, then the classes added by AutoriserOrdreClientParDefaut.
std::vector<core::TClasse> OrdresClientParDefaut();
// Adds a class to the allow-list of the clients made from now on (a layer
// above whose orders' answers come back through the link); once per class.
void AutoriserOrdreClientParDefaut(core::TClasse AClasse);

// An order of the server, read in AContexte (the school base's). With the
// users base's context AContexteUtilisateurs, a command whose data the
// school base does not know, or cannot read for that reason, is read in the
// users base's (its record's bytes are decoded only when it runs); when the
// users base does not know it either, the school base's refusal is raised.
// Both are asked in one reading, through a context ALecteur keeps for the
// pair, so that its orders keep the tables their names resolved to.
std::unique_ptr<objectdb::TOrdreReseau, core::TLibereur> LireOrdreServeur(objectdb::TLecteurOrdres& ALecteur,
                                                                          std::string_view ACorps,
                                                                          core::IInterface* AContexte,
                                                                          core::IInterface* AContexteUtilisateurs);

// A port setting as text: 1 to 65535, else nullopt.
std::optional<uint16_t> LirePort(const String& ATexte);

}  // namespace serverlink
