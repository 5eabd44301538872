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
#include <optional>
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

class TMajLogicielSW {
 public:
  // Starts the verified installer; the default spawns it without a shell.
  using TypeExecuteur = std::function<bool(const std::filesystem::path& AFichier, core::String& AErreur)>;

  // True when the installer was started (the program is being replaced).
  // AMessage tells why not otherwise.
  static bool MAJAuto(const TypeParametresMaj& AParametres, TypeModeMajOR AMode, const core::TypeVersion& AVersionVoulue,
                      TypeOrigineMaj AOrigine, core::String& AMessage, const TypeExecuteur& AExecuter = ExecuterInstalleur);

  static std::string ComposerDemandeUrlMaj(TypeModeMajOR AMode, const core::TypeVersion& AVersionActuelle,
                                           const core::TypeVersion& AVersionVoulue);
  // The answer, once its signature is checked with the key.
  static std::optional<TypeReponseMiseAJour> LireMiseAJour(std::string_view AXml, std::string_view ACle,
                                                           core::String& AErreur);
  // What the signature covers: "MiseAJour", version, address, size, digest, one a line.
  static std::string TexteSigne(const TypeReponseMiseAJour& AReponse);
  static bool ExecuterInstalleur(const std::filesystem::path& AFichier, core::String& AErreur);
};

}  // namespace app
