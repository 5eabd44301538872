#pragma once
// A skin file copied into a "program" folder of its own and the skin
// manager installed over it, for the life of the object; the folder, the
// registration and the program folder are put back afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "desktop/widgets/GestionSkin.h"
#include "core/DictionnaireExtensions.h"
#include "core/Langue.h"

namespace desktop::screens::essai {

class TSkinInstalleEssai {
 public:
  explicit TSkinInstalleEssai(const std::filesystem::path& AFichierSkin, const std::string& APrefixe)
      : FDossier(std::filesystem::temp_directory_path() / (APrefixe + "-" + std::to_string(::getpid()))),
        FAncien(core::TChangementDeLangue::DossierProgramme()) {
    std::filesystem::create_directories(FDossier);
    std::filesystem::copy_file(AFichierSkin, FDossier / "VelmareSkin2010.skn",
                               std::filesystem::copy_options::overwrite_existing);
    core::TChangementDeLangue::DefinirDossierProgramme(FDossier);
    desktop::widgets::InstallerGestionSkin();
    FGestion = desktop::widgets::ObtenirGestionSkin();
  }
  ~TSkinInstalleEssai() {
    FGestion.Reset();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(desktop::widgets::IGestionSkin::IID);
    core::TChangementDeLangue::DefinirDossierProgramme(FAncien);
    std::error_code ec;
    std::filesystem::remove_all(FDossier, ec);
  }
  TSkinInstalleEssai(const TSkinInstalleEssai&) = delete;
  TSkinInstalleEssai& operator=(const TSkinInstalleEssai&) = delete;

  desktop::widgets::IGestionSkin* Gestion() const { return FGestion.Get(); }

 private:
  std::filesystem::path FDossier, FAncien;
  core::TRef<desktop::widgets::IGestionSkin> FGestion;
};

}  // namespace desktop::screens::essai
