#pragma once
// The database servers the interactive program knows (inside the school,
// or reached from outside it, numbered per school) and the client settings
// file "Client.cfg" that keeps them with the link's UDP port, connection
// mode, local TCP port and login mode.
//
// "Client.cfg", little-endian:
//   0     2    signature 0xFFFE
//   2     64   version block: Words 12, 0, 0, 17, then at 10 the login mode
//              (Word), the rest zero
//   66    1    ParametresDuPoste
//   67    512  UDP port of the discovery, short string of 255
//   579   2    connection mode
//   581   512  local TCP port, short string of 255
//   1093  4    number of servers n
//   1097  300n the servers (TypeServeursIP), in sort order 2
// A file of a version below 11.0.0 has ANSI ports (length byte, 255 bytes)
// and 156-byte servers (ANSI strings at the same offsets as below, the port
// at 69, the description at 102); the next write is in the current layout.
//
// Platform stand-ins: the registry of older versions is the settings file
// under the application's key followed by "Client" (the hook
// LireValeurRegistre); the workstation folder is "VELMARE_TEMP" in the
// user's state folder ($XDG_STATE_HOME, else ~/.local/state, then
// "quorvel"); "runs from a network drive" is the remote file system of the
// program's folder in the mount table.
//
// Safety: an unreadable file is kept aside as "Client.cfg.illisible" and
// journalled (not deleted), then the link's parameters are reset; a write
// replaces the file atomically (temporary file in the same folder, fsync,
// rename), so a failed write leaves the previous settings.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ChaineCourte.h"
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "objectdb/ConventionTable.h"
#include "objectdb/XiClientServeur.h"

namespace serverlink {

using core::Cardinal;
using core::String;
using core::Word;

class TKxClientDonnees;

struct TypeServeursIP {
  bool HorsEtablissement = false;    // reached from outside the school
  Cardinal NumeroEtablissement = 0;  // that school's number, else 0
  core::TypeChaineCourte60 NomMachine;
  core::TypeChaineCourte32 NomPort;
  core::TypeChaineCourte50 Designation;
};
static_assert(sizeof(TypeServeursIP) == 300, "the file keeps the record as it is in memory");
static_assert(offsetof(TypeServeursIP, NumeroEtablissement) == 4);
static_assert(offsetof(TypeServeursIP, NomMachine) == 8);
static_assert(offsetof(TypeServeursIP, NomPort) == 130);
static_assert(offsetof(TypeServeursIP, Designation) == 196);
QUORVEL_DECRIRE_RECORD(TypeServeursIP, HorsEtablissement, NumeroEtablissement, NomMachine, NomPort, Designation)

// A server of the list.
TypeServeursIP NouveauServeurIP(bool AHorsEtablissement, Cardinal ANumeroEtablissement, const String& ANomMachine,
                                const String& ANomPort, const String& ADesignation);

inline constexpr size_t kTailleServeurIP = sizeof(TypeServeursIP);
inline constexpr size_t kTailleServeurIPAncien = 156;
inline constexpr size_t kPositionNombreServeurs = 1093;
inline constexpr Word kSignatureParametresClient = 0xFFFE;
inline constexpr char16_t kNomFichierParametresClient[] = u"Client.cfg";
inline constexpr char16_t kSuffixeFichierIllisible[] = u".illisible";

// Order 1: host, ignoring case. Order 2 by depth: 1 kind (inside first), 2
// then school, 3 then host ignoring case, beyond also the port ignoring case.
int ComparerServeursParMachine(const TypeServeursIP& A, const TypeServeursIP& B, int ANiveau);
int ComparerServeursParGenre(const TypeServeursIP& A, const TypeServeursIP& B, int ANiveau);

class TXiServeursIP : public objectdb::TXiClientServeur<TypeServeursIP> {
 public:
  TXiServeursIP() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  // No rows, both orders.
  static std::unique_ptr<TXiServeursIP> CreerTableIndexee();
  // The rows in order 2.
  std::vector<TypeServeursIP> ParGenre() const;

  objectdb::TIndexComparaison<TypeServeursIP>* FIndexParMachine = nullptr;  // 1
  objectdb::TIndexComparaison<TypeServeursIP>* FIndexParGenre = nullptr;    // 2
};

// What the settings read and set of the client connection: its link
// component and its login mode (the ordinal of the connection's mode,
// administrator, teacher, other access).
struct IClientParametres {
  virtual ~IClientParametres() = default;
  virtual TKxClientDonnees* GetClient() = 0;
  virtual Word GetModeDeLogin() = 0;
  virtual void SetModeDeLogin(Word AMode) = 0;
};

// The module's state: the list and the three flags the server choice screen
// reads and writes, and the platform's answers (replaced by the tests).
struct TContexteParametresClient {
  static TContexteParametresClient& Courant();
  // Everything back to the start: no list, flags false, the platform's hooks.
  void Reinitialiser();

  std::unique_ptr<TXiServeursIP> ServeursIP;
  // The stored choice to use this workstation's parameters (kept in the file).
  bool ParametresDuPoste = false;
  // Read the settings from the workstation folder (when on a network drive).
  bool LectureCfgLocal = false;
  // The program's folder held no settings file at start.
  bool FichierCfgAbsent = false;

  std::filesystem::path DossierProgramme;  // the executable's folder
  std::filesystem::path DossierPoste;      // the state folder's "VELMARE_TEMP"
  std::function<bool()> SurDisqueDistant;  // the program's folder is remote
  // A value under the application's key followed by "Client"; empty when
  // missing or when no registry is installed.
  std::function<String(const String& ANom)> LireValeurRegistre;
};

// "VELMARE_TEMP" in the user's state folder.
std::filesystem::path DossierPosteParDefaut();

// Frees the list, if any, and makes an empty one; the list.
TXiServeursIP& RecreerServeursIP();
// The list, made empty when there is none yet.
TXiServeursIP& ServeursIP();

// Where each operation reads or writes.
std::filesystem::path FichierLectureParametresClient();
std::filesystem::path FichierEcritureParametresClient();

// Reads the file into the list and the client's settings. False when the
// file was absent, of another signature (nothing changed) or unreadable
// (kept aside, the link's parameters reset).
bool LireParametresClient(IClientParametres& AClient);
// Writes the file in the current layout; false when it could not be
// written (the previous file is left as it was, and journalled).
bool EcrireParametresClient(IClientParametres& AClient);
// ParametresDuPoste from the workstation's copy, when there is one.
bool LireEnteteParametresClient();
// The servers older versions kept in the registry, added to the list.
void ImporterServeursDuRegistre();

// The file's image and its reading, for the tests, the fuzzer and the
// benchmark. Reading answers nullopt for another signature and raises
// core::EReadError on a short or damaged content.
struct TParametresClient {
  Word ModeDeLogin = 0;
  bool ParametresDuPoste = false;
  String PortUdpServeur;
  core::Byte ModeConnexion = 0;
  String PortTcpLocal;
  std::vector<TypeServeursIP> Serveurs;
};
std::string EcrireImageParametresClient(const TParametresClient& AParametres);
std::optional<TParametresClient> LireImageParametresClient(std::string_view AImage);

}  // namespace serverlink

QUORVEL_TABLE_CS_EXTERNE(serverlink::TypeServeursIP);
