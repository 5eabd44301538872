// Feeds arbitrary bytes to the reader of the old stand-alone profile files,
// as the content of a users base's file. A damaged file must end in an
// error or an exception and leave no base loaded, never in a read past its
// end or a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <string>

#include "core/Resultat.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "platform/Fichiers.h"

using namespace formats::shared;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // The current format has its own fuzzing: only the old one is read here.
  if (ATaille >= 2 && AOctets[0] == 0x55 && AOctets[1] == 0x01) return 0;
  // Removed with what the reads left in it when the run ends.
  struct TDossier {
    std::filesystem::path Chemin;
    ~TDossier() {
      std::error_code e;
      std::filesystem::remove_all(Chemin, e);
    }
  };
  static const TDossier dossier = [] {
    auto d = std::filesystem::temp_directory_path() / ("profilsanciens_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return TDossier{d};
  }();
  const std::filesystem::path fichier = dossier.Chemin / "utilisateurs.profils";
  {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(AOctets), static_cast<std::streamsize>(ATaille));
  }
  model::shared::TBaseXiUtilisateurs base{0, model::shared::TypeModeBaseUtilisateur::modeCli};
  TNetBaseUtilisateurs net{0, &base};
  net.InitVersion(u"VELMARE");
  try {
    core::IgnorerResultat(net.LireBaseDepuisFichiers(platform::DepuisChemin(fichier)),
                          u"arbitrary bytes may read with errors");
  } catch (const std::exception&) {
    if (base.XiUtilisateur()->NombreArticles() + base.XiProfilServeur()->NombreArticles() +
            base.XiGroupeUtilisateurs()->NombreArticles() + base.XiAffectationUtilisateur()->NombreArticles() !=
        0)
      __builtin_trap();
  }
  return 0;
}
