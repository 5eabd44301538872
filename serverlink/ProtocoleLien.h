#pragma once
// The wire protocol between this program and the database server: every
// layout and constant of it, documented once here. Both ends (this program's
// client and the simulated database server in tools/) use this code; change
// nothing without changing both. Integers are little-endian; texts are UTF-8
// with the stated length prefix.
//
// ---- TCP frame ----
//   offset size  content
//   0      1     version, kVersionTrame (1)
//   1      1     format (TypeFormatTrame)
//   2      4     payload length N, at most kTailleMaxCharge (209 715 200)
//   6      N     payload
// Formats: 0 plain, 1 deflated (zlib, RFC 1950), 2 enciphered (the frame
// cipher of core/CryptageTrame over the plain body), 3 deflated then
// enciphered. TCP takes only 2 and 3; 0 and 1 are refused (they serve the
// in-memory tests and the benchmark's reference). The decoded body (after
// deciphering, then inflating) is at most kTailleMaxCharge bytes as well.
// A reader refuses, before keeping any payload, an unknown version or
// format, a length above the limit in force, and an enciphered payload
// shorter than the cipher's 56-byte minimum; once the cipher's first 40
// bytes are in, one whose own sizes do not fit N. The limit in force is
// kTailleMaxChargeAvantLogin for a peer that has not proved itself (on the
// server, a connection not logged in; on the client, a server that has not
// yet sent the connection key under the link key), kTailleMaxCharge after.
// The decoded body is held to the same limit.
//
// ---- deadlines and connections ----
// A frame begun must be whole within kDelaiTrameMs, else the connection is
// closed. The server closes a connection not logged in kDelaiLoginMs after
// it was accepted, and refuses a new connection while kConnexionsNonLogueesMax
// are not logged in; the client closes a connection whose key has not come
// kDelaiLoginMs after it was set up. Each is a setting of its end.
//
// ---- keys ----
// The link key is 16 random bytes that the database side writes, as 32
// upper-case hexadecimal digits, into a file of mode 0600 (CleLien.h); the
// web server reads the same file. The cipher's key text is those 32 digits.
// On accepting a connection the server draws a connection key (16 bytes,
// RAND_bytes) and sends it in its first frame, enciphered under the link
// key, as a ClefConnexion message (body: the 16 bytes). Every later frame,
// both ways, is enciphered under the connection key (key text: its 32
// upper-case hexadecimal digits). A first frame whose digest fails means the
// two sides hold different link keys: the client closes and journals it.
//
// ---- order header: the first 15 bytes of every body ----
//   0   1  kind (TypeGenreMessage)
//   1   1  flags: bit 0 answer expected; bits 1-2 interlocutor of a received
//          order (TypeInterlocuteurTrame: 0 server, 1 active, 2 local)
//   2   5  TypeInfosEchange: Int32 connection identifier, Byte exchange kind
//   7   4  Int32 special authorisations
//   11  4  Cardinal sequence number; an answer repeats its request's
// Then the kind's own body (see TypeGenreMessage). An order (Ordre) is the
// order written with its class by the binary formatter in request mode:
// String class name, then its request part; its answer (Reponse) is the
// String class name, then the answer part, or a TOrdreDeclencherException
// in request mode when the order raised.
//
// ---- UDP discovery, port "55000" ----
// Client query, kTailleRecherche bytes: Byte kVersionTrame, Byte 0 (query),
//   Word 0 (reserved). Broadcast every kIntervalleRechercheMs to
//   255.255.255.255 and to the configured server address.
// Server answer: Byte kVersionTrame, Byte 1 (answer), Word PortTCPEcoute,
//   4 x Cardinal VersionBase (version, sub-version, release, sub-release),
//   Byte Visible (0 or 1), Byte n + n bytes Host, Word m + m bytes Fichier;
//   nothing after, at most kTailleMaxDatagramme bytes in all. The address is
//   the datagram's source. A server absent from kToursAvantExpiration
//   successive rounds leaves the table.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/TypeVersion.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/Interlocuteurs.h"

