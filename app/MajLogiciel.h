#pragma once
// The automatic software update. The update web service is asked, with a
// "DemandeUrlMaj" request, where the installer of a version is; its
// "MiseAJour" answer gives the version, the FTP address, the size and the
// SHA-256 digest of the file. The file is then downloaded and started, and
// the program is to end so that the installer can replace it.
//
// Safe form: the update is off unless the settings switch it on; it is only
// ever started by a local request, never by what a peer announces; the
// answer must carry a valid HMAC-SHA-256 made with the key configured for the
// service (the authenticated source of the digest); the downloaded file runs
// only when its size and SHA-256 match that authenticated digest, and in the
// exact-version mode only for the version asked.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/TypeVersion.h"
#include "core/Types.h"

namespace app {

class TPersistanceParametresApplicatif;

enum class TypeModeMajOR { MajOR_VersionExacte, MajOR_DerniereVersion };
enum class TypeOrigineMaj { OMaj_Administrateur, OMaj_Pair };

// Section PARAMETRESMISEAJOUR: ACTIF (0 by default), URLSERVICE (the web
// service, http), CLESIGNATURE (the service's key, hexadecimal).
struct TypeParametresMaj {
  bool Actif = false;
  core::String UrlService;
  std::string CleSignature;
  std::filesystem::path RepertoireTelechargement;
  uint64_t TailleMax = 512ull << 20;
  static TypeParametresMaj Lire(TPersistanceParametresApplicatif& APersistance, const std::filesystem::path& ARepertoire);
};

struct TypeReponseMiseAJour {
  core::TypeVersion Version;
  std::string Url;
  uint64_t Taille = 0;
  std::string Sha256;  // lower-case hexadecimal
};

// Raised when no update is started; the message says why.
class EMajLogiciel : public std::runtime_error {
 public:
  explicit EMajLogiciel(core::String AMessage);
  const core::String& Message() const { return FMessage; }

 private:
  core::String FMessage;
};

class TMajLogicielSW {
 public:
  // Starts the verified installer, raising EMajLogiciel when it cannot; the
  // default spawns it without a shell.
  using TypeExecuteur = std::function<void(const std::filesystem::path& AFichier)>;

  // Starts the installer (the program is being replaced) and returns what
  // to tell; raises EMajLogiciel with why not otherwise.
  static core::String MAJAuto(const TypeParametresMaj& AParametres, TypeModeMajOR AMode,
                              const core::TypeVersion& AVersionVoulue, TypeOrigineMaj AOrigine,
                              const TypeExecuteur& AExecuter = ExecuterInstalleur);

  static std::string ComposerDemandeUrlMaj(TypeModeMajOR AMode, const core::TypeVersion& AVersionActuelle,
                                           const core::TypeVersion& AVersionVoulue);
  // The answer, once its signature is checked with the key; raises
  // EMajLogiciel for an answer that is not one or is not signed so.
  static TypeReponseMiseAJour LireMiseAJour(std::string_view AXml, std::string_view ACle);
  // What the signature covers: "MiseAJour", version, address, size, digest, one a line.
  static std::string TexteSigne(const TypeReponseMiseAJour& AReponse);
  static void ExecuterInstalleur(const std::filesystem::path& AFichier);
};

}  // namespace app