namespace serverlink {

using core::Byte;
using core::Cardinal;
using core::Int64;
using core::Integer;
using core::String;
using core::Word;
using core::TRef;

inline constexpr Byte kVersionTrame = 1;
inline constexpr Cardinal kTailleEnteteTrame = 6;
inline constexpr Cardinal kTailleMaxCharge = 209715200;  // 200 MiB
// Before login the longest frame is an identification (about 300 bytes
// enciphered): room to spare, and little held for a peer that never logs in.
inline constexpr Cardinal kTailleMaxChargeAvantLogin = 16 * 1024;
inline constexpr uint64_t kDelaiTrameMs = 30000;
inline constexpr uint64_t kDelaiLoginMs = 60000;
inline constexpr size_t kConnexionsNonLogueesMax = 64;
inline constexpr Cardinal kTailleEnteteOrdre = 15;
inline constexpr size_t kTailleCleConnexion = 16;

inline constexpr char16_t kPortUdpParDefaut[] = u"55000";
inline constexpr char16_t kPortTcpParDefaut[] = u"49200";
inline constexpr char16_t kAdresseParDefaut[] = u"127.0.0.1";
inline constexpr char16_t kNomApplicationParDefaut[] = u"VELMARE";
inline constexpr char kAdresseDiffusion[] = "255.255.255.255";

inline constexpr uint64_t kIntervalleRechercheMs = 5000;
inline constexpr Integer kToursAvantExpiration = 3;
inline constexpr uint64_t kIntervalleKeepAliveMs = 60000;
inline constexpr uint64_t kDelaiIndicateurAttenteMs = 1500;
inline constexpr size_t kTailleRecherche = 4;
inline constexpr size_t kTailleMaxDatagramme = 1400;

// Stream parts are reseau.TaillePaquetsFlux KiB (64 by default), capped at
// kTaillePaquetsFluxMaxKo so that a part never nears the frame limit.
inline constexpr Cardinal kTaillePaquetsFluxParDefautKo = 64;
inline constexpr Cardinal kTaillePaquetsFluxMaxKo = 1024;
// A stream announced above this many bytes is refused (the setting's default).
inline constexpr Int64 kTailleMaxFluxParDefaut = Int64(8) * 1024 * 1024 * 1024;

// Logins and passwords travel only in their encoded forms (68 and 28 bytes).
using core::TypeLoginCrypte;
using core::TypeMotDePasseCrypte;

enum class TypeFormatTrame : Byte { Brut = 0, Compresse = 1, Crypte = 2, CompresseCrypte = 3 };

// Each kind's body after the order header. "C>S" client to server.
enum class TypeGenreMessage : Byte {
  Ordre = 0,                   // both ways: an order (see above)
  Reponse = 1,                 // both ways: the answer of an order
  ClefConnexion = 2,           // S>C first frame: 16 bytes connection key
  Identifiant = 3,             // S>C: Int32 connection identifier
  AnnonceHost = 4,             // S>C: TypeEnvoiHostServeur (EcrireAnnonceHost)
  DemandeProfils = 5,          // C>S: empty
  ReponseProfils = 6,          // S>C: the users base without its user tables, raw
  Identification = 7,          // C>S: TypeDemandeIdentification
  ReponseLogin = 8,            // S>C: TypeReponseLogin
  AnnulerLogin = 9,            // C>S: empty
  DemandeStream = 10,          // C>S: Byte TypeGenreStream, Cardinal part size in KiB
  DebutStream = 11,            // S>C: Byte genre, Int64 total size
  PartieStream = 12,           // S>C: Byte genre, then the part's bytes
  KeepAlive = 13,              // both ways: empty
  DemandeModeExclusif = 14,    // C>S: Byte action
  ReponseModeExclusif = 15,    // S>C: Byte granted
  LibererModeExclusif = 16,    // C>S: Byte save, Byte action, Byte flag
  ChangementModeExclusif = 17, // S>C: Byte mode, Byte process, Int32 ident, Byte validated, Byte action, Int32 requester
  ChangementVerrouModeExclusif = 18,  // S>C: Byte lock, Byte process, Int32 ident
  DeconnexionApplicatif = 19,  // S>C: Int32 ident, Byte cause, Double parameter
  DebutRequete = 20,           // S>C: empty: the server starts a long processing
  FinRequete = 21,             // S>C: empty
  Dernier = FinRequete
};

enum class TypeInterlocuteurTrame : Byte { Serveur = 0, Actif = 1, Local = 2 };

enum class TypeGenreStream : Byte { StreamBase = 0, StreamInfosUtilisateur = 1 };
enum class TypeModeConnexion : Byte { MC_ClientServeur = 0, MC_ServeurClient = 1 };
enum class TypeStatutConnection : Byte {
  Aucun, DemandeInvite, DemandeAutomatique, DemandeModifRestreinte, AutoriseConsult, AutoriseModif
};
enum class TypeResultatReponseLogin : Byte {
  LoginOk, UtilisateurDejaLogue, MotDePasseIncorrect, LoginInconnu, ConnexionInternetInterdite, ConnexionRefusee,
  ConnexionRozozUvaRefusee
};
enum class TypeGenreProcess : Byte { Inconnu, Controleur, Serveur, Client, ServeurHttp, Relais, ServiceWeb };
enum class TypeActionExclusive : Byte { ChangementManuel, ChangementConnexion, CopieDeBase, FusionFichier };
enum class TypeModeDeconnexionApplicatif : Byte {
  MDA_Silencieux, MDA_DeconnexionParAdministrateur, MDA_ArretFonctionServeur, MDA_AdresseIpInterdite,
  MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee
};
// The socket error events, numbered as the link's error handler knows them.
enum class TErrorEvent : Byte { eeGeneral, eeSend, eeReceive, eeConnect, eeDisconnect, eeAccept, eeLookup };

struct TypeEnteteOrdre {
  TypeGenreMessage Genre = TypeGenreMessage::Ordre;
  bool ReponseAttendue = false;
  TypeInterlocuteurTrame Interlocuteur = TypeInterlocuteurTrame::Serveur;
  objectdb::TypeInfosEchange InfosEchange;
  Integer Autorisations = 0;
  Cardinal Sequence = 0;
};

struct TypeEnvoiHostServeur {  // Word n + n bytes file name, then 4 x Cardinal version
  String NomFichierBase;
  core::TypeVersion Version;
};

struct TypeDemandeIdentification {  // Int32 ident, 68 + 28 + 68 + 28 bytes, Byte status
  Integer IdentConnexion = 0;
  TypeLoginCrypte Login{};
  TypeMotDePasseCrypte MotDePasse{};
  TypeLoginCrypte LoginEtendu{};
  TypeMotDePasseCrypte MotDePasseEtendu{};
  TypeStatutConnection Statut = TypeStatutConnection::Aucun;
};

struct TypeReponseLogin {  // Int32 ident, Byte user kind, Int32 user, Int32 extended, Byte status, Byte result
  Integer IdentConnexion = 0;
  Byte GenreUtilisateur = 0;
  Integer IdentUtilisateur = 0;
  Integer IdentEtendu = 0;
  TypeStatutConnection Statut = TypeStatutConnection::Aucun;
  TypeResultatReponseLogin Resultat = TypeResultatReponseLogin::LoginOk;
};

struct TypeServeurIP {
  std::string Adresse;
  Word PortTCPEcoute = 0;
  String Host;
  String Fichier;
  core::TypeVersion VersionBase;
  bool Visible = true;
};

// ---- bounded byte reading and writing ----
class TEcrivainOctets {
 public:
  explicit TEcrivainOctets(std::string& ASortie) : FSortie(ASortie) {}
  void Octet(Byte v) { FSortie.push_back(static_cast<char>(v)); }
  void Mot(Word v);
  void Entier(Cardinal v);
  void Entier64(Int64 v);
  void Reel(double v);
  void Octets(const void* p, size_t n) { FSortie.append(static_cast<const char*>(p), n); }
  void Version(const core::TypeVersion& v);
  // Word length + UTF-8; false when the text is longer than AMax bytes.
  bool Texte16(const String& s, size_t AMax = 65535);
  bool Texte8(const String& s);  // Byte length + UTF-8

 private:
  std::string& FSortie;
};

// Every read answers false past the end and then keeps failing.
class TLecteurOctets {
 public:
  explicit TLecteurOctets(std::string_view AOctets) : FOctets(AOctets) {}
  bool Octet(Byte& v);
  bool Mot(Word& v);
  bool Entier(Cardinal& v);
  bool Entier(Integer& v);
  bool Entier64(Int64& v);
  bool Reel(double& v);
  bool Octets(void* p, size_t n);
  bool Version(core::TypeVersion& v);
  bool Texte16(String& s);
  bool Texte8(String& s);
  bool Booleen(bool& b);
  size_t Reste() const { return FOctets.size() - FPosition; }
  std::string_view Suite() const { return FOctets.substr(FPosition); }
  bool Fin() const { return FPosition == FOctets.size(); }

 private:
  std::string_view FOctets;
  size_t FPosition = 0;
  bool FEchec = false;
};

// ---- order header ----
void EcrireEnteteOrdre(const TypeEnteteOrdre& AEntete, std::string& ASortie);
// Refuses a short body, an unknown kind, flags outside the defined bits or an
// unknown exchange kind.
bool LireEnteteOrdre(std::string_view ACorps, TypeEnteteOrdre& AEntete);

// ---- message bodies ----
void EcrireAnnonceHost(const TypeEnvoiHostServeur& A, std::string& ASortie);
bool LireAnnonceHost(TLecteurOctets& L, TypeEnvoiHostServeur& A);
void EcrireDemandeIdentification(const TypeDemandeIdentification& A, std::string& ASortie);
bool LireDemandeIdentification(TLecteurOctets& L, TypeDemandeIdentification& A);
void EcrireReponseLogin(const TypeReponseLogin& A, std::string& ASortie);
bool LireReponseLogin(TLecteurOctets& L, TypeReponseLogin& A);

// ---- frames ----
// The cipher's state of one side of one connection: the key text in force.
struct TCleTrame {
  String Texte;  // 32 upper-case hexadecimal digits
  static TCleTrame DepuisOctets(const Byte* AOctets, size_t ATaille);
};

// Builds one frame around ACorps. Enciphered formats need a key.
std::string ConstruireTrame(std::string_view ACorps, TypeFormatTrame AFormat, const TCleTrame* ACle = nullptr);

enum class TypeErreurTrame : Byte {
  Aucune, VersionInconnue, FormatInconnu, FormatRefuse, TailleExcessive, TailleChiffrementInvalide,
  EmpreinteInvalide, DecompressionImpossible, Tronquee, DelaiDepasse
};
// The journal text of a refusal (no data, no key).
std::string TexteErreurTrame(TypeErreurTrame AErreur);

// Cuts frames out of a byte stream as it arrives. Each frame's header, and
// an enciphered frame's cipher sizes, are checked as soon as their bytes are
// in, for every frame of what was added, before its payload is kept: bytes
// are kept only up to the accepted announced lengths. A refused frame leaves
// the reader failed, holding nothing (the connection is then closed).
class TLecteurTrames {
 public:
  explicit TLecteurTrames(bool AChiffreesSeulement = true, Cardinal AChargeMax = kTailleMaxCharge)
      : FChiffreesSeulement(AChiffreesSeulement), FChargeMax(AChargeMax) {}
  // Appends bytes; false once the stream is refused (see Erreur()).
  bool Ajouter(const void* AOctets, size_t ATaille);
  // The next whole frame's decoded body; false when none is complete yet or
  // when decoding refused it.
  bool Extraire(const TCleTrame* ACle, std::string& ACorps);
  // The longest payload and decoded body accepted from now on (at most
  // kTailleMaxCharge); frames already in are checked again against it.
  // False when one of them is now refused.
  bool SetChargeMax(Cardinal AChargeMax);
  Cardinal ChargeMax() const { return FChargeMax; }
  TypeErreurTrame Erreur() const { return FErreur; }
  size_t TailleEnAttente() const { return FTampon.size() - FDebut; }

 private:
  bool Verifier();
  bool VerifierEntete(size_t APosition);
  // Bytes to take before the next check (the end of a header, of a cipher
  // header or of the frame).
  size_t ProchainPas() const;
  std::string FTampon;
  size_t FDebut = 0;
  // The first frame not wholly checked yet, and whether its header is.
  size_t FAVerifier = 0;
  bool FEnteteVerifiee = false;
  bool FChiffreesSeulement;
  Cardinal FChargeMax;
  TypeErreurTrame FErreur = TypeErreurTrame::Aucune;
};

// Decodes one frame's payload by its format.
TypeErreurTrame DecoderCharge(TypeFormatTrame AFormat, std::string_view ACharge, const TCleTrame* ACle,
                              std::string& ACorps, Cardinal ACorpsMax = kTailleMaxCharge);

// ---- discovery datagrams ----
std::string ConstruireRecherche();
bool EstRecherche(std::string_view ADatagramme);
std::string ConstruireReponseRecherche(const TypeServeurIP& AServeur);
// Fills everything but the address; refuses any datagram not exactly of the
// layout above.
bool LireReponseRecherche(std::string_view ADatagramme, TypeServeurIP& AServeur);

}  // namespace serverlink
